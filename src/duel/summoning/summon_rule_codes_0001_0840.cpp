// The summon rules of codes 1-840: monsters that bring their own (Special Summons against a
// cost, named Sacrifices, refusals). The player's column only.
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
#include "duel/responses/responses.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"

namespace vantor::summoning {

namespace {

int& PickResult1() {
    return game().effects.PickResult1;
}

std::string ChooseToSacrifice(int card) {
    return "Choose a " + CardName(card) + " to sacrifice.";
}

// Sacrifices that must be the listed cards, chosen by clicks on own monsters.
void ArmListed(int code, int remaining, const int (&listed)[5], const std::string& text) {
    auto& required = Duel().Summoning.RequiredMaterials;
    for (int i = 1; i <= 5; ++i) required[i] = listed[i - 1];
    ArmSelection(code, remaining, text, "Effect");
}

void ListedThree(SummonRuleCall& c) {
    if (c.code == 25_fx && LockedSilently()) {
        c.done = c.refused = true;
        return;
    }
    ArmListed(30_fx, 3, {c.param1, c.param2, c.param3, 0, 0},
              c.code == 25_fx ? "Choose the monsters to sacrifice."
                              : "Choose the Monsters to sacrifice.");
    c.done = true;
}

void ListedPairs(SummonRuleCall& c) {
    c.done = true;
    if (LockedSilently()) return;
    ArmListed(331_fx, 2, {c.param1, c.param1, c.param2, c.param2, 0},
              "Choose the monsters to sacrifice.");
}

// The named Sacrifice, given by a click on the own monster that is it.
void NamedSacrifice(SummonRuleCall& c) {
    c.done = true;
    const bool turnsCount = c.code == 31_fx;
    if (!turnsCount && LockedSilently()) return;
    PickResult1() = c.param1;
    if (turnsCount) Duel().Summoning.SelectionRemaining = c.param2;
    Announce(0, ChooseToSacrifice(c.param1), turnsCount ? "Sacrifice" : "Effect");
    Duel().PendingEffect.ArmedCode = c.code;
}

void RitualRefused(SummonRuleCall& c) {
    Refuse(c, "You can't Normal Summon or Set Ritual Monsters.");
}

// The card that lets it come must stand face-up in the player's Magic/Trap zones.
void NeedsMagicTrap(SummonRuleCall& c) {
    const int needed = c.code == 380_fx ? 397 : c.param1;
    FindCardIndex(kPlayer, needed, kPlaceMagicTraps);
    if (Duel().FoundEffect == 0)
        Refuse(c, "You don't have a " + CardName(needed) + " on the Field.");
}

void OutnumberedSummon(SummonRuleCall& c) {
    const int mine = CountMonsters(kPlayer);
    if (CountMonsters(kOpponent) < mine + c.param1 || mine >= 5) return;
    if (!AskShown(c, "Would you like to play this card as a Special Summon?")) return;
    c.done = true;
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::TakeOut);
}

// Monsters removed from the Cemetery through its window, which then summons the card.
void CemeteryRemovalSummon(SummonRuleCall& c) {
    if (Locked168()) return;
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    const bool bySubType = c.code == 184_fx;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int matching = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& r = Card(cemetery[i]);
        if ((bySubType ? r.SubType : r.MainType) == c.param2) ++matching;
    }
    const int code = bySubType ? 184_fx : 338_fx;
    if (cemetery.Count() == 0) return Refuse(c, "You don't have any Monsters in your Cemetery.");
    if (matching < c.param1) return Refuse(c, "You don't have enough Monsters in your Cemetery.");
    if (IsCemeteryRemovalBlocked(kPlayer, code))
        return Refuse(c, "You can't remove Monsters in your Cemetery from the game.");
    Duel().Summoning.SelectionRemaining = c.param1;
    PickResult1() = c.param2;
    OpenOwnCemeteryWindow(code);
}

// One Light and one Dark monster removed from the Cemetery through its window.
void CemeteryPairRemoval(SummonRuleCall& c) {
    if (Locked168()) return;
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    const PileRef cemetery = CemeteryPile(kPlayer);
    bool light = false, dark = false;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        light = light || Card(cemetery[i]).MainType == 5;
        dark = dark || Card(cemetery[i]).MainType == 6;
    }
    if (!light || !dark) return Refuse(c, "You don't have enough Monsters in your Cemetery.");
    if (IsCemeteryRemovalBlocked(kPlayer, c.code == 483_fx ? 483_fx : 482_fx))
        return Refuse(c, "You can't remove Monsters in your Cemetery from the game.");
    Duel().Summoning.SelectionRemaining = 2;
    PickResult1() = 1;
    OpenOwnCemeteryWindow(c.code);
}

void LastCardSummon(SummonRuleCall& c) {
    const DuelState& d = Duel();
    if (d.PlayerNormalSummoned != 0 || d.PlayerHandCount != 1 || FiveOwnMonsters()) return;
    if (!AskShown(c, "Would you like to Normal Summon this Monster by its effect?")) return;
    c.done = true;
    if (!PlaceFromHand(c.card, c.mode, kSummonNormal)) return;
    Duel().PlayerNormalSummoned = 1;
}

