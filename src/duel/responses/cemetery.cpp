// The way onto a Cemetery: the Removed-pile diversion, Tokens, the Cemetery triggers and the
// instant-win piece summons; and milling a deck card by card.
#include <string>

#include "board/board_access.h"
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
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor {

namespace {

// The search reports through the shared FoundEffect, so the first result must be read before the
// second search runs.
bool RemovalCardOnField() {
    FindEffectOnField(kBothSides, 179_fx, kZoneBoth);
    if (Duel().FoundEffect > 0) return true;
    FindEffectOnField(kBothSides, 1336_fx, kZoneBoth);
    return Duel().FoundEffect > 0;
}

// Takes nothing out of any pile: Trigger868 has already removed the copy with TakeOutNow, and a
// caller that did not would leave the card in two places.
void SpecialSummonFromCemetery(int side, int card) {
    const int position = ChooseDefenseMode(side, side == kPlayer ? 0 : card);
    PlaceMonster(side, card, {.position = position});
}

// The player's effect-171 card binds itself to a monster of the computer.
bool PlacePlayer171(int card) {
    if (!AskYesNo(card, "Would you like to activate this card?")) return false;
    int chosen = 0;
    // Refusing every monster starts the round again. Once the card is activated, the only way out
    // without a choice is a computer field with no monsters left.
    while (chosen == 0) {
        bool any = false;
        for (int z = 1; z <= 5 && chosen == 0; ++z) {
            if (!Occupied(MonsterAt(kOpponent, z))) continue;
            any = true;
            if (AskYesNo(MonsterAt(kOpponent, z).CardNumber, "Choose this Monster?")) chosen = z;
        }
        if (!any) return false;  // nothing left to bind to
    }
    // Zones of the other side are written as 7 to 11, so the computer's zone 2 becomes 8.
    PlaceMagicTrap(kPlayer, card, chosen + 6);
    return true;
}

// Binds to the player's monster with the highest current ATK, ties going to the higher current
// DEF. With 1800/1000 in zone 1 and 1800/1200 in zone 3, zone 3 is chosen; on a full tie the lower
// zone stays.
bool PlaceOpp171(int card) {
    Announce(card, "Your opponent activates this card!", "Effect Activation");
    int best = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (!Occupied(m)) continue;
        // The first monster found is taken as it is, since zone 0 holds nothing to compare it
        // with.
        if (best == 0) {
            best = z;
            continue;
        }
        const MonsterSlot& b = MonsterAt(kPlayer, best);
        if (m.CurrentAttack > b.CurrentAttack ||
            (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense > b.CurrentDefense)) {
            best = z;
        }
    }
    // False tells SendToCemetery that the card did not reach the field, and it then lands in the
    // Cemetery as usual.
    if (best == 0) return false;
    const int target = MonsterAt(kPlayer, best).CardNumber;
    Announce(target, "Your " + Card(target).Name + " is chosen!", "Effect");
    oppPlaceMTCard(card, best + 6);
    return true;
}

void Trigger868(int side, int card) {
    // The summon at the end needs a free zone, so a full field stops the effect before anything is
    // asked or paid.
    if (CountMonsters(side) >= 5) return;
    // The copy that just landed, held: while the question stands it may leave the Cemetery, and
    // another copy there is another card.
    const HeldCard self = HoldCopy(card, {side, PileKind::Cemetery, CemeteryCount(side)});
    if (side == kPlayer) {
        CloseDiscardFormIfOpen();
        if (!AskYesNo(card, "Would you like to activate this card's effect?")) return;
        // Removing the landed copy from play is the price. If it can no longer be moved, nothing
        // is summoned.
        if (!MoveCard(self, {kPlayer, Landing::Removed})) return;
        // Looked up only after the price is paid: without another copy in hand or deck the card
        // stays removed, and the deck is shuffled all the same.
        if (FindInHand(kPlayer, card) == 0 && FindInDeck(kPlayer, card) == 0) {
            Announce(0, "You have no legal cards in your hand or deck.", "Can't");
            ShuffleDeck(kPlayer);
            return;
        }
        // The entry found may only count as the card: that entry is the one summoned.
        int summoned = 0;
        // Refusing both offers brings them round again. The loop ends when a copy has really been
        // taken out, or when neither hand nor deck holds one; both are searched afresh on each
        // round.
        for (;;) {
            // The entry asked about is held across the question: it is the one summoned.
            const HeldCard inHand = HoldCard({kPlayer, PileKind::Hand, FindInHand(kPlayer, card)});
            const HeldCard inDeck = HoldCard({kPlayer, PileKind::Deck, FindInDeck(kPlayer, card)});
            if (inHand.card == 0 && inDeck.card == 0) return;
            if (inHand.card > 0 &&
                AskYesNo(card, "Would you like to Special Summon this card from your hand?") &&
                TakeOutNow(inHand)) {
                summoned = inHand.card;
                break;
            }
            if (inDeck.card > 0 &&
                AskYesNo(card, "Would you like to Special Summon this card from your deck?") &&
                TakeOutNow(inDeck)) {
                summoned = inDeck.card;
                ShuffleDeck(kPlayer);
                break;
            }
        }
        SpecialSummonFromCemetery(kPlayer, summoned);
        return;
    }
    const int k = FindInDeck(kOpponent, card);
    // The computer prefers its deck; the hand is searched only when the deck has no copy, so at
    // most one of k and h is above 0.
    const int h = k > 0 ? 0 : FindInHand(kOpponent, card);
    if (k == 0 && h == 0) return;
    const HeldCard inDeck = HoldCard({kOpponent, PileKind::Deck, k});
    const HeldCard inHand = HoldCard({kOpponent, PileKind::Hand, h});
    CloseDiscardFormIfOpen();
    Announce(card, "Your opponent activates this card's effect!", "Effect");
    if (!MoveCard(self, {kOpponent, Landing::Removed})) return;
    int summoned = 0;
    if (k > 0) {
        Announce(card, "Your opponent Special Summons this card from his or her deck",
                 "Special Summon");
        // 0 when the held copy could not be taken out any more; the summon below is then skipped,
        // though the deck is still shuffled.
        summoned = TakeOutNow(inDeck) ? inDeck.card : 0;
        ShuffleDeck(kOpponent);
    } else {
        Announce(card, "Your opponent Special Summons this card from his or her hand!",
                 "Special Summon");
        summoned = TakeOutNow(inHand) ? inHand.card : 0;
    }
    if (summoned != 0) SpecialSummonFromCemetery(kOpponent, summoned);
}

void Trigger1206(int side, int card) {
    const CardRecord& rec = Card(card);
    // All or nothing: with Param1 at 2, three monsters on the field leave room (5), while four
    // would make 6 and nothing is placed.
    if (CountMonsters(side) + rec.Param1 > 5) return;
    HideDeckPicker();
    Announce(card,
             SideText(side, "Your card's effect is activated!",
                      "Opponent's card's effect is activated!"),
             "Triggered Effect");
    // Param2 is the number of the card placed, Param1 how many times.
    for (int i = 1; i <= rec.Param1; ++i)
        PlaceMonster(side, rec.Param2, {.position = kDefencePosition});
}

void Trigger1272(int side, int card) {
    Announce(card, CardTriggered(side), "Triggered Effect");
    // A reference into the duel state: entries 1 and 2 are overwritten, so a later card with this
    // effect replaces what an earlier one left.
    auto& texts = OfSide(side, Duel().PlayerCemeteryTexts, Duel().OppCemeteryTexts);
    texts[1] = std::to_string(card);
    texts[2] = Card(card).TextParam1;
}

// Every face-up 1405 monster of the player whose Param1 equals the landed card's SubType gains its
// own Param2 in counters, so two such monsters both grow from one card.
void Trigger1405(int card) {
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(kPlayer, z);
        if (!FaceUp(m) || m.EffectCode != 1405_fx || m.Param1 != Card(card).SubType) continue;
        Announce(m.CardNumber, "You card's effect is triggered!", "Triggered Effect");
        m.Counters += m.Param2;
    }
}

