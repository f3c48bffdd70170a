// The player's face-up Magic/Trap cards used by a click, by their own code: codes 1-1568.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::field_actions {

namespace {

MagicTrapSlot& Zone(const MagicTrapClickCall& c) {
    return MagicTrapAt(kPlayer, c.slot);
}

// The player's monster the card is attached to; nullptr when it is bound to none.
MonsterSlot* Attached(const MagicTrapClickCall& c) {
    const int target = HolderTarget(Zone(c), kPlayer);
    if (target < 1 || target > 5 || !Occupied(HolderZone(Zone(c), kPlayer))) return nullptr;
    return &HolderZone(Zone(c), kPlayer);
}

bool Asked(const MagicTrapClickCall& c, const char* question) {
    return AskYesNo(Zone(c).CardNumber, question, "Confirmation");
}

// A monster of the card's name on the field gives the effect something to consume.
void ArmForNamedMonster(MagicTrapClickCall& c) {
    DuelState& d = Duel();
    if (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) return;
    const int named = Zone(c).Param1;
    FindCardIndex(kPlayer, named, kPlaceMonsters);
    if (d.FoundEffect == 0) {
        Announce(0, "You don't have the required Monster on the Field.", "Can't");
        return;
    }
    Announce(0, "Choose one of your [" + CardName(named) + "] on the Field.", "Choose");
    d.PendingEffect.ArmedCode = 209_fx;
    HoldPlayedZoneCard(c.slot);
}

// The attached monster makes way for the card the zone calls from the deck. It goes even when
// the deck has no such card.
void TradeAttachedForDeckCard(MagicTrapClickCall& c) {
    if (!Asked(c, "Would you like to activate this card's effect?")) return;
    const int called = Zone(c).Param2;
    if (Attached(c) != nullptr) {
        DestroyMonsterByEffect(kPlayer, HolderTarget(Zone(c), kPlayer), Cause::ByEffect);
    }
    // Looked up after the destruction, which may have changed the deck.
    const int position = FindInDeck(kPlayer, called);
    if (position <= 0) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    // The card stays in the deck rather than leave it for a field with no room.
    if (PlayerMonsterZonesFull()) return;
    const HeldCard card = HoldCard({kPlayer, PileKind::Deck, position});
    ShowCard(card.card);
    const int placed = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, card, {.position = placed, .summonKind = kSummonByEffect});
    ShowCard(0);
}

// The Union monster leaves its zone for the Monster zone, its equipping effect spent for the
// turn; one kind may instead be given up for its monster.
void ReturnUnion(MagicTrapClickCall& c) {
    DuelState& d = Duel();
    if (Asked(c, "Would you like to remove this Monster?")) {
        if (CountMonsters(kPlayer) >= 5) {
            Announce(0, "Your Monster Zone is full.", "Can't");
        } else if (Zone(c).UnionEquipped != 0) {
            Announce(0, "That Monster was Unioned during this turn.", "Can't");
        } else {
            d.PendingEffect.ArmedCode = Zone(c).EffectCode;
            const int card = Zone(c).CardNumber;
            ClearMagicTrapSlot(kPlayer, c.slot);
            PlaceMonster(kPlayer, card, {.summonKind = kSummonByEffect});
            d.PendingEffect.ArmedCode = 0;
        }
    }
    if (!Occupied(Zone(c)) || Zone(c).EffectCode != 436_fx) return;
    if (!Asked(c, "Would you like to sacrifice this card?")) return;
    if (MonsterSlot* m = Attached(c)) m->EffectFlag = 1;
    DestroyMagicTrap(kPlayer, c.slot);
}

void SecondUse(MagicTrapClickCall& c) {
    ActivateSetCard(c.slot);
}

bool FitsOncePerTurnSummon(int card, int subType) {
    return card > 0 && Card(card).Class == kClassMonster && Card(card).SubType == subType &&
           CanSpecialSummon(kPlayer, card);
}

