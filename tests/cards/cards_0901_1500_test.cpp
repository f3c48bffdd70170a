// Checks that only cards 901-1500 need: the per-card lists of kinds, effect codes, sets,
// rarities, origins, code forms and pictures, the type and Level tallies of each block, and
// the name keywords, titles and links that the rest of the game relies on.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor {
namespace {

using namespace card_checks;

// "901-902, 904, 907-908": card numbers as the lists of the rules write them.
std::vector<int> Cards(const std::string& list) {
    // The result keeps the order and the repeats of the list, so a caller can pair positions with
    // codes or notice a card written twice. An empty list gives an empty vector, as getline finds
    // no item in it. An item with no number, as in "901,,902", makes std::stoi throw
    // std::invalid_argument.
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        const size_t dash = item.find('-');
        // std::stoi skips the blank after a comma and stops at the first character that is no
        // digit, so " 904" reads as 904 without trimming. In "907-908" the dash is at index 3,
        // with "907" before it and "908" after it.
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        // Both ends belong to the range: "985-987" gives 985, 986 and 987. A single number has
        // last equal to first and runs once, while a range written backwards adds nothing.
        for (int n = first; n <= last; ++n) out.push_back(n);
    }
    return out;
}

// "904-931: 474-501; 934, 935: 506": card a carries c, a+1 carries c+1, ...; a list before
// a single code carries that code on every card.
std::map<int, int> CodeRuns(const std::string& runs) {
    // Keyed by card number, so that a caller can tell a card with no entry from one with a code. A
    // card named in two entries keeps the code of the later one.
    std::map<int, int> out;
    std::stringstream in(runs);
    std::string entry;
    while (std::getline(in, entry, ';')) {
        const size_t colon = entry.find(':');
        // Cutting at ';' first and at ':' next leaves the commas inside the card part, where
        // Cards() reads them: "934, 935: 506" arrives here as the two cards 934 and 935.
        const std::vector<int> cards = Cards(entry.substr(0, colon));
        const std::string code = entry.substr(colon + 1);
        const size_t dash = code.find('-');
        // With no dash, substr(0, npos) takes the whole text, so this one line reads both a single
        // code and the start of a run.
        const int first = std::stoi(code.substr(0, dash));
        for (size_t i = 0; i < cards.size(); ++i) {
            // In a run the position in the card list is the offset: "904-931: 474-501" gives 904
            // the code 474, 905 the code 475 and, at i = 27, 931 the code 501. Without a dash
            // there is no offset, and 934 and 935 both get 506.
            out[cards[i]] = dash == std::string::npos ? first : first + static_cast<int>(i);
        }
        if (dash != std::string::npos) {
            // The loop above does not read the end of the run, so a mistyped end or a card left
            // out would go unseen without this check. For 904-931 the 501 - 474 + 1 = 28 codes
            // must meet 28 cards. A mismatch is reported with the entry's text and parsing goes
            // on.
            EXPECT_EQ(std::stoi(code.substr(dash + 1)) - first + 1, static_cast<int>(cards.size()))
                << entry;
        }
    }
    return out;
}

// The cards of one block that share a class and a sub-kind. The two numbers are read as a pair,
// because a sub-kind repeats between classes: 0 stands in rows of class 1, 2 and 3.
struct KindList {
    int cls, subKind;
    // In the form Cards() reads. The order is free, so 910 and 982 may follow 985-987; what counts
    // is that a card of the block stands in one list of its sheet and in no second one.
    const char* cards;
};

// What the rules say of one hundred cards, from first to first + 99. The tests below loop over
// these sheets and compare them with the card records, so a change to a card's kind, code, type,
// Level or strength usually needs a change here too.
struct BlockSheet {
    int first;
    std::vector<KindList> kinds;
    // In the form CodeRuns() reads. A card missing here must have effect code 9999 if
    // notProgrammed names it, and 0 otherwise.
    const char* codes;
    // In the form Cards() reads. It must share no card with codes.
    const char* notProgrammed;
    // Pairs of a value and the number of monsters in the block that have it, in rising order of
    // value, as TallyOf() builds them. Values that no monster has are left out instead of being
    // listed with 0. A monster adds one to each of the three tallies, so their counts have the
    // same sum.
    Counts mainTypes, subTypes, levels;
    // Upper bounds for the monsters of the block; the bound itself is allowed.
    int attackMax, defenseMax;
    // Shortest and longest name length allowed in the block, both included, counted in chars as
    // std::string::size() gives them.
    size_t nameMin, nameMax;
};