// Positions count from 1, which leaves 0 free to mean none. Empty entries are passed over before
// their card record is looked up.
int FirstWithCode(const auto& pile, int count, int code) {
    for (int i = 1; i <= count; ++i) {
        if (pile[i] > 0 && Card(pile[i]).EffectCode == code) return i;
    }
    return 0;
}

void InstantWinPieceSummon(int side) {
    if (CountMonsters(side) >= 5) return;
    const int h = FirstWithCode(HandPile(side), HandCount(side), 1028_fx);
    const int k = FirstWithCode(DeckPile(side), DeckCount(side), 1028_fx);
    // The copies found, held across the questions and the position box.
    const HeldCard inHand = HoldCard({side, PileKind::Hand, h});
    const HeldCard inDeck = HoldCard({side, PileKind::Deck, k});
    if (side == kPlayer) {
        if (h > 0) {
            CloseDiscardFormIfOpen();
            // The hand is offered first; the deck is offered only if the hand has no copy or the
            // player refuses it. Accepting returns at once, so one piece never brings out two
            // monsters.
            if (AskYesNo(inHand.card, "Special Summon this card from your hand?")) {
                const int position = ChooseDefenseMode(kPlayer, 0);
                PlaceFrom(kPlayer, inHand, {.position = position});
                return;
            }
        }
        if (k > 0) {
            CloseDiscardFormIfOpen();
            if (AskYesNo(inDeck.card, "Special Summon this card from your deck?")) {
                const int position = ChooseDefenseMode(kPlayer, 0);
                PlaceFrom(kPlayer, inDeck, {.position = position});
            }
        }
        return;
    }
    if (k == 0 && h == 0) return;
    CloseDiscardFormIfOpen();
    // Without a question, the computer takes the copy in its deck before the one in its hand.
    const HeldCard& chosen = k > 0 ? inDeck : inHand;
    const int card = chosen.card;
    Announce(card,
             k > 0 ? "Your opponent Special Summons this card from his or her deck!"
                   : "Your opponent Special Summons this card from his or her hand!",
             "Special Summon");
    const int position = ChooseDefenseMode(kOpponent, card);
    PlaceFrom(kOpponent, chosen, {.position = position});
}

}  // namespace

