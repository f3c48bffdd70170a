// Drawing cards, with every effect that cuts, reveals or answers a draw, and the player's
// Draw Phase.
#include <string>

#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_common.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor {

using platform::ui;

namespace {

bool IsMonsterCard(int card) {
    return Card(card).Class == kClassMonster;
}

// Takes the card just drawn (the last of the side's hand) back out to the Cemetery.
void DiscardDrawnCard(int side, int card, int position) {
    // The position must be the one DrawTopCard has just returned; once another card leaves the
    // hand, that number may point at a different card.
    MoveCard(card, {side, PileKind::Hand, position}, {side, Landing::Cemetery});
}

// Moves the top card of the deck into the hand; the hand position it took, or 0 when it went
// elsewhere (a Fusion Deck card, a full hand).
int DrawTopCard(int side) {
    PileRef hand = HandPile(side);
    const int before = hand.Count();
    // Position 1 is the top of the deck. An empty deck is not tested here: both draw routines
    // compare the deck count with the draw count before they call this.
    const int card = DeckPile(side)[1];
    MoveCard(card, {side, PileKind::Deck, 1}, {side, Landing::HandQuietly});
    // Both tests are needed, since the move may send the card elsewhere. With 4 cards in hand, a
    // normal draw makes the count 5 with the card at position 5, so 5 is returned; if the count
    // stays at 4, the result is 0.
    if (hand.Count() == before + 1 && hand[hand.Count()] == card) return hand.Count();
    return 0;
}

void CloseDraw(int side) {
    // This check comes first because a hand with all five pieces ends the road by throwing, and
    // then none of the redraws below run.
    CheckOmbrakWin(side);
    RefreshBoard();
    ShowHandList();
    RefreshPlayButtons();
    ShowOppHandDebug();
}

// The set 335 cards may lower count first, and the lowered number then serves the deck check, the
// draw loop and the growth of 725 monsters. Effects that answer the draw as a whole wait until the
// last card is drawn.
void PlayerDraws(int count) {
    DuelState& d = Duel();
    // The loop stops once no draw is left to cut, so further 335 cards stay set. With count 1 and
    // two such cards, the first lowers count to 0 and the second is kept; if the first is negated,
    // count is still 1 and the second activates too.
    for (int z = 1; z <= 5 && count > 0; ++z) {
        const int card = d.OppMagicTraps[z].CardNumber;
        if (card == 0 || d.OppMagicTraps[z].EffectCode != 335_fx) continue;
        Announce(card, "Your opponent activates this card!", "Trap Activate");
        // The card activated, not one the answers brought into its zone.
        const HeldMagicTrap activated = HoldMagicTrap(kOpponent, z);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (d.EffectNegated == 0) count -= 1;
        DestroyHeldMagicTrap(activated);
    }
    // This must follow the cuts above: with an empty deck and count 1 cut to 0, 0 < 0 is false and
    // the duel goes on. A loss normally leaves by a throw inside PlayerLosesDuel, so the lines
    // after it run only when that call returns early.
    if (d.PlayerDeckCount < count) {
        PlayerLosesDuel();
        CloseDraw(kPlayer);
        return;
    }
    for (int i = 1; i <= count; ++i) {
        const int pos = DrawTopCard(kPlayer);
        // A card that did not stay in the hand skips the virus tests, but count is not lowered for
        // it.
        if (pos == 0) continue;
        const int card = d.PlayerHand[pos];
        const char* virus =
            "You have drawn this card.  It is discarded from your hand due to the Virus effect.";
        // Element 2 switches a virus on while above 0, and element 1 is its inclusive Attack
        // limit. With A at 1500 and C at 500, monsters of 1500 or 500 are discarded and one of
        // 1000 stays. The else keeps a card that A has discarded from being discarded again by C
        // through a stale position.
        if (d.DrawVirusA[2] > 0 && IsMonsterCard(card) && Card(card).Attack >= d.DrawVirusA[1]) {
            Announce(card, virus, "Virus Effect");
            DiscardDrawnCard(kPlayer, card, pos);
        } else if (d.DrawVirusC[2] > 0 && IsMonsterCard(card) &&
                   Card(card).Attack <= d.DrawVirusC[1]) {
            Announce(card, virus, "Virus Effect");
            DiscardDrawnCard(kPlayer, card, pos);
        }
    }
    TriggerSetCards(kPlayer, 230_fx, 0, SetOffer::First);
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.OppMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 725_fx) continue;
        Announce(m.CardNumber, "Your opponent's card's effect is activated!", "Effect");
        // GrowthCount records the draws, and Attack rises by Param1 for each: with Param1 300 and
        // count 2 they go up by 2 and 600. Cards that a virus discarded are still in count.
        m.GrowthCount += count;
        m.BaseAttack += m.Param1 * count;
    }
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.PlayerMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 1025_fx) continue;
        // New cards go to the end of the hand, so the last position is the one looked at. The
        // count is tested first so that an empty hand is not read at position 0.
        if (d.PlayerHandCount < 1 || !IsOmbrakPiece(d.PlayerHand[d.PlayerHandCount])) continue;
        Announce(m.CardNumber, "Your card's effect is activated!", "Effect");
        m.BaseAttack += m.Param1;
        m.BaseDefense += m.Param1;
    }
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.OppMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 1152_fx) continue;
        // Param1 is the step and Param2 the limit. With 1 and 3, three separate draw batches fill
        // the counters, the third sets EffectUsed, and later batches pass the monster by. The size
        // of a batch does not matter.
        if (m.MagicCounters >= m.Param2) continue;
        Announce(m.CardNumber, "Your opponent's card's effect is triggered!", "Triggered Effect");
        m.MagicCounters += m.Param1;
        if (m.MagicCounters == m.Param2) m.EffectUsed = 1;
    }
    CloseDraw(kPlayer);
}

