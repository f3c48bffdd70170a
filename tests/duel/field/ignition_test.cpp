// The player's clicks on his own face-up monsters in a Main Phase: the monster's own effect.
// The monster effects it hands over are recorded, not run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "platform/form.h"

namespace vantor::testing {
namespace {

// The log that the recording handlers append to and that the tests compare whole, so the order and
// the number of calls count as well as their contents. It is global because the handler tables
// hold plain function pointers, which cannot carry a pointer to the fixture. Clear it just before
// the click under test.
std::vector<std::string> gCalls;

// Writes side, code, position, target and card in that order. "effect 1 220 3 3 900" is side 1,
// code 220, position 3, target 3, card 900; the codes that hand over no zone show a 0 as the
// fourth number, as in "effect 1 44 3 0 900".
void RecordEffect(monster_effects::MonsterCall& c) {
    gCalls.push_back("effect " + std::to_string(c.side) + " " + std::to_string(c.code) + " " +
                     std::to_string(c.position) + " " + std::to_string(c.target) + " " +
                     std::to_string(c.card));
}

// What a resolution found handed over by its ignition, read while the play is still under way.
int gPickResult2AtResolve = 0;

// Takes a copy of PickResult2 before logging, because the end of the play sets it back to 0 and a
// check made after the click could not see what was handed over. The text holds side, target side,
// code, card and source slot: "resolve 1 0 1428 900 5" came from zone 5.
void RecordResolve(monster_effects::ResolveCall& c) {
    gPickResult2AtResolve = game().effects.PickResult2;
    gCalls.push_back("resolve " + std::to_string(c.side) + " " + std::to_string(c.targetSide) +
                     " " + std::to_string(c.code) + " " + std::to_string(c.card) + " " +
                     std::to_string(c.sourceSlot));
}

// Built once, on the first call, and kept for the life of the program, so the override pointer set
// by the fixture stays valid. Both handler columns of a row get the same recorder, so the log does
// not tell which of them was called.
const FxTable<monster_effects::MonsterHandler>& RecordedEffects() {
    static const FxTable<monster_effects::MonsterHandler> table{[] {
        FxRange<monster_effects::MonsterHandler> range{"recorded", 1_fx, 1568_fx, {}};
        // A new case that expects an "effect" line needs its code in this list, or there is no row
        // through which the recorder can be reached.
        for (int code : {44_fx, 146_fx, 220_fx, 399_fx, 400_fx, 1224_fx, 1289_fx, 1309_fx})
            range.rows.push_back({code, &RecordEffect, &RecordEffect});
        return range;
    }()};
    return table;
}

const FxTable<monster_effects::ResolveHandler>& RecordedResolves() {
    static const FxTable<monster_effects::ResolveHandler> table{[] {
        FxRange<monster_effects::ResolveHandler> range{"recorded", 1_fx, 1568_fx, {}};
        // These are the codes whose "resolve" lines the cases expect; codes that only arm a pick
        // have no row here.
        for (int code : {1365_fx, 1405_fx, 1428_fx, 1475_fx, 1495_fx})
            range.rows.push_back({code, &RecordResolve, &RecordResolve});
        return range;
    }()};
    return table;
}

class IgnitionTest : public FieldTest {
public:
    // The overrides are global pointers, so they must be in place before any click of the test and
    // must be taken away again with the fixture.
    IgnitionTest() {
        monster_effects::gMonsterTableOverride = &RecordedEffects();
        monster_effects::gResolveTableOverride = &RecordedResolves();
    }
    // Without this reset the recorders would stay in force for whatever test runs next in the same
    // process, and its monster effects would be logged instead of carried out.
    ~IgnitionTest() override {
        monster_effects::gMonsterTableOverride = nullptr;
        monster_effects::gResolveTableOverride = nullptr;
    }

    // The clicked monster: card 900 in zone 3.
    MonsterSlot& Mine(int code, Params p = {}) { return PutNewMonster(kPlayer, 3, 900, code, p); }

