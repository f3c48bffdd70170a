// The computer's draw cards, and the Traps that draw from or mill its own deck.
#include <memory>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

using Effect = std::function<void(const CardRecord&)>;
using Worth = std::function<bool(const CardRecord&)>;

void Draw(int side, int n) {
    DrawCards(side, n);
}

// The player's Set 94 Traps are offered as the computer draws.
void Offer() {
    TriggerSetCards(kPlayer, 94_fx, 0, SetOffer::First);
}

// The plays in this group share one setting, with refresh off; what varies is earlyExit, which
// every scan here but 628's sets.
HandPlay DrawPlay(bool earlyExit) {
    return HandPlay{.earlyExit = earlyExit, .refresh = false};
}

// The shared body of the simple draw cards. The caller supplies worth, which decides from the
// card's record whether it is played now, effect for the result, and optionally beforeWindow for a
// cost such as Life Points or a discard. A card that fails worth stays in the hand untouched,
// because nothing has been announced or paid yet.
void DrawScan(int tries, int code, const HandPlay& how, const Worth& worth, const Effect& effect,
              const Effect& beforeWindow = {}) {
    ScanTries(tries, TryEnd::AfterWholeHand, [&](int i) {
        // The tests run left to right, so worth is asked last, and only about a card already known
        // to be Magic of the wanted code. It can therefore read Param1 and Param2 in that code's
        // own sense.
        if (!HandGuardsOpen(i) || !IsMagicOf(i, code) || !worth(OppHandRecord(i))) return false;
        PlayHandCard(i, how, effect, beforeWindow);
        return true;
    });
}

// A Set Trap of the computer turned up where it lies and destroyed afterwards.
void ZoneSteps(int code, const std::string& title,
               const std::function<bool(const MagicTrapSlot&)>& worth,
               const std::function<void(const MagicTrapSlot&)>& effect) {
    for (int zone = 1; zone <= 5; ++zone) {
        MagicTrapSlot& z = MagicTrapAt(kOpponent, zone);
        // Face-up cards are passed over, so a card already turned up by an earlier activation is
        // not run a second time.
        if (!Occupied(z) || z.FaceDown != 1) continue;
        const int cls = Card(z.CardNumber).Class;
        if (!CanActivateCard(kOpponent, cls, zone) || z.EffectCode != code || !worth(z)) continue;
        // Turned up and redrawn before the announcement, so that the player answers a card that
        // can be seen.
        z.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        // A copy, because z refers to the live slot and the window may empty or refill it. The
        // announcement and the effect then still read the number and parameters of the card that
        // was turned up.
        const MagicTrapSlot played = z;
        // A card that came into the zone in the window (a copy among them) is not the one played.
        const HeldMagicTrap held = HoldMagicTrap(kOpponent, zone);
        Announce(played.CardNumber, "Your opponent activates this card!", title);
        if (PlayerLetsItRun(code == 647_fx ? kClassTrap : cls)) effect(played);
        // Destroyed whether the effect ran or was stopped, but only while the same card still lies
        // in this zone. The effect has already finished here, so during it the card does not yet
        // count among the copies in the Cemetery.
        if (MagicTrapZoneNow(held) == zone) DestroyMagicTrap(kOpponent, zone);
    }
}

// Both hands filled up to the card's count; its own exit comes before the draws.
void RefillHands(CardPlayCall&) {
    ScanTries(3, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 457_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        // The one added stands for this card, which is still counted in the hand but leaves before
        // the draws. With Param1 at 5 and three cards in hand, mine is 5 - 3 + 1 = 3: the exit
        // leaves two, and three draws make five.
        const int mine = r.Param1 - HandCount(kOpponent) + 1;
        const int theirs = r.Param1 - HandCount(kPlayer);
        // A hand already at or over the count gives zero or less, which passes this test; the card
        // can then still be played for the player's draws alone.
        if (mine > DeckCount(kOpponent)) return false;
        const int card = OppHandCardAt(i);
        Announce(card, "Your opponent plays this card!", "Card Play");
        const bool runs = PlayerLetsItRun();
        // The answer is kept in runs and the card leaves in either case, so a stopped play still
        // costs the card. That is also why the stopped branch reports true.
        HandExit(i, card);
        if (!runs) return true;
        if (mine > 0) Draw(kOpponent, mine);
        if (theirs > 0) Draw(kPlayer, theirs);
        return true;
    });
}

