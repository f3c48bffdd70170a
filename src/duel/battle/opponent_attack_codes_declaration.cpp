// The computer's attack from its declaration to the replay rule: the player's answers to the
// declaration, the attack triggers of both monsters, destruction without battle, attachment,
// the revealed target and the player's cards after the replay rule.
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
#include "duel/battle/battle.h"
#include "duel/battle/opponent_attack_steps.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {
namespace {

using namespace opp_attack;

// --- The declaration ---------------------------------------------------------------------------

// The player's face-up card that lets the attack pass the named monster by.
void DirectAttackCard(OppAttackCall& c) {
    for (int z = 1; z <= 5; ++z) {
        // Tested again on each pass: a Yes sets direct to 1, so a second copy in a later zone is
        // not offered. A target slot below 1 means there is no named monster to pass by, and
        // nothing is asked.
        if (c.target.slot < 1 || c.direct != 0) return;
        const MagicTrapSlot& card = MagicTrapAt(kPlayer, z);
        if (!FaceUp(card) || card.EffectCode != c.code) continue;
        if (!CanActivateCard(kPlayer, Card(card.CardNumber).Class, z)) continue;
        if (AskYesNo(card.CardNumber, "Would you like to use this card?", "Confirmation"))
            c.direct = 1;
    }
}

// The player's Set counter-attack card, offered while a monster in attack position is attacked.
void CounterAttackCard(OppAttackCall& c) {
    DuelState& d = Duel();
    for (int z = 1; z <= 5; ++z) {
        // The target is looked at anew for each zone, since the question, the response and the
        // destruction of an earlier card may have removed or turned it. A negated card leaves
        // direct at 0, so a later copy can still be offered; one that worked sets it to 1 and ends
        // the loop.
        if (c.target.slot < 1 || c.direct != 0 || !TargetHere(c) || Target(c).Position != 0) return;
        const MagicTrapSlot& card = MagicTrapAt(kPlayer, z);
        if (!Occupied(card) || card.FaceDown != 1 || card.EffectCode != c.code) continue;
        // Copied out before the question, because the reference names the zone and not the card,
        // and the zone may hold something else by the time the class is passed on.
        const int cardClass = Card(card.CardNumber).Class;
        if (!CanActivateCard(kPlayer, cardClass, z)) continue;
        if (!AskYesNo(card.CardNumber,
                      "Your opponent is about to attack your [" + Card(c.target.card).Name +
                          "]. Would you like to activate this card?",
                      "Confirmation"))
            continue;
        // The card itself: a card the answers brought into its zone (a copy too) is not it.
        const HeldMagicTrap used = HoldMagicTrap(kPlayer, z);
        // The computer's response has to come before EffectNegated is read, so that a negation
        // made there keeps the three fields below unset.
        CheckTrapResponse(kOpponent, cardClass, 0);
        if (d.EffectNegated == 0) {
            c.counterAttack = true;
            // The monster's id is kept rather than its slot number, so the record still means this
            // monster if another one later stands in the slot.
            c.judgedTarget = c.target.id;
            c.direct = 1;
        }
        // Reached whether or not the effect was negated: the card is spent either way.
        DestroyHeldMagicTrap(used);
    }
}

void AttackerTriggersOnDeclaration(OppAttackCall& c) {
    // Compares the code held in the monster zone, not the one AttackerCardCode gives. A monster
    // whose zone code has been changed, as TargetDrainsAttacker sets it to 0, therefore no longer
    // matches.
    if (!AttackerHere(c) || Attacker(c).EffectCode != c.code) return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is triggered!", "Effect");
    ResolveMonsterEffect(kOpponent, c.attackerCard,
                         {.targetSide = kOpponent,
                          .sourceSlot = c.attackerSlot,
                          .known = KnownFighter(c, kOpponent)});
}

void TargetTriggersOnDeclaration(OppAttackCall& c) {
    // Once DirectAttackCard or CounterAttackCard has set direct, the attack passes this monster by
    // and it does not trigger.
    if (!TargetHere(c) || CountMonsters(kPlayer) < 1 || c.direct != 0 ||
        Target(c).EffectCode != c.code)
        return;
    Announce(c.target.card, "Your Monster's effect is triggered!", "Effect");
    ResolveMonsterEffect(
        kPlayer, c.target.card,
        {.targetSide = kPlayer, .sourceSlot = c.target.slot, .known = KnownFighter(c, kPlayer)});
}

// --- Once the attack is announced ----------------------------------------------------------------

void DirectAttackDoublesStake(OppAttackCall& c) {
    // Battle.DirectAttack holds -1 for a direct attack and 0 for one on a monster, while the
    // player's answers set c.direct to 1. The two must not be compared with the same number.
    if (Duel().Battle.DirectAttack == -1 && AttackerCardCode(c) == c.code) Duel().DoubleStake = -1;
}

// A face-up monster of the player that draws the attack on itself, when the player wants it.
void DrawsTheAttack(OppAttackCall& c) {
    BattleState& b = Duel().Battle;
    if (b.DirectAttack != 0) return;
    for (int j = 1; j <= 5; ++j) {
        const MonsterSlot& m = MonsterAt(kPlayer, j);
        // The monster already under attack is skipped, as it has nothing to draw. With matching
        // monsters in zones 2 and 4 and zone 2 attacked, only the one in zone 4 is asked about.
        if (j == c.target.slot || !FaceUp(m) || m.EffectCode != c.code) continue;
        if (!AskYesNo(m.CardNumber, "Would you like to activate this card's effect?",
                      "Confirmation"))
            continue;
        // The new fighter is recorded through NoteBattleFighter and c.target is not written here.
        // Returning at once means that at most one monster draws the attack, while a No moves on
        // to the next zone.
        NoteBattleFighter(kPlayer, j);
        return;
    }
}

// --- Attack triggers, by zone code ---------------------------------------------------------------

void AttackerGuardsItself(OppAttackCall& c) {  // 181
    // There is no presence test here, nor in several handlers below that read their own monster's
    // slot: they must be called only while that monster still stands. AttackerGoesToDefence writes
    // the same value for this code after a direct attack.
    Attacker(c).Param1 = 2;
}

// Passes c.code on, so this one function serves several table entries and also the handlers below
// that only add a condition in front of it.
void AttackerEffect(OppAttackCall& c) {
    MonsterEffect(kOpponent, c.code, c.attackerSlot, 0, c.attackerCard);
}

void AttackerEffectOnDefender(OppAttackCall& c) {  // 382
    // Position 1 is defence and 0 is attack. An attack that has been made direct has no defender,
    // even though the target may still be in its slot.
    if (c.direct == 0 && CountMonsters(kPlayer) >= 1 && TargetHere(c) && Target(c).Position == 1)
        AttackerEffect(c);
}

void AttackerStrongerAgainstType(OppAttackCall& c) {  // 384, 1554
    MonsterSlot& a = Attacker(c);
    // Param1 is the type to match and Param2 the amount. With Param2 at 500 and a matching target,
    // a modifier of 200 becomes 700; without a match nothing changes.
    if (TargetHere(c) && Target(c).MainType == a.Param1) AddTo(a.AttackModifier, a.Param2);
}

void TargetStrongerAgainstType(OppAttackCall& c) {  // 384, 1554
    MonsterSlot& t = Target(c);
    // The same rule seen from the other side: the attacker's type is tested and the target's own
    // modifier grows.
    if (AttackerHere(c) && Attacker(c).MainType == t.Param1) AddTo(t.AttackModifier, t.Param2);
}

void AttackerEffectWhileLifeCovers(OppAttackCall& c) {  // 391
    // The comparison is strict: with Param1 at 1000 the computer uses the effect at 1001 life
    // points but not at exactly 1000.
    if (Attacker(c).Param1 < Duel().OppLP) AttackerEffect(c);
}

// The box's second button, No, is the default: a hasty Enter leaves the effect unused.
constexpr int kNoByDefault = 256;

void TargetEffectAsked(OppAttackCall& c) {  // 391
    // The player decides for himself here, where the computer's side of the same code goes by its
    // life points.
    if (AskYesNo(c.target.card, "Would you like to activate this Monster's effect?", "Confirmation",
                 kNoByDefault))
        MonsterEffect(kPlayer, c.code, c.target.slot, 0, c.target.card);
}

void AttackerMarksTypeForDestruction(OppAttackCall& c) {  // 758
    const MonsterSlot& a = Attacker(c);
    if (!TargetHere(c)) return;
    const int type = Target(c).SubType;
    if (type == a.Param1 || type == a.Param2) {
        // Only a mark is set now, and nothing is destroyed in this handler. The id is stored with
        // it because the type was judged for this very monster, not for whatever the slot may hold
        // later.
        c.destroyDefenderAfter = true;
        c.judgedTarget = c.target.id;
    }
}

void TargetMarksTypeForDestruction(OppAttackCall& c) {  // 758
    const MonsterSlot& t = Target(c);
    if (!AttackerHere(c)) return;
    const int type = Attacker(c).SubType;
    // Either of the two types is enough, and the target's position plays no part.
    if (type == t.Param1 || type == t.Param2) c.destroyAttackerAfter = true;
}

void AttackerEffectOnDirectAttack(OppAttackCall& c) {  // 1000
    if (Duel().Battle.DirectAttack == -1) AttackerEffect(c);
}

void AttackerEffectUnlessOutmatched(OppAttackCall& c) {  // 1041
    // A target that has left outmatches nothing.
    if (!TargetHere(c) || Target(c).Position != 1 ||
        Target(c).CurrentDefense > Attacker(c).CurrentAttack)
        AttackerEffect(c);
}

void AttackerDestroysDefenderAfter(OppAttackCall& c) {  // 1065
    // Sets the mark with no condition on the target's type, unlike code 758.
    c.destroyDefenderAfter = true;
}

void TargetTriggersWhileAttacking(OppAttackCall& c) {  // 1355
    // The effect belongs to a target in attack position; in defence it stays silent and is not
    // announced.
    if (Target(c).Position != 0) return;
    Announce(c.target.card, "Your Monster's effect is triggered!", "Triggered Effect");
    ResolveMonsterEffect(
        kPlayer, c.target.card,
        {.targetSide = kPlayer, .sourceSlot = c.target.slot, .known = KnownFighter(c, kPlayer)});
}

// --- Destruction without battle ------------------------------------------------------------------

void DestroyTargetUnfought(OppAttackCall& c) {
    // The callers have checked the target, but the announcement may be answered, so it is checked
    // again before the destruction. The attack ends even when the target has already gone.
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
    if (TargetHere(c)) DestroyMonster(kPlayer, c.target.slot);
    c.ended = true;
}

void DestroysFaceUpDefender(OppAttackCall& c) {  // 848
    if (AttackerCardCode(c) != c.code || !TargetHere(c)) return;
    const MonsterSlot& t = Target(c);
    // Both conditions are needed: a face-down defender and a face-up monster in attack position
    // are left to the battle.
    if (t.FaceDown == 0 && t.Position == 1) DestroyTargetUnfought(c);
}

void DestroysLowLevel(OppAttackCall& c) {  // 1169
    if (AttackerCardCode(c) != c.code || !TargetHere(c)) return;
    const MonsterSlot& t = Target(c);
    // The limit comes from the attacker's known values, and an equal level counts: with Param1 at
    // 4 a level 4 monster is destroyed and a level 5 one is not.
    if (t.FaceDown == 0 && t.Level <= KnownFighter(c, kOpponent).param1) DestroyTargetUnfought(c);
}

void DestroysFaceDown(OppAttackCall& c) {  // 509, 559, 840, 841
    // Four codes share this handler, so the zone's code is compared with c.code, the one being
    // handled, and not with a fixed number.
    if (AttackerHere(c) && Attacker(c).EffectCode == c.code && TargetHere(c) &&
        Target(c).FaceDown == 1)
        DestroyTargetUnfought(c);
}

void ReturnsFaceDownToDeck(OppAttackCall& c) {  // 882
    if (!AttackerHere(c) || Attacker(c).EffectCode != c.code || !TargetHere(c) ||
        Target(c).FaceDown != 1)
        return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is activated!", "Effect");
    // A target that left during the announcement cannot be returned, so the second message is
    // skipped too, but the attack is still over.
    if (!TargetHere(c)) {
        c.ended = true;
        return;
    }
    ReturnMonsterToDeck(kPlayer, c.target.slot, DeckEnd::Top);
    Announce(0, "Your opponent puts the Monster on top of your deck.", "Effect");
    c.ended = true;
}

// --- Attachment ----------------------------------------------------------------------------------

void AttackerAttaches(OppAttackCall& c) {  // 164
    // The attaching monster takes a place among its owner's five Magic/Trap zones: with four cards
    // there it can attach, with five it cannot.
    if (AttackerCardCode(c) != c.code || !AttackerHere(c) || !TargetHere(c) ||
        CountMagicTraps(kOpponent) >= 5)
        return;
    Announce(c.attackerCard, "Your opponent's monster attaches to your monster!",
             "Effect Activation");
    // Both monsters are needed for the attachment, and either may have left while the announcement
    // was shown.
    if (!AttackerHere(c) || !TargetHere(c)) return;
    AttachAsEquipment(kOpponent, c.attackerSlot, c.target.slot);
    RefreshBoard(Redraw::MagicTrapZones);
}

void TargetAttaches(OppAttackCall& c) {  // 270, 1228
    if (TargetCardCode(c) != c.code || !TargetHere(c) || !AttackerHere(c) ||
        CountMagicTraps(kPlayer) >= 5)
        return;
    Announce(c.target.card, "Your monster attaches to your opponent's monster!",
             "Effect Activation");
    if (!AttackerHere(c) || !TargetHere(c)) return;
    // The first slot is the monster that becomes the equipment, the second the one that carries
    // it; here the target goes onto the attacker.
    AttachAsEquipment(kPlayer, c.target.slot, c.attackerSlot);
    // With the target turned into equipment there is no battle left to fight. StopsTheAttack tests
    // the same field and does nothing unless it is still 1.
    Duel().Battle.AttackInProgress = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- The revealed target -------------------------------------------------------------------------

void RevealedTurnsAttackerDown(OppAttackCall& c) {  // 708
    if (!c.revealed || TargetCardCode(c) != c.code || !TargetHere(c)) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect Activation");
    // An attacker that has gone is not turned, but the attack is stopped all the same.
    if (AttackerHere(c))
        SetMonsterPosition(kOpponent, c.attackerSlot, kDefencePosition, Changed::Forced);
    Duel().Battle.AttackInProgress = 0;
    // Checked once more because the forced change of position may itself be answered. With a base
    // of 1000 and Param2 at 500 the target ends at 1500, and the base is raised, not a modifier.
    if (TargetHere(c)) AddTo(Target(c).BaseAttack, Target(c).Param2);
}

void RevealedStrikesBack(OppAttackCall& c) {  // 709
    if (!c.revealed || TargetCardCode(c) != c.code || !TargetHere(c)) return;
    Announce(c.target.card, "Your Monster's effect is activated!", "Effect Activation");
    Duel().Battle.AttackInProgress = 0;
    // Read after the announcement, so it is the attack the monster has at that moment. An attacker
    // that has left, or one with no attack, costs the computer nothing.
    const int attack = AttackerHere(c) ? Attacker(c).CurrentAttack : 0;
    if (attack > 0) InflictDamage(kOpponent, attack, {.source = kPlayer});
}

// The computer turns the target to whichever position is the weaker.
void WeakensTargetPosition(OppAttackCall& c) {  // 1007
    if (AttackerCardCode(c) != c.code || !TargetHere(c)) return;
    MonsterSlot& t = Target(c);
    // A monster in attack position with 1800 attack and 1200 defence is turned to defence, and one
    // in defence position with the values reversed is turned to attack. Equal values leave it as
    // it stands.
    const bool weaker =
        t.Position == 0 ? t.CurrentDefense < t.CurrentAttack : t.CurrentDefense > t.CurrentAttack;
    if (!weaker) return;
    Announce(c.attackerCard, "Your opponent activates this card's effect!", "Effect");
    // The reference taken before the announcement names the slot, so the monster must be confirmed
    // as still there before its position is written.
    if (!TargetHere(c)) return;
    t.Position = t.Position == 0 ? 1 : 0;
    RefreshBoard();
}

void AttackerBattleTrigger(OppAttackCall& c) {  // 1476
    if (!AttackerHere(c) || Attacker(c).EffectCode != c.code || CountMonsters(kPlayer) < 1 ||
        c.direct != 0)
        return;
    Announce(c.attackerCard, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    // The target is handed over twice: choice1 is the zone it occupies when the call is made,
    // after the announcement, and chosen is its identity.
    ResolveMonsterEffect(kOpponent, c.attackerCard,
                         {.targetSide = kPlayer,
                          .sourceSlot = c.attackerSlot,
                          .choice1 = c.target.ZoneNow(),
                          .chosen = c.target,
                          .known = KnownFighter(c, kOpponent)});
}

void TargetBattleTrigger(OppAttackCall& c) {  // 1476
    // Stricter than the attacker's version: the attacker is what this effect is aimed at, so it
    // must be on the field as well.
    if (!TargetHere(c) || Target(c).EffectCode != c.code || CountMonsters(kPlayer) < 1 ||
        c.direct != 0 || !AttackerHere(c))
        return;
    Announce(c.target.card, "Your Monster's effect is triggered!", "Triggered Effect");
    ResolveMonsterEffect(kPlayer, c.target.card,
                         {.targetSide = kOpponent,
                          .sourceSlot = c.target.slot,
                          .choice1 = c.attacker.ZoneNow(),
                          .chosen = c.attacker,
                          .known = KnownFighter(c, kPlayer)});
}

// --- After the replay rule -----------------------------------------------------------------------

// The first of the player's attacking monsters that may still stop an attack stops this one.
// An attack already stopped, or whose attacker is gone, does not use up its once-a-turn effect.
void StopsTheAttack(OppAttackCall& c) {  // 1223
    BattleState& b = Duel().Battle;
    if (b.AttackInProgress != 1 || !AttackerHere(c)) return;
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(kPlayer, z);
        // Only a face-up monster in attack position with its effect unused qualifies. The player
        // is not asked: the first match acts, and later ones keep their use.
        if (!FaceUp(m) || m.EffectCode != c.code || m.Position != 0 || m.EffectUsed != 0) continue;
        Announce(m.CardNumber, "Your Monster's effect is triggered!", "Triggered Effect");
        m.EffectUsed = 1;
        b.AttackInProgress = 0;
        return;
    }
}

// Hand cards that strengthen the attacked monster of their name, offered in hand order.
void HandCardsStrengthenTarget(OppAttackCall& c) {  // 1351
    const int count = HandCount(kPlayer);
    // With five cards in hand, using the one at position 2 brings the third down to 2. The loop
    // goes on at 3, which is the former fourth, and stops at 5 because only four are left.
    for (int pos = 1; pos <= count; ++pos) {
        // A used card closes the gap: what moved into its place is not looked at, and the
        // positions past the new count hold nothing.
        if (pos > HandCount(kPlayer) || !TargetHere(c)) return;
        // Holds the card itself, not just its position, so that the move below can fail if it has
        // left the hand in the meantime.
        const HeldCard held = HoldCard({kPlayer, PileKind::Hand, pos});
        const int card = held.card;
        const CardRecord& r = Card(card);
        const MonsterSlot& t = Target(c);
        if (r.EffectCode != c.code || t.FaceDown != 0 || t.Position != 0 ||
            !NameContains(Card(c.target.card), r.TextParam1))
            continue;
        // A No ends the whole offer, not only the one for this card.
        if (!AskYesNo(card, "Would you like to activate this card's effect?", "Confirmation"))
            return;
        const int bonus = r.Param1;
        // Taken from the hand while he was asked: nothing is sent, nothing gained.
        if (!MoveCard(held, {kPlayer, Landing::Cemetery})) return;
        // The card has been spent by now; if the target is gone, the bonus is simply lost.
        if (TargetHere(c)) AddTo(Target(c).TurnAttackBonus, bonus);
        RefreshBoard();
    }
}

}  // namespace

FxRange<OppAttackHandler> OppDeclarationCodes() {
    // In each entry the code is followed by the handler for the player's side and then the one for
    // the computer's, with nullptr where a side has none.
    return {"the answers to the computer's declaration",
            1_fx,
            1568_fx,
            {{909_fx, &DirectAttackCard, nullptr},
             {1003_fx, &CounterAttackCard, nullptr},
             {1477_fx, &TargetTriggersOnDeclaration, &AttackerTriggersOnDeclaration}}};
}

FxRange<OppAttackHandler> OppDeclaredCodes() {
    return {"the computer's announced attack",
            1_fx,
            1568_fx,
            {{547_fx, nullptr, &DirectAttackDoublesStake}, {1068_fx, &DrawsTheAttack, nullptr}}};
}

FxRange<OppAttackHandler> OppAttackTriggerCodes() {
    // Codes 384 and 1554 behave alike on both sides, and 224, 241, 243 and 528 run the attacker's
    // effect with no condition of their own.
    return {"the computer's attack triggers",
            1_fx,
            1568_fx,
            {{181_fx, nullptr, &AttackerGuardsItself},
             {224_fx, nullptr, &AttackerEffect},
             {241_fx, nullptr, &AttackerEffect},
             {243_fx, nullptr, &AttackerEffect},
             {382_fx, nullptr, &AttackerEffectOnDefender},
             {384_fx, &TargetStrongerAgainstType, &AttackerStrongerAgainstType},
             {391_fx, &TargetEffectAsked, &AttackerEffectWhileLifeCovers},
             {528_fx, nullptr, &AttackerEffect},
             {758_fx, &TargetMarksTypeForDestruction, &AttackerMarksTypeForDestruction},
             {1000_fx, nullptr, &AttackerEffectOnDirectAttack},
             {1041_fx, nullptr, &AttackerEffectUnlessOutmatched},
             {1065_fx, nullptr, &AttackerDestroysDefenderAfter},
             {1355_fx, &TargetTriggersWhileAttacking, nullptr},
             {1554_fx, &TargetStrongerAgainstType, &AttackerStrongerAgainstType}}};
}

FxRange<OppAttackHandler> OppNoBattleDestroyCodes() {
    return {"the computer's destruction without battle",
            1_fx,
            1568_fx,
            {{848_fx, nullptr, &DestroysFaceUpDefender},
             {1169_fx, nullptr, &DestroysLowLevel},
             {509_fx, nullptr, &DestroysFaceDown},
             {559_fx, nullptr, &DestroysFaceDown},
             {840_fx, nullptr, &DestroysFaceDown},
             {841_fx, nullptr, &DestroysFaceDown},
             {882_fx, nullptr, &ReturnsFaceDownToDeck}}};
}

FxRange<OppAttackHandler> OppAttachmentCodes() {
    return {"attachment in the computer's attack",
            1_fx,
            1568_fx,
            {{164_fx, nullptr, &AttackerAttaches},
             {270_fx, &TargetAttaches, nullptr},
             {1228_fx, &TargetAttaches, nullptr}}};
}

FxRange<OppAttackHandler> OppRevealCodes() {
    // Only 708 and 709 require c.revealed; 1007 and 1476 do not test it, so they can also act on a
    // target that was already face up.
    return {"the revealed target of the computer's attack",
            1_fx,
            1568_fx,
            {{708_fx, &RevealedTurnsAttackerDown, nullptr},
             {709_fx, &RevealedStrikesBack, nullptr},
             {1007_fx, nullptr, &WeakensTargetPosition},
             {1476_fx, &TargetBattleTrigger, &AttackerBattleTrigger}}};
}

FxRange<OppAttackHandler> OppAfterReplayCodes() {
    return {"the player's cards after the replay rule",
            1_fx,
            1568_fx,
            {{1223_fx, &StopsTheAttack, nullptr}, {1351_fx, &HandCardsStrengthenTarget, nullptr}}};
}

}  // namespace vantor::battle