// Discarded to fetch copies of a card from the deck.
void DiscardToFetch(SummonRuleCall& c) {
    if (!AskDefaultNo("Would you like to discard this card to activate its effect?")) return;
    c.done = true;
    // The discard is the price: a card no longer in the hand fetches nothing.
    if (!DiscardSummonedCard(c.card)) return;
    const bool copies = c.code == 303_fx;
    const int wanted = copies ? c.param2 : c.param1;
    for (int k = 0; k < (copies ? c.param1 : 1); ++k) {
        const int position = FirstExactCopyInDeck(kPlayer, wanted);
        if (position == 0) {
            Announce(0, "You have no legal cards left in your deck.", "Can't");
            return;
        }
        TakeOutNow(HoldCopy(wanted, {kPlayer, PileKind::Deck, position}));
        if (copies) {
            AddCardToHand(kPlayer, wanted, Added::Answerable);
        } else if (!HandPile(kPlayer).Append(wanted)) {
            SendToCemetery(kPlayer, wanted);
        }
    }
}

// Sacrifices taken from the opponent's field; the card goes there, still the player's.
void OpponentsSacrifices(SummonRuleCall& c) {
    DuelState& d = Duel();
    c.done = true;
    if (d.PlayerNormalSummoned != 0)
        return Refuse(c,
                      "You cannot Special Summon this Monster if you Normal Summoned a Monster "
                      "this turn.");
    auto occupied = [](int z) { return Occupied(MonsterAt(kOpponent, z)); };
    int standing = 0;
    for (int z = 1; z <= 5; ++z) standing += occupied(z) ? 1 : 0;
    if (standing < c.param1)
        return Refuse(c, "Your opponent does not have enough Monsters on the Field.");
    int needed = c.param1;
    const Offer pass{
        .candidate = occupied,
        .shown =
            [](int z) {
                const MonsterSlot& m = MonsterAt(kOpponent, z);
                return m.FaceDown != 0 ? -1 : m.CardNumber;
            },
        .question = [](int z) { return "Sacrifice this card? (Slot " + std::to_string(z) + ")"; },
    };
    while (needed > 0) {
        const int asked = OfferEach(pass, [&](int z) {
            DestroyMonsterByEffect(kOpponent, z, Cause::ByEffect);
            --needed;
        });
        if (asked == 0) return;
    }
    if (!PlaceFromHand(c.card, AskedPosition(), kSummonByEffect, kOpponent, kOwnedByOtherSide))
        return;
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    d.PlayerNormalSummoned = 1;
}

// Placed beside an own monster of the named card, bound to its zone.
void LinkedSummon(SummonRuleCall& c) {
    DuelState& d = Duel();
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    auto named = [&](const MonsterSlot& m) { return FaceUp(m) && m.CardNumber == c.param1; };
    if (CountOwnZones(named) == 0) return Refuse(c, "You cannot play that Monster.");
    const int zone = ChooseOwnZone(named, "Choose this card?");
    if (zone == 0) return;
    PickResult1() = zone;
    // The partner is the monster chosen, not its zone: the answers to the summon may bring
    // another monster into that zone.
    d.Summoning.PartnerId = MonsterIdAt(kPlayer, zone);
    d.PendingEffect.ArmedCode = 526_fx;
    const bool placed = PlaceFromHand(c.card, c.mode, kSummonNormal);
    if (d.PendingEffect.ArmedCode == 526_fx) d.PendingEffect.ArmedCode = 0;
    PickResult1() = 0;
    d.Summoning.PartnerId = 0;
    if (!placed) return;
    d.CurrentIndex = 1;
    RefreshBoard();
}

// Only one copy of the card may stand face-up on the player's field.
void OneCopyOnly(SummonRuleCall& c) {
    FindCardIndex(kPlayer, c.card, kPlaceMonsters);
    if (Duel().FoundEffect > 0) Refuse(c, "You can't play that Monster.");
}

void ThreeOfSubType(SummonRuleCall& c) {
    c.done = true;
    if (Duel().PlayerNormalSummoned != 0)
        return Refuse(c, "You already played a Monster this turn.");
    if (LockedSilently()) return;
    PickResult1() = c.param2;
    ArmSelection(547_fx, 3, "Choose the Monsters to sacrifice.", "Effect");
}

void LoneCardSummon(SummonRuleCall& c) {
    const DuelState& d = Duel();
    if (FiveOwnMonsters() || d.PlayerHandCount != 1) return;
    const int only = d.PlayerHand[d.PlayerHandCount];
    if (Card(only).EffectCode != 578_fx || !HasRequiredCardOnField(kPlayer, only)) return;
    if (!AskYesNo(only, "Would you like to Special Summon this card?")) return;
    c.done = true;
    PlaceFromHand(only, AskedPosition(), kSummonByEffect);
}

