// The shared steps of the computer's burn, discard and draw blocks.
#include "opponent/cards/hand_block_frame.h"

#include <algorithm>
#include <cmath>

#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::card_plays {

// The check is against the pile's capacity rather than its count, so a position past the last card
// can be asked for while a scan runs over a shrinking hand.
int OppHandCardAt(int position) {
    const PileRef hand = HandPile(kOpponent);
    return position >= 1 && position <= hand.Capacity() ? hand[position] : 0;
}

const CardRecord& OppHandRecord(int position) {
    // Static, because the function returns a reference that must outlive the call.
    static const CardRecord none{};
    const int card = OppHandCardAt(position);
    return card > 0 && card <= kCardCount ? Card(card) : none;
}

void ScanTries(int tries, TryEnd end, FunctionRef<bool(int)> playAt) {
    // One scan object serves all tries, so whatever it tracks carries over from one try to the
    // next.
    OppHandScan scan;
    for (int t = 1; t <= tries; ++t) {
        // Fixed for the whole try. A play may shorten the hand meanwhile, which is why empty
        // positions are skipped below.
        const int bound = HandPile(kOpponent).Count();
        for (int i = 1; i <= bound; ++i) {
            if (OppHandCardAt(i) == 0) continue;
            // The break leaves only the current try; the next one starts again at position 1 with
            // a new count.
            if (scan.Try(i, playAt) && end == TryEnd::AtFirstPlay) break;
        }
    }
}

bool HandGuardsOpen(int position) {
    return OppGateOpen(OppHandCardAt(position));
}

bool IsMagicOf(int position, int code) {
    const CardRecord& r = OppHandRecord(position);
    return r.Class == kClassMagic && r.EffectCode == code;
}

bool PlayerLetsItRun(int kind) {
    CheckTrapResponse(kPlayer, kind, 0);
    // The window reports through shared duel state, so the flag is read straight after it.
    return Duel().EffectNegated == 0;
}

void HandExit(int position, int card) {
    OppHandCardToCemetery(position, card);
}

void Aftercare(bool refresh) {
    ShowOppHandDebug();
    if (refresh) RefreshBoard();
}

// An amount of 40000 becomes 32767. Taking a long long lets callers pass a product before it is
// cut down.
int Clamp16(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -32768, 32767));
}

int Half(int value) {
    // In the default rounding mode 5 gives 2.5 and then 2, while 7 gives 3.5 and then 4.
    return Clamp16(std::llrint(value / 2.0));
}

void DamagePlayer(long long amount, int kind) {
    InflictDamage(kPlayer, Clamp16(amount), {.kind = kind, .source = kOpponent});
}

void PayCost(long long amount) {
    PayLifeCost(kOpponent, Clamp16(amount));
}

int CopiesInCemetery(int side, int card) {
    int n = 0;
    for (int s : {kPlayer, kOpponent}) {
        if (side != kBothSides && s != side) continue;
        const PileRef pile = CemeteryPile(s);
        for (int i = 1; i <= pile.Count(); ++i)
            if (pile[i] == card) ++n;
    }
    return n;
}

}  // namespace vantor::card_plays

namespace vantor::card_plays {

bool PlayHandCard(int position, const HandPlay& how,
                  const std::function<void(const CardRecord&)>& effect,
                  const std::function<void(const CardRecord&)>& beforeWindow) {
    const int card = OppHandCardAt(position);
    if (card == 0) return false;
    const CardRecord& r = Card(card);
    // Aimed before the announcement, so that a monster replaced during the window can be told from
    // the one targeted.
    const AimedMonster aimed = AimAt(kPlayer, how.target);
    Announce(card, how.text, how.title);
    // This exit and the one after the effect exclude each other, so the card is sent off once.
    if (how.earlyExit) HandExit(position, card);
    if (beforeWindow) beforeWindow(r);
    bool runs = false;
    if (how.armedCode != 0) Duel().PendingEffect.ArmedCode = how.armedCode;
    runs = PlayerLetsItRun(how.windowKind);
    // Cleared right after the window, so the targeted monster's answer and the effect run with no
    // code armed.
    if (how.armedCode != 0) Duel().PendingEffect.ArmedCode = 0;
    if (how.target != 0) {
        // A monster that came into the target's zone meanwhile was never aimed at: it
        // neither answers nor takes the effect.
        const bool answered = aimed.Stands() && TargetedResponses(kPlayer, how.target);
        // Stands() is asked again because the answer itself may have removed the monster.
        if (answered || !aimed.Stands()) runs = false;
    }
    if (runs && effect) effect(r);
    if (!how.earlyExit) HandExit(position, card);
    if (how.showHand) Aftercare(how.refresh);
    return runs;
}

int LastOwnCopy(int a, int b, int except) {
    // Runs from the end of the hand, so with copies at 2 and 5 it returns 5, or 2 when 5 is the
    // exception.
    for (int i = HandPile(kOpponent).Count(); i >= 1; --i) {
        if (i == except) continue;
        const int card = OppHandCardAt(i);
        if (card != 0 && (card == a || card == b)) return i;
    }
    return 0;
}

void PlayWithOwnDiscard(int position, int discard,
                        const std::function<void(const CardRecord&)>& effect) {
    const int card = OppHandCardAt(position);
    const int dropped = OppHandCardAt(discard);
    // Nothing is announced or moved unless both positions hold cards and differ.
    if (card == 0 || dropped == 0 || discard == position) return;
    const CardRecord& r = Card(card);
    Announce(card, "Your opponent plays this card!", "Card Activation");
    Announce(dropped, "Your opponent discards this card.", "Discard");
    // Discarded before the window, so this card is spent even if the play is negated.
    OppHandCardToCemetery(discard, dropped);
    // The discard closes the hand up: a card played from 4 now lies at 3 if 2 was discarded, but
    // stays at 4 if 5 was.
    if (discard < position) --position;
    if (PlayerLetsItRun(kClassMagic) && effect) effect(r);
    HandExit(position, card);
    ShowOppHandDebug();
}

}  // namespace vantor::card_plays