void SendToCemetery(int side, int card, RoadSite site) {
    if (side != kPlayer && side != kOpponent) return;
    if (card <= 0 || card > kCardCount) return;
    ExpectDuelOpen("A card landing in a Cemetery", card, site);
    if (RefusedAsToken(card)) return;
    // Checked ahead of every effect below: a card diverted to the Removed pile binds to nothing,
    // fires no Cemetery trigger and starts no piece summon.
    if (RemovalCardOnField()) {
        AddToRemovedPile(side, card, site);
        ShowCemeteryTop(side);
        return;
    }
    const CardRecord& rec = Card(card);
    bool onField = false;
    // A 171 card may go to the field instead, provided the other side has a face-up monster and
    // this side a free Magic/Trap zone. If it is placed, it never enters the pile and the triggers
    // are skipped.
    if (rec.EffectCode == 171_fx && FindFirstFaceUpMonster(OtherSide(side)) > 0 &&
        CountMagicTraps(side) != 5) {
        onField = side == kPlayer ? PlacePlayer171(card) : PlaceOpp171(card);
    }
    if (!onField) {
        // A full pile has no room; the card is then lost rather than written past the end.
        if (CemeteryCount(side) < kCemeterySize) {
            // Must come before the triggers: Trigger868 takes the last position of the pile to be
            // the card that just landed.
            CemeteryPile(side).Append(card, site);
            switch (rec.EffectCode) {
                case 868_fx:
                    Trigger868(side, card);
                    break;
                case 1206_fx:
                    Trigger1206(side, card);
                    break;
                case 1272_fx:
                    Trigger1272(side, card);
                    break;
                default:
                    break;
            }
            if (side == kPlayer) Trigger1405(card);
        }
    }
    // Stands outside the pile check, so it also runs for a piece that found the Cemetery full.
    if (IsOmbrakPiece(card)) InstantWinPieceSummon(side);
    ShowCemeteryTop(side);
}

void DiscardFromDeck(int side, int count) {
    if (side != kPlayer && side != kOpponent) return;
    for (int i = 1; i <= count; ++i) {
        // Counted anew on each pass, as the moves shrink the deck: with two cards left and a count
        // of 5, two are discarded and the other three passes do nothing.
        if (DeckCount(side) <= 0) continue;
        // Read before the move, because afterwards position 1 no longer holds this card and the
        // message still has to name it.
        const int card = DeckPile(side)[1];
        MoveCard(card, {side, PileKind::Deck, 1}, {side, Landing::Cemetery});
        Announce(card,
                 "A " + Card(card).Name +
                     SideText(side, " is discarded from your deck!",
                              " is discarded from your opponent's deck!"),
                 "Discard");
    }
}

}  // namespace vantor