    // One click and all that must come of it. The cases are filled in by position, so the order of
    // the fields is part of how the tables below are written.
    struct Case {
        const char* name;
        // Runs on the fresh board before the answers are queued and the logs emptied, so boxes or
        // calls it causes are not counted against the case.
        std::function<void(IgnitionTest&)> arrange;
        std::vector<bool> answers;  // the Yes/No answers, in order
        // Each entry is a box's text and title joined by " | ". The list must match exactly: an
        // empty one means that the click showed no box at all.
        Lines boxes;
        Lines calls;
        // Optional, for the state that boxes and calls cannot show. It runs last, after the form
        // handlers have been removed.
        std::function<void(IgnitionTest&)> check = nullptr;
        // Comes after check, so a case that clicks another zone has to give check too, as nullptr
        // if it has nothing to add.
        int slot = 3;
    };

    // Plays the cases one after another in a single fixture, each on its own fresh board. Answers
    // go in before the click because the questions are asked and answered inside OwnMonsterClick;
    // queued later, they would come too late.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Fresh(Phase::Main1);
            c.arrange(*this);
            for (bool yes : c.answers) yes ? Yes() : No();
            gCalls.clear();
            gPickResult2AtResolve = 0;
            // Empties the box log, so that only boxes shown by the click are compared below.
            TakeBoxes();
            Note();
            OwnMonsterClick(c.slot);
            // Some arrangements install handlers for these forms; they are removed here so that
            // one case's handler does not answer a form in the next.
            ui.OnModal("DiscardForm", nullptr);
            ui.OnModal("ShowDiscardForm", nullptr);
            EXPECT_EQ(TakeBoxes(), c.boxes);
            EXPECT_EQ(gCalls, c.calls);
            ExpectNoCardLost();
            if (c.check) c.check(*this);
        }
    }
};

// The question wordings differ by effect code, and the letters A, B and C in the case names of the
// first test refer to these constants.
constexpr const char* kAskA = "Would you like to use this ability? | Confirmation";
constexpr const char* kAskB = "Would you like to use this card's effect? | Confirmation";
constexpr const char* kAskActivate =
    "Would you like to activate this card's effect? | Confirmation";
constexpr const char* kAskC = "Would you like to use this Monster's ability? | Confirmation";

// The monster may still use its effect and no pick is waiting. It looks at zone 3, so it suits
// only cases whose monster was placed there.
void Unused(IgnitionTest& t) {
    EXPECT_EQ(MonsterAt(kPlayer, 3).EffectUsed, 0);
    EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
}

