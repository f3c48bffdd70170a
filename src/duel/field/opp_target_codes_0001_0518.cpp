// Pending effects completed on the clicked opponent's monster: codes 1-518.
#include <string>
#include <vector>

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
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_tables.h"
#include "duel/field/opp_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "state/summon_kinds.h"

namespace vantor::field_actions {

// A plain destruction, the played card leaving after it.
void DestroyKept(OppMonsterClickCall& c) {
    DestroyMonster(kOpponent, c.slot);
    CompletePendingEffect(false);
}

// The player's monster effect destroys the clicked monster.
void EffectDestroys(OppMonsterClickCall& c) {
    DestroyMonster(kOpponent, c.slot);
    Duel().PendingEffect.ArmedCode = 0;
}

// The source monster removes the clicked one from the game; the source has then used its turn.
void EffectRemoves(OppMonsterClickCall& c) {
    RemoveMonsterFromGame(kOpponent, c.slot);
    MarkSource({.used = true, .noAttack = true});
}

// The source monster's effect, aimed at the clicked monster. A source that left while the effect
// waited acts as the card it was: a monster brought into its zone since is not it.
void SourceEffectOnTarget(OppMonsterClickCall& c) {
    const int source = Duel().PendingEffect.SourceSlot;
    const bool inZone = source >= 1 && source <= 5;
    const int card = inZone ? PendingKnown().card : 0;
    const int position = !inZone || PendingSourceStands() ? source : card > 5 ? card : 0;
    MonsterEffect(kPlayer, Duel().PendingEffect.ArmedCode, position, c.slot, card);
}

void GainControl(OppMonsterClickCall& c, int code) {
    const std::string name = CardName(MonsterAt(kOpponent, c.slot).CardNumber);
    TakeOpponentMonster(c.slot, code, true, true, kSummonSet);
    Duel().PendingEffect.ArmedCode = code;
    Announce(0, "You gain control of your opponent's " + name + "!");
}

void EndDisposedPlay() {
    DuelState& d = Duel();
    d.PlaySource = 0;
    d.CurrentMTSlot = 0;
    d.PendingEffect.ArmedCode = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

void DisposedDiscardPlay(OppMonsterClickCall& c, void (*effect)(int slot)) {
    // The monster clicked, not its zone: the discards and the answers may bring another into it.
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    DisposeOfClickedPlay(false);
    if (PlayedCardDiscardsPaid() && target.Stands() && !FaceDownShieldHolds(c.slot) &&
        TargetUnanswered(target)) {
        effect(c.slot);
    }
    EndDisposedPlay();
}

void EquipTakingControl(OppMonsterClickCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kOpponent, c.slot);
    if (!FaceUp(m)) {
        Announce(0, "That monster is face down.");
        return;
    }
    // A 122 monster stays where it is, and the Equipment with it.
    if (!CanGainControl(kOpponent, c.slot) || m.EffectCode == 122_fx) {
        Announce(0, "You can't gain control of that Monster.", "Can't");
        return;
    }
    if (PlayerMonsterZonesFull()) return;
    const int code = d.PendingEffect.ArmedCode;
    const int taken = m.Id;
    TakeOpponentMonster(c.slot, code, false, false, -1);
    d.PendingEffect.ArmedCode = code;
    // Bound to the taken monster where it stands now: when its arrival was negated, or it left in
    // a window since, a monster in its landing zone is not it, and the card holds nothing.
    PlaceEquipment(ZoneOfMonster(kPlayer, taken));
    RefreshBoard(Redraw::MagicTrapZones);
    d.PendingEffect.ArmedCode = 0;
}

namespace {

MonsterSlot& Target(const OppMonsterClickCall& c) {
    return MonsterAt(kOpponent, c.slot);
}

// Two clicks: half the first target's attack goes to the second. The card leaves at the first,
// the code waits for the second.
void HalveThenGive(OppMonsterClickCall& c) {
    auto& fx = game().effects;
    MonsterSlot& m = Target(c);
    if (fx.PickResult2 == 0) {
        fx.PickResult1 = HalfToEven(m.CurrentAttack);
        m.TurnAttackBonus -= fx.PickResult1;
        Announce(0, "Your opponent's monster's Attack is halved!");
        fx.PickResult2 = 1;
        Announce(0, "Choose the next target.");
        SpendCardForSecondClick(12_fx);
        return;
    }
    m.TurnAttackBonus += fx.PickResult1;
    Announce(0, "Your opponent's monster's Attack is increased!");
    fx.PickResult2 = 0;
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}

void ToDefense(OppMonsterClickCall& c) {
    Announce(0, CardName(Target(c).CardNumber) + " changes to Defense mode!");
    SetMonsterPosition(kOpponent, c.slot, kDefencePosition, Changed::Forced);
    RefreshBoard();
    CompletePendingEffect(false);
}

void ToAttackFaceUp(OppMonsterClickCall& c) {
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    if (!FaceDownShieldHolds(c.slot)) {
        Announce(0, CardName(Target(c).CardNumber) + " changes to attack mode!");
        if (TargetUnanswered(target)) {
            MonsterSlot& m = Target(c);
            m.Position = 0;
            m.FaceDown = 0;
            RefreshBoard();
        }
    }
    CompletePendingEffect();
}

// A Trap card standing as a monster.
void DestroyTrapMonster(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    if (!FaceUp(m) || Card(m.CardNumber).Class != kClassTrap) {
        Announce(0, "That target is invalid.", "Can't");
        return;
    }
    // The Trap monster clicked, not its zone: the window may bring another monster into it.
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    CheckTrapResponse(kOpponent, kRespondToMagic, 0);
    if (Duel().EffectNegated == 1) {
        LosePlayedCard();
        return;
    }
    if (target.Stands()) DestroyMonster(kOpponent, c.slot);
    RefreshBoard(Redraw::MagicTrapZones);
    CompletePendingEffect(false);
}

// The player pays to destroy the monster, and pays only once it is gone.
void PaidDestruction(OppMonsterClickCall& c) {
    if (!FaceUp(Target(c))) {
        Announce(0, "That target invalid.", "Can't");
        return;
    }
    const int price = Duel().Summoning.SelectionRemaining;
    if (!AskYesNo(0,
                  "You must pay " + std::to_string(price) +
                      " Life Points to destroy that monster.  Do you want to?",
                  "Confirmation"))
        return;
    DestroyMonster(kOpponent, c.slot);
    CompletePendingEffect();
    PayLifeCost(kPlayer, price);
}

// The monster's attack hurts both players before it is destroyed.
void SharedBurn(OppMonsterClickCall& c) {
    SharedBurnMonster(kOpponent, c.slot);
}

// The player's monster in zone PickResult1 takes the clicked one in as its equipment. The
// absorber is held from the arming: a monster that came into its zone since absorbs nothing, and
// the effect is spent.
void Absorb(OppMonsterClickCall& c) {
    auto& fx = game().effects;
    const int holder = fx.PickResult1;
    if (holder != Duel().PendingEffect.SourceSlot || !PendingSourceStands()) {
        MarkSource({});
        return;
    }
    const int card = Target(c).CardNumber;
    const int holderCard = MonsterAt(kPlayer, holder).CardNumber;
    Announce(0, "Your " + CardName(holderCard) + " absorbs " + "your opponent's " + CardName(card) +
                    "!");
    const int zone = FindFreeMagicTrapSlot(kPlayer);
    if (zone < 1) return;
    if (!PendingSourceStands()) {
        MarkSource({});
        return;
    }
    // Out of its Monster zone before it lands; its equipment and attached monsters go after.
    ReleaseZoneCard(MonsterAt(kOpponent, c.slot));
    MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
    z.CardNumber = card;
    z.Id = LandingId(card, kOpponent);
    z.FaceDown = 0;
    BindTo(z, kPlayer, holder);
    z.TurnsInPlay = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    VacateMonsterZone(kOpponent, c.slot);
    Duel().PendingEffect.ArmedCode = 0;
}

void DestroyNamed(OppMonsterClickCall& c) {
    DestroyNamedMonster(kOpponent, c.slot);
}

void ReturnNamed(OppMonsterClickCall& c) {
    ReturnNamedMonster(kOpponent, c.slot);
}

void EffectDestroysFaceDown(OppMonsterClickCall& c) {
    if (Target(c).FaceDown == 0) {
        Announce(0, "That target is illegal.", "Can't");
        return;
    }
    EffectDestroys(c);
}

// Only a Trap card standing as a monster (467), or any Magic or Trap card so standing (507).
void EffectDestroysSpellMonster(OppMonsterClickCall& c) {
    const int cardClass = Card(Target(c).CardNumber).Class;
    const bool fits = cardClass == kClassTrap ||
                      (cardClass == kClassMagic && Duel().PendingEffect.ArmedCode == 507_fx);
    if (!fits) {
        Announce(0, "That is not a legal target.", "Can't");
        return;
    }
    EffectDestroys(c);
}

// The cards bound to the monster are destroyed; the monster stays.
void StripBoundCards(OppMonsterClickCall& c) {
    DestroyBoundToLeaving(kOpponent, c.slot, MonsterIdAt(kOpponent, c.slot));
    DuelState& d = Duel();
    if (d.PlaySource == 1) {
        RefreshBoard(Redraw::MagicTrapZones);
        CompletePendingEffect();
    } else {
        if (const int zone = PlayedZoneNow(); zone > 0) DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        d.PlaySource = d.CurrentMTSlot = 0;
        d.PendingEffect.ArmedCode = 0;
    }
}

// Equipment that weakens the monster it is bound to.
void EquipWeakening(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    if (!FaceUp(m)) {
        Announce(0, "That monster is face down.");
        return;
    }
    const int code = Duel().PendingEffect.ArmedCode;
    if (code == 258_fx && m.SubType == Card(PlayedCard()).Param1) {
        Announce(0, "That target is invalid.");
        return;
    }
    const bool fromHand = Duel().PlaySource == 1;
    const std::string name = CardName(m.CardNumber);
    PlaceEquipment(c.slot + 6);
    if (code == 359_fx) {
        RefreshBoard();
    } else {
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(0, fromHand ? "Your opponent's " + name + " monster is powered down!"
                             : "Your opponent's " + name + " powers down!");
    }
    Duel().PendingEffect.ArmedCode = 0;
}

void TakeControl(OppMonsterClickCall& c) {
    if (!CanGainControl(kOpponent, c.slot)) {
        Announce(0, "You can't gain control of that Monster.", "Can't");
        return;
    }
    if (PlayerMonsterZonesFull()) return;
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    if (!FaceDownShieldHolds(c.slot)) {
        if (TargetUnanswered(target)) GainControl(c, 93_fx);
    }
    CompletePendingEffect();
    RefreshBoard();
}

// Every copy of the card leaves the side's deck for its Removed pile.
void RemoveCopiesFromDeck(int side, int card, const std::string& text) {
    DuelState& d = Duel();
    for (int i = OfSide(side, d.PlayerDeckCount, d.OppDeckCount); i >= 1; --i) {
        if (DeckPile(side)[i] != card) continue;
        MoveCard(card, {side, PileKind::Deck, i}, {side, Landing::Removed});
        Announce(0, text);
    }
}

// A face-down Reverse card is removed with every copy in both decks.
void RemoveWithCopies(OppMonsterClickCall& c) {
    if (Target(c).FaceDown == 0) {
        Announce(0, "That target is not valid.", "Can't");
        return;
    }
    const HeldMonster target = HoldMonster(kOpponent, c.slot);
    if (!FaceDownShieldHolds(c.slot)) {
        if (TargetUnanswered(target)) {
            const int card = Target(c).CardNumber;
            ShowCard(card);
            if (IsReverseEffectCard(card)) {
                game().effects.PickResult1 = card;
                Announce(0, "Your deck is searched!");
                RemoveCopiesFromDeck(kPlayer, card,
                                     "A copy of the card is removed from your deck!");
                Announce(0, "Your opponent's deck is searched!");
                Duel().FoundEffect = 0;
                RemoveCopiesFromDeck(kOpponent, card,
                                     "A copy of the card is removed from your opponent's deck!");
            } else {
                Announce(0, "There is no additional effect.", "Can't");
            }
            RemoveMonsterFromGame(kOpponent, c.slot);
            ShowCard(0);
        }
    }
    CompletePendingEffect(false);
}

// The opponent's monster is destroyed and the player's chosen one goes over in its stead; the
// two zones may be chosen in either order.
void Exchange(OppMonsterClickCall& c) {
    ChooseForExchange(kOpponent, c.slot);
}

// Two clicks: the attacks of the player's monster in the first zone and the second target are
// switched.
void SwitchAttacks(OppMonsterClickCall& c) {
    auto& fx = game().effects;
    if (fx.PickResult2 == 0) {
        fx.PickResult1 = c.slot;
        fx.PickResult2 = 1;
        NoteFirstClick(kOpponent, c.slot);
        Announce(0, "Choose the next target.");
        SpendCardForSecondClick(288_fx);
        return;
    }
    MonsterSlot& m = Target(c);
    const int own = fx.PickResult1;
    MonsterSlot* mine = own >= 1 && own <= 5 ? &MonsterAt(kPlayer, own) : nullptr;
    // A first click on the player's monster: only that monster switches, while it stands.
    if (FirstClickGone(kPlayer, mine)) return;
    const int shift = m.CurrentAttack - (mine != nullptr ? mine->CurrentAttack : 0);
    Announce(0, "That statistics have been switched!");
    if (mine != nullptr && Occupied(*mine)) mine->TurnAttackBonus += shift;
    m.TurnAttackBonus -= shift;
    fx.PickResult2 = 0;
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}

void DestroyAt(int slot) {
    DestroyMonster(kOpponent, slot);
}

void DiscardThenDestroy(OppMonsterClickCall& c) {
    DisposedDiscardPlay(c, &DestroyAt);
}

// The Fusion monster goes back to its Fusion Deck and its materials in the player's Cemetery
// come back to the player's field.
void DefuseToMaterials(OppMonsterClickCall& c) {
    const MonsterSlot& m = Target(c);
    const CardRecord& fusion = Card(m.CardNumber);
    if (fusion.SubKind != 2 && fusion.SubKind != 12) {
        Announce(0, "You can't choose that Monster.", "Can't");
        return;
    }
    std::vector<int> materials;
    for (int i = 1; i <= fusion.MaterialCount && i <= 5; ++i)
        if (fusion.Material[i] > 0) materials.push_back(fusion.Material[i]);
    ReturnMonsterToFusionDeck(kOpponent, c.slot, OwnerOf(kOpponent, m));
    for (int card : materials) {
        if (!CanSpecialSummon(kPlayer, card) || !CanNormalSummon(card)) continue;
        const int at = FindInCemetery(kPlayer, card);
        // With no free zone the material stays where it lies rather than vanish.
        if (at <= 0 || FindFreeMonsterSlot(kPlayer) == 0) continue;
        // The copy shown is the one placed, held across the position's question.
        const HeldCard material = HoldCard({kPlayer, PileKind::Cemetery, at});
        ShowCard(card);
        const int position = ChooseDefenseMode(kPlayer, card);
        PlaceFrom(kPlayer, material, {.position = position, .summonKind = kSummonByEffect});
    }
    ShowCard(0);
    CompletePendingEffect(false);
}

// The player's new monster keeps the clicked one from attacking while it stays. Once it has
// left (an answer to its summon destroyed it), the choice ends: nothing is locked for it.
void LockOpposingAttacker(OppMonsterClickCall& c) {
    auto& fx = game().effects;
    if (!PendingSourceStands()) {
        fx.PickResult1 = 0;
        Duel().PendingEffect.ArmedCode = 0;
        return;
    }
    MonsterSlot& target = Target(c);
    target.LockedBySlot = Duel().PendingEffect.SourceSlot;
    target.LockedById = MonsterIdAt(kPlayer, target.LockedBySlot);
    Announce(0,
             "Your opponent's " + CardName(target.CardNumber) +
                 " cannot attack while your monster is in play!",
             "Effect");
    fx.PickResult1 = 0;
    Duel().PendingEffect.ArmedCode = 0;
}

}  // namespace

FxRange<OppMonsterClickHandler> OppTargetCodes0001To0518() {
    return {"opponent monster clicks 1-518",
            1_fx,
            518_fx,
            {{11_fx, &SourceEffectOnTarget, nullptr},
             {12_fx, &HalveThenGive, nullptr},
             {14_fx, &ToDefense, nullptr},
             {15_fx, &ToAttackFaceUp, nullptr},
             {20_fx, &DestroyTrapMonster, nullptr},
             {33_fx, &LockOpposingAttacker, nullptr},
             {45_fx, &PaidDestruction, nullptr},
             {51_fx, &Absorb, nullptr},
             {81_fx, &SharedBurn, nullptr},
             {86_fx, &DestroyNamed, nullptr},
             {87_fx, &ReturnNamed, nullptr},
             {93_fx, &TakeControl, nullptr},
             {151_fx, &Absorb, nullptr},
             {160_fx, &RemoveWithCopies, nullptr},
             {193_fx, &Exchange, nullptr},
             {195_fx, &DestroyKept, nullptr},
             {250_fx, &EquipWeakening, nullptr},
             {256_fx, &DiscardThenDestroy, nullptr},
             {258_fx, &EquipWeakening, nullptr},
             {269_fx, &StripBoundCards, nullptr},
             {288_fx, &SwitchAttacks, nullptr},
             {300_fx, &EquipTakingControl, nullptr},
             {323_fx, &DefuseToMaterials, nullptr},
             {359_fx, &EquipWeakening, nullptr},
             {416_fx, &EffectDestroysFaceDown, nullptr},
             {417_fx, &EffectDestroys, nullptr},
             {424_fx, &EffectDestroys, nullptr},
             {467_fx, &EffectDestroysSpellMonster, nullptr},
             {482_fx, &EffectRemoves, nullptr},
             {507_fx, &EffectDestroysSpellMonster, nullptr}}};
}

}  // namespace vantor::field_actions
