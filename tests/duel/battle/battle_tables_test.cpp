// The battle dispatch tables. The codes each table handles are pinned here, so a row added to a
// range file is a deliberate change of its pin as well.
#include "duel/battle/battle_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/fx_pins.h"

namespace vantor::battle {
namespace {

using testing::ExpectPinnedCodes;

// Pins the codes of the tables shared by the battle code. A code may belong to several tables and
// is then pinned in each: 1328 is both a defence answer and a substitute equipment, and 536 and
// 538 act at the destruction check and again after damage. Removing such a row from one table must
// leave the other pin alone.
TEST(BattleTables, EachTableBuildsAndHandlesExactlyItsPinnedCodes) {
    // Each entry holds a label, a function that fetches the codes, and the expected codes in
    // ascending order. The lambda puts off the table call until the helper runs it. A pin covers
    // codes only; which side has a handler for them is checked in the one-sided tests further
    // down.
    ExpectPinnedCodes({
        {"PlayerDefenseTraps/OppDefenseTraps",
         [] { return DefenseTrapTable().Codes(); },
         {
             // clang-format off
             39_fx,
             81_fx,
             111_fx,
             116_fx,
             130_fx,
             137_fx,
             149_fx,
             153_fx,
             178_fx,
             191_fx,
             194_fx,
             217_fx,
             248_fx,
             255_fx,
             271_fx,
             290_fx,
             310_fx,
             336_fx,
             427_fx,
             439_fx,
             519_fx,
             542_fx,
             615_fx,
             642_fx,
             671_fx,
             767_fx,
             800_fx,
             859_fx,
             862_fx,
             912_fx,
             983_fx,
             997_fx,
             1004_fx,
             1058_fx,
             1059_fx,
             1090_fx,
             1143_fx,
             1210_fx,
             1252_fx,
             1256_fx,
             1328_fx,
             1458_fx,
             // clang-format on
         }},
        {"PlayerBattleTraps/OppBattleTraps",
         [] { return BattleTrapTable().Codes(); },
         {
             // clang-format off
             54_fx,
             73_fx,
             84_fx,
             132_fx,
             133_fx,
             169_fx,
             309_fx,
             360_fx,
             656_fx,
             771_fx,
             906_fx,
             910_fx,
             1154_fx,
             1263_fx,
             1276_fx,
             1566_fx,
             // clang-format on
         }},
        {"ResolveBattleDestruction (monster)",
         [] { return DestructionTable().Codes(); },
         {
             // clang-format off
             51_fx,
             151_fx,
             197_fx,
             281_fx,
             378_fx,
             409_fx,
             450_fx,
             477_fx,
             501_fx,
             536_fx,
             538_fx,
             657_fx,
             677_fx,
             896_fx,
             923_fx,
             987_fx,
             1002_fx,
             1014_fx,
             1030_fx,
             1063_fx,
             1069_fx,
             1168_fx,
             1230_fx,
             1306_fx,
             1307_fx,
             // clang-format on
         }},
        {"ResolveBattleDestruction (equipment)",
         [] { return DestructionEquipTable().Codes(); },
         {
             // clang-format off
             412_fx,
             413_fx,
             435_fx,
             436_fx,
             555_fx,
             557_fx,
             572_fx,
             885_fx,
             1012_fx,
             1328_fx,
             1406_fx,
             1407_fx,
             1408_fx,
             1430_fx,
             // clang-format on
         }},
        {"BattleDamageTriggers",
         [] { return AfterDamageTable().Codes(); },
         {
             // clang-format off
             102_fx,
             225_fx,
             263_fx,
             398_fx,
             404_fx,
             418_fx,
             419_fx,
             466_fx,
             478_fx,
             484_fx,
             485_fx,
             486_fx,
             488_fx,
             511_fx,
             536_fx,
             538_fx,
             554_fx,
             571_fx,
             584_fx,
             618_fx,
             670_fx,
             714_fx,
             715_fx,
             777_fx,
             898_fx,
             954_fx,
             991_fx,
             1035_fx,
             1039_fx,
             1040_fx,
             1073_fx,
             1240_fx,
             1290_fx,
             1494_fx,
             1552_fx,
             1553_fx,
             1563_fx,
             // clang-format on
         }},
    });
}

// The player's attack: one table per step of its road.
TEST(BattleTables, EachStepOfThePlayersAttackHandlesExactlyItsPinnedCodes) {
    // A code can act at more than one step of the same attack, so it may have rows in several of
    // these tables: 181 is both an attack trigger and a direct-attack code, 349 appears in the
    // damage-step modifiers and the battle values, and 840 and 841 in destruction without battle
    // and in the closing codes. Moving a row from one step to another therefore changes two pins,
    // the one it leaves and the one it joins.
    ExpectPinnedCodes({
        {"the declaration",
         [] { return DeclarationTable().Codes(); },
         {
             // clang-format off
             909_fx,
             1003_fx,
             1477_fx,
             // clang-format on
         }},
        {"the attack triggers",
         [] { return AttackTriggerTable().Codes(); },
         {
             // clang-format off
             181_fx,
             224_fx,
             241_fx,
             243_fx,
             382_fx,
             384_fx,
             391_fx,
             528_fx,
             758_fx,
             1000_fx,
             1041_fx,
             1065_fx,
             1355_fx,
             1554_fx,
             // clang-format on
         }},
        {"destruction without battle",
         [] { return DestructionWithoutBattleTable().Codes(); },
         {
             // clang-format off
             509_fx,
             559_fx,
             840_fx,
             841_fx,
             848_fx,
             882_fx,
             1169_fx,
             // clang-format on
         }},
        {"attachment",
         [] { return AttachmentTable().Codes(); },
         {
             // clang-format off
             164_fx,
             270_fx,
             1228_fx,
             // clang-format on
         }},
        {"the further answers",
         [] { return FurtherAnswerTable().Codes(); },
         {
             // clang-format off
             1223_fx,
             1351_fx,
             // clang-format on
         }},
        {"the revealed target",
         [] { return RevealTable().Codes(); },
         {
             // clang-format off
             708_fx,
             709_fx,
             // clang-format on
         }},
        {"after the reveal",
         [] { return AfterRevealTable().Codes(); },
         {
             // clang-format off
             1007_fx,
             1476_fx,
             // clang-format on
         }},
        {"the damage-step modifiers",
         [] { return DamageStepModifierTable().Codes(); },
         {
             // clang-format off
             54_fx,
             240_fx,
             349_fx,
             496_fx,
             582_fx,
             699_fx,
             // clang-format on
         }},
        {"the direct attack",
         [] { return DirectAttackTable().Codes(); },
         {
             // clang-format off
             181_fx,
             355_fx,
             420_fx,
             477_fx,
             489_fx,
             499_fx,
             590_fx,
             706_fx,
             892_fx,
             1207_fx,
             1347_fx,
             // clang-format on
         }},
        {"the opening of a monster battle",
         [] { return BattleOpeningTable().Codes(); },
         {
             // clang-format off
             489_fx,
             499_fx,
             706_fx,
             947_fx,
             // clang-format on
         }},
        {"the battle values",
         [] { return BattleValueTable().Codes(); },
         {
             // clang-format off
             26_fx,
             349_fx,
             681_fx,
             1489_fx,
             // clang-format on
         }},
        {"the counter-keeping monsters",
         [] { return CounterKeeperTable().Codes(); },
         {
             // clang-format off
             896_fx,
             1014_fx,
             1168_fx,
             1230_fx,
             // clang-format on
         }},
        {"the removal codes",
         [] { return RemovalTable().Codes(); },
         {
             // clang-format off
             36_fx,
             354_fx,
             505_fx,
             510_fx,
             551_fx,
             722_fx,
             1204_fx,
             // clang-format on
         }},
        {"the victory lists",
         [] { return VictoryTable().Codes(); },
         {
             // clang-format off
             59_fx,
             399_fx,
             503_fx,
             650_fx,
             652_fx,
             751_fx,
             756_fx,
             865_fx,
             866_fx,
             878_fx,
             945_fx,
             1093_fx,
             1165_fx,
             1219_fx,
             1287_fx,
             1293_fx,
             1338_fx,
             1408_fx,
             1451_fx,
             1473_fx,
             // clang-format on
         }},
        {"the closing codes",
         [] { return ClosingTable().Codes(); },
         {
             // clang-format off
             345_fx,
             358_fx,
             579_fx,
             723_fx,
             778_fx,
             835_fx,
             836_fx,
             840_fx,
             841_fx,
             843_fx,
             // clang-format on
         }},
        {"after the position blocks",
         [] { return AfterPositionTable().Codes(); },
         {
             // clang-format off
             514_fx,
             582_fx,
             657_fx,
             // clang-format on
         }},
        {"after the battle",
         [] { return AfterBattleTable().Codes(); },
         {
             // clang-format off
             197_fx,
             387_fx,
             1233_fx,
             // clang-format on
         }},
    });
}

// Which side's cards act at the steps where only one side has a say.
TEST(BattleTables, OneSidedStepsOfThePlayersAttack) {
    using testing::HandledBy;
    // Side 1 is the attacker here. Of the three declaration codes only 1477 has a handler for it,
    // so giving 909 or 1003 a side 1 handler changes this expectation though the pinned codes stay
    // the same.
    EXPECT_EQ(HandledBy(DeclarationTable(), 1), (std::vector<int>{1477_fx}));
    // Five of the fourteen trigger codes answer for the defending side 2; the other nine have no
    // handler there.
    EXPECT_EQ(HandledBy(AttackTriggerTable(), 2), (std::vector<int>{
                                                      384_fx,
                                                      391_fx,
                                                      758_fx,
                                                      1355_fx,
                                                      1554_fx,
                                                  }));
    // An empty result means that no row of the table has a handler for that side. Here the
    // defender's cards have no say in destruction without battle.
    EXPECT_EQ(HandledBy(DestructionWithoutBattleTable(), 2), std::vector<int>{});
    // The opposite case: the attacking side 1 has no handler when the target is revealed.
    EXPECT_EQ(HandledBy(RevealTable(), 1), std::vector<int>{});
    EXPECT_EQ(HandledBy(DirectAttackTable(), 2), std::vector<int>{});
    // The victory table has 20 pinned codes, so side 2 must handle 17 of them. A new row with
    // handlers for both sides keeps the difference at three, while a row for side 1 alone makes it
    // four and this number has to change with it.
    EXPECT_EQ(HandledBy(VictoryTable(), 2).size(), VictoryTable().Codes().size() - 3);
    EXPECT_EQ(HandledBy(AfterPositionTable(), 1), std::vector<int>{});
}

// Every code a victory list names has a handler for the side whose monster wins in it, and
// every code of the table is named by some list.
TEST(BattleTables, TheVictoryListsReachEveryVictoryCode) {
    // Each list is paired with the side whose handlers it runs. In the player's attack the
    // attacker is side 1 and the defender side 2, and a tie has two lists, one for each side's
    // monsters.
    const struct {
        const std::vector<VictoryEntry>& list;
        int winner;
    } lists[] = {{AttackerWinsAtAttackList(), 1},
                 {AttackerWinsAtDefenceList(), 1},
                 {EqualDefendersList(), 2},
                 {EqualAttackersList(), 1},
                 {DefenderWinsAtAttackList(), 2}};
    // Gathers the codes of all five lists, so that the last check can compare them with the whole
    // table.
    std::set<int> named;
    for (const auto& l : lists) {
        // This set is new for each list: a code may stand in several lists, but only once within
        // any one of them.
        std::set<int> once;
        for (const VictoryEntry& e : l.list) {
            // The lookup uses the winner's side, not just the code. A row that has a handler only
            // for the other side fails here, although its code is in the table.
            EXPECT_TRUE(VictoryTable().For(l.winner, e.code)) << e.code;
            // insert().second is false when the code is already in the set. If a list held 59, 399
            // and 59 again, the third insert would fail the test and print 59.
            EXPECT_TRUE(once.insert(e.code).second) << e.code;
            named.insert(e.code);
        }
    }
    const std::vector<int> codes = VictoryTable().Codes();
    // The set yields its codes ascending and without repeats, so this also relies on Codes()
    // returning them that way. The loop has shown that the listed codes have handlers; this adds
    // the other direction. A row whose code is in no list would appear in codes but not in named,
    // and the comparison would fail.
    EXPECT_EQ(std::vector<int>(named.begin(), named.end()), codes);
}

// The substitutes of the last four equipment codes serve the player's monsters alone.
TEST(BattleTables, SomeSubstituteEquipmentServesThePlayerOnly) {
    using testing::HandledBy;
    // Ten of the fourteen equipment codes are left for side 2; 1406, 1407, 1408 and 1430 are
    // missing. In play this means that a computer's monster equipped with 1406 is destroyed and
    // the equipment stays on the field, as the destruction tests check.
    EXPECT_EQ(HandledBy(DestructionEquipTable(), 2), (std::vector<int>{
                                                         412_fx,
                                                         413_fx,
                                                         435_fx,
                                                         436_fx,
                                                         555_fx,
                                                         557_fx,
                                                         572_fx,
                                                         885_fx,
                                                         1012_fx,
                                                         1328_fx,
                                                     }));
    // Side 1 has a handler for every equipment code, so the two sides differ by those four codes
    // alone.
    EXPECT_EQ(HandledBy(DestructionEquipTable(), 1), DestructionEquipTable().Codes());
    // The monsters' own protections have no such split: side 2 handles every code of the
    // destruction table. A new row there needs a side 2 handler as well.
    EXPECT_EQ(HandledBy(DestructionTable(), 2), DestructionTable().Codes());
}

// An answer is only ever offered through its side's test order (or the first and hand passes):
// a handler for a code missing there would never run, and a code tested twice would be offered
// twice.
TEST(BattleTables, EveryDefenseAnswerIsReachedOnceThroughItsSidesOrder) {
    // Joins a side's test order to the handler column it is meant to reach, so one loop can check
    // both sides.
    struct Side {
        const char* name;
        const std::vector<DefenseTrapTest>& order;
        // A pointer to a data member of the row. row.*column reads the player's or the computer's
        // handler, depending on which entry of sides is being checked.
        DefenseTrapHandler FxRow<DefenseTrapHandler>::*column;
    };
    const Side sides[] = {
        {"player", PlayerDefenseTrapOrder(), &FxRow<DefenseTrapHandler>::player},
        {"computer", OppDefenseTrapOrder(), &FxRow<DefenseTrapHandler>::computer},
    };
    for (const Side& side : sides) {
        // Starts with the two codes that are reached outside the order, by the first pass and the
        // hand pass. Their handlers then need no entry in the order, and an order that names one
        // of them fails the insert below, since that answer would be offered twice. The set is
        // built anew for each side because each has its own order.
        std::set<int> reached{kLastingAnswerCode, kHandAnswerCode};
        for (const DefenseTrapTest& test : side.order)
            EXPECT_TRUE(reached.insert(test.code).second) << side.name << " " << test.code;
        // The second half works from the table back to the order: a handler in this side's column
        // must have its code among those reached. Adding a defence row therefore also means adding
        // its code to the order of each side it has a handler for.
        for (const auto& row : DefenseTrapTable().Rows()) {
            // A row may serve one side only. 137 and 255, for example, have no computer handler,
            // so the computer's order does not have to name them.
            if (row.*side.column) {
                EXPECT_TRUE(reached.count(row.code)) << side.name << " " << row.code;
            }
        }
    }
}

// Only the player draws the attack onto another own monster or makes the attacker fight its own
// side; the computer's cards of those codes never answer.
TEST(BattleTables, TwoDefenseAnswersArePlayerOnly) {
    // Both codes are in the pinned defence table, but a pin does not show which side a row serves,
    // so the two columns are looked up one by one.
    for (int code : {137_fx, 255_fx}) {
        EXPECT_NE(DefenseTrapTable().For(1, code), nullptr) << code;
        // The lookup gives null when the row exists but has no handler for the side, so a caller
        // has to test the result before using it.
        EXPECT_EQ(DefenseTrapTable().For(2, code), nullptr) << code;
    }
}

// The computer's attack: each point of its road looks its codes up in a table of its own.
TEST(BattleTables, EachStepOfTheComputersAttackHandlesExactlyItsPinnedCodes) {
    // The computer's road has tables of its own, and a code that acts in both attacks is pinned
    // once here and once in the player's test. The steps are not cut the same way: 708, 709, 1007
    // and 1476 share one reveal table here but are split over two for the player, and 54 and 699
    // stand apart from the other damage-step modifiers. The direct attack also lacks the player's
    // 489, 499, 590 and 706, and the battle values lack 1489. Copying a row across therefore needs
    // a look at both tests.
    ExpectPinnedCodes({
        {"declaration",
         [] { return OppDeclarationTable().Codes(); },
         {
             // clang-format off
             909_fx,
             1003_fx,
             1477_fx,
             // clang-format on
         }},
        {"declared",
         [] { return OppDeclaredTable().Codes(); },
         {
             // clang-format off
             547_fx,
             1068_fx,
             // clang-format on
         }},
        {"attack triggers",
         [] { return OppAttackTriggerTable().Codes(); },
         {
             // clang-format off
             181_fx,
             224_fx,
             241_fx,
             243_fx,
             382_fx,
             384_fx,
             391_fx,
             528_fx,
             758_fx,
             1000_fx,
             1041_fx,
             1065_fx,
             1355_fx,
             1554_fx,
             // clang-format on
         }},
        {"destruction without battle",
         [] { return OppNoBattleDestroyTable().Codes(); },
         {
             // clang-format off
             509_fx,
             559_fx,
             840_fx,
             841_fx,
             848_fx,
             882_fx,
             1169_fx,
             // clang-format on
         }},
        {"attachment",
         [] { return OppAttachmentTable().Codes(); },
         {
             // clang-format off
             164_fx,
             270_fx,
             1228_fx,
             // clang-format on
         }},
        {"revealed target",
         [] { return OppRevealTable().Codes(); },
         {
             // clang-format off
             708_fx,
             709_fx,
             1007_fx,
             1476_fx,
             // clang-format on
         }},
        {"after the replay rule",
         [] { return OppAfterReplayTable().Codes(); },
         {
             // clang-format off
             1223_fx,
             1351_fx,
             // clang-format on
         }},
        {"equipment modifiers",
         [] { return OppEquipModifierTable().Codes(); },
         {
             // clang-format off
             54_fx,
             699_fx,
             // clang-format on
         }},
        {"damage-step modifiers",
         [] { return OppDamageStepTable().Codes(); },
         {
             // clang-format off
             240_fx,
             349_fx,
             496_fx,
             582_fx,
             // clang-format on
         }},
        {"direct attack",
         [] { return OppDirectAttackTable().Codes(); },
         {
             // clang-format off
             181_fx,
             355_fx,
             420_fx,
             477_fx,
             892_fx,
             1207_fx,
             1347_fx,
             // clang-format on
         }},
        {"battle opening",
         [] { return OppBattleOpeningTable().Codes(); },
         {
             // clang-format off
             489_fx,
             499_fx,
             706_fx,
             947_fx,
             // clang-format on
         }},
        {"battle values",
         [] { return OppBattleValueTable().Codes(); },
         {
             // clang-format off
             26_fx,
             349_fx,
             681_fx,
             // clang-format on
         }},
        {"piercing",
         [] { return OppPiercingTable().Codes(); },
         {
             // clang-format off
             182_fx,
             355_fx,
             382_fx,
             478_fx,
             511_fx,
             583_fx,
             1162_fx,
             // clang-format on
         }},
        {"piercing equipment",
         [] { return OppPiercingEquipTable().Codes(); },
         {
             // clang-format off
             183_fx,
             435_fx,
             572_fx,
             573_fx,
             // clang-format on
         }},
        {"removal",
         [] { return OppRemovalTable().Codes(); },
         {
             // clang-format off
             36_fx,
             354_fx,
             505_fx,
             510_fx,
             551_fx,
             722_fx,
             1204_fx,
             // clang-format on
         }},
        {"victory",
         [] { return OppVictoryTable().Codes(); },
         {
             // clang-format off
             59_fx,
             399_fx,
             503_fx,
             650_fx,
             652_fx,
             751_fx,
             756_fx,
             865_fx,
             866_fx,
             878_fx,
             945_fx,
             1093_fx,
             1165_fx,
             1219_fx,
             1287_fx,
             1293_fx,
             1338_fx,
             1408_fx,
             1451_fx,
             1473_fx,
             // clang-format on
         }},
        {"closing",
         [] { return OppClosingTable().Codes(); },
         {
             // clang-format off
             345_fx,
             358_fx,
             579_fx,
             723_fx,
             778_fx,
             835_fx,
             836_fx,
             840_fx,
             841_fx,
             843_fx,
             // clang-format on
         }},
        {"Reverse negation",
         [] { return OppReverseNegationTable().Codes(); },
         {
             // clang-format off
             461_fx,
             890_fx,
             // clang-format on
         }},
        {"wearing down",
         [] { return OppCounterTable().Codes(); },
         {
             // clang-format off
             896_fx,
             1014_fx,
             1168_fx,
             1230_fx,
             // clang-format on
         }},
        {"after the position blocks",
         [] { return OppAfterPositionTable().Codes(); },
         {
             // clang-format off
             514_fx,
             582_fx,
             657_fx,
             // clang-format on
         }},
        {"after the battle",
         [] { return OppAfterBattleTable().Codes(); },
         {
             // clang-format off
             197_fx,
             387_fx,
             1233_fx,
             // clang-format on
         }},
    });
}

// Every entry of a winner's list or closing order has its row, so no listed code goes unrun;
// and every row of those tables is reached through some list.
TEST(BattleTables, TheComputersBattleListsAndTheirTablesAgree) {
    using P = OppAttackPoint;
    // The orders are asked for by outcome. A tie is a single outcome here and gets its two orders
    // from the side argument, whereas the player's attack has a separate list for each side of a
    // tie.
    const P outcomes[] = {P::kAttackerWins, P::kEqual, P::kDefenderWins, P::kAttackerBreaksDefence};
    // One set for each table, filled over all outcomes. Codes that appear in several orders are
    // folded into one, so repeats across orders are allowed.
    std::set<int> victory, closing;
    for (P outcome : outcomes) {
        // Both sides are asked for at every outcome, which makes eight victory orders. An order
        // that is empty for a side simply adds nothing.
        for (int side : {1, 2}) {
            for (const OppListEntry& e : OppVictoryOrder(outcome, side)) {
                // The row must have a handler for the very side the order was asked for; a handler
                // on the other side alone is not enough.
                EXPECT_NE(OppVictoryTable().For(side, e.code), nullptr) << e.code;
                victory.insert(e.code);
            }
        }
        // The closing order depends on this flag as well as on the outcome. Both values are
        // walked, because a code listed under only one of them would otherwise be missing from the
        // set compared at the end.
        for (bool withBaseLoss : {true, false}) {
            for (const OppListEntry& e : OppClosingOrder(outcome, withBaseLoss)) {
                // Closing entries are looked up under side 1 at every outcome, unlike the victory
                // entries, so a new closing row needs its handler in that column.
                EXPECT_NE(OppClosingTable().For(1, e.code), nullptr) << e.code;
                closing.insert(e.code);
            }
        }
    }
    // Completes the check in the other direction: the 20 victory codes must all have turned up in
    // some order. A row added without an entry in an order fails here, even when its pin has been
    // updated.
    EXPECT_EQ(std::vector<int>(victory.begin(), victory.end()), OppVictoryTable().Codes());
    // The same for the ten closing codes. Both comparisons need Codes() to be ascending and free
    // of repeats, as the sets are.
    EXPECT_EQ(std::vector<int>(closing.begin(), closing.end()), OppClosingTable().Codes());
}

}  // namespace
}  // namespace vantor::battle