// Covers when the question comes at all and what is handed over after a Yes. A face-down monster,
// one already used and one without a code are passed over in silence, as are unmet conditions of
// 399, 1224 and 1309: no box tells the player why.
TEST_F(IgnitionTest, AskAndHandOverByQuestionFamily) {
    Run({
        {"face-down", [](auto& t) { t.PutNewMonster(kPlayer, 3, 900, 220_fx, {}, 1); }, {}, {}, {}},
        {"effect used", [](auto& t) { t.Mine(220_fx).EffectUsed = 1; }, {}, {}, {}},
        {"no effect code", [](auto& t) { t.Mine(0); }, {}, {}, {}},
        {"A with 0", [](auto& t) { t.Mine(44_fx); }, {true}, {kAskA}, {"effect 1 44 3 0 900"}},
        {"C with 0", [](auto& t) { t.Mine(146_fx); }, {true}, {kAskC}, {"effect 1 146 3 0 900"}},
        {"A with the zone",
         [](auto& t) { t.Mine(220_fx); },
         {true},
         {kAskA},
         {"effect 1 220 3 3 900"}},
        {"B with the zone",
         [](auto& t) { t.Mine(400_fx); },
         {true},
         {kAskB},
         {"effect 1 400 3 3 900"}},
        {"No changes nothing", [](auto& t) { t.Mine(220_fx); }, {false}, {kAskA}, {}, Unused},
        {"B answered No", [](auto& t) { t.Mine(400_fx); }, {false}, {kAskB}, {}, Unused},
        {"attack position asks",
         [](auto& t) { t.Mine(1224_fx); },
         {true},
         {kAskA},
         {"effect 1 1224 3 3 900"}},
        {"defence position is silent", [](auto& t) { t.Mine(1224_fx).Position = 1; }, {}, {}, {}},
        {"399 with Param2 2",
         [](auto& t) { t.Mine(399_fx, {.p2 = 2}); },
         {true},
         {kAskB},
         {"effect 1 399 3 3 900"}},
        {"399 with Param2 1", [](auto& t) { t.Mine(399_fx, {.p2 = 1}); }, {}, {}, {}},
        {"1309 with a hand as large as Param1",
         [](auto& t) {
             // Two cards against a Param1 of 2: an equal number is enough.
             t.Mine(1309_fx, {.p1 = 2});
             t.SetHand(kPlayer, t.DefinePlainCards(800, 2));
         },
         {true},
         {kAskA},
         {"effect 1 1309 3 3 900"}},
        {"1309 with a hand too small",
         [](auto& t) {
             // One card against a Param1 of 2 falls short, and the question is not even asked.
             t.Mine(1309_fx, {.p1 = 2});
             t.SetHand(kPlayer, t.DefinePlainCards(800, 1));
         },
         {},
         {},
         {}},
    });
}

// Two other face-up monsters with the keyword; copies of the clicked card never count.
void KeywordBoard(IgnitionTest& t, bool thirdKin) {
    // Param3 is the number of kin needed and the text is the keyword looked for in names. Card 900
    // then stands in zones 3 and 1, with 901 and 902 beside it.
    t.Mine(1289_fx, {.p3 = 2, .text = "Dragon"});
    // Gives the copies a name that holds the keyword, so that they are left out for being copies
    // and not for failing to match.
    t.g.cards[900].Name = "Dragon Lord";
    t.PutMonster(kPlayer, 1, 900);
    t.Define(901, "Sky Dragon");
    t.PutMonster(kPlayer, 2, 901);
    t.Define(902, thirdKin ? "Dragonet" : "Goblin");
    t.PutMonster(kPlayer, 4, 902);
}

// With "Goblin" only Sky Dragon counts, 1 against the 2 needed, though four monsters stand there
// and three have the keyword. With "Dragonet" the count is 2 and the question comes, which also
// shows that the keyword may be just part of a longer word.
TEST_F(IgnitionTest, KeywordCountLeavesOutCopiesOfTheCard) {
    Run({
        {"one kin and two copies", [](auto& t) { KeywordBoard(t, false); }, {}, {}, {}},
        {"two kin",
         [](auto& t) { KeywordBoard(t, true); },
         {true},
         {kAskA},
         {"effect 1 1289 3 3 900"}},
    });
}

// Gives the effects something to aim at: a monster without an effect code, so it brings no answer
// of its own.
void OpposingMonster(IgnitionTest& t) {
    t.PutNewMonster(kOpponent, 1, 910, 0);
}

// These codes skip the Yes/No question and go straight to the pick. No opposing monster is placed,
// so the arming does not depend on a target being there.
TEST_F(IgnitionTest, TargetClicksAreArmedWithoutAQuestion) {
    for (int code : {11_fx, 678_fx}) {
        Run({
            {"armed with the user's zone",
             [code](auto& t) {
                 t.Mine(code);
                 // Set beforehand so that the 0 checked afterwards proves the click cleared it.
                 t.d.AttackDeclared = 1;
             },
             {},
             {"Choose a target for the effect. | Choose"},
             {},
             [code](auto& t) {
                 EXPECT_EQ(t.d.PendingEffect.ArmedCode, code);
                 EXPECT_EQ(t.d.PendingEffect.SourceSlot, 3);
                 EXPECT_EQ(t.d.AttackDeclared, 0);
             }},
        });
    }
}

