// The Magic/Trap cards that act at the end of a turn: Set cards of three codes, and the two
// collection cards that add their next piece at the end of the other side's turn.
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/turn_effects.h"

namespace vantor {

using namespace turn_effects;

namespace {

// The piece or part a collection card wants next: one above the pieces 1-3 already there.
int WantedPiece(int side, int pieceCode) {
    // This is a count of zones, so it names the next piece as long as pieces arrive in order: with
    // 1 and 2 there, k is 2 and piece 3 is wanted; with all three there, piece 4.
    int k = 0;
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& c = MagicTrapAt(side, s);
        if (Occupied(c) && c.EffectCode == pieceCode && c.Param1 >= 1 && c.Param1 <= 3) ++k;
    }
    return k + 1;
}

bool IsPiece(int card, int pieceCode, int wanted) {
    return card > 0 && Card(card).EffectCode == pieceCode && Card(card).Param1 == wanted;
}

// Searches from the end of the pile and returns a position counted from 1, which leaves 0 free to
// mean that no such piece is there.
int LastPiece(PileRef pile, int pieceCode, int wanted) {
    for (int i = pile.Count(); i >= 1; --i)
        if (IsPiece(pile[i], pieceCode, wanted)) return i;
    return 0;
}

// Puts a piece from the side's hand or deck face-up into its first free Magic/Trap zone.
void PlacePiece(int side, PileKind from, int index) {
    PileRef pile = from == PileKind::Hand ? HandPile(side) : DeckPile(side);
    const int card = pile[index];
    const int slot = FindFreeMagicTrapSlot(side);
    // Without a free zone the piece stays in its pile, since nothing has been taken out yet.
    if (slot == 0) return;
    // The card leaves its pile before the zone is filled. If it cannot be taken out, the zone
    // stays untouched, so the same card never lies in two places.
    if (!TakeOutNow(HoldCopy(card, {side, from, index}))) return;
    const CardRecord& r = Card(card);
    // The slot is built from a fresh value and assigned whole, so nothing of the zone's former
    // card survives in it.
    MagicTrapSlot c;
    c.CardNumber = card;
    c.Id = LandingId(card, side);
    c.FaceDown = 0;
    c.TurnsInPlay = 0;
    FillSlotFromRecord(c, r);
    MagicTrapAt(side, slot) = c;
    RefreshBoard(Redraw::MagicTrapZones);
}

// The player's next piece: the last hand copy is offered, else the last deck copy is placed.
void PlayerNextPiece(int pieceCode) {
    const int wanted = WantedPiece(kPlayer, pieceCode);
    const int h = LastPiece(HandPile(kPlayer), pieceCode, wanted);
    // A refusal does not end the search: it falls through to the deck, whose copy is placed
    // without a question.
    if (h > 0 &&
        AskYesNo(HandPile(kPlayer)[h], "Would you like to play this card from your hand?")) {
        SetMagicTrapFromHand(h, Laid::FaceUp);
        return;
    }
    const int k = LastPiece(DeckPile(kPlayer), pieceCode, wanted);
    if (k == 0) return;
    // The number is read before the move, because afterwards position k no longer has to hold this
    // card.
    const int card = DeckPile(kPlayer)[k];
    PlacePiece(kPlayer, PileKind::Deck, k);
    Announce(card, CardName(card) + " was played from your deck!", "Card Effect");
}

// The computer is not asked: a hand copy is placed at once, and the deck is searched only when the
// hand has none.
void OppNextPiece(int pieceCode) {
    const int wanted = WantedPiece(kOpponent, pieceCode);
    const int h = LastPiece(HandPile(kOpponent), pieceCode, wanted);
    if (h > 0) {
        const int card = HandPile(kOpponent)[h];
        PlacePiece(kOpponent, PileKind::Hand, h);
        Announce(card, CardName(card) + " was played from your opponent's hand!", "Card Effect");
        return;
    }
    const int k = LastPiece(DeckPile(kOpponent), pieceCode, wanted);
    if (k == 0) return;
    const int card = DeckPile(kOpponent)[k];
    PlacePiece(kOpponent, PileKind::Deck, k);
    Announce(card, CardName(card) + " was played from your opponent's deck!", "Card Effect");
}

// With the base and two parts face-up, all of them go to the Cemetery; returns the monster
// the base names, -1 when the collection is not complete.
int TradeCollection(int side) {
    int count = 0, monster = 0;
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& c = MagicTrapAt(side, s);
        if (!FaceUp(c)) continue;
        if (c.EffectCode == 820_fx) {
            ++count;
            monster = c.Param3;
        } else if (c.EffectCode == 817_fx) {
            ++count;
        }
    }
    // One base (820) and two parts (817) make a count of 3, the least that trades. A result of 0
    // is not the same as -1: the cards are traded, but the base names no monster.
    if (count <= 2) return -1;
    // The moves wait for a second pass so that an incomplete collection stays untouched.
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& c = MagicTrapAt(side, s);
        if (FaceUp(c) && (c.EffectCode == 820_fx || c.EffectCode == 817_fx))
            MoveFromZone({side, ZoneKind::MagicTrap, s}, {side, Landing::Cemetery});
    }
    return monster;
}