void DrawWhileLow(CardPlayCall&) {
    DrawScan(
        3, 936_fx, DrawPlay(true),
        [](const CardRecord& r) {
            // A deck of exactly Param2 cards is enough; the draw may take the last one.
            return Duel().OppLP <= r.Param1 && DeckCount(kOpponent) >= r.Param2;
        },
        [](const CardRecord& r) {
            Draw(kOpponent, r.Param2);
            Offer();
        });
}

void PlainDraw(CardPlayCall&) {
    DrawScan(
        3, 3_fx, DrawPlay(true),
        [](const CardRecord& r) { return DeckCount(kOpponent) >= r.Param1; },
        [](const CardRecord& r) {
            Draw(kOpponent, r.Param1);
            Offer();
        });
}

void PaidDraw(CardPlayCall&) {
    DrawScan(
        2, 46_fx, DrawPlay(true),
        [](const CardRecord& r) {
            // More than three times the cost is asked, so more than twice the cost is left after
            // paying. At a cost of 1000, 3000 Life Points refuse the card, while 3001 play it and
            // leave 2001. The 3LL widens the product so that it cannot overflow an int.
            return Duel().OppLP > 3LL * r.Param1 && DeckCount(kOpponent) >= r.Param2;
        },
        [](const CardRecord& r) {
            Draw(kOpponent, r.Param2);
            Offer();
        },
        [](const CardRecord& r) { PayCost(r.Param1); });
}

void DrawByPieces(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1043_fx)) return false;
        const int pieces = CountOmbrakPiecesEx(kOpponent);
        // The price is per piece: three pieces at 500 each cost 1500, and the next test then asks
        // for more than 3000 Life Points.
        const long long cost = static_cast<long long>(pieces) * OppHandRecord(i).Param1;
        // Zero pieces must be refused explicitly: the cost would be 0 and the other two tests
        // would pass, spending the card for no draw.
        if (pieces <= 0 || Duel().OppLP <= 2 * cost || DeckCount(kOpponent) < pieces) return false;
        // The piece count and the cost are captured by value, so the number drawn always matches
        // the number paid for, even if the pieces move in between.
        PlayHandCard(
            i, DrawPlay(true),
            [pieces](const CardRecord&) {
                Draw(kOpponent, pieces);
                Offer();
            },
            [cost](const CardRecord&) { PayCost(cost); });
        return true;
    });
}

void DrawAfterPlayerGains(CardPlayCall&) {
    DrawScan(
        2, 80_fx, DrawPlay(true),
        [](const CardRecord& r) { return DeckCount(kOpponent) >= r.Param2; },
        [](const CardRecord& r) {
            GainLifePoints(kPlayer, r.Param1);
            // The offer comes before the draw here and in the 7 and 123 cards; the other draws
            // that make an offer do so afterwards.
            Offer();
            Draw(kOpponent, r.Param2);
        });
}

void DrawThenDiscard(CardPlayCall&) {
    DrawScan(
        2, 7_fx, DrawPlay(true),
        [](const CardRecord& r) { return DeckCount(kOpponent) >= r.Param1; },
        [](const CardRecord& r) {
            Offer();
            // The draw comes before the discard, so the new cards are in the hand when the
            // discards are made, and a hand that held nothing else can still supply them.
            Draw(kOpponent, r.Param1);
            int n = r.Param2;
            OppDiscardCards(n);
        });
}

bool PieceInOwnHand() {
    for (int i = 1; i <= HandCount(kOpponent); ++i)
        if (IsOmbrakPiece(OppHandCardAt(i))) return true;
    return false;
}

