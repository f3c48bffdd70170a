// The computer's Draw Phase: how many cards it draws from the face-up cards of both sides, its
// skipped draws, and the monster that picks a deck monster instead of a draw.
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

bool FaceUpWith(const MonsterSlot& m, int code) {
    return m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == code;
}

// The player's 926 monsters each skip one draw of the computer's, up to their own count.
void SkipCounters() {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!FaceUpWith(m, 926_fx) || m.Param2 >= m.Param1) continue;
        if (d.OppSkipDraws < 1) d.OppSkipDraws += 1;
        m.Param2 += 1;
    }
}

int DrawCount() {
    const DuelState& d = Duel();
    int n = 1;
    for (int j = 1; j <= 5; ++j) {
        const MonsterSlot& m = MonsterAt(kOpponent, j);
        if (FaceUpWith(m, 1122_fx) && d.OppHandCount == m.Param1) n += m.Param2;
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, j);
        if (mt.CardNumber > 0 && mt.EffectCode == 126_fx && mt.FaceDown == 0) n += 1;
    }
    return n;
}

bool Fits386(int card, const MonsterSlot& source) {
    if (card <= 0) return false;
    const CardRecord& r = Card(card);
    return r.Class == kClassMonster && r.Level <= source.Param1 && r.SubType == source.Param2;
}

// An own 386 monster takes a deck monster of its kind instead of one draw, while the hand is
// short of small monsters.
void ReplaceDraws(int& n) {
    DuelState& d = Duel();
    for (int j = 1; j <= 5 && n > 0; ++j) {
        const MonsterSlot& m = MonsterAt(kOpponent, j);
        if (!FaceUpWith(m, 386_fx)) continue;
        int at = 0;
        for (int i = 1; i <= d.OppDeckCount && at == 0; ++i) {
            if (Fits386(d.OppDeck[i], m)) at = i;
        }
        int small = 0;
        for (int i = 1; i <= d.OppHandCount; ++i) {
            const int c = d.OppHand[i];
            if (c > 0 && Card(c).Class == kClassMonster && Card(c).Level <= 4) ++small;
        }
        if (at == 0 || small > 2) continue;
        Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect");
        n -= 1;
        const int card = d.OppDeck[at];
        Announce(card, "Your opponent chooses this card.", "Effect");
        MoveCard(card, {kOpponent, PileKind::Deck, at}, {kOpponent, Landing::HandQuietly});
        ShuffleDeck(kOpponent);
    }
}

}  // namespace

void oppDrawPhase() {
    DuelState& d = Duel();
    SkipCounters();
    int n = DrawCount();
    if (d.OppSkipDraws > 0) {
        d.OppSkipDraws -= 1;
        return;
    }
    ReplaceDraws(n);
    if (n > 0) DrawCards(kOpponent, n);
}

}  // namespace vantor