const std::vector<BlockSheet>& Sheets() {
    // Built on the first call and handed out by reference from then on. As a cross-check when
    // editing, the monster counts of the six sheets are 68, 57, 66, 58, 72 and 69, which add up to
    // the 390 that CompositionOfTheWholeRange expects. In the first sheet, the single 0 in the
    // type, sub-type and Level tallies is the blank Token 982.
    static const std::vector<BlockSheet> sheets = {
        {901,
         {{1, 0, "903, 937, 985-987, 910, 982"},
          {1, 1,
           "901-902, 904, 907-908, 912-921, 926-927, 929, 931, 934-936, 938-941, 946-947, 949, "
           "953-957, 959-969, 976, 979, 984, 988-994"},
          {1, 10, "933, 943, 945, 995"},
          {1, 12, "925, 970"},
          {2, 0, "905-906, 909, 930, 951-952, 971-972, 978, 980, 983, 999-1000"},
          {2, 4, "928, 950, 975, 998"},
          {2, 5, "977"},
          {2, 6, "922, 924, 948, 997"},
          {2, 7, "932, 942, 944, 996"},
          {2, 11, "958"},
          {3, 0, "973-974, 981"},
          {3, 8, "911, 923"}},
         "901-902: 447-448; 904-931: 474-501; 932: 29; 933: 503; 934, 935: 506; 936: 507; "
         "938-941: 508-511; 942: 29; 943: 512; 944: 29; 945: 513; 946-961: 515-530; 963: 532; "
         "965: 534; 966: 182; 967-968: 535-536; 969: 101; 970-981: 538-549; 982: 552; "
         "983-984: 550-551; 988-989: 554-555; 990: 181; 992-993: 556-557; 995: 559; 996: 29; "
         "997-999: 560-562",
         "962, 964, 991, 994, 1000",
         {{0, 1}, {1, 9}, {2, 2}, {3, 5}, {4, 4}, {5, 18}, {6, 29}},
         {{0, 1},
          {1, 6},
          {2, 20},
          {3, 7},
          {4, 6},
          {6, 1},
          {7, 1},
          {8, 8},
          {9, 4},
          {14, 1},
          {15, 3},
          {16, 3},
          {17, 2},
          {18, 2},
          {19, 1},
          {20, 2}},
         {{0, 1},
          {1, 5},
          {2, 4},
          {3, 7},
          {4, 26},
          {5, 7},
          {6, 3},
          {7, 3},
          {8, 10},
          {9, 1},
          {12, 1}},
         5000,
         5000,
         3,
         40},
        {1001,
         {{1, 0, "1003-1005, 1016-1017, 1036-1038, 1061-1063, 1087-1088, 1093-1094, 1098, 1100"},
          {1, 1, "1006-1012, 1018-1026, 1039-1048, 1064-1072, 1084, 1090, 1096-1097, 1099"},
          {2, 0, "1015, 1035, 1049, 1052, 1054-1055, 1074-1077, 1092"},
          {2, 4, "1078, 1082-1083, 1089"},
          {2, 5, "1013, 1027-1032, 1051, 1053, 1073"},
          {2, 6, "1085, 1091"},
          {2, 7, "1050"},
          {2, 8, "1057"},
          {2, 11, "1056"},
          {3, 0, "1001-1002, 1014, 1033, 1058-1060, 1079-1081, 1086, 1095"},
          {3, 8, "1034"}},
         "1001: 564; 1006-1013: 566-573; 1018-1033: 576-591; 1035: 593; 1041-1048: 596-603; "
         "1051-1054: 606-609; 1056: 611; 1059-1060: 614-615; 1064: 278; 1066-1076: 618-628; "
         "1079: 640; 1081-1087: 642-648; 1089-1097: 656-664; 1098: 665; 1099: 666; 1100: 665",
         "1002, 1014-1015, 1034, 1039-1040, 1049-1050, 1055, 1057-1058, 1065, 1077-1078, 1080, "
         "1088",
         {{1, 10}, {2, 8}, {3, 5}, {4, 4}, {5, 13}, {6, 17}},
         {{2, 4},
          {3, 1},
          {4, 9},
          {5, 1},
          {6, 9},
          {7, 1},
          {8, 12},
          {9, 6},
          {11, 1},
          {12, 2},
          {14, 1},
          {15, 4},
          {16, 1},
          {17, 3},
          {18, 1},
          {20, 1}},
         {{1, 3}, {2, 6}, {3, 12}, {4, 25}, {5, 5}, {6, 4}, {8, 1}, {10, 1}},
         3000,
         2500,
         3,
         40},
        {1101,
         {{1, 0, "1102, 1109, 1120-1121, 1127-1128, 1174, 1177-1178, 1183, 1188-1194"},
          {1, 1,
           "1101, 1103-1108, 1110-1119, 1122, 1145-1149, 1151, 1153-1156, 1161-1169, 1175-1176, "
           "1180-1181, 1184-1185, 1195-1200"},
          {2, 0, "1124-1126, 1129-1131, 1133-1137, 1140, 1152, 1157-1160, 1170, 1172, 1186-1187"},
          {2, 4, "1150, 1173, 1179"},
          {2, 5, "1123, 1132, 1139"},
          {2, 6, "1138"},
          {3, 0, "1141, 1144, 1171, 1182"},
          {3, 8, "1143"},
          {3, 13, "1142"}},
         "1101: 667; 1102: 665; 1103-1108: 668-673; 1109: 665; 1110-1111: 674-675; 1112: 52; "
         "1113-1119: 676-682; 1120: 665; 1122-1126: 683-687; 1127, 1128: 42; 1129-1132: 689-692; "
         "1133: 422; 1134-1160: 694-720; 1161: 189; 1162-1166: 722-726; 1167, 1168, 1169: 737; "
         "1170-1176: 727-733; 1179-1180: 734-735; 1181: 665; 1182: 736; 1187: 741; 1195: 743; "
         "1197-1199: 745-747; 1200: 182",
         "1177, 1184-1186, 1196",
         {{1, 20}, {2, 9}, {3, 6}, {4, 6}, {5, 11}, {6, 14}},
         {{1, 5},
          {2, 10},
          {3, 2},
          {4, 10},
          {5, 3},
          {6, 4},
          {7, 2},
          {8, 1},
          {9, 5},
          {10, 3},
          {11, 1},
          {12, 2},
          {13, 1},
          {14, 1},
          {15, 8},
          {18, 3},
          {19, 2},
          {20, 3}},
         {{1, 1}, {2, 3}, {3, 5}, {4, 27}, {5, 6}, {6, 10}, {7, 5}, {8, 9}},
         3400,
         3000,
         3,
         40},
        {1201,
         {{1, 0, "1229-1232, 1263-1266, 1294-1295"},
          {1, 1, "1201-1214, 1225, 1233-1248, 1262, 1267-1275, 1292-1293, 1296-1300"},
          {2, 0, "1215-1216, 1218-1221, 1226, 1249-1252, 1254-1255, 1276-1277, 1279-1284"},
          {2, 4, "1217, 1227"},
          {2, 6, "1278, 1285-1286"},
          {2, 11, "1253"},
          {3, 0, "1222-1224, 1228, 1256-1261, 1288-1291"},
          {3, 8, "1287"}},
         "1202: 749; 1204-1205: 751-752; 1206: 307; 1207-1208: 753-754; 1209: 307; "
         "1211-1213: 756-758; 1214: 758; 1217: 761; 1220: 764; 1223-1227: 767-771; "
         "1233-1237: 773-777; 1238: 749; 1239: 778; 1240-1242: 778-780; 1244-1248: 782-786; "
         "1251: 790; 1253: 792; 1255: 794; 1261-1262: 800-801; 1267-1268: 802-803; 1274: 516; "
         "1275: 809; 1278: 812; 1281: 815; 1283: 818; 1284: 818; 1285: 817; 1286: 817; "
         "1287: 820; 1296-1300: 835-839",
         "1201, 1203, 1210, 1215-1216, 1218-1219, 1221-1222, 1228, 1243, 1249-1250, 1252, 1254, "
         "1256-1260, 1269-1273, 1276-1277, 1279-1280, 1282, 1288-1292",
         {{1, 9}, {2, 11}, {3, 4}, {4, 2}, {5, 15}, {6, 17}},
         {{1, 3},
          {2, 4},
          {3, 5},
          {4, 5},
          {5, 1},
          {6, 1},
          {8, 9},
          {9, 10},
          {10, 2},
          {11, 2},
          {12, 2},
          {13, 2},
          {14, 2},
          {15, 4},
          {16, 1},
          {17, 3},
          {18, 1},
          {19, 1}},
         {{1, 6}, {2, 5}, {3, 9}, {4, 18}, {5, 4}, {6, 8}, {7, 3}, {8, 5}},
         3000,
         3000,
         1,
         32},
        {1301,
         {{1, 0, "1351"},
          {1, 1, "1301-1320, 1336-1341, 1344-1346, 1348-1350, 1352-1370, 1386-1400"},
          {1, 2, "1322-1323"},
          {1, 12, "1321, 1371-1372"},
          {2, 0, "1324-1330, 1335, 1374-1376, 1384"},
          {2, 4, "1342"},
          {2, 6, "1377"},
          {2, 11, "1373"},
          {3, 0, "1331-1334, 1343, 1378, 1381, 1383, 1385"},
          {3, 8, "1347, 1379-1380, 1382"}},
         "1301-1307: 840-846; 1309-1311: 848-850; 1312: 863; 1313: 851; 1314: 851; 1315: 516; "
         "1316: 516; 1317: 251; 1318: 201; 1319: 252; 1320: 384; 1321: 852; 1324-1327: 853-856; "
         "1329: 858; 1330-1331: 858-859; 1333-1334: 861-862; 1335: 875; 1336-1340: 864-868; "
         "1341: 913; 1342-1347: 869-874; 1348: 876; 1349-1350: 878-879; 1352-1362: 880-890; "
         "1364-1366: 892-894; 1367-1379: 894-906; 1381-1383: 908-910; 1384: 903; 1385: 912; "
         "1386-1389: 914-917; 1390: 225; 1391: 225; 1392-1400: 918-926",
         "1308, 1328, 1332, 1363, 1380",
         {{1, 14}, {2, 5}, {3, 7}, {4, 8}, {5, 18}, {6, 20}},
         {{1, 10},
          {2, 6},
          {3, 1},
          {4, 12},
          {5, 2},
          {6, 7},
          {7, 4},
          {8, 4},
          {9, 2},
          {10, 2},
          {11, 1},
          {13, 1},
          {14, 1},
          {15, 7},
          {16, 1},
          {17, 3},
          {18, 3},
          {19, 4},
          {20, 1}},
         {{1, 3},
          {2, 4},
          {3, 9},
          {4, 27},
          {5, 5},
          {6, 12},
          {7, 2},
          {8, 3},
          {9, 2},
          {10, 4},
          {12, 1}},
         4200,
         3700,
         4,
         44},
        {1401,
         {{1, 0, "1420-1422, 1428-1429, 1439-1441, 1495-1496, 1499"},
          {1, 1,
           "1401-1407, 1417-1418, 1424, 1427, 1431-1432, 1435-1438, 1442-1466, 1482-1483, 1485, "
           "1487, 1489, 1491-1494, 1498"},
          {1, 12, "1408, 1423, 1467-1468, 1497, 1500"},
          {2, 0, "1409, 1411-1412, 1433, 1469, 1471, 1474-1477, 1484, 1486, 1488, 1490"},
          {2, 4, "1478"},
          {2, 5, "1410"},
          {2, 6, "1470, 1472-1473"},
          {2, 11, "1426"},
          {3, 0, "1413-1414, 1416, 1419, 1425, 1430, 1434, 1479-1481"},
          {3, 8, "1415"}},
         "1401-1407: 927-933; 1408: 940; 1409-1414: 934-939; 1415: 942; 1417, 1418: 547; "
         "1419: 944; 1420: 665; 1423: 945; 1424: 948; 1425-1426: 946-947; 1427: 1071; 1432: 473; "
         "1435, 1436, 1437, 1438: 950; 1442-1448: 951-957; 1451-1458: 960-967; 1463, 1464: 516; "
         "1465-1474: 969-978; 1476-1480: 980-984; 1481: 997; 1482: 985; 1483: 881; 1485: 987; "
         "1487-1494: 989-996; 1495, 1496: 553; 1497-1498: 999-1000",
         "1416, 1430, 1431, 1433, 1434, 1449, 1450, 1459-1462, 1475, 1484, 1486, 1500",
         {{1, 21}, {2, 3}, {3, 4}, {4, 7}, {5, 19}, {6, 15}},
         {{1, 4},
          {2, 2},
          {3, 4},
          {4, 16},
          {5, 3},
          {6, 6},
          {7, 2},
          {8, 5},
          {9, 4},
          {10, 5},
          {13, 1},
          {15, 8},
          {17, 1},
          {18, 1},
          {19, 6},
          {20, 1}},
         {{1, 3},
          {2, 4},
          {3, 11},
          {4, 29},
          {5, 2},
          {6, 7},
          {7, 4},
          {8, 6},
          {9, 1},
          {10, 1},
          {11, 1}},
         3600,
         3150,
         3,
         40},
    };
    return sheets;
}

