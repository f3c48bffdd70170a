// The computer's Main Phase 1, from the Cemetery search by Sub-Type to its 732 monsters: the
// instant-win pieces milled from the deck, the trap its two named monsters need, the Token card,
// the Permanent Magic that later summons, two monster effects and the cheaper Sacrifices.
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor {
namespace {

// Runs eleven steps of the computer's Main Phase 1 in the fixed order of the table at the end.
// Several steps scan the hand with a callback that returns false to pass over a card and true once
// it has played it; others walk the computer's five field zones, and two only hand over to other
// routines. The steps pass nothing to each other directly: each reads the hand, deck, Cemetery and
// field as the earlier ones left them, so a card placed by one step can serve a later one.
int FirstCemeteryCardOfSubType(int subType) {
    const DuelState& d = Duel();
    for (int i = 1; i <= d.OppCemeteryCount; ++i) {
        if (d.OppCemetery[i] != 0 && Card(d.OppCemetery[i]).SubType == subType) return i;
    }
    return 0;
}

void Step23CemeteryBySubType() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 393_fx || !OppGateOpen(card)) return false;
        if (IsCemeteryRemovalBlocked(kOpponent, 393_fx)) return false;
        // Tested before the card is played, so that it is not spent when the Cemetery holds
        // nothing of the Sub-Type in its Param1.
        if (FirstCemeteryCardOfSubType(c.Param1) == 0) return false;
        const int subType = c.Param1;
        OppPlay(p, {}, [subType] {
            // Searched again when the effect runs, because an index is only good while the
            // Cemetery stays as it was; with no match left, nothing moves.
            const int k = FirstCemeteryCardOfSubType(subType);
            if (k == 0) return;
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, k});
            Announce(chosen.card, "Your opponent chooses this card.", "Card Play");
            MoveCard(chosen, {kOpponent, Landing::Hand});
        });
        return true;
    });
}

void Step24ChoiceCards() {
    oppChoiceCards();
}

int LastDeckPiece() {
    const DuelState& d = Duel();
    int k = 0;
    for (int i = 1; i <= d.OppDeckCount; ++i) {
        // Keeps overwriting k, so the result is the highest matching deck position, or 0 when no
        // piece is left.
        if (IsOmbrakPiece(d.OppDeck[i])) k = i;
    }
    return k;
}

void Step25PiecesToCemetery() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).EffectCode != 1048_fx || !OppGateOpen(card)) return false;
        if (LastDeckPiece() == 0) return false;
        const int times = Card(card).Param1;
        OppPlay(p, {.title = "Card Activation"}, [times] {
            for (int i = 0; i < times; ++i) {
                // Each move changes the deck, so the position is looked up anew every round. With
                // a Param1 of 3 and two pieces left, the third search gives 0 and ends the effect
                // early.
                const int k = LastDeckPiece();
                if (k == 0) return;
                const HeldCard piece = HoldCard({kOpponent, PileKind::Deck, k});
                Announce(piece.card, "Your opponent chooses this card.", "Effect");
                MoveCard(piece, {kOpponent, Landing::Cemetery});
            }
        });
        return true;
    });
}

bool HandHoldsCode(int code) {
    for (int i = 1; i <= Duel().OppHandCount; ++i) {
        if (OppHandCode(i) == code) return true;
    }
    return false;
}

// The trap only turns face up: the two monsters that name it look for it before their summon.
void Step26OpenTrapForNamedMonsters() {
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, s);
        if (mt.CardNumber == 0 || !CanActivateCard(kOpponent, Card(mt.CardNumber).Class, s)) {
            continue;
        }
        // One of the two monsters in the hand is enough.
        if (!HandHoldsCode(865_fx) && !HandHoldsCode(866_fx)) continue;
        if (mt.EffectCode != 874_fx || mt.FaceDown != 1) continue;
        // The loop goes on after this, so every matching face-down trap is turned up, not just the
        // first.
        mt.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(mt.CardNumber, "Your opponent activates this card!", "Activation");
    }
}

void Step27MiscAndReviveCards() {
    oppMiscCards();
    oppReviveAndEquip();
}

// 1 the first effect (Param2 Tokens of one kind), 2 the second (the other kind in every free
// zone), 0 no free zone.
int TokenChoice(int tokens) {
    const int own = CountMonsters(kOpponent);
    int choice = 0;
    if (own + tokens <= 5) choice = 1;
    // With 4 monsters and 2 Tokens the first effect does not fit (6 zones), so the second is
    // taken. With 1 monster both fit, and the second wins only if the player has 3 or more. With 2
    // monsters the first stays chosen.
    if (own < 5) {
        if (choice == 0)
            choice = 2;
        else if (CountMonsters(kPlayer) >= 3 && own <= 1)
            choice = 2;
    }
    return choice;
}