// The mirror of PlayerDraws, except that the player is asked before a 335 card is used, may choose
// to see the drawn cards through a 1410 monster, and has the B and D viruses working on the
// opponent's draws.
void OpponentDraws(int count) {
    DuelState& d = Duel();
    for (int z = 1; z <= 5 && count > 0; ++z) {
        const int card = d.PlayerMagicTraps[z].CardNumber;
        if (card == 0 || d.PlayerMagicTraps[z].EffectCode != 335_fx) continue;
        // A refusal ends the offers instead of moving on: with 335 cards in zones 2 and 4, a no at
        // zone 2 means zone 4 is not asked about.
        if (!AskYesNo(card, "You have a " + Card(card).Name +
                                " placed.  Would you like to activate it now?"))
            break;
        const HeldMagicTrap activated = HoldMagicTrap(kPlayer, z);
        CheckTrapResponse(kOpponent, kRespondToTrap, 0);
        if (d.EffectNegated == 0) count -= 1;
        DestroyHeldMagicTrap(activated);
    }
    if (d.OppDeckCount < count) {
        PlayerWinsDuel();
        CloseDraw(kOpponent);
        return;
    }
    bool reveal = false;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = d.PlayerMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 1410_fx) continue;
        // The question is put once, for the first face-up 1410 monster, and the answer holds for
        // every card of this batch.
        reveal = AskYesNo(m.CardNumber, "Would you like to use this card's effect?");
        break;
    }
    for (int i = 1; i <= count; ++i) {
        const int pos = DrawTopCard(kOpponent);
        if (pos == 0) continue;
        const int card = d.OppHand[pos];
        if (reveal) Announce(card, "Your opponent draws this card.", "Virus Effect");
        // Cleared when virus B discards the card, because pos no longer points at it and virus D
        // must not act on that position.
        bool inHand = true;
        if (d.DrawVirusB[2] > 0) {
            // While this virus lasts, each card that reached the hand is shown, monster or not;
            // only the discard depends on class and Attack.
            Announce(card, "Your opponent draws this card.", "Virus Effect");
            if (IsMonsterCard(card) && Card(card).Attack >= d.DrawVirusB[1]) {
                Announce(card, "Your opponent discards it.", "Virus Effect");
                DiscardDrawnCard(kOpponent, card, pos);
                inHand = false;
            }
        }
        if (inHand && d.DrawVirusD[2] > 0) {
            Announce(card, "Your opponent draws this card.", "Virus Effect");
            if (IsMonsterCard(card) && Card(card).Attack <= d.DrawVirusD[1]) {
                Announce(card, "Your opponent discards it.", "Virus Effect");
                DiscardDrawnCard(kOpponent, card, pos);
            }
        }
    }
    TriggerSetCards(kOpponent, 230_fx, 0, SetOffer::First);
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.PlayerMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 725_fx) continue;
        Announce(m.CardNumber, "Your card's effect is activated!", "Effect");
        m.GrowthCount += count;
        m.BaseAttack += m.Param1 * count;
    }
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.OppMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 1025_fx) continue;
        if (d.OppHandCount < 1 || !IsOmbrakPiece(d.OppHand[d.OppHandCount])) continue;
        Announce(m.CardNumber, "Your opponent's card's effect is activated!", "Effect");
        m.BaseAttack += m.Param1;
        m.BaseDefense += m.Param1;
    }
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = d.PlayerMonsters[z];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 1152_fx) continue;
        if (m.MagicCounters >= m.Param2) continue;
        Announce(m.CardNumber, "Your card's effect is triggered!", "Triggered Effect");
        m.MagicCounters += m.Param1;
        // BeginTurn does not clear EffectUsed on the player's 1152 monsters, so a mark set here
        // lasts into later turns.
        if (m.MagicCounters == m.Param2) m.EffectUsed = 1;
    }
    CloseDraw(kOpponent);
}

