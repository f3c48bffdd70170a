// The positions the computer gives a monster by its code rather than by its ATK and DEF.
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "opponent/turn/opponent_tables.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::opponent_turn {
namespace {

// Each handler answers as ChooseDefenseMode does, 1 for defence and 0 for attack. It is given the
// card number and the general answer already worked out from ATK and DEF, and leaves unnamed what
// it does not use.
int Defence(int, int) {
    return 1;
}
// Overrides the general answer even for a monster of 500 ATK or less, which would otherwise
// defend.
int Attack(int, int) {
    return 0;
}
int DefendAgainstEmptyField(int, int) {
    return CountMonsters(kPlayer) <= 0 ? 1 : 0;
}
// The bound is inclusive: with a Param1 of 2000, the monster defends at 2000 LP and attacks at
// 2001.
int DefendWhileLifeAtMostParam1(int card, int) {
    return Duel().OppLP <= Card(card).Param1 ? 1 : 0;
}
// An empty field counts as fewer than three, so the monster defends there too.
int DefendAgainstFewerThanThree(int, int) {
    return CountMonsters(kPlayer) < 3 ? 1 : 0;
}
int DefendWhilePlayerHasMonsters(int, int) {
    return CountMonsters(kPlayer) != 0 ? 1 : 0;
}
// One face-down monster of the player's is enough for attack; an empty field gives defence.
int DefendUnlessSomethingFaceDown(int, int) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber != 0 && m.FaceDown != 0) return 0;
    }
    return 1;
}
int DefendAgainstMoreThanTwo(int, int) {
    return CountMonsters(kPlayer) > 2 ? 1 : 0;
}
// The fusion code asks before it places the monster, so the count there is of the others already
// standing.
int DefendWithCompany(int, int) {
    return CountMonsters(kOpponent) != 0 ? 1 : 0;
}
// At exactly 4000 LP or below it attacks whatever the general answer says.
int GeneralWhileLifeHigh(int, int general) {
    return Duel().OppLP > 4000 ? general : 0;
}
// Its ATK comes from the cards removed for it, which the caller leaves in PickResult2.
int AttackWhenRemovalsBeat(int card, int general) {
    // PickResult2 is shared state, and oppFusionSummon also writes a Sub-Type there, so it must
    // hold the removal count when this runs. A Param2 of 300 with 4 removed tests 1200; a failed
    // test falls back to the general answer, which may still be attack.
    return AiValueBeatsPlayer(Card(card).Param2 * game().effects.PickResult2) ? 0 : general;
}
int AttackWhenCemeteryBeats(int card, int general) {
    const CardRecord& r = Card(card);
    int same = 0;
    PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        // Entries of 0 or less are passed over before the card lookup.
        if (cemetery[i] > 0 && Card(cemetery[i]).SubKind == r.Param3) ++same;
    }
    // With no match the value is Param4 itself; a Param4 of 400 and two matches test 1200.
    return AiValueBeatsPlayer(r.Param4 * (1 + same)) ? 0 : general;
}

}  // namespace

// A row's answer is final: ChooseDefenseMode returns it before its own rules for card 17 and Union
// cards. A code without a row goes on to those rules.
FxRange<DefenseModeHandler> DefenseModeCodes() {
    return {"summon positions",
            1_fx,
            1568_fx,
            {{75_fx, nullptr, &Defence},
             {78_fx, nullptr, &Defence},
             {142_fx, nullptr, &Defence},
             {143_fx, nullptr, &Defence},
             {158_fx, nullptr, &Defence},
             {159_fx, nullptr, &Defence},
             {190_fx, nullptr, &Defence},
             {226_fx, nullptr, &Defence},
             {242_fx, nullptr, &Defence},
             {270_fx, nullptr, &Defence},
             {330_fx, nullptr, &Defence},
             {344_fx, nullptr, &Defence},
             {401_fx, nullptr, &Defence},
             {440_fx, nullptr, &Defence},
             {460_fx, nullptr, &Defence},
             {666_fx, nullptr, &Defence},
             {841_fx, nullptr, &Defence},
             {882_fx, nullptr, &Defence},
             {884_fx, nullptr, &Defence},
             {60_fx, nullptr, &Attack},
             {101_fx, nullptr, &Attack},
             {201_fx, nullptr, &Attack},
             {213_fx, nullptr, &Attack},
             {218_fx, nullptr, &Attack},
             {369_fx, nullptr, &Attack},
             {382_fx, nullptr, &Attack},
             {398_fx, nullptr, &Attack},
             {451_fx, nullptr, &Attack},
             {473_fx, nullptr, &Attack},
             {477_fx, nullptr, &Attack},
             {510_fx, nullptr, &Attack},
             {522_fx, nullptr, &Attack},
             {621_fx, nullptr, &Attack},
             {679_fx, nullptr, &Attack},
             {846_fx, nullptr, &Attack},
             {378_fx, nullptr, &DefendAgainstEmptyField},
             {391_fx, nullptr, &DefendWhileLifeAtMostParam1},
             {462_fx, nullptr, &DefendAgainstFewerThanThree},
             {484_fx, nullptr, &DefendWhilePlayerHasMonsters},
             {509_fx, nullptr, &DefendUnlessSomethingFaceDown},
             {672_fx, nullptr, &DefendAgainstMoreThanTwo},
             {708_fx, nullptr, &DefendWithCompany},
             {709_fx, nullptr, &DefendWithCompany},
             {733_fx, nullptr, &GeneralWhileLifeHigh},
             {1097_fx, nullptr, &AttackWhenRemovalsBeat},
             {1218_fx, nullptr, &AttackWhenCemeteryBeats}}};
}

}  // namespace vantor::opponent_turn
