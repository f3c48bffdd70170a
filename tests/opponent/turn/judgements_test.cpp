// The computer's judgements of its monsters against the player's.
#include <gtest/gtest.h>

#include <string>

#include "board/zones.h"
#include "cards/effect_codes.h"
#include "opponent/turn/opponent_turn.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::BoardTest;

// A monster as the judgements see it; card 0 leaves the zone empty.
struct Mon {
    // The defaults let a row name only the values that matter to it; an untouched monster is a
    // face-up attacker of 0/0.
    int atk = 0, def = 0;
    int position = 0;  // 1 defence
    int faceDown = 0;
    int code = 0;
    // Put copies these to Param2 and Param3. Only the 1041 rows set them: p2 is the hand size the
    // code asks for, p3 the ATK it adds.
    int p2 = 0, p3 = 0;
    // A base that Put raises by side and slot. Only the value 0 has a meaning of its own.
    int card = 700;
};

// Builds single monster slots by writing their fields directly, so a row can fix a current ATK or
// DEF without regard to the card's printed values.
class JudgementsTest : public BoardTest {
protected:
    // Replaces whatever stood in the slot. An empty zone can still carry a face-down word, because
    // a judgement that read FaceDown before checking for a card would take it for a hidden
    // monster.
    void Put(int side, int slot, const Mon& m) {
        MonsterAt(side, slot) = MonsterSlot{};
        if (m.card == 0) {
            MonsterAt(side, slot).FaceDown = m.faceDown;  // a stale word of an empty zone
            return;
        }
        // The number is built from side and slot, so two monsters on one side never share a card
        // number and are not mistaken for the same card.
        MonsterSlot& z = PutNewMonster(side, slot, m.card + side * 10 + slot, 0);
        // Written after the placement, so these values stand whatever PutNewMonster left in the
        // slot.
        z.CurrentAttack = m.atk;
        z.CurrentDefense = m.def;
        z.Position = m.position;
        z.FaceDown = m.faceDown;
        z.EffectCode = m.code;
        z.Param2 = m.p2;
        z.Param3 = m.p3;
    }
};