// The replacement of one draw by a search of the deck (effect 386). Returns the draws left.
int OfferDeckSearches(int draws) {
    DuelState& d = Duel();
    for (int k = 1; k <= 5 && draws > 0; ++k) {
        const MonsterSlot& m = d.PlayerMonsters[k];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 386_fx) continue;
        if (!AskYesNo(m.CardNumber, "Would you like to activate this card's effect?")) break;
        // The draw is given up with the yes, so it stays spent even if the deck turns out to hold
        // no legal card. When the result reaches 0, PlayerDrawPhase does not call DrawCards, and
        // its deck check is skipped as well.
        draws -= 1;
        const int maxLevel = m.Param1;
        const int subType = m.Param2;
        auto legal = [&](int card) {
            const CardRecord& r = Card(card);
            return card > 0 && r.Class == kClassMonster && r.Level <= maxLevel &&
                   r.SubType == subType;
        };
        bool any = false;
        // The whole deck is scanned first because the choice loop below ends only on an accepted
        // card; without a legal one it would never stop.
        for (int i = 1; i <= d.PlayerDeckCount; ++i) any = any || legal(d.PlayerDeck[i]);
        if (!any) {
            Announce(0, "You have no legal cards in your deck.", "Can't");
            continue;
        }
        // The copy asked about is held from its question on: the pile may move meanwhile.
        HeldCard chosen;
        // Refusing every legal card starts the round again from the top of the deck, so the search
        // cannot be left without a choice.
        while (chosen.card == 0) {
            for (int i = 1; i <= d.PlayerDeckCount && chosen.card == 0; ++i) {
                if (!legal(d.PlayerDeck[i])) continue;
                const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
                if (AskYesNo(asked.card, "Choose this card?")) chosen = asked;
            }
        }
        // The card goes to the hand without passing through PlayerDraws, so the virus tests and
        // the effects that count draws do not see it.
        MoveCard(chosen, {kPlayer, Landing::HandQuietly});
        ShuffleDeck(kPlayer);
    }
    return draws;
}

bool OpponentForbidsRepeat() {
    return IsEffectOnField(kOpponent, 769_fx, kZoneMonsters);
}