void DiscardThenDraw(CardPlayCall&) {
    DrawScan(
        2, 691_fx, DrawPlay(true),
        [](const CardRecord& r) {
            // The played card is still in the hand and cannot pay for itself, hence the minus one:
            // a discard of two needs three cards in hand. A single piece in the hand refuses the
            // play altogether.
            return HandCount(kOpponent) - 1 >= r.Param1 && DeckCount(kOpponent) >= r.Param2 &&
                   !PieceInOwnHand();
        },
        [](const CardRecord& r) {
            Draw(kOpponent, r.Param2);
            Offer();
        },
        [](const CardRecord& r) {
            // The discard is handed over as the step before the window, where the paying cards put
            // their payment, and not as part of the effect.
            int n = r.Param1;
            OppDiscardCards(n);
        });
}

// The last other hand card whose name holds the played card's keyword; 0 when none.
int LastNamedOwnCard(int played) {
    const std::string& keyword = OppHandRecord(played).TextParam1;
    // Searched from the end, so the highest position wins. The played card is skipped by its
    // position and not its number, which lets a second copy of it qualify.
    for (int i = HandCount(kOpponent); i >= 1; --i)
        if (i != played && OppHandCardAt(i) != 0 && NameContains(OppHandRecord(i), keyword))
            return i;
    return 0;
}

void DiscardNamedThenDraw(CardPlayCall&) {
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1546_fx)) return false;
        // Looked up before anything is announced, so a hand without a matching card keeps this one
        // unplayed.
        int discard = LastNamedOwnCard(i);
        if (discard == 0) return false;
        const int card = OppHandCardAt(i);
        // Held as its copy: the played card's exit and the player's answer move the hand, and a
        // second copy of the played card may be the named card, or slide into the played one's
        // place.
        const HeldCard named = HoldCard({kOpponent, PileKind::Hand, discard});
        const CardRecord& r = Card(card);
        Announce(card, "Your opponent plays this card!", "Card Activation");
        HandExit(i, card);
        if (!PlayerLetsItRun()) return true;
        // The earlier position is stale by now, so the held copy is located again. If it has left
        // the hand there is no discard and no draw, though the played card is already spent.
        discard = WhereNow(named);
        if (discard == 0) return true;
        Announce(named.card, "Your opponent discards this card.", "Effect");
        // Its own card made it discard: the discarded card's part for a discard the player
        // forced does not run.
        DiscardCard(named, kOpponent, Discarded::ByEffect);
        Draw(kOpponent, r.Param1);
        return true;
    });
}

void HalfLifeDraw(CardPlayCall&) {
    DrawScan(
        2, 123_fx, DrawPlay(true),
        [](const CardRecord& r) {
            // The hand count still includes this card, so at most four others may be held. The
            // payment halves the Life Points as they stand when it is made, not as they were at
            // this test.
            return Duel().OppLP <= 4000 && HandCount(kOpponent) < 6 &&
                   DeckCount(kOpponent) >= r.Param1;
        },
        [](const CardRecord& r) {
            Offer();
            Draw(kOpponent, r.Param1);
        },
        [](const CardRecord&) { PayCost(Half(Duel().OppLP)); });
}

// The die decides: five or six draws that many, less mills that many without Cemetery triggers.
void DieDrawOrMill(CardPlayCall&) {
    // Six cards are required before the roll, so that even the highest result can be drawn in
    // full.
    ZoneSteps(
        647_fx, "Activation", [](const MagicTrapSlot&) { return DeckCount(kOpponent) >= 6; },
        [](const MagicTrapSlot&) {
            const int roll = RollDie(kOpponent, 6);
            if (roll >= 5) {
                Announce(0, "Your opponent draws that many cards!", "Effect");
                Draw(kOpponent, roll);
                return;
            }
            Announce(
                0, "Your opponent puts that many cards from the top of the deck into the Cemetery!",
                "Effect");
            const PileRef deck = DeckPile(kOpponent);
            // The window may have shortened the deck since the test for six cards, so the count is
            // asked again before each card.
            for (int n = 1; n <= roll && deck.Count() > 0; ++n) {
                const int top = deck[1];
                // Position 1 is the top, and the next card moves up into it after each removal, so
                // the index stays at 1.
                TakeOutNow(HoldCopy(top, {kOpponent, PileKind::Deck, 1}));
                // When the Cemetery cannot take the card it goes under the deck, since it has
                // already been taken out and would otherwise be lost.
                if (!CemeteryPile(kOpponent).Append(top)) PutOnDeckBottom(kOpponent, top);
            }
        });
}