// Adds nothing to CardDataTest; it gives the tests below a suite name of their own, by which a
// gtest filter can pick them.
class Cards901To1500 : public CardDataTest {};

// Shows first that the kind lists split the hundred cards without gap or overlap, then works out
// the one effect code each card should have from the two code lists.
TEST_F(Cards901To1500, KindAndEffectCodeOfEveryCard) {
    for (const BlockSheet& s : Sheets()) {
        std::map<int, int> listed;
        for (const KindList& k : s.kinds) {
            for (int n : Cards(k.cards)) {
                // Counts how often a card is listed, so that a card standing under two kinds shows
                // up as 2 in the loop below.
                ++listed[n];
                EXPECT_EQ(Card(n).Class, k.cls) << n;
                EXPECT_EQ(Card(n).SubKind, k.subKind) << n;
            }
        }
        // Must come before the loop over the hundred: listed[n] there inserts a 0 for a missing
        // card and would bring the size up to 100 by itself.
        EXPECT_EQ(listed.size(), 100u) << s.first;
        EXPECT_EQ(listed.begin()->first, s.first);
        const std::map<int, int> codes = CodeRuns(s.codes);
        const std::vector<int> notProgrammed = Cards(s.notProgrammed);
        const std::set<int> unprogrammed(notProgrammed.begin(), notProgrammed.end());
        for (int n = s.first; n < s.first + 100; ++n) {
            // With 100 different cards listed, a 1 for each number from first to first + 99 leaves
            // no room for a card of another block.
            EXPECT_EQ(listed[n], 1) << n;
            const auto code = codes.find(n);
            // A code from the runs goes first, then the mark for cards that are not programmed,
            // then 0. In the first sheet 901 expects 447 from its run, 962 expects 9999, and 903,
            // which neither list names, expects 0.
            const int expected = code != codes.end()     ? code->second
                                 : unprogrammed.count(n) ? 9999
                                                         : 0;
            // A card named in both lists would quietly take its code from the runs in the choice
            // above, so the overlap is reported here on its own.
            EXPECT_FALSE(code != codes.end() && unprogrammed.count(n)) << n;
            EXPECT_EQ(Card(n).EffectCode, expected) << n;
        }
    }
}

// Every card without a code of its own is a Normal Monster, save the Fusion Monsters 1322 and
// 1323 and the two Effect Monsters whose rules text is empty.
TEST_F(Cards901To1500, CardsWithoutAnEffectCode) {
    // The check runs one way. A card with code 0 must be a Normal Monster or one of the
    // exceptions, but a monster of sub-kind 0 may well have a code, as the Token 1102 does with
    // 665.
    for (int n = 901; n <= 1500; ++n) {
        const CardRecord& r = Card(n);
        if (r.EffectCode != 0) continue;
        // The class has to be tested as well, since Magic and Trap cards also use sub-kind 0.
        const bool normal = r.Class == kClassMonster && r.SubKind == 0;
        EXPECT_TRUE(normal || n == 1322 || n == 1323 || n == 1293) << n;
    }
    // Pins why 1293 needs its place among the exceptions: with sub-kind 0 it would pass as a
    // Normal Monster and the exception would hide nothing.
    EXPECT_EQ(Card(1293).SubKind, 1);
}

