// The codes of the player's attack from its declaration to the computer's answers: the cards
// that act at the declaration, the attack triggers, destruction without battle, attachment and
// the computer's further answers.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "platform/ui.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

// --- The declaration ------------------------------------------------------------------------

// A face-up card that turns an attack on a monster into a direct one while its partner card
// stands beside it.
void TurnIntoDirectAttack(PlayerAttackCall& c) {
    // The guard sits inside the loop, so once a card has set c.direct the next pass returns: with
    // two such cards face up, only the first is announced. A target slot below 1 leaves no
    // attacked monster to pass by.
    for (int z = 1; z <= 5; ++z) {
        if (c.target.slot < 1 || c.direct != 0) return;
        const MagicTrapSlot& card = MagicTrapAt(kOpponent, z);
        if (!FaceUp(card) || card.EffectCode != c.code) continue;
        // The partner is looked for only after a matching face-up card is found, anywhere in the
        // computer's Magic and Trap zones.
        if (!IsEffectOnField(kOpponent, 859_fx, kZoneMagicTraps)) continue;
        Announce(card.CardNumber, "Your opponent uses this card!", "Effect");
        c.direct = 1;
    }
}

// The computer's Set counter-attack card, used when the exchange of blows favours it.
void CounterAttackTrap(PlayerAttackCall& c) {
    DuelState& d = Duel();
    for (int z = 1; z <= 5; ++z) {
        // Tested again on each pass, because the answers to an earlier card can remove the target
        // or turn it. Position 0 is attack position, so a defending monster never brings this card
        // out.
        if (c.target.slot < 1 || c.direct != 0 || !TargetPresent(c) || Target(c).Position != 0)
            return;
        const MagicTrapSlot& card = MagicTrapAt(kOpponent, z);
        if (!Occupied(card) || card.FaceDown != 1 || card.EffectCode != c.code) continue;
        const int cardClass = Card(card.CardNumber).Class;
        if (!CanActivateCard(kOpponent, cardClass, z)) continue;
        // Held as long long so that three times the attack cannot overflow an int in the test
        // below.
        const long long attack = Attacker(c).CurrentAttack;
        const int defence = Target(c).CurrentAttack;
        // With 8000 OppLP, an attack of 2000 passes at once (6000 < 8000). An attack of 3000 does
        // not (9000), and then the target's own attack must be at least PlayerLP. An attack that
        // reaches OppLP is never let through, since a negated or misjudged card would cost the
        // duel.
        if (!(3 * attack < d.OppLP || (attack < d.OppLP && defence >= d.PlayerLP))) continue;
        const int shown = card.CardNumber;
        // The card itself: a card the answers brought into its zone (a copy too) is not it.
        const HeldMagicTrap used = HoldMagicTrap(kOpponent, z);
        Announce(shown, "Your opponent activates this card!", "Card Activation");
        // The player's answer comes before the effect: EffectNegated is read right after this
        // call, so the order decides whether the attack is turned.
        CheckTrapResponse(kPlayer, cardClass, 0);
        if (d.EffectNegated == 0) {
            c.counterAttack = true;
            // The target's id is kept, not its slot, so the monster judged here can be told from a
            // later one in the same zone.
            c.judgedTarget = c.target.id;
            c.direct = 1;
        }
        // The card is spent whether or not it was negated. After a negation c.direct is still 0,
        // so a second copy in a later zone can be tried in the same loop.
        DestroyHeldMagicTrap(used);
    }
}

// This arm only checks the source and announces it; the effect itself is carried out by
// ResolveMonsterEffect, with the attacker's own side as the target side.
void AttackerDraws(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    Announce(c.attackerCard, "Your Monster's effect is triggered!", "Effect");
    // The attacker held with its values: a monster that came into its zone is not the source.
    ResolveMonsterEffect(
        kPlayer, c.attackerCard,
        {.targetSide = kPlayer, .sourceSlot = c.attackerSlot, .known = KnownFighter(c, kPlayer)});
}

// A direct attack has no target whose effect could trigger, so it is turned away before the zone
// is read.
void TargetDraws(PlayerAttackCall& c) {
    if (CountMonsters(kOpponent) < 1 || c.direct != 0 || !TargetZoneIs(c)) return;
    // The number is copied out of the zone first, so the announcement and the effect name the same
    // card even if the zone changes between them.
    const int card = Target(c).CardNumber;
    Announce(card, "Your opponent's Monster's effect is triggered!", "Effect");
    ResolveMonsterEffect(kOpponent, card,
                         {.targetSide = kOpponent,
                          .sourceSlot = c.target.slot,
                          .known = KnownFighter(c, kOpponent)});
}

// --- The attack triggers: one arm of the attacker's, then one of the target's ---------------