// Once a turn, onto an empty field, a hand monster of the card's Sub-Type.
void SummonFromHandOntoEmptyField(MagicTrapClickCall& c) {
    DuelState& d = Duel();
    const int subType = Zone(c).Param1;
    bool any = false;
    for (int i = 1; i <= d.PlayerHandCount; ++i)
        any = any || FitsOncePerTurnSummon(d.PlayerHand[i], subType);
    if (Zone(c).Param2 != 0) {
        Announce(0, "You've already used that effect during this turn.", "Can't");
        return;
    }
    if (!any) {
        Announce(0, "You don't have any legal Monsters in your hand.", "Can't");
        return;
    }
    if (CountMonsters(kPlayer) != 0) {
        Announce(0, "You have a Monster on the Field.", "Can't");
        return;
    }
    // The copy asked about is held as it is shown: a hand moved under the question does not
    // change the card summoned.
    HeldCard asked;
    const int chosen = OfferUntilAccepted(
        {.count = d.PlayerHandCount,
         .candidate =
             [subType](int i) { return FitsOncePerTurnSummon(Duel().PlayerHand[i], subType); },
         .shown =
             [&asked](int i) {
                 asked = HoldCard({kPlayer, PileKind::Hand, i});
                 return asked.card;
             },
         .question = [](int) { return std::string("Special Summon this card?"); }});
    if (chosen == 0) return;
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, asked, {.position = position, .summonKind = kSummonByEffect});
    Zone(c).Param2 = 1;
}

void PlayEffectOncePerTurn(MagicTrapClickCall& c) {
    if (Zone(c).Param2 != 0) return;
    Duel().CurrentMTSlot = c.slot;
    DoPlayEffect(kPlayer, Zone(c).CardNumber, 0, c.slot);
}

bool CemeteryHoldsEquipment() {
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count(); ++i)
        if (Card(pile[i]).SubKind == 5) return true;
    return false;
}

// An Equipment card from the Cemetery; the attached monster grows whether or not one is taken.
void EquipmentFromCemetery(MagicTrapClickCall& c) {
    DuelState& d = Duel();
    if (!Asked(c, "Would you like to use this card's effect?")) return;
    if (!CemeteryHoldsEquipment()) {
        Announce(0, "You have no legal cards in your Cemetery.", "Can't");
        return;
    }
    const int bonus = Zone(c).Param1;
    d.PendingEffect.ArmedCode = 684_fx;
    d.PickerSide = kPlayer;
    ShowCemeteryPicker();
    // A window closed without a choice leaves nothing to wait for.
    if (d.PendingEffect.ArmedCode == 684_fx) d.PendingEffect.ArmedCode = 0;
    if (MonsterSlot* m = Attached(c)) m->TurnAttackBonus += bonus;
}

// A monster card lying in the zone under this code has nothing armed to finish: the click does
// nothing.
void NothingToFinish(MagicTrapClickCall&) {}

void PlayEffect(MagicTrapClickCall& c) {
    Duel().CurrentMTSlot = c.slot;
    DoPlayEffect(kPlayer, Zone(c).CardNumber, 0, c.slot);
}

}  // namespace

FxRange<MagicTrapClickHandler> MagicTrapIgnitionCodes0001To1568() {
    return {"own face-up Magic/Trap ignitions 1-1568",
            1_fx,
            1568_fx,
            {{209_fx, &ArmForNamedMonster, nullptr},
             {315_fx, &TradeAttachedForDeckCard, nullptr},
             {412_fx, &ReturnUnion, nullptr},
             {413_fx, &ReturnUnion, nullptr},
             {435_fx, &ReturnUnion, nullptr},
             {436_fx, &ReturnUnion, nullptr},
             {442_fx, &SecondUse, nullptr},
             {517_fx, &SummonFromHandOntoEmptyField, nullptr},
             {555_fx, &ReturnUnion, nullptr},
             {557_fx, &ReturnUnion, nullptr},
             {560_fx, &PlayEffectOncePerTurn, nullptr},
             {572_fx, &ReturnUnion, nullptr},
             {684_fx, &EquipmentFromCemetery, nullptr},
             {876_fx, &NothingToFinish, nullptr},
             {885_fx, &ReturnUnion, nullptr},
             {904_fx, &PlayEffect, nullptr}}};
}

}  // namespace vantor::field_actions