// Counts, over the hundred cards from first, how many monsters have each value of one field. The
// field is picked by a plain function pointer, which a lambda without captures converts to. The
// std::map sorts by value, so the result comes in the order in which the sheets are written.
Counts TallyOf(int first, int (*field)(const CardRecord&)) {
    std::map<int, int> m;
    for (int n = first; n < first + 100; ++n) {
        // Magic and Trap cards are left out even when they have monster numbers: Trap 911 has main
        // type 2 but does not add to that count.
        if (Card(n).Class == kClassMonster) ++m[field(Card(n))];
    }
    return Counts(m.begin(), m.end());
}

TEST_F(Cards901To1500, MonsterTypesLevelsAndStrengthPerBlock) {
    for (const BlockSheet& s : Sheets()) {
        // The tally comparisons below print no card number, so the trace tells which block a
        // failure belongs to.
        SCOPED_TRACE("block " + std::to_string(s.first));
        EXPECT_EQ(TallyOf(s.first, [](const CardRecord& r) { return r.MainType; }), s.mainTypes);
        EXPECT_EQ(TallyOf(s.first, [](const CardRecord& r) { return r.SubType; }), s.subTypes);
        EXPECT_EQ(TallyOf(s.first, [](const CardRecord& r) { return r.Level; }), s.levels);
        for (int n = s.first; n < s.first + 100; ++n) {
            const CardRecord& r = Card(n);
            if (r.Class != kClassMonster) continue;
            EXPECT_LE(r.Attack, s.attackMax) << n;
            EXPECT_LE(r.Defense, s.defenseMax) << n;
            // Cards 901-1000 print strength in hundreds, the later blocks in fifties.
            const int step = s.first == 901 && n != 947 ? 100 : 50;
            // Strength must be a multiple of the step. 947 is taken out of the coarser step
            // because its Defense of 1650 leaves 50 when divided by 100 but nothing when divided
            // by 50.
            EXPECT_EQ(r.Attack % step, 0) << n;
            EXPECT_EQ(r.Defense % step, 0) << n;
        }
    }
    // Holds the value that makes the exception for 947 necessary. If this number changes to a full
    // hundred, the exception in the step can go.
    EXPECT_EQ(Card(947).Defense, 1650);
    // The strongest of their blocks.
    for (int n = 1301; n <= 1400; ++n) {
        // The sheet lets a monster reach 4200 Attack and 3700 Defense. The strict comparison below
        // leaves those two peaks to 1322 alone, and it covers the Magic and Trap cards of the
        // block as well.
        if (n == 1322) continue;
        EXPECT_LT(Card(n).Attack, 4200) << n;
        EXPECT_LT(Card(n).Defense, 3700) << n;
    }
    for (int n = 1401; n <= 1500; ++n) {
        // The same for the next block: 1408 alone may reach 3600 Attack or 3150 Defense.
        if (n == 1408) continue;
        EXPECT_LT(Card(n).Attack, 3600) << n;
        EXPECT_LT(Card(n).Defense, 3150) << n;
    }
}

// One value of one record field and the cards that must have it. The field is given by name for
// NumberField(), and several rows may name the same field, one for each value or block.
struct ValueList {
    const char* field;
    int value;
    const char* cards;
};

// Sets, rarities and origins where the rules give them card by card.
TEST_F(Cards901To1500, SetsRaritiesAndOriginsByCard) {
    // A card may stand in two rows of one field only if both give the same value, or one of the
    // two comparisons fails. The CardSet rows are checked as they stand, with no default for cards
    // they omit, while the Rarity and Origin rows also feed the default checks at the end of the
    // test.
    const ValueList lists[] = {
        {"CardSet", 0, "903, 910, 982"},
        {"CardSet", 6, "912, 913, 941-945, 984"},
        {"CardSet", 8, "904-907, 909, 911"},
        {"CardSet", 9, "947, 975-981, 983"},
        {"CardSet", 10, "901, 902"},
        {"CardSet", 5, "925-926, 932-933, 985-987, 995-996, 1000"},
        {"CardSet", 4, "958, 961, 970"},
        {"CardSet", 0, "1087-1088, 1098, 1100"},
        {"CardSet", 5, "1001-1035"},
        {"CardSet", 6, "1036-1081"},
        {"CardSet", 8, "1082-1086"},
        {"CardSet", 9, "1089-1095"},
        {"CardSet", 10, "1096-1097, 1099"},
        {"CardSet", 0, "1102, 1109, 1120, 1127, 1128, 1174, 1181, 1151-1160"},
        {"CardSet", 6, "1183-1200"},
        {"CardSet", 8, "1161-1163, 1171, 1175-1177, 1182"},
        {"CardSet", 9, "1166-1169, 1173"},
        {"CardSet", 10,
         "1101, 1103-1108, 1110-1119, 1121-1126, 1129-1150, 1164-1165, 1170, 1172, 1178-1180"},
        {"CardSet", 6, "1201-1225"},
        {"CardSet", 8, "1226-1228"},
        {"CardSet", 7, "1229-1300"},
        {"CardSet", 7, "1301-1334"},
        {"CardSet", 11, "1335, 1351-1383"},
        {"CardSet", 9, "1336-1343, 1384-1385"},
        {"CardSet", 8, "1344-1350"},
        {"CardSet", 10, "1386-1400"},
        {"CardSet", 0, "1420, 1495-1496"},
        {"CardSet", 1, "1435-1438"},
        {"CardSet", 4, "1419"},
        {"CardSet", 7, "1493-1494"},
        {"CardSet", 8, "1415-1418, 1482-1484"},
        {"CardSet", 9, "1485-1492"},
        {"CardSet", 10, "1401-1414, 1430, 1434, 1498-1500"},
        {"CardSet", 11, "1421-1425, 1427-1429, 1439-1481, 1497"},
        {"CardSet", 12, "1426, 1431-1433"},
        {"Rarity", 0, "910, 982, 1087-1088, 1098, 1100"},
        {"Rarity", 3, "903"},
        {"Rarity", 2,
         "1101, 1103-1108, 1110-1112, 1114-1115, 1119, 1122, 1126, 1129, 1134, 1136-1139, "
         "1145-1150, 1161-1169, 1171, 1173, 1175-1177, 1180, 1182, 1196"},
        {"Rarity", 0, "1102, 1109, 1120, 1127, 1128, 1174, 1181, 1151-1160"},
        {"Rarity", 2,
         "1202, 1204, 1207-1208, 1211, 1213, 1215, 1217, 1224-1228, 1231, 1233, 1236, "
         "1240-1242, 1248, 1250-1253, 1261-1262, 1267-1268, 1270-1271, 1274, 1277, 1281, "
         "1287-1288, 1291-1293, 1296-1298, 1300"},
        {"Rarity", 2,
         "1301-1302, 1304-1305, 1310, 1320-1322, 1325, 1327, 1331, 1334-1338, 1344-1350, 1352, "
         "1354-1355, 1358, 1362, 1365, 1368-1371, 1374, 1376, 1378-1381, 1383-1385, 1389, "
         "1391-1395, 1400"},
        {"Rarity", 0, "1420, 1495, 1496"},
        {"Rarity", 2,
         "1402, 1406, 1408, 1412, 1414-1419, 1423-1427, 1432-1433, 1442, 1444-1446, 1451, "
         "1454-1457, 1466-1469, 1471-1473, 1479, 1481-1494, 1497, 1500"},
        {"Origin", 1, "903, 1150, 1164, 1165, 1170, 1172, 1174, 1386-1388"},
        {"Origin", 2, "902, 1096-1100, 1101-1149, 1151-1160, 1389-1400, 1401-1414"},
        {"Origin", 3, "1178-1180, 1430"},
    };
    // Field name to the cards that some row mentions for it. It is filled during the comparison
    // and then tells the loops below which cards have to show the default.
    std::map<std::string, std::set<int>> named;
    for (const ValueList& l : lists) {
        for (int n : Cards(l.cards)) {
            named[l.field].insert(n);
            EXPECT_EQ(NumberField(Card(n), l.field), l.value) << "card " << n << " " << l.field;
        }
    }
    // Where the lists above are whole, every other card has the default.
    for (int n = 1101; n <= 1500; ++n) {
        // The default Rarity is 1: card 1123 is in no Rarity row and so must have 1. The loop
        // starts at 1101 because below that the rows give only the rarities 0 and 3.
        if (!named["Rarity"].count(n)) {
            EXPECT_EQ(Card(n).Rarity, 1) << n;
        }
    }
    for (int n = 901; n <= 1500; ++n) {
        // The default Origin is 0, here over the whole range: 904 is in no Origin row and must
        // have 0.
        if (!named["Origin"].count(n)) {
            EXPECT_EQ(Card(n).Origin, 0) << n;
        }
    }
}