void PlayerCollectionSummon(int card) {
    // PlayerSummonCopy repeats its offers until one is taken, so a copy must be known to exist
    // before it is called. The collection is already in the Cemetery at this point, and a refusal
    // here does not bring it back.
    if (card <= 0 ||
        (FirstExactCopyInHand(kPlayer, card) == 0 && FirstExactCopyInDeck(kPlayer, card) == 0)) {
        Announce(0, "You have no legal cards in your hand or deck.", "Can't");
        return;
    }
    PlayerSummonCopy(card, "Special Summon this card from your hand?",
                     "Special Summon this card from your deck?");
}

void OppCollectionSummon(int card) {
    if (card <= 0) return;
    const int h = FirstExactCopyInHand(kOpponent, card);
    // The deck is searched only when the hand has no copy, so at most one of h and k is nonzero
    // and the hand wins.
    const int k = h ? 0 : FirstExactCopyInDeck(kOpponent, card);
    if (!h && !k) return;
    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
    PlaceFrom(kOpponent, card,
              h ? InPile{kOpponent, PileKind::Hand, h} : InPile{kOpponent, PileKind::Deck, k},
              {.summonKind = kSummonOther});
}

// Handles one of the player's zones on two roads. A Set card of the three codes may be activated
// at the end of either side's turn; a face-up collection card works only at the end of the
// opponent's.
void PlayerRows(int side, int i) {
    const MagicTrapSlot& c = MagicTrapAt(kPlayer, i);
    if (!Occupied(c)) return;
    // Card and code are copied because c refers to the live zone, which the opponent's response
    // may change before they are used again.
    const int card = c.CardNumber;
    const int code = Card(card).EffectCode;
    // P1-P3: Set cards.
    if (c.FaceDown == 1 && c.TurnsInPlay > 0 &&
        (code == 67_fx || code == 327_fx || code == 820_fx)) {
        if (!AskYesNo(card, "You have a " + CardName(card) + " placed.  Would you " +
                                "like to activate it now?"))
            return;
        // The response reports a negation through this shared cell, so it has to be cleared before
        // CheckTrapResponse and read after it.
        Duel().EffectNegated = 0;
        // The card activated, not one the answers brought into its zone.
        const HeldMagicTrap activated = HoldMagicTrap(kPlayer, i);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        const bool negated = Duel().EffectNegated != 0;
        if (code == 67_fx) {
            if (!negated) {
                const int n = CountMonsters(kOpponent) + CountMonsters(kPlayer);
                const int gain = Card(card).Param1;
                // One gain for each monster on both sides: with 3 and 2 monsters and a Param1 of
                // 300, five separate gains add up to 1500.
                for (int j = 0; j < n; ++j) {
                    GainLifePoints(kPlayer, gain);
                    Announce(0, "You gain " + std::to_string(gain) + " Life Points!", "Life Gain");
                }
            }
            // Code 67 is used up whether or not it was negated, while the two collection cards
            // stay on the field face-up if they get through.
            DestroyHeldMagicTrap(activated);
        } else if (negated) {
            DestroyHeldMagicTrap(activated);
        } else if (TurnHeldFaceUp(activated)) {
            RefreshBoard(Redraw::MagicTrapZones);
        }
        // Ends the visit, so a collection card turned up just now does not also fetch a piece in
        // the same call.
        return;
    }
    // P4, P5: face-up collection cards at the end of the opponent's turn.
    if (side != kOpponent || c.FaceDown != 0 || CountMagicTraps(kPlayer) >= 5) return;
    if (code == 327_fx) {
        Announce(card, "Your card is activated!");
        PlayerNextPiece(328_fx);
        CheckBoardWin(kPlayer);
    } else if (code == 820_fx) {
        Announce(card, "Your card is activated!");
        PlayerNextPiece(817_fx);
        // Runs after the new part is placed, so that part already counts towards the trade.
        const int monster = TradeCollection(kPlayer);
        if (monster >= 0) PlayerCollectionSummon(monster);
    }
}