void Step28TokenCard() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        DuelState& d = Duel();
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.Class != kClassMagic || c.EffectCode != 687_fx || !OppGateOpen(card)) return false;
        // LP equal to the cost is refused as well, so paying always leaves something.
        if (d.OppLP <= c.Param1) return false;
        const int choice = TokenChoice(c.Param2);
        if (choice == 0) return false;
        // Paid before the player may answer, so the LP are gone even when the effect is negated.
        PayLifeCost(kOpponent, c.Param1);
        ShowCard(card);
        Announce(0, "Your opponent plays this card!", "Card Activation");
        Announce(0, choice == 1 ? "The first effect is chosen." : "The second effect is chosen.",
                 "Card Activation");
        ShowCard(0);
        CheckTrapResponse(kPlayer, c.Class, 0);
        if (d.EffectNegated == 0) {
            const int token = choice == 1 ? c.Param3 : c.Param4;
            // The second effect fills what is free: with 3 monsters it places 2 Tokens. The count
            // is fixed before the loop, and the free-slot test in the loop ends it early if the
            // zones run out.
            const int count = choice == 1 ? c.Param2 : 5 - CountMonsters(kOpponent);
            for (int i = 0; i < count && FindFreeMonsterSlot(kOpponent) > 0; ++i) {
                // Tokens arrive in attack position (0) only when the player has no monster and
                // OppTurnCount is not 0; otherwise they defend (1).
                const int position = CountMonsters(kPlayer) < 1 && d.OppTurnCount != 0 ? 0 : 1;
                PlaceMonster(kOpponent, token, {.position = position});
            }
        }
        // Found where it lies after the player's answer and the placements.
        OppHandCardToCemetery(p, card);
        return true;
    });
}

bool SameCardInOwnZone(int card) {
    for (int z = 1; z <= 5; ++z) {
        if (MagicTrapAt(kOpponent, z).CardNumber == card) return true;
    }
    return false;
}

void Step29PlacePermanentMagic() {
    if (CountMagicTraps(kOpponent) >= 4) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        // The count is taken again for each card, since every placement in this same scan raises
        // it; the step stops at four, leaving one of the five zones open.
        if (!OppGateOpen(card) || CountMagicTraps(kOpponent) >= 4) return false;
        // Once one copy lies in a zone, further copies of the same card stay in the hand.
        if (c.Class != kClassMagic || c.EffectCode != 517_fx || SameCardInOwnZone(card)) {
            return false;
        }
        OppPlace(p, {.title = "Place"});
        return true;
    });
}

// The first hand monster of the Sub-Type that may be Special Summoned, 0 none.
int HandMonsterOfSubType(int subType) {
    for (int i = 1; i <= Duel().OppHandCount; ++i) {
        const int card = OppHandAt(i);
        if (card == 0 || Card(card).Class != kClassMonster) continue;
        if (Card(card).SubType == subType && CanSpecialSummon(kOpponent, card)) return i;
    }
    return 0;
}

// Once per card, and only onto an empty field of its own.
void Step30SummonThroughPermanentMagic() {
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, s);
        if (mt.CardNumber == 0 || mt.FaceDown != 0 || mt.EffectCode != 517_fx) continue;
        // Param2 of the zone, not of the card's record, serves as the used mark; it is set below
        // after the summon.
        if (mt.Param2 != 0 || CountMonsters(kOpponent) != 0) continue;
        const int h = HandMonsterOfSubType(mt.Param1);
        if (h == 0) continue;
        // The copy found is the one summoned, held across the boxes.
        const HeldCard monster = HoldCard({kOpponent, PileKind::Hand, h});
        Announce(mt.CardNumber, "Your opponent activates this card!", "Activation");
        Announce(monster.card, "Your opponent Special Summons this card!", "Effect");
        PlaceFrom(kOpponent, monster);
        mt.Param2 = 1;
    }
}

bool DeckHoldsSubType(int subType) {
    const DuelState& d = Duel();
    for (int i = 1; i <= d.OppDeckCount; ++i) {
        if (d.OppDeck[i] != 0 && Card(d.OppDeck[i]).SubType == subType) return true;
    }
    return false;
}