void MarkDefenceAfterDirect(PlayerAttackCall& c) {
    // The mark goes on the zone's monster for any attack that reaches this arm, direct or not;
    // c.direct is not consulted.
    if (AttackerZoneIs(c)) Attacker(c).Param1 = 2;
}

void AttackerEffect(PlayerAttackCall& c) {
    if (AttackerZoneIs(c)) MonsterEffect(kPlayer, c.code, c.attackerSlot, 0, c.attackerCard);
}

// Acts only against a target in defence position (Position 1) that still stands. The effect gets 0
// in place of an opposing slot.
void AttackerEffectOnDefender(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c) || c.direct != 0 || CountMonsters(kOpponent) < 1) return;
    if (TargetPresent(c) && Target(c).Position == 1)
        MonsterEffect(kPlayer, c.code, c.attackerSlot, 0, c.attackerCard);
}

// Param1 holds the type and Param2 the gain: with a Param2 of 500, a target whose MainType equals
// Param1 adds 500 to the attacker's AttackModifier. Nothing here takes the gain back, so a second
// matching attack adds to what is left of the first.
void AttackerStrongerAgainstType(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c) || !TargetPresent(c)) return;
    MonsterSlot& a = Attacker(c);
    if (Target(c).MainType == a.Param1) AddTo(a.AttackModifier, a.Param2);
}

// The mirror of the attacker's arm: the type and the gain are read from the target, and the
// attacker must stand because its MainType is compared.
void TargetStrongerAgainstType(PlayerAttackCall& c) {
    if (!TargetZoneIs(c) || !AttackerPresent(c)) return;
    MonsterSlot& t = Target(c);
    if (Attacker(c).MainType == t.Param1) AddTo(t.AttackModifier, t.Param2);
}

// The zone is checked before the question, so the player is not asked about a monster that has
// already left.
void AttackerEffectIfWanted(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c)) return;
    // The careful answer is the default: a stray Enter does not spend the effect.
    if (AskYesNo(c.attackerCard, "Would you like to activate this Monster's effect?",
                 "Confirmation", platform::vbDefaultButton2))
        MonsterEffect(kPlayer, c.code, c.attackerSlot, 0, c.attackerCard);
}

// The computer is not asked; it acts whenever Param1 is strictly below its life points. With a
// Param1 of 1000 it acts at 1001 OppLP but not at 1000.
void TargetEffectWhileAffordable(PlayerAttackCall& c) {
    if (TargetZoneIs(c) && Target(c).Param1 < Duel().OppLP)
        MonsterEffect(kOpponent, c.code, c.target.slot, 0, c.target.card);
}

bool SubTypeNamed(const MonsterSlot& by, int subType) {
    return subType == by.Param1 || subType == by.Param2;
}

// Nothing is destroyed here. The arm sets a flag for after the battle and notes the id of the
// monster that matched, while both monsters can still be read.
void DefenderDestroyedAfterIfNamed(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && TargetPresent(c) && SubTypeNamed(Attacker(c), Target(c).SubType)) {
        c.destroyDefenderAfter = true;
        c.judgedTarget = c.target.id;
    }
}

void AttackerDestroyedAfterIfNamed(PlayerAttackCall& c) {
    if (TargetZoneIs(c) && AttackerPresent(c) && SubTypeNamed(Target(c), Attacker(c).SubType))
        c.destroyAttackerAfter = true;
}

// Reads the duel's own DirectAttack flag, not c.direct, and only the exact value -1 counts as set.
void AttackerEffectOnDirectAttack(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && Duel().Battle.DirectAttack == -1)
        MonsterEffect(kPlayer, c.code, c.attackerSlot, 0, c.attackerCard);
}

void DefenderDestroyedAfter(PlayerAttackCall& c) {
    if (AttackerZoneIs(c)) c.destroyDefenderAfter = true;
}

void TargetResolvesInAttackPosition(PlayerAttackCall& c) {
    if (!TargetZoneIs(c) || Target(c).Position != 0) return;
    const int card = Target(c).CardNumber;
    Announce(card, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    ResolveMonsterEffect(kOpponent, card,
                         {.targetSide = kOpponent,
                          .sourceSlot = c.target.slot,
                          .known = KnownFighter(c, kOpponent)});
}

// --- Destruction without battle: the first that acts ends the attack ------------------------

void DestroyTargetOutright(PlayerAttackCall& c) {
    // The target is looked up again after the announcement. The attack ends even if the target has
    // gone by then, so no battle follows an effect that was announced.
    Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
    if (TargetPresent(c)) DestroyMonster(kOpponent, c.target.slot);
    c.ended = true;
}

void DestroysFaceUpDefender(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !TargetPresent(c)) return;
    if (Target(c).FaceDown == 0 && Target(c).Position == 1) DestroyTargetOutright(c);
}

