// The continuous-effect pass: one effect of each family, with the current ATK/DEF checked after
// every change of the board and after repeated refreshes (nothing may pile up between passes).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

// Tests change slots directly and then run the stats pass by hand, here or through ExpectStats.
// The current values are read only after a pass, since they are what the pass works out.
class ContinuousEffectsTest : public testing::BoardTest {
protected:
    // The slot is written without playing a card, and emptied first so that nothing of the last
    // field card remains. Code and Param1 come from the arguments, not from the card's definition,
    // which lets one card stand for several effects.
    void SetField(int card, int code, int param1) {
        Duel().FieldCard = FieldCardSlot{};
        Duel().FieldCard.CardNo = card;
        Duel().FieldCard.Owner = 1;
        Duel().FieldCard.EffectCode = code;
        Duel().FieldCard.Param1 = param1;
    }
    // Runs the pass three times and checks that the watched monster shows the same values.
    void ExpectStats(int side, int slot, int atk, int def, const std::string& where,
                     int firstPassAtk = -1) {
        // A bonus added to the last current value instead of to the base would show here: with a
        // base of 1000 and 400 extra, 1400 would become 1800 on the second pass.
        for (int pass = 1; pass <= 3; ++pass) {
            RecalculateMonsterStats();
            // The comparison is >= 0 because -1 marks a step with no special first pass, while 0
            // is a real ATK. DEF has no such exception and must match from pass 1.
            const int want = pass == 1 && firstPassAtk >= 0 ? firstPassAtk : atk;
            EXPECT_EQ(MonsterAt(side, slot).CurrentAttack, want) << where << ", pass " << pass;
            EXPECT_EQ(MonsterAt(side, slot).CurrentDefense, def) << where << ", pass " << pass;
        }
    }
};

// A step changes the board its predecessors left, so its expected numbers depend on the order of
// the list.
struct Step {
    const char* change;
    std::function<void()> apply;
    int atk, def;
    int firstPassAtk = -1;  // when the first pass after the change shows another ATK
};

// A family is one effect and one watched monster: setup runs once on a cleared board, then the
// steps run in order. Many of the lambdas capture the test's locals by reference, so they must run
// before the test body ends.
struct Family {
    const char* name;
    int side, slot;  // the monster watched
    std::function<void()> setup;
    std::vector<Step> steps;
};