void DiscardCopyThenDraw(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1046_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        const int discard = LastOwnCopy(r.Param1, r.Param1, i);
        // Both halves of the effect must be possible beforehand: a card to discard, and at least
        // Param2 cards to draw.
        if (discard == 0 || DeckCount(kOpponent) < r.Param2) return false;
        PlayWithOwnDiscard(i, discard, [](const CardRecord& rec) { Draw(kOpponent, rec.Param2); });
        return true;
    });
}

// Draws by its count and its copies in the Cemetery, then puts random hand cards under the deck.
void DrawThenReturn(CardPlayCall&) {
    ZoneSteps(
        984_fx, "Card Activation",
        [](const MagicTrapSlot& z) {
            // Strictly more than the draw, so at least one card remains in the deck. With Param1
            // at 2 and one copy in the Cemetery, three cards are drawn and the deck must hold
            // four.
            return DeckCount(kOpponent) > z.Param1 + CopiesInCemetery(kOpponent, z.CardNumber);
        },
        [](const MagicTrapSlot& z) {
            // The copies are counted afresh, as the window may have changed the Cemetery since the
            // test.
            Draw(kOpponent, z.Param1 + CopiesInCemetery(kOpponent, z.CardNumber));
            // The returns follow the draws, so a card just drawn may go back. The hand is tested
            // each time, both to stop when it runs out and to keep the random range above zero.
            for (int n = 1; n <= z.Param2 && HandCount(kOpponent) > 0; ++n) {
                const HeldCard card = HoldCard(
                    {kOpponent, PileKind::Hand, game().rng.RandomInt(HandCount(kOpponent))});
                Announce(card.card,
                         "Your opponent puts this card at the bottom of his or her deck.",
                         "Effect");
                // A full deck sends the card to the Cemetery instead.
                if (!MoveCard(card, {kOpponent, Landing::DeckBottom}))
                    MoveCard(card, {kOpponent, Landing::Cemetery});
            }
        });
}

void DrawWithEmptyCemetery(CardPlayCall&) {
    DrawScan(
        1, 628_fx, DrawPlay(false),
        [](const CardRecord& r) {
            // Asked while the card is still in the hand, so its own way to the Cemetery does not
            // spoil the test for an empty one.
            return Duel().OppRemovedCount >= r.Param1 && CemeteryCount(kOpponent) == 0;
        },
        [](const CardRecord& r) { Draw(kOpponent, r.Param2); });
}

}  // namespace

// The rows run in this order, so each later card is tested against the hand, deck and Life Points
// that the earlier ones left. A card drawn by an upper row can still be played by a lower one in
// the same call, but not the other way round.
FxOrderedList<CardPlayBlock> DrawAndDeckBlocks() {
    return {"Draw and deck cards",
            {{457_fx, nullptr, &RefillHands},
             {936_fx, nullptr, &DrawWhileLow},
             {3_fx, nullptr, &PlainDraw},
             {46_fx, nullptr, &PaidDraw},
             {1043_fx, nullptr, &DrawByPieces},
             {80_fx, nullptr, &DrawAfterPlayerGains},
             {7_fx, nullptr, &DrawThenDiscard},
             {691_fx, nullptr, &DiscardThenDraw},
             {1546_fx, nullptr, &DiscardNamedThenDraw},
             {123_fx, nullptr, &HalfLifeDraw},
             {647_fx, nullptr, &DieDrawOrMill},
             {1046_fx, nullptr, &DiscardCopyThenDraw},
             {984_fx, nullptr, &DrawThenReturn},
             {628_fx, nullptr, &DrawWithEmptyCemetery}}};
}

}  // namespace card_plays

void oppDrawAndDeckCards() {
    card_plays::RunBlocks(card_plays::DrawAndDeckTable());
}

}  // namespace vantor