// Each refusal case breaks just one condition and meets the others, so the message shown can have
// only that cause; which reason wins when several apply is not settled here. The reasons come
// after the Yes, so the question is always the first box.
TEST_F(IgnitionTest, AbsorptionIsArmedAsOneCodeOrRefusedWithTheReason) {
    const auto refused = [](auto& t) { EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0); };
    Run({
        {"151 arms 51",
         [](auto& t) {
             // Code 151 shares the pick of 51: what waits afterwards is 51, with the user's zone 3
             // in PickResult1.
             t.Mine(151_fx);
             OpposingMonster(t);
             t.d.AttackDeclared = 1;
         },
         {true},
         {kAskA, "Choose an opponent's monster. | Effect"},
         {},
         [](auto& t) {
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 51_fx);
             EXPECT_EQ(t.g.effects.PickResult1, 3);
             EXPECT_EQ(t.d.AttackDeclared, 0);
         }},
        {"five Magic/Trap cards",
         [](auto& t) {
             t.Mine(51_fx);
             OpposingMonster(t);
             // Fills all five zones with cards 601 to 605, which have no effect code. The opposing
             // monster is there so that an empty field cannot be the reason for the refusal.
             for (int i = 1; i <= 5; ++i) t.PutNewMagicTrap(kPlayer, i, 600 + i, 0);
         },
         {true},
         {kAskA, "You already have five Magic/Trap cards in play. | Effect"},
         {},
         refused},
        {"a monster already absorbed",
         [](auto& t) {
             t.Mine(51_fx);
             OpposingMonster(t);
             t.DefinePlain(905);
             // A Magic/Trap card whose target is zone 3 is what marks the clicked monster as
             // having absorbed one already.
             t.PutMagicTrap(kPlayer, 2, 905, {.target = 3});
         },
         {true},
         {kAskA, "You already have a monster absorbed. | Effect"},
         {},
         refused},
        {"an empty opposing field",
         [](auto& t) { t.Mine(51_fx); },
         {true},
         {kAskA, "Your opponent has no monsters. | Effect"},
         {},
         refused},
        {"No", [](auto& t) { t.Mine(51_fx); }, {false}, {kAskA}, {}, refused},
    });
}

// Checks the whole state a sacrifice pick starts from: the code, how many are still to be chosen,
// the two values passed on, and an empty selection. Zones count from 1, so the loop runs from 1 to
// 5.
void SacrificeArmed(IgnitionTest& t, int code, int remaining, int pick, int source) {
    EXPECT_EQ(t.d.PendingEffect.ArmedCode, code);
    EXPECT_EQ(t.d.Summoning.SelectionRemaining, remaining);
    EXPECT_EQ(t.g.effects.PickResult1, pick);
    EXPECT_EQ(t.d.PendingEffect.SourceSlot, source);
    EXPECT_EQ(t.d.AttackDeclared, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.d.Summoning.SelectionList[i], 0);
}

// A board left by an earlier pick: the arms that do not set a value keep it. (A source is no
// longer left: an ended play takes it with it, and a new one starts without one.)
void Leftovers(IgnitionTest& t) {
    // 7 is a value that none of the arms in the test below writes, so finding it afterwards means
    // the arm left PickResult1 alone. The other two entries must be gone once a pick is armed.
    t.g.effects.PickResult1 = 7;
    t.d.Summoning.SelectionList[2] = 5;
    t.d.AttackDeclared = 1;
}