// What the rules fix for every record of 901-1500.
TEST_F(Cards901To1500, FieldsStayWithinTheirRangeValues) {
    for (int n = 901; n <= 1500; ++n) {
        const CardRecord& r = Card(n);
        EXPECT_TRUE(r.TextParam2.empty()) << n;
        // ParamOf() takes the Param number counted from 1, so p runs from 1 to 4 and not from 0.
        for (int p = 1; p <= 4; ++p) EXPECT_GE(ParamOf(r, p), 0) << n;
        EXPECT_TRUE(r.CardSet >= 0 && r.CardSet <= 12) << n;
        EXPECT_TRUE(r.Rarity >= 0 && r.Rarity <= 3) << n;
        EXPECT_NE(r.Origin, 4) << n;
        EXPECT_TRUE(r.Class >= 1 && r.Class <= 3) << n;
        // Rarity 0 and CardSet 0 go together in both directions. Card 903 is the exception: its
        // CardSet is 0 but its Rarity is 3, so for 903 the right side is false and a Rarity of 0
        // would fail.
        EXPECT_EQ(r.Rarity == 0, r.CardSet == 0 && n != 903) << n;
        // Also holds in both directions: a Fusion Monster with no materials fails, and so does
        // another card that has a material count.
        EXPECT_EQ(r.MaterialCount != 0, IsFusion(r)) << n;
    }
}

// The row of 901-1500 in the composition of the whole table.
// Over cards 601-1500 the later Params are set on a fixed number of cards.
// Some not-programmed cards keep Params of their own, so these counts are
// over the whole range, not only over the codes that read them.
TEST_F(Cards901To1500, ParamsSetFrom601To1500) {
    // The four counts are independent, so a card with both Param1 and Param2 set adds to the first
    // and to the second. Cards 601-900 are counted too, which means that a Param set or cleared
    // there moves these totals as well.
    int first = 0, second = 0, third = 0, fourth = 0;
    for (int n = 601; n <= 1500; ++n) {
        first += Card(n).Param1 != 0;
        second += Card(n).Param2 != 0;
        third += Card(n).Param3 != 0;
        fourth += Card(n).Param4 != 0;
    }
    EXPECT_EQ(first, 520);
    EXPECT_EQ(second, 238);
    EXPECT_EQ(third, 66);
    EXPECT_EQ(fourth, 25);
}

TEST_F(Cards901To1500, CompositionOfTheWholeRange) {
    // The three classes must account for the whole range: 390 + 147 + 63 = 600. Of these cards 48
    // have code 0 and 81 have 9999, which leaves 471 with a code from the runs. A card that
    // changes class or gets programmed moves two of these numbers at least, or one when its code
    // was 9999.
    int monsters = 0, magic = 0, traps = 0, none = 0, unprogrammed = 0;
    for (int n = 901; n <= 1500; ++n) {
        const CardRecord& r = Card(n);
        monsters += r.Class == kClassMonster;
        magic += r.Class == kClassMagic;
        traps += r.Class == kClassTrap;
        none += r.EffectCode == 0;
        unprogrammed += r.EffectCode == 9999_fx;
    }
    EXPECT_EQ(monsters, 390);
    EXPECT_EQ(magic, 147);
    EXPECT_EQ(traps, 63);
    EXPECT_EQ(none, 48);
    EXPECT_EQ(unprogrammed, 81);
}