// The attacker must stand because the limit is read from its zone. With a Param1 of 4, a face-up
// Level 4 target is destroyed and a Level 5 one goes on to battle.
void DestroysLowLevels(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !TargetPresent(c) || !AttackerPresent(c)) return;
    if (Target(c).FaceDown == 0 && Target(c).Level <= Attacker(c).Param1) DestroyTargetOutright(c);
}

void DestroysFaceDown(PlayerAttackCall& c) {
    if (AttackerZoneIs(c) && TargetPresent(c) && Target(c).FaceDown != 0) DestroyTargetOutright(c);
}

void SendsFaceDownBack(PlayerAttackCall& c) {
    if (!AttackerZoneIs(c) || !TargetPresent(c) || Target(c).FaceDown == 0) return;
    Announce(c.attackerCard, "Your Monster's effect is activated!", "Effect");
    // Answering No does not spare the target: it is destroyed instead, so either way the face-down
    // monster leaves without a battle.
    if (AskYesNo(0, "Would you like to put your opponent's Monster on top of his or her deck?",
                 "Confirmation")) {
        // The target's presence is tested again after the question; the slot alone would not show
        // that the same monster is still there.
        if (TargetPresent(c)) ReturnMonsterToDeck(kOpponent, c.target.slot, DeckEnd::Top);
    } else if (TargetPresent(c)) {
        DestroyMonster(kOpponent, c.target.slot);
    }
    c.ended = true;
}

// --- Attachment -----------------------------------------------------------------------------

// Both monsters must stand: an Equipment card is bound to a monster, never to an empty zone.
void AttackerAttaches(PlayerAttackCall& c) {
    if (!AttackerCardIs(c) || !AttackerPresent(c) || !TargetPresent(c)) return;
    // With all five zones taken there is no room for the card, so the arm stops before announcing
    // an attachment that could not happen.
    if (CountMagicTraps(kPlayer) >= 5) return;
    Announce(0, "Your monster attaches to your opponent's monster!", "Effect Activation");
    AttachAsEquipment(kPlayer, c.attackerSlot, c.target.slot);
    RefreshBoard(Redraw::MagicTrapZones);
}

void TargetAttaches(PlayerAttackCall& c) {
    if (!TargetCardIs(c) || !AttackerPresent(c) || !TargetPresent(c)) return;
    if (CountMagicTraps(kOpponent) >= 5) return;
    Announce(Target(c).CardNumber, "Your opponent's monster attaches to your monster!",
             "Effect Activation");
    AttachAsEquipment(kOpponent, c.target.slot, c.attackerSlot);
    // The target is now an Equipment card and no longer a monster to battle, so the attack is
    // closed here.
    Duel().Battle.AttackInProgress = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- The computer's further answers ---------------------------------------------------------

void NegatesTheAttack(PlayerAttackCall& c) {
    // Every monster of the computer is considered, not just the target. The first one that fits
    // spends its effect and returns, so a second copy keeps its own for another attack.
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(kOpponent, z);
        if (!FaceUp(m) || m.EffectCode != c.code || m.Position != 0 || m.EffectUsed != 0) continue;
        Announce(m.CardNumber, "Your opponent's Monster's effect is triggered!",
                 "Triggered Effect");
        m.EffectUsed = 1;
        Duel().Battle.AttackInProgress = 0;
        return;
    }
}

// The hand positions present when the pass starts are looked at once each, in order: a
// discarded card closes its gap, and the card that slides into its place is passed over.
void DiscardsToStrengthen(PlayerAttackCall& c) {
    DuelState& d = Duel();
    // The count is fixed before any discard. With three cards, discarding the first moves the
    // others to 1 and 2; position 2 then reads the former third card, and position 3 is past the
    // new count and ends the pass.
    const int count = d.OppHandCount;
    for (int position = 1; position <= count; ++position) {
        if (position > d.OppHandCount || !TargetPresent(c)) return;
        const int card = d.OppHand[position];
        const MonsterSlot& t = Target(c);
        const bool fits = CardCode(card) == c.code && t.FaceDown == 0 && t.Position == 0 &&
                          NameContains(Card(t.CardNumber), Card(card).TextParam1);
        if (!fits) continue;
        // The card is held before the announcement, so the move follows that very card and not
        // whatever lies at the position afterwards.
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, position});
        Announce(card, "Your opponent discards this card to activate its effect!", "Effect");
        // Gone from the hand meanwhile: nothing is sent, nothing gained.
        if (!MoveCard(held, {kOpponent, Landing::Cemetery})) return;
        // The gain comes only after the card has reached the Cemetery, and it adds up: two
        // discards with a Param1 of 500 give 1000.
        AddTo(Target(c).TurnAttackBonus, Card(card).Param1);
        RefreshBoard();
    }
}

}  // namespace