TEST_F(IgnitionTest, SacrificeSelectionsCarryTheirCountsAndValues) {
    // The two values differ so that the results show which one went where. 103 and 987 take the
    // count from Param1 (2) and the pick value from Param2 (6); 1220 asks for one sacrifice and
    // passes 6; 421 and 532 ask for one and pass 2, which is Param1. 83 takes its count of 2 and
    // keeps the leftover 7.
    const Params p{.p1 = 2, .p2 = 6};
    Run({
        {"83",
         [p](auto& t) {
             Leftovers(t);
             t.Mine(83_fx, p);
         },
         {true},
         {kAskA, "Choose 2 monsters to sacrifice. | Effect"},
         {},
         // Its own zone, for the wipe that destroys the opponent's monster facing it.
         [](auto& t) { SacrificeArmed(t, 83_fx, 2, 7, 3); }},
        {"83 after the opponent's Set card answered",
         [p](auto& t) {
             t.Mine(83_fx, p);
             // The Set card answers before the question is put, so no Yes is queued, the only box
             // is the activation, and the monster keeps its use of the effect.
             t.PutNewMagicTrap(kOpponent, 2, 561, 168_fx, {}, kClassTrap, 8, 1);
         },
         {},
         {"Your opponent activates a Card 561! | Trap Card 1"},
         {},
         Unused},
        {"83 under a face-up card of the player's",
         [p](auto& t) {
             t.Mine(83_fx, p);
             // The same code 168 face-up on the player's own side also stops the ability before
             // its question, this time without any box.
             t.PutNewMagicTrap(kPlayer, 2, 561, 168_fx);
         },
         {},
         {},
         {},
         Unused},
        {"103",
         [p](auto& t) {
             Leftovers(t);
             t.Mine(103_fx, p);
         },
         {true},
         {kAskA, "Choose 2 monsters to sacrifice. | Choose"},
         {},
         [](auto& t) { SacrificeArmed(t, 103_fx, 2, 6, 3); }},
        {"421",
         [p](auto& t) {
             // Unlike the other arms here, 421 records no source, so the expected source slot is 0
             // and not the monster's zone 3.
             Leftovers(t);
             t.Mine(421_fx, p);
         },
         {true},
         {kAskA, "Choose 1 monsters to sacrifice. | Choose"},
         {},
         [](auto& t) { SacrificeArmed(t, 421_fx, 1, 2, 0); }},
        {"532",
         [p](auto& t) {
             Leftovers(t);
             t.Mine(532_fx, p);
         },
         {true},
         {kAskA, "Choose 1 monsters to sacrifice. | Choose"},
         {},
         [](auto& t) { SacrificeArmed(t, 532_fx, 1, 2, 3); }},
        {"987 in attack position",
         [p](auto& t) {
             Leftovers(t);
             t.Mine(987_fx, p);
         },
         {true},
         {kAskA, "Choose 2 monsters to sacrifice. | Choose"},
         {},
         [](auto& t) { SacrificeArmed(t, 987_fx, 2, 6, 3); }},
        {"987 in defence position",
         [p](auto& t) { t.Mine(987_fx, p).Position = 1; },
         {},
         {},
         {},
         Unused},
        {"1220",
         [p](auto& t) {
             Leftovers(t);
             t.Mine(1220_fx, p);
         },
         {true},
         {kAskA, "Choose 1 Monster to sacrifice. | Choose"},
         {},
         [](auto& t) { SacrificeArmed(t, 1220_fx, 1, 6, 3); }},
        {"No", [p](auto& t) { t.Mine(103_fx, p); }, {false}, {kAskA}, {}, Unused},
    });
}