// Puts the same number to three judgements: as a card, as a bare value and as a monster in play.
// They differ in two places. Equalling a defender's DEF satisfies the card and the value but not
// the monster, which needs 1001 against 1000. Code 1065 lets a card or monster of ATK 0 pass
// against ATK 3000, while the bare value has no code to show and fails.
TEST_F(JudgementsTest, BeatingSomeMonsterOfThePlayers) {
    const struct {
        const char* name;
        bool empty;  // the player has no monster
        Mon player;
        int value;  // the card's printed ATK, the value and the monster's current ATK
        int code;   // of the card and of the computer's monster
        bool card, value_, monster;
    } cases[] = {
        {"an empty field", true, {}, 0, 0, true, true, true},
        {"attack position, a tie", false, {.atk = 1000}, 1000, 0, true, true, true},
        {"attack position, short by one", false, {.atk = 1000}, 999, 0, false, false, false},
        {"defence, a tie", false, {.def = 1000, .position = 1}, 1000, 0, true, true, false},
        {"defence, one more", false, {.def = 1000, .position = 1}, 1001, 0, true, true, true},
        {"defence, short by one", false, {.def = 1000, .position = 1}, 999, 0, false, false, false},
        {"face down", false, {.def = 5000, .position = 1, .faceDown = 1}, 0, 0, true, true, true},
        {"code 1065", false, {.atk = 3000}, 0, 1065_fx, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so each starts by clearing what the previous one placed.
        ClearBoard();
        // Zone 4 rather than the first, so a judgement has to look through the zones to find the
        // monster.
        if (!c.empty) Put(kPlayer, 4, c.player);
        // Card 900 is defined anew for each row. The monster below is a different card that only
        // shares its ATK and code, so each judgement is tested on its own source of values.
        const int card = Define(900, {.effect = c.code, .atk = c.value});
        Put(kOpponent, 2, {.atk = c.value, .code = c.code});
        EXPECT_EQ(AiCardBeatsPlayer(card), c.card);
        EXPECT_EQ(AiValueBeatsPlayer(c.value), c.value_);
        EXPECT_EQ(AiMonsterBeatsPlayer(2), c.monster);
    }
}

// Beating a slot is strict in both positions: 1001 beats 1000, a tie does not. The target's DEF
// counts in defence and its ATK otherwise, so ATK 5000 behind DEF 1000 falls to 1001. A face-down
// target counts as beaten whatever its values, except for a 1041 monster, and an empty slot is
// never beaten. With 1041, a hand of 1 where 2 are asked refuses even at ATK 5000; with 2 cards,
// 800 + 201 beats 1000 and 800 + 200 only ties.
TEST_F(JudgementsTest, BeatingOneSlot) {
    const struct {
        const char* name;
        Mon own, target;
        int hand;
        bool beats;
    } cases[] = {
        {"higher ATK", {.atk = 1001}, {.atk = 1000}, 0, true},
        {"a tie in attack position", {.atk = 1000}, {.atk = 1000}, 0, false},
        {"a tie in defence", {.atk = 1000}, {.atk = 5000, .def = 1000, .position = 1}, 0, false},
        {"over the DEF", {.atk = 1001}, {.atk = 5000, .def = 1000, .position = 1}, 0, true},
        {"face down in defence", {.atk = 0}, {.def = 5000, .position = 1, .faceDown = 1}, 0, true},
        {"face down in attack position", {.atk = 0}, {.atk = 100, .faceDown = 1}, 0, true},
        {"an empty slot", {.atk = 5000}, {.card = 0}, 0, false},
        {"an empty slot with a face-down word",
         {.atk = 5000},
         {.faceDown = 1, .card = 0},
         0,
         false},
        {"1041 with a short hand",
         {.atk = 5000, .code = 1041_fx, .p2 = 2, .p3 = 500},
         {.atk = 1000},
         1,
         false},
        {"1041 with its boost",
         {.atk = 800, .code = 1041_fx, .p2 = 2, .p3 = 201},
         {.atk = 1000},
         2,
         true},
        {"1041, the boost only ties",
         {.atk = 800, .code = 1041_fx, .p2 = 2, .p3 = 200},
         {.atk = 1000},
         2,
         false},
        {"1041 against a face-down monster it does not beat",
         {.atk = 800, .code = 1041_fx, .p2 = 0},
         {.atk = 1000, .faceDown = 1},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // The two slots differ, so swapped arguments would meet two empty zones and fail the rows
        // that expect a win.
        Put(kOpponent, 3, c.own);
        Put(kPlayer, 5, c.target);
        // Only the count is set; no cards are dealt, and 1041 is judged by this number.
        d.OppHandCount = c.hand;
        EXPECT_EQ(AiMonsterBeatsSlot(3, 5), c.beats);
    }
}

// Covers the checks that can refuse an attack and the 699 cards that overrule them. An attack into
// a stronger attacker is not refused for its ATK alone: 1500 against 1699 is a yes.
TEST_F(JudgementsTest, WhetherToAttack) {
    struct Override {  // a card of code 699 in the computer's Magic/Trap zone
        // Zone 0 means no card. Target 2 is the attacker's own zone, so a row names a target only
        // to bind the card to another monster.
        int zone = 0, target = 2, p1 = 0, p2 = 0;
    };
    // A 699 card counts while Life Points are above p1, and then says yes only if the target's ATK
    // is at least p2 over the attacker's: 1700 - 1500 = 200 passes, 1699 does not, even for a
    // defender. Code 942 refuses from one and a half times the Life Points: at 1001 the bound is
    // 1501.5, so 1501 still attacks, which rounding down would forbid. The attacker's own DEF may
    // reach three times its ATK but not exceed it.
    const struct {
        const char* name;
        Mon own, target;
        int lp;
        bool should;
        // Two cards are enough to show the order: zone 2 asks for a gap of 500 and says no, zone 4
        // asks for 100 and says yes, and the higher zone decides.
        Override first{}, second{};
        int piercing = 0;
    } cases[] = {
        {"a plain attack", {.atk = 1500, .def = 1000}, {.atk = 1000}, 8000, true},
        {"480, too few Life Points left", {.atk = 1500}, {.code = 480_fx}, 3499, false},
        {"480, enough left", {.atk = 1500}, {.code = 480_fx}, 3500, true},
        {"480, too strong an attacker", {.atk = 2500}, {.code = 480_fx}, 8000, false},
        {"582, too few Life Points left", {.atk = 1500}, {.code = 582_fx}, 3499, false},
        {"582, a strong attacker", {.atk = 2500}, {.code = 582_fx}, 8000, true},
        {"face down, 480 not read", {.atk = 1500}, {.faceDown = 1, .code = 480_fx}, 100, true},
        {"face down, DEF over three times ATK",
         {.atk = 1500, .def = 4501},
         {.faceDown = 1},
         8000,
         false},
        {"a defender over the ATK", {.atk = 1500}, {.def = 1501, .position = 1}, 8000, false},
        {"a defender over the ATK, piercing",
         {.atk = 1500},
         {.def = 1501, .position = 1},
         8000,
         false,
         {},
         {},
         1},
        {"a defender tied", {.atk = 1500}, {.def = 1500, .position = 1}, 8000, true},
        {"848 against a defender",
         {.atk = 1500, .code = 848_fx},
         {.def = 3000, .position = 1},
         8000,
         true},
        {"848 against an attacker",
         {.atk = 1500, .code = 848_fx},
         {.atk = 3000, .code = 480_fx},
         3000,
         false},
        {"699 overrides a refusal",
         {.atk = 1500},
         {.atk = 1700, .def = 3000, .position = 1},
         8000,
         true,
         {.zone = 1, .p1 = 1000, .p2 = 200}},
        {"699 overrides a yes",
         {.atk = 1500},
         {.atk = 1699},
         8000,
         false,
         {.zone = 1, .p1 = 1000, .p2 = 200}},
        {"699 bound to another monster",
         {.atk = 1500},
         {.atk = 1699},
         8000,
         true,
         {.zone = 1, .target = 4, .p1 = 1000, .p2 = 200}},
        {"699 while Life Points are not above its first value",
         {.atk = 1500},
         {.atk = 1699},
         1000,
         true,
         {.zone = 1, .p1 = 1000, .p2 = 200}},
        {"a later 699 overrides an earlier one",
         {.atk = 1500},
         {.atk = 1600},
         8000,
         true,
         {.zone = 2, .p2 = 500},
         {.zone = 4, .p2 = 100}},
        {"942, ATK at one and a half times the Life Points",
         {.atk = 1500},
         {.code = 942_fx},
         1000,
         false},
        {"942, below it", {.atk = 1499}, {.code = 942_fx}, 1000, true},
        {"942, against a fraction", {.atk = 1501}, {.code = 942_fx}, 1001, true},
        {"DEF over three times ATK", {.atk = 1000, .def = 3001}, {}, 8000, false},
        {"DEF at three times ATK", {.atk = 1000, .def = 3000}, {}, 8000, true},
        {"DEF over three times ATK after 848",
         {.atk = 1000, .def = 3001, .code = 848_fx},
         {.def = 500, .position = 1},
         8000,
         false},
        {"ATK 0, DEF 0", {}, {}, 8000, true},
        {"ATK 0, DEF 1", {.def = 1}, {}, 8000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Put(kOpponent, 2, c.own);
        // Set after Put, which resets the whole slot and has no field for it.
        MonsterAt(kOpponent, 2).Piercing = c.piercing;
        Put(kPlayer, 3, c.target);
        d.OppLP = c.lp;
        for (const Override& o : {c.first, c.second}) {
            if (o.zone == 0) continue;
            // The zone is part of the card number, so two 699 cards in one row are distinct cards.
            PutNewMagicTrap(kOpponent, o.zone, 950 + o.zone, 699_fx, {.p1 = o.p1, .p2 = o.p2},
                            kClassMagic, 0, 0, o.target);
        }
        EXPECT_EQ(OppShouldAttack(2, 3), c.should);
    }
}

}  // namespace
}  // namespace vantor