// True when s has at least one character and consists of characters from chars alone. The empty
// string is refused on purpose, since find_first_not_of finds nothing in it and would let it pass
// as digits or as capitals.
bool AllOf(const std::string& s, const char* chars) {
    return !s.empty() && s.find_first_not_of(chars) == std::string::npos;
}
const char* const kDigits = "0123456789";
const char* const kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char* const kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length is compared first because the sizes are unsigned: for a two-character s and a
    // three-character tail the subtraction would wrap round to a huge position, and compare would
    // throw std::out_of_range.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(Cards901To1500, CodeForms) {
    // Cards whose Code must be empty. Nothing from 1201-1300 is listed, because withoutCode()
    // below settles that block by a rule of its own.
    const std::vector<int> none = Cards(
        "903, 910, 982, 1033, 1039-1040, 1049-1050, 1055, 1057-1058, 1065, 1077-1078, 1080, "
        "1087-1088, 1098, 1100, 1102, 1109, 1120, 1127, 1128, 1174, 1181, 1151-1160, 1185, 1186, "
        "1188, 1194, 1196, 1381, 1416-1418, 1420, 1484, 1486, 1495, 1496");
    // Cards whose Code has a special form. The form() calls fill it, and the last loop skips what
    // it holds, so those calls have to run before that loop.
    std::set<int> custom;
    // Applies one test to the Code of every card in a list and enters the cards in custom. The
    // test is a generic parameter, so it may be a lambda that also gathers letters or tags by
    // reference.
    auto form = [&](const char* cards, auto test) {
        for (int n : Cards(cards)) {
            custom.insert(n);
            EXPECT_TRUE(test(Card(n).Code)) << n << " " << Card(n).Code;
        }
    };
    // the tag, an underscore and four digits
    form("901, 902", [](const std::string& c) {
        // Four characters of tag with underscore and four digits make the length of 8. The length
        // is tested first, so the substr calls do not run on a code that is too short.
        return c.size() == 8 && c.substr(0, 4) == "RYZ_" && AllOf(c.substr(4), kDigits);
    });
    // one capital shared by the whole set, five digits, the tag
    std::set<char> letters;
    form("1096-1097, 1099, 1101, 1103-1108, 1110-1113, 1115-1119, 1121-1126, 1130-1133, 1135-1146",
         [&](const std::string& c) {
             // Gathers the first letter of each code. If the set ends with one member, the whole
             // list shares one letter, whichever it is. An empty code adds a blank, so it cannot
             // pass unseen as a shared letter.
             letters.insert(c.empty() ? ' ' : c[0]);
             return c.size() == 9 && AllOf(c.substr(0, 1), kCapitals) &&
                    AllOf(c.substr(1, 5), kDigits) && EndsWith(c, "RYZ");
         });
    EXPECT_EQ(letters.size(), 1u);
    form("1114, 1129, 1134, 1147-1149, 1389, 1391-1395, 1397-1400, 1401-1414",
         [](const std::string& c) {
             // Five capitals or digits and the three-letter tag give 8 characters.
             return c.size() == 8 && AllOf(c.substr(0, 5), kCapitalsAndDigits) &&
                    EndsWith(c, "RYZ");
         });
    // Five characters with no tag behind them.
    form("1390, 1396",
         [](const std::string& c) { return c.size() == 5 && AllOf(c, kCapitalsAndDigits); });
    // The comic-based cards share one four-letter tag, the animated-series cards another.
    std::set<std::string> comicTags, seriesTags;
    form("1150, 1164, 1165, 1170, 1172", [&](const std::string& c) {
        // Gathers the last four characters as the tag. A code of the wrong length adds an empty
        // string instead, so one bad code among good ones also breaks the count of one tag below.
        comicTags.insert(c.size() == 8 ? c.substr(4) : "");
        return c.size() == 8 && AllOf(c.substr(0, 4), kCapitalsAndDigits) &&
               AllOf(c.substr(4), kCapitals);
    });
    form("1178-1180", [&](const std::string& c) {
        seriesTags.insert(c.size() == 8 ? c.substr(4) : "");
        return c.size() == 8 && AllOf(c.substr(0, 4), kCapitalsAndDigits) &&
               AllOf(c.substr(4), kCapitals);
    });
    EXPECT_EQ(comicTags.size(), 1u);
    EXPECT_EQ(seriesTags.size(), 1u);
    // One tag within each group is not enough; the two groups must also differ from each other.
    EXPECT_NE(*comicTags.begin(), *seriesTags.begin());
    std::set<std::string> tags1386;
    form("1386, 1388", [&](const std::string& c) {
        tags1386.insert(c.size() == 8 ? c.substr(4) : "");
        return c.size() == 8 && AllOf(c.substr(0, 4), kDigits) && AllOf(c.substr(4), kCapitals);
    });
    // 1387 has five digits before the tag where 1386 and 1388 have four, so its tag starts at
    // index 5 and its length is 9. Its tag goes into the same set and must match theirs.
    form("1387", [&](const std::string& c) {
        tags1386.insert(c.size() == 9 ? c.substr(5) : "");
        return c.size() == 9 && AllOf(c.substr(0, 5), kDigits) && AllOf(c.substr(5), kCapitals);
    });
    EXPECT_EQ(tags1386.size(), 1u);
    // Two digits and six capitals, again 8 characters.
    form("1430", [](const std::string& c) {
        return c.size() == 8 && AllOf(c.substr(0, 2), kDigits) && AllOf(c.substr(2), kCapitals);
    });
    const std::set<int> empty(none.begin(), none.end());
    // 1210 and 1228 are the only unprogrammed cards of their block with a code.
    auto withoutCode = [&](int n) {
        // In this block the empty codes follow from the effect code, so programming one of these
        // cards also means that its Code has to be filled in. In the other blocks the list above
        // decides.
        if (n >= 1201 && n <= 1300) return Card(n).EffectCode == 9999_fx && n != 1210 && n != 1228;
        return empty.count(n) == 1;
    };
    int eight = 0;
    for (int n = 901; n <= 1500; ++n) {
        if (custom.count(n)) continue;
        const std::string& c = Card(n).Code;
        // Counts the cards that are in no special form and must have the plain code of eight
        // digits. It rests on the lists alone and not on the stored codes, so it checks that the
        // lists themselves are complete.
        eight += !withoutCode(n);
        if (withoutCode(n)) {
            EXPECT_TRUE(c.empty()) << n;
        } else {
            EXPECT_TRUE(c.size() == 8 && AllOf(c, kDigits)) << n << " " << c;
        }
    }
    // One term for each hundred. The first is 100 less 901 and 902 with their own form and less
    // 903, 910 and 982 with no code, which gives 95. In the fourth, 35 cards are not programmed
    // but 1210 and 1228 have a code, so 100 - 35 + 2 = 67. Moving a card between the lists changes
    // the term of its hundred.
    EXPECT_EQ(eight, 95 + 81 + 26 + 67 + 84 + 77);
}