// The clicked monster is held across its question: when it has left at the Yes and another copy
// stands in its zone, the monster whose ability was asked about is gone, and nothing is armed for
// the copy.
TEST_F(IgnitionTest, ASacrificeSelectionWhoseMonsterLeftAtItsQuestionArmsNothing) {
    // This test drives the click itself rather than through Run, since it has to change the board
    // while the question is open.
    const Params p{.p1 = 2, .p2 = 6};
    for (int code : {83_fx, 103_fx, 421_fx, 532_fx, 987_fx, 1220_fx}) {
        SCOPED_TRACE(code);
        Fresh(Phase::Main1);
        Mine(code, p);
        IdentifyCards();
        // Zeroed so that the checks at the end can tell an arm that wrote nothing from values that
        // were there before.
        d.Summoning.SelectionRemaining = 0;
        d.PendingEffect = {};
        int copyId = 0;
        // Called while the ability question is being shown, in the middle of the click. It acts
        // once, as copyId is set by then, and only on that question's text, so another box cannot
        // trigger the exchange.
        ui.SetBoxWatch([this, &copyId](const platform::MessageBoxRecord& box) {
            if (copyId != 0 || box.Text != "Would you like to use this ability?") return;
            SendMonsterToCemetery(kPlayer, 3);
            // The copy has the same card number and the same zone as the monster asked about. Only
            // the Id tells them apart, so a test of the zone or the number alone would take it for
            // the original.
            copyId = PutMonster(kPlayer, 3, 900).Id;
            IdentifyCards();
        });
        Yes();
        TakeBoxes();
        OwnMonsterClick(3);
        // The watch refers to copyId, a local of this pass of the loop, so it has to go before the
        // pass ends, and before the ASSERT that may leave the test early.
        ui.SetBoxWatch(nullptr);
        // The question is the only box: the request to choose sacrifices must not follow.
        EXPECT_EQ(TakeBoxes(), Lines{kAskA});
        // If the exchange had not taken place, the checks below would say nothing about a monster
        // that left.
        ASSERT_NE(copyId, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 3).Id, copyId);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(d.PendingEffect.SourceSlot, 0);
        EXPECT_EQ(d.Summoning.SelectionRemaining, 0);
    }
}

// Every monster on the field is of a Sub-Type that the face-up 405 monster shields.
void ShieldedBoard(IgnitionTest& t) {
    // Param1 of the 405 monster names the shielded Sub-Type, 3. Both monsters are given it, the
    // 405 one included, so neither can be chosen.
    t.Mine(424_fx).SubType = 3;
    t.PutNewMonster(kPlayer, 1, 901, 405_fx, {.p1 = 3}).SubType = 3;
}

