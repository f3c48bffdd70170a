// Cards taken off the field by effect rather than destroyed: back to the owner's hand (or
// Fusion Deck), or out of play onto the Removed pile. A Token goes nowhere.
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
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace {

// Face-up 494 cards of both sides, the player's first, gain Life Points on any return.
void LifeOnReturn() {
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(s, k);
            if (!FaceUp(mt) || mt.EffectCode != 494_fx) continue;
            Announce(mt.CardNumber, CardActivated(s), "Effect");
            GainLifePoints(s, mt.Param1);
        }
    }
}

// 899 calls back copies of a card from its side's Cemetery while zones are free.
void SummonCopiesBack(int side, int card, int wanted) {
    const int copies = CountInCemetery(side, wanted);
    if (wanted <= 0 || copies == 0 || CountMonsters(side) >= 5) return;
    Announce(card, CardActivated(side), "Can't");
    for (int i = 0; i < copies && CountMonsters(side) < 5; ++i) {
        PileRef cemetery = CemeteryPile(side);
        int at = 0;
        for (int e = 1; e <= cemetery.Count() && at == 0; ++e) {
            if (cemetery[e] == wanted) at = e;
        }
        if (at == 0) return;
        const HeldCard held = HoldCard({side, PileKind::Cemetery, at});
        ShowCard(wanted);
        const int position = ChooseDefenseMode(side, wanted);
        PlaceFrom(side, held, {.position = position});
    }
}

// 1271 draws and discards instead of going back; negated or not, the card is spent.
bool DrawAndDiscardInstead(int side, int slot, const MagicTrapSlot& mt) {
    const int card = mt.CardNumber;
    // The card itself: the answers, draws and discards may bring another card into its zone.
    const HeldMagicTrap spent = HoldMagicTrap(side, slot);
    if (side == kPlayer) {
        if (!AskYesNo(card, "Would you like to activate this card?")) return false;
        CheckTrapResponse(kOpponent, Card(card).Class, 0);
        if (!Duel().EffectNegated) {
            DrawCards(kPlayer, mt.Param1);
            const OwnCodeArmed armed(1271_fx);
            for (int i = 0; i < mt.Param2; ++i) ShowDiscardFormForCost();
        }
        DestroyHeldMagicTrap(spent);
        return true;
    }
    if (DeckPile(kOpponent).Count() <= mt.Param1) return false;
    MagicTrapAt(kOpponent, slot).FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    Announce(card, "Your opponent activates this card!", "Card Activation");
    CheckTrapResponse(kPlayer, Card(card).Class, 0);
    if (!Duel().EffectNegated) {
        DrawCards(kOpponent, mt.Param1);
        int n = mt.Param2;
        OppDiscardCards(n);
    }
    DestroyHeldMagicTrap(spent);
    return true;
}

}  // namespace

void ReturnMonsterToHand(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    LifeOnReturn();
    const MonsterSlot& m = MonsterAt(side, slot);
    const int card = m.CardNumber;
    if (card == 0) return;
    const int id = m.Id;
    const int code = m.EffectCode;
    const int param1 = m.Param1;
    const int owner = OwnerOf(side, m);
    if (side == kOpponent) NameKeywordTrapTrigger(side, card);
    bool vacated = false;
    if (!IsTokenCard(card)) {
        if (code == 551_fx) {
            RemoveMonsterFromGame(side, slot);
        } else if (IsFusionMonster(card)) {
            ReturnMonsterToFusionDeck(side, slot, owner);
        } else {
            // Out of its zone before it lands: what the hand sets off finds the zone free.
            MoveFromZone({side, ZoneKind::Monster, slot}, {owner, Landing::Hand});
            vacated = true;
        }
    }
    if (side == kPlayer) NameKeywordTrapTrigger(side, card);
    if (vacated || MonsterAt(side, slot).CardNumber != 0) {
        if (!vacated) ClearMonsterSlot(side, slot);
        // The hand's answers may have brought a monster into the zone and equipped it.
        DestroyBoundToLeaving(side, slot, id);
    }
    if (code == 899_fx) SummonCopiesBack(side, card, param1);
}