TEST_F(Cards901To1500, PicturePresenceAndStems) {
    // Cards that must have no Picture. The comparison below goes both ways, so a card that gains a
    // picture has to leave this list.
    const std::vector<int> without = Cards(
        "901-903, 982, 1000, 1014-1015, 1034, 1039-1040, 1049-1050, 1055, 1057-1058, 1065, "
        "1077-1078, 1080, 1096-1160, 1164-1170, 1172-1175, 1177-1181, 1183-1186, 1188-1200, 1201, "
        "1203, 1205, 1210, 1212, 1215-1216, 1218-1219, 1221-1223, 1228-1229, 1231-1232, "
        "1234-1235, 1237-1240, 1243, 1246-1247, 1249-1250, 1252, 1254, 1256-1260, 1263-1266, "
        "1268-1273, 1276-1280, 1282-1286, 1288-1292, 1386-1414, 1416, 1430, 1449-1450, 1459-1462, "
        "1475, 1484, 1486, 1500");
    const std::set<int> blank(without.begin(), without.end());
    // Stem lengths other than six.
    const std::map<int, size_t> shorter = {{910, 5},  {917, 5},  {936, 5},  {943, 4},  {1004, 5},
                                           {1088, 5}, {1163, 5}, {1226, 5}, {1227, 5}, {1308, 5},
                                           {1320, 5}, {1340, 5}, {1350, 5}, {1375, 4}};
    for (int n = 901; n <= 1500; ++n) {
        const CardRecord& r = Card(n);
        EXPECT_EQ(r.Picture.empty(), blank.count(n) == 1) << n;
        if (r.Picture.empty()) continue;
        // Drops the last four characters, the dot and a three-letter extension, to leave the stem.
        const std::string stem = r.Picture.substr(0, r.Picture.size() - 4);
        // Stems before 1201 are letters only.
        EXPECT_TRUE(AllOf(stem, n < 1201 ? kCapitals : kCapitalsAndDigits)) << n;
        // From 1401 on a stem may have five or six characters without being listed. Before that
        // six is the rule and an exception needs an entry in shorter, such as 917 with 5.
        if (n >= 1401) {
            EXPECT_TRUE(stem.size() == 5 || stem.size() == 6) << n;
        } else {
            const auto s = shorter.find(n);
            EXPECT_EQ(stem.size(), s == shorter.end() ? 6u : s->second) << n;
        }
    }
    // The pairs that do not follow the rule.
    const std::string stem928 = Card(928).Picture.substr(0, Card(928).Picture.size() - 4);
    // The usual small picture is the stem with "_S.JPG" behind it. 928 keeps that ending but has
    // another stem in front of it.
    EXPECT_NE(Card(928).SmallPicture, stem928 + "_S.JPG");
    EXPECT_TRUE(EndsWith(Card(928).SmallPicture, "_S.JPG"));
    // 1434 uses one file for both sizes, so its small picture has no "_S" name of its own.
    EXPECT_EQ(Card(1434).SmallPicture, Card(1434).Picture);
    const std::string stem = Card(1473).Picture.substr(0, Card(1473).Picture.size() - 4);
    const std::string small = Card(1473).SmallPicture;
    // The ending "_S.JPG" has 6 characters. This is an ASSERT because the loop below indexes small
    // by the length of stem; it leaves the test when the lengths do not fit.
    ASSERT_EQ(small.size(), stem.size() + 6);
    int differ = 0;
    for (size_t i = 0; i < stem.size(); ++i) differ += stem[i] != small[i];
    // The small picture of 1473 has the same stem save for one character, wherever it stands.
    EXPECT_EQ(differ, 1);
    EXPECT_TRUE(EndsWith(small, "_S.JPG"));
    // The Token 1495 shares card 800's pair.
    if (Defined(800)) {
        // Card 800 lies outside this range, so the pairs are compared only when it is defined.
        EXPECT_EQ(Card(1495).Picture, Card(800).Picture);
        EXPECT_EQ(Card(1495).SmallPicture, Card(800).SmallPicture);
    }
}

// The 1401-1500 summary counts eleven attack titles but names ten cards; the ten named agree
// with the 34 titles that 601-1500 hold in all, so the list stands.
TEST_F(Cards901To1500, AttackAndAbilityTitles) {
    const std::vector<int> attack =
        Cards("901, 902, 903, 931, 1164, 1165, 1355, 1421-1423, 1427-1429, 1445, 1468, 1482, 1497");
    const std::set<int> withAttack(attack.begin(), attack.end());
    for (int n = 901; n <= 1500; ++n) {
        // Tested in both directions: a listed card must have a title, and a card that is not
        // listed must have none.
        EXPECT_EQ(!Card(n).AttackName.empty(), withAttack.count(n) == 1) << n;
        EXPECT_EQ(!Card(n).AbilityName.empty(), n == 902 || n == 1176) << n;
    }
    // For these titles the length is pinned in place of the text, so a dropped or doubled
    // character shows up here.
    EXPECT_EQ(Card(1164).AttackName.size(), 12u);
    EXPECT_EQ(Card(1165).AttackName.size(), 14u);
    EXPECT_EQ(Card(1355).AttackName.size(), 12u);
    EXPECT_EQ(Card(1176).AbilityName.size(), 17u);
}

