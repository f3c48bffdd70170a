// Pins the codes each card-text and card-value table holds. A change that adds a row adds its code
// here, so a row lost or filed in the wrong table shows.
#include "effects/texts/text_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor::card_texts {
namespace {

struct Case {
    const char* procedure;
    const FxTable<TextRow>* (*table)();
    int first, last;  // the codes the procedure serves
    std::vector<int> expected;
};

TEST(TextTablesTest, EachTextTableBuildsWithItsPinnedCodesInItsOwnRange) {
    const Case cases[] = {
        {"GetCardDescription",
         [] { return &DescriptionTable(); },
         1,
         800,
         {1, 2, 3, 7, 9, 10, 23, 24, 55, 100}},
        {"GetCardDescription2",
         [] { return &Description2Table(); },
         801,
         1568,
         {801,  803,  809,  812,  815,  817,  818,  820,  835,  836,  837,  838,  839,  840,  841,
          842,  843,  844,  845,  846,  848,  849,  850,  851,  852,  853,  854,  855,  856,  858,
          859,  862,  863,  864,  865,  866,  867,  868,  869,  870,  871,  872,  873,  875,  876,
          878,  879,  880,  881,  882,  883,  884,  885,  886,  887,  888,  889,  890,  892,  893,
          894,  895,  896,  897,  898,  899,  900,  901,  902,  903,  904,  905,  906,  908,  909,
          910,  912,  913,  914,  915,  916,  917,  918,  919,  920,  921,  922,  923,  924,  925,
          926,  927,  928,  929,  930,  931,  932,  933,  934,  935,  936,  937,  938,  939,  940,
          942,  944,  945,  946,  947,  948,  950,  951,  952,  953,  954,  955,  956,  957,  960,
          961,  962,  963,  964,  965,  966,  967,  969,  970,  971,  972,  973,  974,  975,  976,
          977,  978,  980,  981,  982,  984,  985,  987,  989,  990,  991,  992,  993,  994,  995,
          996,  997,  999,  1000, 1002, 1003, 1004, 1006, 1007, 1009, 1012, 1013, 1014, 1017, 1018,
          1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034,
          1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049,
          1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1063, 1065, 1067,
          1068, 1069, 1070, 1071, 1072, 1073, 1074, 1076, 1077, 1089, 1090, 1091, 1092, 1093, 1094,
          1095, 1096, 1097, 1099, 1105, 1106, 1107, 1109, 1110, 1113, 1120, 1121, 1122, 1123, 1124,
          1125, 1127, 1128, 1129, 1134, 1143, 1145, 1147, 1148, 1150, 1152, 1153, 1154, 1155, 1157,
          1161, 1162, 1165, 1166, 1167, 1169, 1171, 1172, 1174, 1175, 1176, 1181, 1184, 1185, 1187,
          1199, 1202, 1204, 1205, 1206, 1207, 1210, 1211, 1215, 1218, 1219, 1220, 1222, 1223, 1224,
          1225, 1228, 1229, 1230, 1231, 1233, 1237, 1240, 1243, 1244, 1250, 1252, 1253, 1254, 1256,
          1263, 1264, 1265, 1266, 1267, 1271, 1272, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281,
          1282, 1284, 1287, 1289, 1290, 1291, 1292, 1293, 1296, 1297, 1299, 1300, 1306, 1308, 1309,
          1310, 1312, 1313, 1315, 1316, 1317, 1322, 1327, 1328, 1331, 1335, 1336, 1337, 1338, 1339,
          1340, 1341, 1343, 1347, 1349, 1351, 1355, 1358, 1359, 1360, 1361, 1365, 1366, 1377, 1391,
          1406, 1407, 1408, 1410, 1422, 1428, 1430, 1450, 1451, 1455, 1458, 1459, 1462, 1472, 1473,
          1475, 1476, 1477, 1489, 1490, 1492, 1494, 1496, 1546, 1547, 1549, 1551, 1552, 1553, 1554,
          1555, 1558, 1563, 1566, 1567, 1568}},
    };
    for (const Case& c : cases) {
        const FxTable<TextRow>& table = *c.table();
        EXPECT_EQ(table.Codes(), c.expected) << c.procedure;
        for (const FxRow<TextRow>& row : table.Rows()) {
            EXPECT_TRUE(row.code >= c.first && row.code <= c.last)
                << c.procedure << ": " << row.code;
            EXPECT_NE(row.player, nullptr) << c.procedure << ": " << row.code;
        }
    }
}

TEST(TextTablesTest, TheWordlessCodesShareOneTemplateAndTheOthersHaveTheirOwn) {
    const FxTable<TextRow>& table = DescriptionTable();
    EXPECT_EQ(table.Find(23)->player, table.Find(24)->player);
    EXPECT_EQ(table.Find(23)->player, table.Find(55)->player);
    EXPECT_TRUE(table.Find(23)->player->segments.empty());
    std::set<TextRow> templates;
    for (const FxRow<TextRow>& row : table.Rows()) templates.insert(row.player);
    EXPECT_EQ(templates.size(), table.Rows().size() - 2);
}

// The term data: 213 rows of steps and 5 conditional rows, 997 codes of 1-1568 in all.
TEST(TextTablesTest, TheValueTableHoldsEveryTermRowOnce) {
    const FxTable<ValueRow>& table = ValueTable();
    const std::vector<int> codes = table.Codes();
    EXPECT_EQ(codes.size(), 997u);
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_GE(codes.front(), 1);
    EXPECT_LE(codes.back(), 1568);
    std::set<ValueRow> plain, conditional;
    std::vector<int> conditionalCodes;
    for (const FxRow<ValueRow>& row : table.Rows()) {
        ASSERT_NE(row.player, nullptr) << row.code;
        EXPECT_EQ(row.computer, nullptr) << row.code;
        if (row.player->chains.empty()) {
            plain.insert(row.player);
        } else {
            conditional.insert(row.player);
            conditionalCodes.push_back(row.code);
        }
    }
    EXPECT_EQ(plain.size(), 213u);
    EXPECT_EQ(conditional.size(), 5u);
    EXPECT_EQ(conditionalCodes, (std::vector<int>{4, 7, 35, 366, 609}));
    // Codes of one row share its term; a range of codes stands for each code in it.
    EXPECT_EQ(table.Find(929)->player, table.Find(932)->player);
    EXPECT_EQ(table.Find(929)->player->notation, "5");
    EXPECT_EQ(table.Find(687)->player->notation, "-P1/100, + P2*Atk(P3)/100, + 3*Atk(P4)/100");
    EXPECT_EQ(table.Find(34)->player, table.Find(73)->player);
    for (int none : {42, 49, 1564, 1565}) EXPECT_EQ(table.Find(none), nullptr) << none;
}

TEST(TextTablesTest, AMalformedTermLineIsRefusedWithItsLineNumber) {
    const struct {
        const char* text;
        const char* message;  // a part of the message
    } cases[] = {
        {"# comment\n\n5, + P1/100 | 1\n5 + | 2\n", "line 4"},
        {"5 | 1\n5 |\n", "line 2"},
        {"5 | 0\n", "codes within 1-1568"},
        {"5 | 1569\n", "codes within 1-1568"},
        {"P5 | 1\n", "P1-P4 expected"},
        {"P1/0 | 1\n", "a divisor of 0"},
        {"5, + Atk(P1 | 1\n", "line 1"},
        {"5; + 3 when P1 = 2 | 1\n", "line 1"},
        {"5 | 3 | 4\n", "line 1"},
        {"5 1\n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            ParseValueTerms(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " gave " << e.what();
        }
    }
}

TEST(TextTablesTest, TheTermNotationReadsStepsConditionsAndRanges) {
    const std::vector<ValueTermLine> lines = ParseValueTerms(
        "-P1/100, + 5*(4 - P2), - Def(self)/3 | 10-12, 20\n"
        "5, - P1/1000; + 20 if 0 <= P1 <= 5 else + 2 if P1 >= 16; + 1 if P2 = 3 | 609\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].codes, (std::vector<int>{10, 11, 12, 20}));
    const ValueTerm& t = lines[0].term;
    ASSERT_EQ(t.steps.size(), 3u);
    EXPECT_EQ(t.steps[0].sign, -1);
    EXPECT_EQ(t.steps[0].divisor, 100);
    EXPECT_EQ(t.steps[1].amount.kind, ValueExpr::Kind::Product);
    EXPECT_EQ(t.steps[1].amount.parts[1].kind, ValueExpr::Kind::Sum);
    EXPECT_EQ(t.steps[1].amount.parts[1].signs, (std::vector<int>{1, -1}));
    EXPECT_EQ(t.steps[2].amount.kind, ValueExpr::Kind::Defense);
    EXPECT_EQ(t.steps[2].amount.param, 0);
    EXPECT_EQ(t.steps[2].divisor, 3);
    const ValueTerm& c = lines[1].term;
    ASSERT_EQ(c.chains.size(), 2u);
    ASSERT_EQ(c.chains[0].size(), 2u);
    EXPECT_EQ(c.chains[0][0].low, 0);
    EXPECT_EQ(c.chains[0][0].high, 5);
    EXPECT_EQ(c.chains[0][1].low, 16);
    EXPECT_EQ(c.chains[1][0].param, 2);
}

}  // namespace
}  // namespace vantor::card_texts
