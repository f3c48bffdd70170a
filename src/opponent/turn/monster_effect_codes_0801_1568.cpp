// The ignition effects of the computer's monsters, codes 801-1568: when it uses each, on what,
// and after.
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "effects/monster/monster_effects.h"
#include "opponent/turn/monster_effect_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::opponent_turn {
namespace {

// Decides whether a computer's monster with an effect code from 801 to 1568 uses its effect now.
// The table at the end pairs each code with a handler, which receives the call holding the
// monster's zone, card and code. The handlers with conditions read the live zones, hand counts or
// Cemetery, and decline by returning with nothing changed. A use goes through StartEffect, except
// where a cost is paid here: then the cost comes first and ResolveMonsterEffect is called
// directly.
MonsterSlot& Own(const MonsterEffectCall& c) {
    return MonsterAt(kOpponent, c.slot);
}

// --- 963: every player monster whose ATK the counters left still cover ----------------------
void EveryCoveredMonster(MonsterEffectCall& c) {
    // A zone value changed to 0 or below gives no threshold at all.
    if (Own(c).Param1 <= 0) return;
    for (int t = 1; t <= 5; ++t) {
        const MonsterSlot& p = MonsterAt(kPlayer, t);
        if (p.CardNumber == 0 || p.FaceDown != 0 || !Targetable(t)) continue;
        // Looked up anew for each target, because a use on an earlier zone may have changed this
        // monster or its counters.
        const MonsterSlot& m = Own(c);
        if (m.CardNumber != c.card || m.Param1 <= 0) return;  // the source left or changed
        // The quotient is rounded to the nearest whole number, halves to the even one. With Param1
        // at 500, an ATK of 1250 gives 2.5 and needs 2 counters, while 1750 gives 3.5 and needs 4.
        if (m.MagicCounters >= DivideHalfToEven(p.CurrentAttack, m.Param1)) StartEffect(c, t);
    }
}

// --- 971: with at least as many player monsters as its value ---------------------------------
void EnoughPlayerMonsters(MonsterEffectCall& c) {
    if (CountMonsters(kPlayer) >= Own(c).Param1) StartEffect(c);
}

// --- 1309: with a Magic/Trap card to hit and cards in hand to spare --------------------------
void HandToSpare(MonsterEffectCall& c) {
    // With Param1 at 1 the computer must hold at least 3 cards.
    if (CountMagicTraps(kPlayer) >= 1 && Duel().OppHandCount >= Own(c).Param1 + 2) StartEffect(c);
}

// --- 1365, 1475: discards paid here, then the effect resolved --------------------------------
void DiscardThenResolve(MonsterEffectCall& c, int discards) {
    Announce(c.card, "Your opponent activates this card's effect!", "Effect Activation");
    int n = discards;  // counted down by the discards, the zone's value stays
    OppDiscardCards(n);
    ResolveMonsterEffect(kOpponent, c.card, {.targetSide = kOpponent, .sourceSlot = c.slot});
}

// The hand must outnumber the discards by one: with Param1 at 2 it needs 3 cards, so one is left
// after paying.
void DiscardByValue(MonsterEffectCall& c) {
    const DuelState& d = Duel();
    if (d.OppHandCount >= Own(c).Param1 + 1 && d.PlayerHandCount >= 1)
        DiscardThenResolve(c, Own(c).Param1);
}

// The cost is fixed at one card, whatever Param1 says, and at least three cards stay in hand.
void DiscardOne(MonsterEffectCall& c) {
    const DuelState& d = Duel();
    if (d.PlayerHandCount >= 1 && d.OppHandCount >= 4) DiscardThenResolve(c, 1);
}

// --- 1495: a normal monster of the Cemetery removed for its ATK ------------------------------
int CemeteryChoice(const MonsterEffectCall& c) {
    // Returns a position in the Cemetery counted from 1, or 0 when no card there would help, which
    // includes a player without monsters.
    const DuelState& d = Duel();
    const int own = Own(c).CurrentAttack;
    int best = 0;
    for (int i = 1; i <= d.OppCemeteryCount; ++i) {
        const int card = d.OppCemetery[i];
        const CardRecord& r = Card(card);
        if (card <= 0 || r.Class != 1 || r.SubKind != 0) continue;
        bool beats = false;
        for (int t = 1; t <= 5 && !beats; ++t) {
            const MonsterSlot& p = MonsterAt(kPlayer, t);
            // A face-down monster counts as beaten whatever its ATK. A face-up one must be
            // strictly weaker: 1500 of its own plus 800 from the card beats 2299 but not 2300.
            beats = p.CardNumber > 0 && (p.FaceDown != 0 || p.CurrentAttack < own + r.Attack);
        }
        // Among the cards that help, the highest ATK wins and a tie keeps the earlier position:
        // 1200, 1800, 1800 gives position 2.
        if (beats && (best == 0 || r.Attack > Card(d.OppCemetery[best]).Attack)) best = i;
    }
    return best;
}

void RemoveForAttack(MonsterEffectCall& c) {
    const int position = CemeteryChoice(c);
    if (position == 0) return;
    // Read before the move, since afterwards the position no longer stands for this card.
    const int removed = Duel().OppCemetery[position];
    Announce(c.card, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(removed, "Your opponent removes this Monster in his or her Cemetery from the game.",
             "Effect");
    MoveCard(removed, {kOpponent, PileKind::Cemetery, position}, {kOpponent, Landing::Removed});
    // The resolve call has no argument for the ATK gained, so the removed card's value is stored
    // in the shared effect state before it.
    game().effects.PickResult2 = Card(removed).Attack;
    ResolveMonsterEffect(kOpponent, c.card, {.targetSide = kOpponent, .sourceSlot = c.slot});
    RefreshBoard();
}

}  // namespace

// Of the handlers listed, only the Repeating ones set examineAgain, which lets the same monster be
// used again in the same look, up to the bound in oppMonsterEffects.
FxRange<MonsterEffectHandler> MonsterEffectCodes0801To1568() {
    return {"computer's monster effects 801-1568",
            801_fx,
            1568_fx,
            {
                {843_fx, nullptr, &Plain},
                {844_fx, nullptr, &Plain},
                {846_fx, nullptr, &Plain},
                {876_fx, nullptr, &Plain},
                {880_fx, nullptr, &Plain},
                {881_fx, nullptr, &Plain},
                {928_fx, nullptr, &Plain},
                {952_fx, nullptr, &Plain},
                {963_fx, nullptr, &EveryCoveredMonster},
                {964_fx, nullptr, &RepeatingUnarmed},
                {971_fx, nullptr, &EnoughPlayerMonsters},
                {972_fx, nullptr, &Plain},
                {994_fx, nullptr, &Plain},
                {999_fx, nullptr, &Plain},
                {1006_fx, nullptr, &RepeatingArmed},
                {1007_fx, nullptr, &RepeatingArmed},
                {1014_fx, nullptr, &Plain},
                {1037_fx, nullptr, &Plain},
                {1038_fx, nullptr, &Plain},
                {1076_fx, nullptr, &Plain},
                {1130_fx, nullptr, &Plain},
                {1149_fx, nullptr, &Plain},
                {1211_fx, nullptr, &Plain},
                {1218_fx, nullptr, &Plain},
                {1224_fx, nullptr, &Plain},
                {1243_fx, nullptr, &Plain},
                {1264_fx, nullptr, &Plain},
                {1268_fx, nullptr, &Plain},
                {1278_fx, nullptr, &Plain},
                {1289_fx, nullptr, &Plain},
                {1309_fx, nullptr, &HandToSpare},
                {1365_fx, nullptr, &DiscardByValue},
                {1475_fx, nullptr, &DiscardOne},
                {1495_fx, nullptr, &RemoveForAttack},
            }};
}

}  // namespace vantor::opponent_turn