// The question is asked first and the targets are looked at after the Yes; the monster is given up
// only if there is something to choose.
TEST_F(IgnitionTest, DestructionOfAnyMonsterIsPaidWithTheUser) {
    Run({
        {"an opposing target",
         [](auto& t) {
             ShieldedBoard(t);
             OpposingMonster(t);
         },
         {true},
         {kAskA, "Choose a Monster to destroy. | Choose"},
         {},
         [](auto& t) {
             // The user has already gone when the pick begins, so the armed code has to work
             // without its monster in zone 3.
             EXPECT_FALSE(Occupied(MonsterAt(kPlayer, 3)));
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 424_fx);
         }},
        {"the user itself may be the target",
         [](auto& t) { t.Mine(424_fx); },
         {true},
         {kAskA, "Choose a Monster to destroy. | Choose"},
         {},
         [](auto& t) { EXPECT_EQ(t.d.PendingEffect.ArmedCode, 424_fx); }},
        {"no monster may be targeted",
         [](auto& t) { ShieldedBoard(t); },
         {true},
         {kAskA},
         {},
         [](auto& t) {
             // With no legal target the Yes costs nothing: the monster stays and no second box
             // explains it.
             EXPECT_TRUE(Occupied(MonsterAt(kPlayer, 3)));
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
    });
}

// One free zone next to the monster is enough, and the end zones have a single neighbour. The
// check comes before the question, so a refusal shows only its message.
TEST_F(IgnitionTest, NeighbourZoneMustBeFree) {
    Run({
        {"zone 1 looks only at zone 2",
         [](auto& t) {
             // Zone 1 has no zone to its left, so a taken zone 2 is enough to refuse. No check is
             // given, as Unused would look at zone 3.
             t.PutNewMonster(kPlayer, 1, 900, 1428_fx);
             t.PutNewMonster(kPlayer, 2, 901, 0);
         },
         {},
         {"You can\'t activate that effect. | Can\'t"},
         {},
         nullptr,
         1},
        {"zone 5 looks at zone 4",
         [](auto& t) { t.PutNewMonster(kPlayer, 5, 900, 1428_fx); },
         {true},
         {kAskActivate},
         {"resolve 1 0 1428 900 5"},
         [](auto&) { EXPECT_EQ(MonsterAt(kPlayer, 5).EffectUsed, 1); },
         5},
        {"zone 3 with zone 4 taken and zone 2 free",
         [](auto& t) {
             t.Mine(1428_fx);
             t.PutNewMonster(kPlayer, 4, 901, 0);
         },
         {true},
         {kAskActivate},
         {"resolve 1 0 1428 900 3"}},
        {"zone 3 hemmed in",
         [](auto& t) {
             // With zones 2 and 4 both taken there is nowhere left, and the refusal does not use
             // up the effect.
             t.Mine(1428_fx);
             t.PutNewMonster(kPlayer, 2, 901, 0);
             t.PutNewMonster(kPlayer, 4, 902, 0);
         },
         {},
         {"You can\'t activate that effect. | Can\'t"},
         {},
         Unused},
        {"No", [](auto& t) { t.Mine(1428_fx); }, {false}, {kAskActivate}, {}, Unused},
    });
}

// A Yes to the first question costs the monster whatever becomes of the offers, while a No leaves
// everything as it was.
TEST_F(IgnitionTest, CemeteryRevivalOffersEachParameterThenLeaves) {
    const auto arrange = [](IgnitionTest& t, std::vector<int> cemetery) {
        // All three parameters name the same card, so there can be up to three offers, limited by
        // the copies still in the Cemetery.
        t.Mine(113_fx, {.p1 = 801, .p2 = 801, .p3 = 801});
        t.DefinePlain(801, "Imp");
        t.SetCemetery(kPlayer, cemetery);
    };
    constexpr const char* kOffer =
        "Would you like to play a Imp from your Cemetery? | Confirmation";
    Run({
        {"one offer per parameter while copies remain",
         [arrange](auto& t) {
             arrange(t, {801, 801});
         },
         {true, true, true},
         {kAskActivate, kOffer, kOffer},
         {},
         [](auto& t) {
             // Two copies and three parameters: the first two offers bring both Imps back, the
             // third finds none and is not shown. Only the monster itself, 900, is left in the
             // Cemetery.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{900});
             EXPECT_EQ(CountMonsters(kPlayer), 2);
             // A revival counts as the player's Normal Summon of the turn.
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         }},
        {"refused offers still cost the monster",
         [arrange](auto& t) { arrange(t, {801}); },
         {true, false, false, false},
         {kAskActivate, kOffer, kOffer, kOffer},
         {},
         [](auto& t) {
             // The single Imp is offered once for each of the three parameters, since a refusal
             // leaves it there for the next. Card 900 then joins it in the Cemetery, and the
             // turn's Normal Summon is not spent.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{801, 900}));
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
         }},
        {"No keeps the monster",
         [arrange](auto& t) { arrange(t, {801}); },
         {false},
         {kAskActivate},
         {},
         [](auto&) { EXPECT_TRUE(Occupied(MonsterAt(kPlayer, 3))); }},
    });
}

TEST_F(IgnitionTest, EffectsResolvedByTheClick) {
    // The two hands use separate number ranges, from 800 and from 820, so a card can be traced to
    // its owner.
    const auto hands = [](IgnitionTest& t, int mine, int theirs) {
        t.SetHand(kPlayer, t.DefinePlainCards(800, mine));
        t.SetHand(kOpponent, t.DefinePlainCards(820, theirs));
    };
    Run({
        {"160 refuses",
         [](auto& t) { t.Mine(160_fx); },
         {},
         {"That target is not valid. | Can't"},
         {}},
        // Out of its zone before it lands in the Cemetery: it is not there to answer its own
        // arrival.
        {"1405 resolves from no zone",
         [](auto& t) { t.Mine(1405_fx).Counters = 2; },
         {true},
         {kAskA},
         {"resolve 1 1 1405 900 0"},
         [](auto& t) {
             // The counters are handed to its resolution, and end with the play.
             EXPECT_EQ(gPickResult2AtResolve, 2);
             EXPECT_EQ(t.g.effects.PickResult2, 0);
             EXPECT_FALSE(Occupied(MonsterAt(kPlayer, 3)));
         }},
        {"1405 without counters", [](auto& t) { t.Mine(1405_fx); }, {}, {}, {}},
        {"1495 without a plain monster in the Cemetery",
         [](auto& t) {
             t.Mine(1495_fx);
             // The last argument gives the card an effect code, so it is not a plain monster; the
             // refusal comes only after the Yes.
             t.Define(801, "Effect one", kClassMonster, 1);
             t.SetCemetery(kPlayer, {801});
         },
         {true},
         {kAskA, "You don't have any legal cards in your Cemetery. | Can't"},
         {}},
        {"1495 with one",
         [](auto& t) {
             t.Mine(1495_fx);
             // Closes the form as soon as it opens, so the click can go on. Here the resolution
             // still follows, unlike the discard forms closed in the same way below.
             t.ui.OnModal("ShowDiscardForm", [](platform::Form& f) { f.Hide(); });
             t.DefinePlain(801);
             t.SetCemetery(kPlayer, {801});
         },
         {true},
         {kAskA},
         {"resolve 1 1 1495 900 3"}},
        {"1365 with too small a hand",
         [hands](auto& t) {
             // Param1 asks for two discards and the hand holds one, so neither the question nor
             // the form should appear.
             t.Mine(1365_fx, {.p1 = 2});
             hands(t, 1, 1);
             t.ui.OnModal("DiscardForm", [](platform::Form& f) { f.Hide(); });
         },
         {},
         {},
         {}},
        {"1365 with no card discarded",
         [hands](auto& t) {
             // The hand is large enough, so the question comes, but the form is closed with
             // nothing discarded and the effect is not resolved.
             t.Mine(1365_fx, {.p1 = 1});
             hands(t, 1, 1);
             t.ui.OnModal("DiscardForm", [](platform::Form& f) { f.Hide(); });
         },
         {true},
         {kAskA},
         {}},
        {"1475 against an empty hand",
         [hands](auto& t) {
             // The player has a card to discard; it is the opponent's empty hand that keeps the
             // question away.
             t.Mine(1475_fx);
             hands(t, 1, 0);
         },
         {},
         {},
         {}},
        {"1475 with no card discarded",
         [hands](auto& t) {
             t.Mine(1475_fx);
             hands(t, 1, 1);
             t.ui.OnModal("DiscardForm", [](platform::Form& f) { f.Hide(); });
         },
         {true},
         {kAskA},
         {}},
    });
}

// The counterpart of the closed forms above: here the discard is really made and the resolution
// must follow.
TEST_F(IgnitionTest, DiscardsPaidResolveAgainstTheirSide) {
    for (int code : {1365_fx, 1475_fx}) {
        SCOPED_TRACE(code);
        Fresh(Phase::Main1);
        Mine(code, {.p1 = 1});
        SetHand(kPlayer, DefinePlainCards(800, 1));
        SetHand(kOpponent, DefinePlainCards(820, 1));
        Yes();
        // Presses the form's button each time it opens; with one card in hand and a Param1 of 1, a
        // single discard pays the cost.
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
        gCalls.clear();
        OwnMonsterClick(3);
        ui.OnModal("DiscardForm", nullptr);
        // The two codes differ in the target side alone: "resolve 1 2 1365 900 3" against "resolve
        // 1 1 1475 900 3".
        EXPECT_EQ(gCalls,
                  std::vector<std::string>{"resolve 1 " + std::string(code == 1365_fx ? "2" : "1") +
                                           " " + std::to_string(code) + " 900 3"});
        // Shows that the card was really paid and the resolution did not come for free.
        EXPECT_EQ(d.PlayerHandCount, 0);
    }
}

}  // namespace
}  // namespace vantor::testing