bool Contains(const std::string& name, const std::string& keyword) {
    // Compares without regard to case, on copies, so the caller's strings stay as they are. The
    // keyword may stand inside a longer word. An empty keyword would be found in every name, which
    // is why the length check in the test below matters.
    std::string a = name, b = keyword;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char beyond ASCII can have.
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

// Each keyword family: the cards that store the keyword, its length, and the names that hold
// it. Names outside 901-1500 never hold one of these keywords.
TEST_F(Cards901To1500, NameKeywordFamilies) {
    // Carriers store the keyword in TextParam1, and names are the cards whose Name contains it.
    // The two lists may differ: 1133 is the one carrier of its keyword, but 1113, 1115 and 1116
    // have it in their names as well.
    struct Family {
        const char* carriers;
        size_t length;
        const char* names;
    };
    const Family families[] = {
        // the Field Magic card 958, its monsters and the cards that name it
        {"958, 960, 961, 963, 973", 11, "958-961, 963, 971, 973"},
        {"1006", 9, "1006"},
        {"1042, 1044, 1046, 1047, 1051, 1052, 1056", 5, "1042-1048, 1051, 1052, 1056"},
        {"1073", 5, "1073"},
        {"1133", 5, "1113, 1115, 1116, 1133"},
        {"1306", 27, "1306"},
        // the monsters whose summon line 1326 follows
        {"1326", 3, "1301-1305, 1326, 1354"},
        {"1425, 1426", 14, "1421-1423, 1428, 1429, 1497"},
    };
    std::set<int> carriers;
    for (const Family& f : families) {
        const std::vector<int> cs = Cards(f.carriers);
        // The keyword is taken from the first carrier, and the others must repeat it letter for
        // letter. The table gives its length alone, so a keyword cut short or left empty fails
        // before the names are searched.
        const std::string keyword = Card(cs.front()).TextParam1;
        SCOPED_TRACE(keyword);
        EXPECT_EQ(keyword.size(), f.length);
        for (int n : cs) {
            carriers.insert(n);
            EXPECT_EQ(Card(n).TextParam1, keyword) << n;
        }
        const std::vector<int> members = Cards(f.names);
        const std::set<int> inNames(members.begin(), members.end());
        // Runs over the whole card table and not just this range, because a name elsewhere that
        // happens to contain the keyword would join the family. A short keyword makes that easy:
        // the one of 1326 has three characters.
        for (int n = 1; n <= kCardCount; ++n) {
            if (!Defined(n)) continue;
            EXPECT_EQ(Contains(Card(n).Name, keyword), inNames.count(n) == 1)
                << n << " " << Card(n).Name;
        }
    }
    for (int n = 901; n <= 1500; ++n) {
        // A card that is no carrier must have an empty TextParam1, so a new keyword card needs a
        // family above.
        EXPECT_EQ(!Card(n).TextParam1.empty(), carriers.count(n) == 1) << n;
        // No name in this range may contain the keyword kNameKeyword1327.
        EXPECT_FALSE(Contains(Card(n).Name, kNameKeyword1327)) << n;
    }
}

TEST_F(Cards901To1500, Names) {
    for (const BlockSheet& s : Sheets()) {
        for (int n = s.first; n < s.first + 100; ++n) {
            const size_t len = Card(n).Name.size();
            EXPECT_TRUE(len >= s.nameMin && len <= s.nameMax) << n << " " << Card(n).Name;
        }
    }
    // 1278 once carried a bare letter for a name
    EXPECT_EQ(Card(1278).Name, "Kettle of the Cinder Well");
    if (Defined(797)) {
        // 1335 and 797 share one name. As 797 is outside this range, the comparison waits until it
        // is defined.
        EXPECT_EQ(Card(1335).Name, Card(797).Name);
    }
}

// Tokens copy their maker's numbers where the rules say so; 982 takes them when placed.
TEST_F(Cards901To1500, TokensAndTheirMakers) {
    // The complete list of Tokens in the range; IsToken() must agree with it for each of the 600
    // cards, both ways.
    const std::vector<int> tokens = Cards(
        "910, 982, 1087, 1088, 1098, 1100, 1102, 1109, 1120, 1127, 1128, 1174, 1181, 1420, 1495, "
        "1496");
    const std::set<int> isToken(tokens.begin(), tokens.end());
    for (int n = 901; n <= 1500; ++n) {
        EXPECT_EQ(IsToken(n, Card(n)), isToken.count(n) == 1) << n;
    }
    // 1088 is a Token by the list above, yet its effect code is no Token code. IsToken() therefore
    // has to recognise it by something other than the code.
    EXPECT_FALSE(IsTokenCode(Card(1088).EffectCode));
    // Compares the five numbers of a monster: both types, Level, Attack and Defense. Name, code
    // and picture may differ.
    auto sameNumbers = [](int a, int b) {
        const CardRecord &x = Card(a), &y = Card(b);
        return x.MainType == y.MainType && x.SubType == y.SubType && x.Level == y.Level &&
               x.Attack == y.Attack && x.Defense == y.Defense;
    };
    EXPECT_TRUE(sameNumbers(1098, 1097));
    EXPECT_TRUE(sameNumbers(1100, 1099));
    EXPECT_TRUE(sameNumbers(1102, 1101));
    // 1174 takes its numbers from 1166, although the links below name 1173 as its maker.
    EXPECT_TRUE(sameNumbers(1174, 1166));
    const CardRecord& blankToken = Card(982);
    EXPECT_EQ(blankToken.MainType + blankToken.SubType + blankToken.Level + blankToken.Attack +
                  blankToken.Defense,
              0);
    EXPECT_TRUE(blankToken.Picture.empty() && blankToken.Code.empty());
    // 1181 is a Token with sub-kind 1, while the other Tokens of the list have 0, so a sub-kind of
    // 0 is no test for a Token.
    EXPECT_EQ(Card(1181).SubKind, 1);
    // Each maker names its Token, and the Token names its maker (910 in Param2, its Param1
    // being its upkeep).
    struct Link {
        // The last number says which Param of the Token holds its maker: 2 for 910, 1 for the
        // rest.
        int maker, token, param;
    };
    // 1126 makes two Tokens and so has two rows, which means that both 1127 and 1128 must be among
    // its Params. The Tokens 982, 1088, 1495 and 1496 have no row here.
    const Link links[] = {{909, 910, 2},   {1033, 1087, 1}, {1097, 1098, 1}, {1099, 1100, 1},
                          {1101, 1102, 1}, {1108, 1109, 1}, {1119, 1120, 1}, {1126, 1127, 1},
                          {1126, 1128, 1}, {1173, 1174, 1}, {1175, 1181, 1}, {1419, 1420, 1}};
    for (const Link& l : links) {
        const CardRecord& m = Card(l.maker);
        // The maker may hold the Token's number in whichever of its four Params is free, so a
        // match in one of them is enough. The way back is stricter and looks at the one Param
        // given in the row.
        EXPECT_TRUE(m.Param1 == l.token || m.Param2 == l.token || m.Param3 == l.token ||
                    m.Param4 == l.token)
            << l.maker;
        EXPECT_EQ(ParamOf(Card(l.token), l.param), l.maker) << l.token;
    }
}

// Codes 516 and 547 repeat the card's own type in a Param.
TEST_F(Cards901To1500, SacrificeCodesRepeatTheirOwnType) {
    for (int n = 901; n <= 1500; ++n) {
        const CardRecord& r = Card(n);
        // Code 516 is on 1274, 1315, 1316, 1463 and 1464, and its Param1 repeats the main type.
        // Changing the type of such a card without the Param fails here.
        if (r.EffectCode == 516_fx) {
            EXPECT_EQ(r.Param1, r.MainType) << n;
        }
        // Code 547 is on 979, 1417 and 1418 and repeats the sub-type, in Param2 and not in Param1.
        if (r.EffectCode == 547_fx) {
            EXPECT_EQ(r.Param2, r.SubType) << n;
        }
    }
}

// Trap cards that stand as monsters keep the numbers they have there.
TEST_F(Cards901To1500, TrapMonsters) {
    struct Row {
        int card, mainType, subType, level, attack, defense;
    };
    // These three are of class Trap, so the monster tallies and the strength limits per block pass
    // over them. Their numbers are therefore written out one by one, such as 1800 Attack and 500
    // Defense for 1415.
    for (const Row& t : {Row{911, 2, 17, 10, 0, 3000}, Row{1171, 1, 15, 4, 0, 2000},
                         Row{1415, 6, 3, 4, 1800, 500}}) {
        const CardRecord& r = Card(t.card);
        EXPECT_EQ(r.Class, kClassTrap);
        EXPECT_EQ(r.MainType, t.mainType);
        EXPECT_EQ(r.SubType, t.subType);
        EXPECT_EQ(r.Level, t.level);
        EXPECT_EQ(r.Attack, t.attack);
        EXPECT_EQ(r.Defense, t.defense);
    }
}

// Each block's rows land at their own numbers, the counter handed on at the hundred.
TEST_F(Cards901To1500, EachBlockStoresItsHundredAndHandsTheCounterOn) {
    for (size_t b = 0; b < CardBlocks().size(); ++b) {
        const CardBlockInfo& info = CardBlocks()[b];
        // Keeps the blocks that lie wholly within 901-1500 and skips the others.
        if (info.first < 901 || info.last > 1500) continue;
        // The counter holds the last number already used, so a block that begins at 901 is started
        // with 900 and must leave it at 1000, ready for the next block.
        int16_t counter = static_cast<int16_t>(info.first - 1);
        // The first and the last record are blanked before the block is defined, so that the
        // comparisons below see what this call stored and not what an earlier load had left there.
        g.cards[info.first] = CardRecord{};
        g.cards[info.last] = CardRecord{};
        DefineCardBlock(b, counter);
        EXPECT_EQ(counter, info.last) << info.procedure;
        EXPECT_EQ(info.last - info.first, 99);
        // The first row must land on the first number and the last row on the last, which would
        // not hold if the counter started one off or a row were skipped.
        EXPECT_EQ(Card(info.first), CardBlockData(b).rows.front());
        EXPECT_EQ(Card(info.last), CardBlockData(b).rows.back());
        for (int n = info.first; n <= info.last; ++n) {
            EXPECT_TRUE(Defined(n)) << n;
        }
    }
}

}  // namespace
}  // namespace vantor