TEST_F(ContinuousEffectsTest, OneEffectOfEachFamilyFollowsTheBoard) {
    // Shared cards: plain monsters of given types.
    const int plainA = Define(500, {.atk = 1000, .def = 800, .subType = 3, .mainType = 2});
    const int plainB = Define(501, {.atk = 1200, .def = 600, .subType = 7, .mainType = 5});
    const int magic = Define(502, {.cls = kClassMagic});
    const int token = Define(503, {.effect = 42_fx, .atk = 0, .def = 0});
    // The 776 family names this card by its number, 504, in .p1.
    const int field = Define(504, {.cls = kClassMagic});

    const std::vector<Family> families = {
        {"385: boost by Sub-Type, own side, face-down monsters included",
         1,
         2,
         [&] {
             // .p1 is the Sub-Type and .p2 the bonus: 1000 + 400 = 1400.
             Define(510, {.effect = 385_fx, .atk = 1500, .def = 1500, .p1 = 3, .p2 = 400});
             PutMonster(kPlayer, 1, 510);
             PutMonster(kPlayer, 2, plainA);
         },
         {{"Sub-Type 3 beside a face-up 385", [] {}, 1400, 800},
          {"turned face-down still counts", [] { MonsterAt(kPlayer, 2).FaceDown = 1; }, 1400, 800},
          {"the source turned face-down", [] { MonsterAt(kPlayer, 1).FaceDown = 1; }, 1000, 800},
          {"the source face-up again, then gone",
           [] {
               MonsterAt(kPlayer, 1).FaceDown = 0;
               MonsterAt(kPlayer, 1) = MonsterSlot{};
           },
           1000, 800}}},
        {"884: boost by Main-Type on its own side only",
         2,
         2,
         [&] {
             // Here the Main-Type is in .p2 and the bonus in .p3, unlike 889 below, which uses .p1
             // and .p2. One source gives 1000 + 300 = 1300 and two give 1600.
             Define(511, {.effect = 884_fx, .atk = 1000, .def = 1000, .p2 = 2, .p3 = 300});
             PutMonster(kPlayer, 1, 511);
             PutMonster(kOpponent, 2, plainA);  // Main-Type 2, but on the other side
         },
         {{"the other side's monster gets nothing", [] {}, 1000, 800},
          {"a computer's 884 gives it the bonus", [&] { PutMonster(kOpponent, 1, 511); }, 1300,
           800},
          {"two sources add up", [&] { PutMonster(kOpponent, 3, 511); }, 1600, 800}}},
        {"889: boost by Main-Type on both sides",
         2,
         2,
         [&] {
             Define(512, {.effect = 889_fx, .atk = 1000, .def = 1000, .p1 = 2, .p2 = 250});
             PutMonster(kPlayer, 1, 512);
             PutMonster(kOpponent, 2, plainA);
         },
         {{"the other side's monster of that Main-Type", [] {}, 1250, 800},
          {"face-down monsters get nothing", [] { MonsterAt(kOpponent, 2).FaceDown = 1; }, 1000,
           800}}},
        {"956: the player's source looks at its side, the computer's at both",
         1,
         1,
         [&] {
             // The watched monster is the player's own source: it gains 700, from 1000 to 1700,
             // once plainB with its Main-Type 5 stands on the player's side.
             Define(513, {.effect = 956_fx, .atk = 1000, .def = 900, .p1 = 5, .p2 = 700});
             PutMonster(kPlayer, 1, 513);
             PutMonster(kOpponent, 1, 513);
             PutMonster(kOpponent, 2, plainB);  // Main-Type 5 on the computer's side
         },
         {{"the computer's Main-Type 5 doesn't count for the player", [] {}, 1000, 900},
          {"one on the player's side does", [&] { PutMonster(kPlayer, 2, plainB); }, 1700, 900}}},
        {"447: count of Magic/Trap cards of both sides",
         1,
         1,
         [&] {
             // Both values rise by 100 a card, and the Set card counts like the face-up one, so
             // two cards make 1200.
             Define(514, {.effect = 447_fx, .atk = 1000, .def = 1000, .p1 = 100});
             PutMonster(kPlayer, 1, 514);
         },
         {{"no cards", [] {}, 1000, 1000},
          {"one of each side",
           [&] {
               PutMagicTrap(kPlayer, 1, magic, {.faceDown = 1});
               PutMagicTrap(kOpponent, 4, magic);
           },
           1200, 1200},
          {"one destroyed", [] { MagicTrapAt(kOpponent, 4) = MagicTrapSlot{}; }, 1100, 1100}}},
        {"1366: Magic/Trap cards plus the field card",
         2,
         1,
         [&] {
             // ATK alone rises here, by 200 for the Magic/Trap card and 200 more for the field
             // card: 500, 700, 900.
             Define(515, {.effect = 1366_fx, .atk = 500, .def = 500, .p1 = 200});
             PutMonster(kOpponent, 1, 515);
             PutMagicTrap(kPlayer, 2, magic, {.faceDown = 1});
         },
         {{"one card", [] {}, 700, 500},
          {"and a field card", [&] { Duel().FieldCard.CardNo = field; }, 900, 500}}},
        {"1343: per side: the other side's Magic/Trap cards",
         1,
         1,
         [&] {
             Define(516, {.effect = 1343_fx, .atk = 1000, .def = 1000, .p1 = 300});
             PutMonster(kPlayer, 1, 516);
             PutMagicTrap(kPlayer, 1, magic);
         },
         {{"own cards do not count", [] {}, 1000, 1000},
          {"two of the computer's do",
           [&] {
               PutMagicTrap(kOpponent, 1, magic);
               PutMagicTrap(kOpponent, 2, magic, {.faceDown = 1});
           },
           1600, 1000}}},
        {"583: per side: the other side's monsters",
         2,
         1,
         [&] {
             Define(517, {.effect = 583_fx, .atk = 1000, .def = 1000, .p1 = 150});
             PutMonster(kOpponent, 1, 517);
         },
         {{"none", [] {}, 1000, 1000},
          {"a face-down one counts",
           [&] { PutMonster(kPlayer, 3, plainA, {.position = 1, .faceDown = 1}); }, 1150, 1000}}},
        {"201: the hand count, both values",
         1,
         1,
         [&] {
             // Three cards at 100 each raise both values, to 1300 and 800.
             Define(518, {.effect = 201_fx, .atk = 1000, .def = 500, .p1 = 100});
             PutMonster(kPlayer, 1, 518, {.faceDown = 1});  // works face-down
         },
         {{"empty hand", [] {}, 1000, 500},
          {"three cards",
           [&] {
               SetHand(kPlayer, {plainA, plainA, plainB});
           },
           1300, 800},
          {"the computer's hand does not count", [&] { SetHand(kOpponent, {plainA}); }, 1300,
           800}}},
        {"1335: the own Removed pile",
         2,
         1,
         [&] {
             // The player's pile holds two cards and the computer's gets one, so counting the
             // wrong pile would show 1000 where 900 is expected.
             Define(519, {.effect = 1335_fx, .atk = 800, .def = 800, .p1 = 100});
             PutMonster(kOpponent, 1, 519);
             SetRemoved(1, {plainA, plainA});
         },
         {{"the player's Removed pile does not count", [] {}, 800, 800},
          {"its own does", [&] { SetRemoved(2, {plainA}); }, 900, 900}}},
        {"1218: Cemetery cards of a Sub-Kind",
         1,
         1,
         [&] {
             // .p3 is the Sub-Kind and .p4 the bonus. plainA lies between the two matching cards
             // and is passed over: 2 x 250 = 500.
             Define(520, {.effect = 1218_fx, .atk = 1000, .def = 1000, .p3 = 4, .p4 = 250});
             Define(521, {.cls = kClassMagic, .subKind = 4});
             PutMonster(kPlayer, 1, 520);
             SetCemetery(kPlayer, {521, plainA, 521});
         },
         {{"two Instant Magic cards", [] {}, 1500, 1000},
          {"one removed from the Cemetery", [&] { SetCemetery(kPlayer, {521}); }, 1250, 1000}}},
        {"57: doubled while alone",
         1,
         1,
         [&] {
             // ATK doubles from 1300 to 2600 and DEF stays at 900. A face-down companion is enough
             // to end it.
             Define(522, {.effect = 57_fx, .atk = 1300, .def = 900});
             PutMonster(kPlayer, 1, 522);
         },
         {{"alone", [] {}, 2600, 900},
          {"a face-down companion",
           [&] { PutMonster(kPlayer, 4, plainA, {.position = 1, .faceDown = 1}); }, 1300, 900},
          {"alone again", [] { MonsterAt(kPlayer, 4) = MonsterSlot{}; }, 2600, 900}}},
        {"13: the bound card doubles for the trailing side and halves for the leader",
         1,
         1,
         [&] {
             Define(523, {.cls = kClassMagic, .effect = 13_fx});
             // Halves ending in .5 go to the even neighbour: 1255 / 2 = 627.5 becomes 628, while
             // 1265 / 2 = 632.5 becomes 632. Those two steps still run at 9000 against 8000 Life
             // Points, as left by the step before them.
             Define(524, {.atk = 1250, .def = 1000});
             PutMonster(kPlayer, 1, 524);
             PutMagicTrap(kPlayer, 1, 523, {.target = 1});
             PutMagicTrap(kPlayer, 2, 523, {.target = 1});  // a second card changes nothing
         },
         {{"equal Life Points", [] {}, 1250, 1000},
          {"trailing", [&] { Duel().PlayerLP = 7000; }, 2500, 1000},
          {"leading", [&] { Duel().PlayerLP = 9000; }, 625, 1000},
          {"1255 halves to 628", [] { MonsterAt(kPlayer, 1).BaseAttack = 1255; }, 628, 1000},
          {"1265 halves to 632", [] { MonsterAt(kPlayer, 1).BaseAttack = 1265; }, 632, 1000}}},
        {"60: set outright by the hand, face-down too",
         2,
         1,
         [&] {
             // The card's own 2500 is ignored: the value is 1000 for each hand card, so an empty
             // hand gives 0 and two cards give 2000.
             Define(525, {.effect = 60_fx, .atk = 2500, .def = 2500});
             PutMonster(kOpponent, 1, 525, {.faceDown = 1});
         },
         {{"empty hand", [] {}, 0, 0},
          {"two cards",
           [&] {
               SetHand(kOpponent, {plainA, plainB});
           },
           2000, 2000}}},
        {"1231: set outright by the Tokens of both sides",
         1,
         1,
         [&] {
             // The card's own 3000 is replaced by 500 for each Token, whichever side it is on.
             Define(526, {.effect = 1231_fx, .atk = 3000, .def = 3000, .p1 = 500});
             PutMonster(kPlayer, 1, 526);
         },
         {{"no Token", [] {}, 0, 0},
          {"a face-down Token of the computer",
           [&] { PutMonster(kOpponent, 5, token, {.position = 1, .faceDown = 1}); }, 500, 500},
          {"and one of the player's", [&] { PutMonster(kPlayer, 2, token); }, 1000, 1000}}},
        {"1336: set outright by a class in both Removed piles",
         1,
         1,
         [&] {
             // .p2 = 2 picks the class and .p1 = 300 is the amount: one Magic card in each pile
             // makes 600, and plainA does not count.
             Define(527, {.effect = 1336_fx, .atk = 3000, .def = 3000, .p1 = 300, .p2 = 2});
             PutMonster(kPlayer, 1, 527);
             SetRemoved(1, {magic, plainA});
             SetRemoved(2, {magic});
         },
         {{"two Magic cards", [] {}, 600, 600}}},
        {"330: penalty per opposing monster, face-down source included",
         1,
         1,
         [&] {
             // For each opposing monster ATK loses 200 and DEF 100, so two of them leave 600 and
             // 800.
             Define(528, {.effect = 330_fx, .atk = 1000, .def = 1000, .p1 = 200, .p2 = 100});
             PutMonster(kPlayer, 1, 528, {.faceDown = 1});
             PutMonster(kOpponent, 1, plainA);
             PutMonster(kOpponent, 2, plainB);
         },
         {{"two opposing monsters", [] {}, 600, 800},
          {"five, more than the value: stops at 0",
           [&] {
               for (int z = 3; z <= 5; ++z) PutMonster(kOpponent, z, plainA);
               // At the card's own 200, five monsters would take exactly 1000 and reach 0 without
               // any limit. With 300 in the slot they take 1500, so ATK has to be held at 0, while
               // DEF falls to 1000 - 500 = 500.
               MonsterAt(kPlayer, 1).Param1 = 300;
           },
           0, 500}}},
        {"996: penalty on the other side only from a source of summon kind 6",
         2,
         1,
         [&] {
             Define(529, {.effect = 996_fx, .atk = 1000, .def = 1000, .p1 = 400});
             PutMonster(kPlayer, 1, 529).SummonKind = 1;
             PutMonster(kOpponent, 1, plainA);
         },
         {{"summon kind 1", [] {}, 1000, 800},
          {"summon kind 6", [] { MonsterAt(kPlayer, 1).SummonKind = 6; }, 600, 800}}},
        {"1128: copies in one position boost a Sub-Type",
         1,
         3,
         [&] {
             // Two copies in the same position give 400, four times .p2, not twice. The bonus goes
             // to ATK when both attack and to DEF, 800 + 400 = 1200, when both defend.
             Define(530, {.effect = 1128_fx, .atk = 1000, .def = 1000, .p1 = 3, .p2 = 100});
             PutMonster(kPlayer, 1, 530);
             PutMonster(kPlayer, 2, 530);
             PutMonster(kPlayer, 3, plainA);
         },
         {{"two copies in attack position", [] {}, 1400, 800},
          {"one changes position: nothing", [] { MonsterAt(kPlayer, 2).Position = 1; }, 1000, 800},
          {"both in defence: DEF instead", [] { MonsterAt(kPlayer, 1).Position = 1; }, 1000,
           1200}}},
        {"1254: a Magic/Trap card boosts monsters of either side bearing its keyword",
         2,
         2,
         [&] {
             Define(531, {.cls = kClassTrap, .effect = 1254_fx, .p1 = 350, .text1 = "dragon"});
             // The keyword is a part of this name, not all of it, so a comparison of whole names
             // would miss the 350 bonus.
             Define(532, {.atk = 1000, .def = 1000, .name = "Red Dragon Pup"});
             PutMagicTrap(kPlayer, 1, 531);
             PutMonster(kOpponent, 2, 532);
             PutMonster(kOpponent, 3, plainA);
         },
         {{"the keyword matches without regard to case", [] {}, 1350, 1000},
          {"a set card gives nothing", [] { MagicTrapAt(kPlayer, 1).FaceDown = 1; }, 1000, 1000}}},
        {"272: twins on opposite sides both gain, not when one is face-down",
         1,
         1,
         [&] {
             Define(533, {.cls = kClassMagic, .effect = 272_fx, .p1 = 500});
             PutMagicTrap(kPlayer, 1, 533);
             // Twins are the same card on both sides; zones 1 and 4 show that they need not stand
             // opposite each other.
             PutMonster(kPlayer, 1, plainA);
             PutMonster(kOpponent, 4, plainA);
         },
         {{"twins", [] {}, 1500, 1300},
          {"the other face-down", [] { MonsterAt(kOpponent, 4).FaceDown = 1; }, 1000, 800}}},
        {"776: the Life Point lead with its own field card",
         1,
         1,
         [&] {
             // .p1 names the field card that must be out, and the bonus is the lead itself: 9000 -
             // 8000 = 1000 on both values.
             Define(534, {.effect = 776_fx, .atk = 1000, .def = 1000, .p1 = 504});
             PutMonster(kPlayer, 1, 534);
             Duel().FieldCard.CardNo = field;
             Duel().FieldCard.Owner = 1;
             Duel().PlayerLP = 9000;
         },
         {{"leading by 1000", [] {}, 2000, 2000},
          {"the field card is the computer's", [&] { Duel().FieldCard.Owner = 0; }, 1000, 1000}}},
        {"728: three named cards rewrite the base, which stays",
         1,
         1,
         [&] {
             // .p1 to .p3 name the cards and .p4 is the new base ATK. The pass that first finds
             // all three still shows the old 1000 and the next one shows 4000, which is what
             // firstPassAtk is for.
             Define(535, {.effect = 728_fx,
                          .atk = 1000,
                          .def = 1000,
                          .p1 = 500,
                          .p2 = 501,
                          .p3 = 502,
                          .p4 = 4000});
             PutMonster(kPlayer, 1, 535, {.faceDown = 1});  // any source: face-down works
             PutMonster(kPlayer, 2, plainA);
             PutMonster(kPlayer, 3, plainB);
         },
         {{"two of three", [] {}, 1000, 1000},
          {"the third face-down does not count",
           [&] { PutMonster(kPlayer, 4, 502, {.faceDown = 1}); }, 1000, 1000},
          {"face-up: the base changes from the next pass",
           [] { MonsterAt(kPlayer, 4).FaceDown = 0; }, 4000, 1000, 1000},
          {"the named cards leave: the base stays",
           [] {
               for (int z = 2; z <= 4; ++z) MonsterAt(kPlayer, z) = MonsterSlot{};
           },
           4000, 1000}}},
    };

    // Steps within a family build on one another, but families must not: a leftover card or Life
    // Point lead would feed the next effect. The 13 family, for one, ends with the player at 9000.
    // Card definitions are not reset, so the sources have numbers of their own.
    for (const Family& f : families) {
        // A fresh board for each family.
        for (int s = 1; s <= 2; ++s) {
            for (int z = 1; z <= 5; ++z) {
                MonsterAt(s, z) = MonsterSlot{};
                MagicTrapAt(s, z) = MagicTrapSlot{};
            }
            SetHand(s, {});
            SetCemetery(s, {});
            SetRemoved(s, {});
        }
        Duel().FieldCard = FieldCardSlot{};
        Duel().PlayerLP = Duel().OppLP = 8000;
        f.setup();
        for (const Step& st : f.steps) {
            st.apply();
            ExpectStats(f.side, f.slot, st.atk, st.def, std::string(f.name) + ": " + st.change,
                        st.firstPassAtk);
        }
    }
}