void RemoveMonsterFromGame(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MonsterSlot& m = MonsterAt(side, slot);
    const int card = m.CardNumber;
    if (card <= 0) return;
    const int id = m.Id;
    MoveFromZone({side, ZoneKind::Monster, slot}, {OwnerOf(side, m), Landing::Removed});
    NameKeywordTrapTrigger(side, card);
    DestroyBoundToLeaving(side, slot, id);
}

void ReturnMagicTrapToHand(int side, int slot) {
    DuelState& d = Duel();
    // Out of its zone before it lands: what answers the addition to the hand (a summon and the
    // window it opens) finds the zone free, not the card still standing there to be used again.
    if (slot == kFieldCardSlot) {
        if (d.FieldCard.CardNo == 0) return;
        MoveFromZone({0, ZoneKind::FieldCard}, {FieldCardOwner(), Landing::Hand});
        return;
    }
    if (!IsSide(side) || slot < 1 || slot > 5) return;
    const MagicTrapSlot mt = MagicTrapAt(side, slot);
    const int card = mt.CardNumber;
    if (card == 0) return;
    const HeldMagicTrap returned = HoldMagicTrap(side, slot);
    const bool wasFaceUp = mt.FaceDown == 0;
    if (mt.EffectCode == 1271_fx) DrawAndDiscardInstead(side, slot, mt);
    // Gone before the monster it equipped may leave below, which would take it along.
    if (MagicTrapZoneNow(returned) > 0)
        MoveFromZone({side, ZoneKind::MagicTrap, slot}, {OwnerOf(side, mt), Landing::Hand});
    // Only an own zone can be decoded from the Target; a card bound across has no rule here.
    // Only the monster it was bound to: one that came into that zone since it left is spared.
    const int holder = HolderTarget(mt, side);
    if (mt.EffectCode == 573_fx && holder >= 1 && holder <= 5 &&
        MonsterAt(side, holder).CardNumber != 0) {
        Announce(MonsterAt(side, holder).CardNumber,
                 Whose(side) + "Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(side, holder);
    }
    if (mt.EffectCode == 874_fx && wasFaceUp) {
        const CardRecord& r = Card(card);
        auto named = [&](int z) {
            const int c = MonsterAt(side, z).CardNumber;
            return c != 0 && (c == r.Param1 || c == r.Param2);
        };
        bool any = false;
        for (int z = 1; z <= 5; ++z) any = any || named(z);
        if (any) {
            Announce(card, CardTriggered(side), "Triggered Effect");
            for (int z = 1; z <= 5; ++z) {
                if (!named(z)) continue;
                OfferSummonFromHandOrDeck(side, MonsterAt(side, z).EffectCode, Pairs::Count);
                RemoveMonsterFromGame(side, z);
            }
            OfferSummonFromHandOrDeck(side, 0, Pairs::Offer);
        }
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void SearchDeckForKind(int side, int kind) {
    if (side != kPlayer || kind < 1 || kind > 3) return;
    static const char* const kKinds[] = {"", "Monster", "Magic", "Trap"};
    if (!AskYesNo(0, std::string("Would you like to put a ") + kKinds[kind] +
                         " from your deck into your hand?"))
        return;
    PileRef deck = DeckPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= deck.Count(); ++i) any = any || Card(deck[i]).Class == kind;
    if (!any) return;
    // The deck is offered from the top again and again until a card is taken.
    // The copy asked about is held from its question on: the deck may move meanwhile.
    HeldCard chosen;
    while (chosen.card == 0) {
        for (int i = 1; i <= deck.Count() && chosen.card == 0; ++i) {
            if (Card(deck[i]).Class != kind) continue;
            const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
            if (AskYesNo(asked.card, "Would you like to put this card into your hand?"))
                chosen = asked;
        }
    }
    MoveCard(chosen, {kPlayer, Landing::Hand});
    ShuffleDeck(kPlayer);
}

}  // namespace vantor
