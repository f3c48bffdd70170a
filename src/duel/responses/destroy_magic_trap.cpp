// Destroying a Magic/Trap card or the field card: what its leaving sets off, then its owner's
// Cemetery and an empty zone.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {

namespace {

// The field card's own leave effect: with enough counters the side that destroyed it may call
// the monster the card names from its hand or deck.
void FieldCardSummon(int side, int card, int counters) {
    const CardRecord& r = Card(card);
    if (!IsSide(side) || r.EffectCode != 1322_fx || counters < r.Param1) return;
    const int monster = r.Param2;
    Announce(card, CardTriggered(side), "Triggered Effect");
    const int inHand = FindInHand(side, monster);
    const int inDeck = FindInDeck(side, monster);
    // The entries found (which may only count as the monster) are held across the questions.
    const HeldCard handCopy = HoldCard({side, PileKind::Hand, inHand});
    const HeldCard deckCopy = HoldCard({side, PileKind::Deck, inDeck});
    if (inHand == 0 && inDeck == 0) {
        Announce(0,
                 SideText(side, "You have no legal cards in your hand or deck.",
                          "Your opponent has no legal cards in his or her hand or deck."),
                 "Can't");
        ShuffleDeck(side);
        return;
    }
    bool fromHand = false;
    if (side == kPlayer) {
        bool chosen = false;
        while (!chosen) {
            if (inHand > 0 && AskYesNo(monster, "Special Summon this card from your hand?")) {
                fromHand = chosen = true;
            } else if (inDeck > 0 &&
                       AskYesNo(monster, "Special Summon this card from your deck?")) {
                chosen = true;
            }
        }
    } else {
        fromHand = inDeck == 0;
    }
    // No free zone: the monster stays where it is rather than leave for nowhere.
    if (CountMonsters(side) >= 5) return;
    // The entry found may only count as the monster: that entry is the one summoned.
    const HeldCard& found = fromHand ? handCopy : deckCopy;
    if (side == kOpponent) {
        Announce(monster,
                 fromHand ? "Your opponent Special Summons this card from his or her hand!"
                          : "Your opponent Special Summons this card from his or her deck!",
                 "Special Summon");
    }
    const int position =
        side == kPlayer ? ChooseDefenseMode(kPlayer, 0) : ChooseDefenseMode(kOpponent, monster);
    PlaceFrom(side, found, {.position = position, .summonKind = kSummonOther});
}

void DestroyFieldCard(int side) {
    const int card = Duel().FieldCard.CardNo;
    if (card <= 0) return;
    const int counters = Duel().FieldCard.Counters;
    const int owner = Duel().FieldCard.Owner == 1 ? kPlayer : kOpponent;
    ReleaseZoneCard(Duel().FieldCard);
    SendToCemetery(owner, card);
    RefreshBoard(Redraw::MagicTrapZones);
    ClearMagicTrapSlot(0, kFieldCardSlot);
    FieldCardSummon(side, card, counters);
}

void DestroyInZone(int side, int slot) {
    responses::MagicTrapLeaveCall call;
    call.side = side;
    call.slot = slot;
    call.zone = MagicTrapAt(side, slot);
    call.card = call.zone.CardNumber;
    if (call.card <= 0) return;
    if (auto effect = responses::MagicTrapLeaveTable().For(side, Card(call.card).EffectCode)) {
        effect(call);
    }
    // A return to the deck or the hand, or the card's own sweep, has already taken it away; a
    // card that came into the zone since (a copy too) is not it.
    const MagicTrapSlot& now = MagicTrapAt(side, slot);
    if (now.CardNumber != call.card || now.Id != call.zone.Id) return;
    // The zone is emptied before the card reaches the Cemetery: a card that comes back onto the
    // field from there, and the board checks its placing runs, must not find it here as well.
    ClearMagicTrapSlot(side, slot);
    SendToCemetery(OwnerOf(side, call.zone), call.card);
}

}  // namespace

void DestroyMagicTrap(int side, int slot) {
    if (slot == kFieldCardSlot) {
        DestroyFieldCard(side);
    } else if (IsSide(side) && slot >= 1 && slot <= 5) {
        DestroyInZone(side, slot);
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

void DestroyHeldMagicTrap(const HeldMagicTrap& held) {
    if (const int zone = MagicTrapZoneNow(held); zone > 0) DestroyMagicTrap(held.side, zone);
}

}  // namespace vantor