TEST_F(ContinuousEffectsTest, SubTypeAndLevelFollowTheFieldCard) {
    // This monster and the next differ in Main-Type alone, 6 against 5, so a Level change that
    // reaches one and not the other comes from the field card's Param1 of 6.
    const int dark =
        Define(540, {.atk = 1000, .def = 1000, .subType = 4, .mainType = 6, .level = 4});
    const int light =
        Define(541, {.atk = 1000, .def = 1000, .subType = 4, .mainType = 5, .level = 4});
    const int mimic = Define(542, {.effect = 552_fx, .subType = 4});
    const int f117 = Define(543, {.cls = kClassMagic});
    PutMonster(kOpponent, 1, light);
    PutMonster(kPlayer, 1, dark);
    PutMonster(kPlayer, 2, dark, {.faceDown = 1});
    PutMonster(kPlayer, 3, mimic);
    MonsterAt(kPlayer, 1).GrowthCount = 2;
    SetField(f117, 432_fx, 6);
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).Level, 5);    // 4 + 2 grown - 1
    EXPECT_EQ(MonsterAt(kOpponent, 1).Level, 4);  // another Main-Type, whatever the slot order
    // Replacing the field card ends the first effect: Level returns to 4 + 2 = 6 while the
    // Sub-Type becomes 9.
    SetField(f117, 117_fx, 9);
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).SubType, 9);
    EXPECT_EQ(MonsterAt(kPlayer, 2).SubType, 4);  // face-down keeps its card's
    EXPECT_EQ(MonsterAt(kPlayer, 3).SubType, 9);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Level, 6);
    // With the field card gone the plain monster must be back at Sub-Type 4 after one pass, so the
    // pass has to restore the type and not just stop changing it.
    Duel().FieldCard = FieldCardSlot{};
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).SubType, 4);
    EXPECT_EQ(MonsterAt(kPlayer, 3).SubType, 9);  // the mimic keeps what it was given
}