// The repeat card (effect 710): at most one activation per Draw Phase; true when one went
// through.
bool OfferDrawPhaseRepeat() {
    // Face-up cards on the field are offered before those in the hand. A negated activation still
    // costs the card and its discards, and the search then goes on to the next copy.
    DuelState& d = Duel();
    for (int c = 1; c <= 5; ++c) {
        const MagicTrapSlot& mt = d.PlayerMagicTraps[c];
        if (mt.CardNumber == 0 || mt.FaceDown != 0 || mt.EffectCode != 710_fx) continue;
        const int cls = Card(mt.CardNumber).Class;
        if (!CanActivateCard(kPlayer, cls, c) || OpponentForbidsRepeat()) continue;
        // A card on the field needs only its cost of Param1 cards in the hand. The hand loop below
        // asks for one more, since the card itself is counted there: with Param1 1, it needs 2.
        if (d.PlayerHandCount < mt.Param1) continue;
        if (!AskYesNo(mt.CardNumber, "Would you like to activate this card?")) continue;
        // The card activated, not one the discards and answers brought into its zone.
        const HeldMagicTrap activated = HoldMagicTrap(kPlayer, c);
        turn_flow::DiscardThroughWindow(mt.Param1);
        CheckTrapResponse(kOpponent, cls, 0);
        const bool done = d.EffectNegated == 0;
        DestroyHeldMagicTrap(activated);
        if (done) return true;
    }
    const int handAtStart = d.PlayerHandCount;
    // An activation that is negated shrinks the hand, so the current count is tested as well. From
    // 5 cards, one activation with Param1 1 leaves 3, and positions 4 and 5 must not be read.
    for (int pos = 1; pos <= handAtStart && pos <= d.PlayerHandCount; ++pos) {
        const int card = d.PlayerHand[pos];
        const CardRecord& r = Card(card);
        if (card == 0 || r.EffectCode != 710_fx) continue;
        if (!CanActivateCard(kPlayer, r.Class, 0) || OpponentForbidsRepeat()) continue;
        if (d.PlayerHandCount <= r.Param1) continue;
        const HeldCard held = HoldCard({kPlayer, PileKind::Hand, pos});
        if (!AskYesNo(card, "Would you like to activate this card?")) continue;
        // The card leaves the hand before the discard window opens, so that it cannot be picked to
        // pay its own cost.
        MoveCard(held, {kPlayer, Landing::Cemetery});
        turn_flow::DiscardThroughWindow(r.Param1);
        CheckTrapResponse(kOpponent, r.Class, 0);
        if (d.EffectNegated == 0) return true;
    }
    return false;
}

}  // namespace

// A side other than these two draws nothing. The call may not return: running out of cards or
// completing the five pieces ends the road by a throw.
void DrawCards(int side, int count) {
    if (side == kPlayer) PlayerDraws(count);
    if (side == kOpponent) OpponentDraws(count);
}

void PlayerDrawPhase() {
    DuelState& d = Duel();
    int draws = 1;
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = d.PlayerMonsters[i];
        // The hand must hold exactly Param1 cards, counted before any draw. With Param1 0 and
        // Param2 1, an empty hand gives 2 draws and a hand of one card gives 1.
        if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 1122_fx &&
            d.PlayerHandCount == m.Param1)
            draws += m.Param2;
        const MagicTrapSlot& mt = d.PlayerMagicTraps[i];
        if (mt.CardNumber > 0 && mt.FaceDown == 0 && Card(mt.CardNumber).EffectCode == 126_fx)
            draws += 1;
    }
    d.Phase = Phase::Draw;
    for (int j = 1; j <= 5; ++j) {
        MonsterSlot& m = d.OppMonsters[j];
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.EffectCode != 926_fx || m.Param2 >= m.Param1)
            continue;
        // Several 926 monsters together raise the skips to 1 at most, yet each of them uses up one
        // of its Param1 times, counted in Param2.
        if (d.PlayerSkipDraws < 1) d.PlayerSkipDraws += 1;
        m.Param2 += 1;
    }
    if (d.PlayerSkipDraws >= 1) {
        // One skip is used per Draw Phase and any others wait: 2 becomes 1. This road returns
        // before the deck searches, the draw and the repeat offer.
        d.PlayerSkipDraws -= 1;
        BattleForm& board = Board();
        board.PlayButton.Enabled = true;
        board.PlayButton2.Enabled = true;
        d.AttackDeclared = 0;
        d.PendingEffect.ArmedCode = 0;
        // A face-up 163 card skips the whole Standby Phase here too, as it does after a draw.
        const bool skipStandby = IsEffectOnField(kPlayer, 163_fx, kZoneBoth);
        d.Phase = skipStandby ? 3 : 2;
        RefreshBoard();
        ShowPhase();
        RefreshPlayButtons();
        if (!skipStandby) StandbyEffects(kPlayer);
        return;
    }
    draws = OfferDeckSearches(draws);
    if (draws > 0) DrawCards(kPlayer, draws);
    ShowPhase();
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    RefreshPlayButtons();
    RefreshBoard();
    // The repeat runs the whole phase anew, so bonus draws are counted against the new hand and
    // waiting skips apply. The recursion ends when no 710 card goes through.
    if (OfferDrawPhaseRepeat()) PlayerDrawPhase();
}

}  // namespace vantor