void NeedsNamedMonster(SummonRuleCall& c) {
    if (c.mode == 0 && CountMonstersNamed(kPlayer, c.textParam1) == 0)
        Refuse(c, "You don't have the required card on the Field.");
}

// Monsters of the Sub-Type removed from the Cemetery one window at a time.
void CemeteryFedSummon(SummonRuleCall& c) {
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    const PileRef cemetery = CemeteryPile(kPlayer);
    int matching = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) matching += Card(cemetery[i]).SubType == c.param2;
    if (matching < c.param1)
        return Refuse(c, "You don't have the required cards in your Cemetery.");
    for (int k = 0; k < c.param1; ++k) {
        PickResult1() = c.param2;
        OpenOwnCemeteryWindow(c.code);
    }
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::TakeOut);
}

// One other hand card discarded for the Special Summon.
void DiscardCostSummon(SummonRuleCall& c) {
    DuelState& d = Duel();
    if (d.PlayerHandCount < c.param1 + 1 || FiveOwnMonsters()) return;
    // As the summon holds it: a hand card going before it moves its place, and a copy of it
    // elsewhere in the hand is another card, one of the discards offered.
    const HeldCard self = d.Summoning.WaitingSummon;
    if (!AskUnshown("Would you like to Special Summon this card?")) return;
    c.done = true;
    // The card asked about is held from its question: an answer may move the hand meanwhile.
    HeldCard asked;
    const int position = OfferUntilAccepted({
        .count = d.PlayerHandCount,
        .candidate = [&](int i) { return i != WhereNow(self) && d.PlayerHand[i] > 0; },
        .shown =
            [&](int i) {
                asked = HoldCard({kPlayer, PileKind::Hand, i});
                return d.PlayerHand[i];
            },
        .question = [](int) { return "Discard this card?"; },
    });
    if (position == 0 || !MoveCard(asked, {kPlayer, Landing::Cemetery})) return;
    d.CurrentIndex = WhereNow(self);
    if (d.CurrentIndex == 0) return;
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::TakeOut);
}

// One own monster of the named card given up, under the named field card.
void FieldCardSacrifice(SummonRuleCall& c) {
    c.done = true;
    auto named = [&](const MonsterSlot& m) { return m.CardNumber == c.param2; };
    FindCardIndex(kPlayer, c.param2, kPlaceMonsters);
    if (Duel().FieldCard.CardNo != c.param1 || Duel().FoundEffect == 0)
        return Refuse(c, "You can't Special Summon that Monster.");
    const int zone = ChooseOwnZone(named, "Sacrifice this card?");
    if (zone == 0) return;
    DestroyMonsterByEffect(kPlayer, zone, Cause::ByEffect);
    PlaceAndLeaveHand(c, c.mode, kSummonOther, LeaveBy::Remove);
}

}  // namespace

FxRange<SummonRuleHandler> SummonRuleCodes0001To0840() {
    return {"summon rules 1-840",
            1_fx,
            840_fx,
            {{25_fx, &ListedThree, nullptr},
             {31_fx, &NamedSacrifice, nullptr},
             {32_fx, &NamedSacrifice, nullptr},
             {53_fx, &RitualRefused, nullptr},
             {113_fx, &ListedThree, nullptr},
             {128_fx, &NeedsMagicTrap, nullptr},
             {141_fx, &OutnumberedSummon, nullptr},
             {184_fx, &CemeteryRemovalSummon, nullptr},
             {280_fx, &LastCardSummon, nullptr},
             {303_fx, &DiscardToFetch, nullptr},
             {331_fx, &ListedPairs, nullptr},
             {338_fx, &CemeteryRemovalSummon, nullptr},
             {339_fx, &CemeteryRemovalSummon, nullptr},
             {340_fx, &CemeteryRemovalSummon, nullptr},
             {341_fx, &CemeteryRemovalSummon, nullptr},
             {342_fx, &CemeteryRemovalSummon, nullptr},
             {379_fx, &OpponentsSacrifices, nullptr},
             {380_fx, &NeedsMagicTrap, nullptr},
             {482_fx, &CemeteryPairRemoval, nullptr},
             {483_fx, &CemeteryPairRemoval, nullptr},
             {526_fx, &LinkedSummon, nullptr},
             {530_fx, &OneCopyOnly, nullptr},
             {547_fx, &ThreeOfSubType, nullptr},
             {566_fx, &OneCopyOnly, nullptr},
             {578_fx, &LoneCardSummon, nullptr},
             {602_fx, &NeedsNamedMonster, nullptr},
             {622_fx, &CemeteryPairRemoval, nullptr},
             {713_fx, &CemeteryFedSummon, nullptr},
             {714_fx, &CemeteryFedSummon, nullptr},
             {715_fx, &CemeteryFedSummon, nullptr},
             {716_fx, &CemeteryFedSummon, nullptr},
             {726_fx, &DiscardCostSummon, nullptr},
             {786_fx, &FieldCardSacrifice, nullptr},
             {801_fx, &FieldCardSacrifice, nullptr},
             {809_fx, &DiscardToFetch, nullptr}}};
}

}  // namespace vantor::summoning