// The monster of side in slot becomes an Equipment card of its side, bound to the other side's
// zone boundTo; its own zone is emptied with everything bound to it.
void AttachAsEquipment(int side, int slot, int boundTo) {
    const int zone = FindFreeMagicTrapSlot(side);
    // Without a free zone nothing has been touched yet, so the monster simply stays where it is.
    if (zone < 1) return;
    // A full copy, not a reference: the monster's zone is emptied below, and its id is still
    // needed after that.
    const MonsterSlot m = MonsterAt(side, slot);
    MagicTrapSlot& e = MagicTrapAt(side, zone);
    // The zone is reset first so that no field of an earlier card survives. Only the fields copied
    // below carry over; the monster's battle values and modifiers do not.
    e = MagicTrapSlot{};
    e.CardNumber = m.CardNumber;
    e.Id = m.Id;
    e.EffectCode = m.EffectCode;
    e.Param1 = m.Param1;
    e.Param2 = m.Param2;
    e.Param3 = m.Param3;
    e.Param4 = m.Param4;
    e.TextParam1 = m.TextParam1;
    e.TextParam2 = m.TextParam2;
    // The offset of 6 marks a zone on the other side: boundTo 1 to 5 becomes 7 to 11, so zone 3 is
    // stored as 9.
    BindTo(e, side, boundTo + 6);
    // The card moves zones with its identity: nothing waits to land.
    MonsterAt(side, slot).CardNumber = 0;
    MonsterAt(side, slot).Id = 0;
    ClearMonsterSlot(side, slot);
    // Runs last and uses the copied id, because the zone's own id is already 0. It deals with the
    // cards that were bound to the monster, not with the new Equipment card.
    DestroyBoundToLeaving(side, slot, m.Id);
}

// In each row the first function is the attacker's arm and the second the arm of the computer's
// side; nullptr means the code does nothing for that side.
FxRange<PlayerAttackHandler> DeclarationCodes() {
    return {"the declaration",
            1_fx,
            1568_fx,
            {{909_fx, nullptr, &TurnIntoDirectAttack},
             {1003_fx, nullptr, &CounterAttackTrap},
             {1477_fx, &AttackerDraws, &TargetDraws}}};
}

// Rows may share arms, as 384 and 1554 do. The shared functions rely on c.code to know which code
// is being run, so it must match the row.
FxRange<PlayerAttackHandler> AttackTriggerCodes() {
    return {"the attack triggers",
            1_fx,
            1568_fx,
            {{181_fx, &MarkDefenceAfterDirect, nullptr},
             {224_fx, &AttackerEffect, nullptr},
             {241_fx, &AttackerEffect, nullptr},
             {243_fx, &AttackerEffect, nullptr},
             {382_fx, &AttackerEffectOnDefender, nullptr},
             {384_fx, &AttackerStrongerAgainstType, &TargetStrongerAgainstType},
             {391_fx, &AttackerEffectIfWanted, &TargetEffectWhileAffordable},
             {528_fx, &AttackerEffect, nullptr},
             {758_fx, &DefenderDestroyedAfterIfNamed, &AttackerDestroyedAfterIfNamed},
             {1000_fx, &AttackerEffectOnDirectAttack, nullptr},
             {1041_fx, &AttackerEffectIfWanted, nullptr},
             {1065_fx, &DefenderDestroyedAfter, nullptr},
             {1355_fx, nullptr, &TargetResolvesInAttackPosition},
             {1554_fx, &AttackerStrongerAgainstType, &TargetStrongerAgainstType}}};
}

// Only the attacker has arms here. Codes 840 and 841 also stand in the closing codes, where they
// act on the winner.
FxRange<PlayerAttackHandler> DestructionWithoutBattleCodes() {
    return {"destruction without battle",
            1_fx,
            1568_fx,
            {{848_fx, &DestroysFaceUpDefender, nullptr},
             {1169_fx, &DestroysLowLevels, nullptr},
             {509_fx, &DestroysFaceDown, nullptr},
             {559_fx, &DestroysFaceDown, nullptr},
             {840_fx, &DestroysFaceDown, nullptr},
             {841_fx, &DestroysFaceDown, nullptr},
             {882_fx, &SendsFaceDownBack, nullptr}}};
}

FxRange<PlayerAttackHandler> AttachmentCodes() {
    return {"attachment",
            1_fx,
            1568_fx,
            {{164_fx, &AttackerAttaches, nullptr},
             {270_fx, nullptr, &TargetAttaches},
             {1228_fx, nullptr, &TargetAttaches}}};
}

// Both arms search the computer's field or hand for c.code themselves, so the card that answers
// need not be the target.
FxRange<PlayerAttackHandler> FurtherAnswerCodes() {
    return {"the further answers",
            1_fx,
            1568_fx,
            {{1223_fx, nullptr, &NegatesTheAttack}, {1351_fx, nullptr, &DiscardsToStrengthen}}};
}

}  // namespace vantor::battle