TEST_F(ContinuousEffectsTest, ExtremeStacksClampWithoutOverflow) {
    // Values far outside 16 bits on the way: the stored values still end in 0..32000.
    const int hand = Define(550, {.effect = 60_fx});
    const int perCard = Define(551, {.effect = 201_fx, .p1 = 30000});
    const int gap = Define(552, {.effect = 1496_fx, .atk = 30000});
    const int weak = Define(553, {.atk = 2800, .def = 2800});
    SetHand(kPlayer, {});
    // The count is raised before it is used as the index, so the first card lands in slot 1 and
    // the count ends at 40.
    for (int i = 0; i < 40; ++i) HandPile(kPlayer)[++HandPile(kPlayer).Count()] = weak;
    PutMonster(kPlayer, 1, hand);                    // 40 000
    PutMonster(kPlayer, 2, perCard);                 // 1 200 000
    PutMonster(kPlayer, 3, gap);                     // 30000 + 64767
    PutMonster(kPlayer, 4, weak).BaseAttack = -200;  // an answering monster worn below zero
    // 2800 - 40000 = -37200, which must be stored as 0.
    MonsterAt(kPlayer, 4).TurnDefenseBonus = -40000;
    // These Life Points make a gap of 32767 - (-32000) = 64767, which effect 1496 adds to its base
    // of 30000.
    Duel().PlayerLP = -32000;
    Duel().OppLP = 32767;
    // The second pass shows that a clamped result is not fed into the next calculation.
    for (int pass = 0; pass < 2; ++pass) {
        RecalculateMonsterStats();
        EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 32000);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentAttack, 32000);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentDefense, 32000);
        EXPECT_EQ(MonsterAt(kPlayer, 3).CurrentAttack, 32000);
        EXPECT_EQ(MonsterAt(kPlayer, 4).CurrentAttack, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 4).CurrentDefense, 0);
    }
    // Back in range the values come straight back.
    SetHand(kPlayer, {weak});
    // Equal Life Points close the gap, so the 1496 monster is back at its base of 30000. One hand
    // card gives the others 1000 and 30000, which holds only if the extreme values were not
    // written into the bases.
    Duel().PlayerLP = Duel().OppLP = 8000;
    RecalculateMonsterStats();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CurrentAttack, 1000);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CurrentAttack, 30000);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CurrentAttack, 30000);
}

}  // namespace
}  // namespace vantor
