// The scores that put a hand card ahead of its ATK + DEF when the computer sorts its hand.
// Scores are wide: some of them outgrow 16 bits on a large hand or a crowded board.
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/turn/opponent_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::opponent_turn {
namespace {

// Each score is worked out afresh from the card's record and the current duel state, and
// HandScoreCodes ties each scoring function to an effect code. Printed, widened before it adds, is
// also the fallback where a conditional score's test fails.
long long Printed(int card) {
    return static_cast<long long>(Card(card).Attack) + Card(card).Defense;
}
// The card itself is not counted: alone in the hand it scores 0, in a hand of five 4000.
long long ByHandSize(int) {
    return (Duel().OppHandCount - 1) * 1000LL;
}
long long First(int) {
    return 5000;
}
long long WhileCemeteryFull(int card) {
    return Duel().OppCemeteryCount > 5 ? 3500 : Printed(card);
}
long long Boosted(int card) {
    return Printed(card) + 1500;
}
// With no monster found the score is 0, not the printed sum.
long long TwiceFirstMonster(int) {
    const int slot = FindFirstMonsterSlot(kOpponent);
    return slot > 0 ? 2LL * MonsterAt(kOpponent, slot).CurrentAttack : 0;
}
long long ByCemeteryMonsters(int card) {
    return static_cast<long long>(CountCemeteryByClass(kOpponent, kClassMonster)) *
           Card(card).Param1;
}
long long BySubTypeInHand(int card) {
    long long sum = 1500;
    const DuelState& d = Duel();
    for (int i = 1; i <= d.OppHandCount; ++i) {
        const int c = d.OppHand[i];
        // The card counts itself too if its own SubType equals its Param2. Matches of 1000 and
        // 1800 make 1500 + 2800 = 4300.
        if (c > 0 && Card(c).SubType == Card(card).Param2) sum += Printed(c);
    }
    return sum;
}
long long ByCardsOnField(int card) {
    if (Duel().OppLP > 4000) return Printed(card);
    // Held as long long so that the product below is computed wide.
    const long long cards = CountMonsters(kPlayer) + CountMonsters(kOpponent) +
                            CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent);
    return cards * Card(card).Param1;
}
long long ByLifeLead(int card) {
    const DuelState& d = Duel();
    // The lead must be above zero, so equal Life Points fall back to Printed. At 5000 against 4700
    // the score is just 300.
    if (d.FieldCard.CardNo == Card(card).Param1 && d.OppLP > d.PlayerLP)
        return static_cast<long long>(d.OppLP) - d.PlayerLP;
    return Printed(card);
}

}  // namespace

FxRange<HandScoreHandler> HandScoreCodes() {
    return {"hand scores",
            1_fx,
            1568_fx,
            {{60_fx, nullptr, &ByHandSize},
             {369_fx, nullptr, &First},
             {459_fx, nullptr, &WhileCemeteryFull},
             {477_fx, nullptr, &Boosted},
             {596_fx, nullptr, &TwiceFirstMonster},
             {621_fx, nullptr, &ByCemeteryMonsters},
             {707_fx, nullptr, &BySubTypeInHand},
             {733_fx, nullptr, &ByCardsOnField},
             {776_fx, nullptr, &ByLifeLead}}};
}

}  // namespace vantor::opponent_turn