// The computer's counterpart of PlayerRows, without questions: Set cards activate by rule, and
// face-up collection cards work at the end of the player's turn.
void OppRows(int side, int i) {
    const MagicTrapSlot& c = MagicTrapAt(kOpponent, i);
    if (!Occupied(c)) return;
    const int card = c.CardNumber;
    if (c.FaceDown == 1 && c.TurnsInPlay > 0) {
        if (c.EffectCode == 67_fx) {
            const int n = CountMonsters(kOpponent) + CountMonsters(kPlayer);
            // The computer holds code 67 back until at least three monsters are on the field, both
            // sides together; with two it stays Set.
            if (n <= 2) return;
            // Gain and n are fixed before the player responds, so the total announced matches the
            // gains made below even if the response changes the field.
            const int gain = c.Param1;
            Announce(card,
                     "Your opponent activates a " + CardName(card) + " and " + "gains " +
                         std::to_string(static_cast<long long>(n) * gain) + " Life Points!",
                     "Life Gains");
            Duel().EffectNegated = 0;
            // The card activated, not one the answers brought into its zone.
            const HeldMagicTrap activated = HoldMagicTrap(kOpponent, i);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            if (Duel().EffectNegated == 0) {
                for (int j = 0; j < n; ++j) {
                    GainLifePoints(kOpponent, gain);
                    Announce(0, GainsText(kOpponent, gain), "Life Gain");
                }
            }
            DestroyHeldMagicTrap(activated);
            return;
        }
        if (c.EffectCode == 327_fx || c.EffectCode == 820_fx) {
            Announce(card, "Your opponent activates a " + CardName(card) + "!", "Trap Activate");
            Duel().EffectNegated = 0;
            const HeldMagicTrap activated = HoldMagicTrap(kOpponent, i);
            CheckTrapResponse(kPlayer, kRespondToTrap, 0);
            if (Duel().EffectNegated != 0) {
                DestroyHeldMagicTrap(activated);
            } else if (TurnHeldFaceUp(activated)) {
                RefreshBoard(Redraw::MagicTrapZones);
            }
        }
        // A Set card's visit ends here whatever its code, so one turned face-up above waits for a
        // later turn end to fetch its piece.
        return;
    }
    if (side != kPlayer || c.FaceDown != 0 || CountMagicTraps(kOpponent) >= 5) return;
    const int code = Card(card).EffectCode;
    if (code == 327_fx) {
        Announce(card, "Your opponent activates a " + CardName(card) + "!", "Trap Activate");
        OppNextPiece(328_fx);
        CheckBoardWin(kOpponent);
    } else if (code == 820_fx) {
        Announce(card, "Your opponent activates a " + CardName(card) + "!", "Trap Activate");
        OppNextPiece(817_fx);
        // As for the player, -1 means no trade took place; a 0 is passed on and
        // OppCollectionSummon does nothing with it.
        const int monster = TradeCollection(kOpponent);
        if (monster >= 0) OppCollectionSummon(monster);
    }
}

}  // namespace

void EndTurnActivations(int side) {
    // Effect 62 on either side of the field stops all of these activations, for both sides.
    FindEffectOnField(kBothSides, 62_fx, kZoneBoth);
    if (Duel().FoundEffect != 0) return;
    // Zones are visited in order, the player's before the opponent's of the same number. Each
    // visit reads its zone anew, so a card destroyed or traded away earlier in the pass no longer
    // acts.
    for (int i = 1; i <= 5; ++i) {
        PlayerRows(side, i);
        OppRows(side, i);
    }
}

}  // namespace vantor