void Step31MonsterEffectFromHand() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).EffectCode != 669_fx) return false;
        // Needs at least 5 cards in the deck, one of them of the Sub-Type in Param1.
        if (Duel().OppDeckCount <= 4 || !DeckHoldsSubType(Card(card).Param1)) return false;
        StartPlayCells("The computer's 669 effect from the hand");
        Announce(card, "Your opponent activates this card.", "Effect");
        // The card leaves the hand first, so its effect runs with the card already gone from
        // there.
        OppHandCardToCemetery(p, card);
        // A position above 5 marks the activation from the hand.
        MonsterEffect(kOpponent, 669_fx, card, 0, card);
        EndPlay();
        return true;
    });
}

bool HandHoldsLevel(int low, int high) {
    for (int i = 1; i <= Duel().OppHandCount; ++i) {
        const int card = OppHandAt(i);
        if (card != 0 && Card(card).Level >= low && Card(card).Level <= high) return true;
    }
    return false;
}

// Lowers the Sacrifices of the rest of the turn, for a discard. The card may be discarded as
// its own cost; it then leaves only once.
void Step32CheaperSacrifices() {
    const int own = CountMonsters(kOpponent);
    if (own >= 3) return;
    // A Level 5 or 6 monster in the hand is reason enough; one of Level 7 or more counts only with
    // a monster already on the field. With an empty field and only a Level 8 in the hand, the step
    // does nothing.
    if (!HandHoldsLevel(5, 6) && !(own >= 1 && HandHoldsLevel(7, 999))) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        DuelState& d = Duel();
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        // PlayedCardValue is filled when such a card resolves, so a second one is not played while
        // the value stands.
        if (!OppGateOpen(card) || d.PlayedCardValue != 0) return false;
        // With a Param1 of 1 the hand must hold at least 4 cards: the card itself, the discard and
        // two more to keep.
        if (c.Param1 + 2 >= d.OppHandCount || CountMagicTraps(kOpponent) >= 4) return false;
        if (c.Class != kClassMagic || c.EffectCode != 593_fx) return false;
        OppPlayScope play("The computer's 593 card");
        Announce(card, "Your opponent plays this card!", "Card Activation");
        int discards = c.Param1;
        // The discard is a cost and comes before the player's answer, so it is not given back on a
        // negation.
        OppDiscardCards(discards);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (d.EffectNegated == 0) d.PlayedCardValue = c.Param2;
        // Discarding can shift the hand, so p is used only if it still holds this card number;
        // otherwise a copy is searched for, and nothing moves when none is found.
        const int at = OppHandAt(p) == card ? p : FirstExactCopyInHand(kOpponent, card);
        if (at > 0) OppHandCardToCemetery(at, card);
        return true;
    });
}

void Step33Monsters732() {
    // The upper bound is only a number far above any Level, so this asks for Level 7 or more. It
    // is tested once, before the first monster acts.
    if (Duel().OppHandCount == 0 || !HandHoldsLevel(7, 1 << 30)) return;
    for (int l = 1; l <= 5; ++l) {
        MonsterSlot& m = MonsterAt(kOpponent, l);
        if (m.CardNumber == 0 || m.EffectCode != 732_fx) continue;
        // A face-down monster is first turned up into attack position, and then its effect runs
        // like that of one already face up.
        if (m.FaceDown == 1) {
            m.Position = 0;
            m.FaceDown = 0;
            RefreshBoard();
            Announce(m.CardNumber, "Your opponent Reverse Summons this card!", "Reverse Summon");
        }
        StartPlayCells("The computer's 732 effect");
        // Held by identity: the player's monster in the zone of the same number is not it.
        field_actions::ArmPendingSource(l, KnowMonster(kOpponent, l));
        // Here the zone is passed as the position, unlike the activation from the hand, which
        // passes the card number there.
        MonsterEffect(kOpponent, 732_fx, l, 0, m.CardNumber);
        EndPlay();
    }
}

// The order matters: the Permanent Magic is placed before the step that summons through it. The
// runner takes its length from this array, so a step is added or moved here alone.
constexpr void (*kCemeterySearchSteps[])() = {
    Step23CemeteryBySubType,     Step24ChoiceCards,
    Step25PiecesToCemetery,      Step26OpenTrapForNamedMonsters,
    Step27MiscAndReviveCards,    Step28TokenCard,
    Step29PlacePermanentMagic,   Step30SummonThroughPermanentMagic,
    Step31MonsterEffectFromHand, Step32CheaperSacrifices,
    Step33Monsters732,
};

}  // namespace

void OppMainPhase1CemeterySearch() {
    RunMainPhase1Steps(kCemeterySearchSteps);
}

}  // namespace vantor
