// The rules texts of effect codes 801-1568 checked against what each code's text must carry:
// which codes have a row, which parameter each row shows in which rendering, the card details,
// the own fields, the Reverse beginnings, the list lines, the markers and the credit lines, and a
// style lint over every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/predicates.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/text_tables.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

using namespace card_texts;

// "801-803, 809" as the codes it lists.
std::vector<int> Codes(const std::string& list) {
    // Entries come back in the order written, with ranges expanded and nothing sorted or merged:
    // "801-803, 809" gives 801, 802, 803, 809. A code listed twice is returned twice, so the size
    // checks in TheTablesHoldTheirStatedCounts notice it.
    std::vector<int> codes;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(',', at);
        // The last entry has no comma after it and runs to the end of the string; at then becomes
        // size + 1, which ends the loop.
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        const size_t dash = item.find('-');
        // std::stoi skips the blank left after each comma. Without a dash, find gives npos and
        // substr(0, npos) is the whole entry. An entry with no digits, as between two commas in a
        // row, makes stoi throw.
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        // Both ends belong to the range, so 817-818 adds 817 and 818; a range written backwards
        // adds nothing.
        for (int c = first; c <= last; ++c) codes.push_back(c);
        at = end + 1;
    }
    return codes;
}

// Adjacent literals are joined into one string, so each line but the last must end in a comma;
// without it, the 890 that ends the first line and the 892 that starts the next would be read as
// 890892. The codes must also keep the order in which Description2Table().Codes() returns them,
// because the two are compared as vectors.
const std::string kWithRows =
    "801-803, 809, 812, 815, 817-818, 820, 835-846, 848-856, 858-859, 862-873, 875-876, 878-890, "
    "892-906, 908-910, 912-940, 942, 944-948, 950-957, 960-967, 969-978, 980-982, 984-985, 987, "
    "989-997, 999-1000, 1002-1004, 1006-1007, 1009, 1012-1014, 1017-1018, 1020-1061, 1063, 1065, "
    "1067-1074, 1076-1078, 1089-1097, 1099, 1105-1107, 1109-1110, 1113, 1120-1125, 1127-1129, "
    "1134, 1143, 1145-1150, 1152-1155, 1157, 1161-1162, 1165-1167, 1169, 1171-1172, 1174-1176, "
    "1181, 1184-1185, 1187, 1199, 1202, 1204-1207, 1210-1211, 1215, 1218-1220, 1222-1225, "
    "1228-1231, 1233, 1237, 1240, 1243-1244, 1250, 1252-1254, 1256, 1263-1268, 1271-1272, "
    "1274-1282, 1284, 1286-1287, 1289-1293, 1296-1297, 1299-1300, 1306-1310, 1312-1313, "
    "1315-1317, 1322, 1327-1328, 1331, 1335-1341, 1343, 1347, 1349, 1351, 1355, 1358-1361, "
    "1365-1366, 1377, 1390-1391, 1403, 1406-1408, 1410, 1422, 1428, 1430, 1450-1451, 1455, "
    "1458-1459, 1462, 1472-1477, 1489-1490, 1492, 1494-1496, 1545-1547, 1549, 1551-1555, 1558, "
    "1563, 1566-1568";

// Codes whose template shows neither a parameter nor an own field of the card, so the text doesn't
// depend on the card's values. The credit rows 1566-1568 are not listed here; they stand under no
// role, so the parameter check expects no uses from them either.
const std::string kConstant =
    "848, 852, 854, 859, 867, 870, 873, 878-879, 882, 890, 894, 897, 905, 908-910, 912, 914, 924, "
    "940, 945, 948, 950-951, 955, 966, 987, 990, 1003, 1006-1007, 1013, 1020, 1024, 1028, 1030, "
    "1048, 1057, 1063, 1065, 1067-1068, 1071, 1078, 1090, 1094-1095, 1106, 1148, 1150, 1162, "
    "1171, 1204, 1207, 1228, 1276, 1280, 1282, 1291-1293, 1306, 1308, 1310, 1338, 1347, 1355, "
    "1360, 1391, 1410, 1428, 1455, 1476-1477, 1489, 1496";

// One way of showing one parameter, with the codes that do so. The role must be spelled just as
// RoleOf or Collect spells it, because the pairs are compared as text. count is the number of
// codes after ranges are expanded and must change together with codes. A code can stand in several
// entries: 977 is under both "number" and "half" for Param4, since its text gives a count and half
// of it.
struct RoleEntry {
    const char* role;
    const char* param;
    size_t count;
    const char* codes;
};
// Which parameter each row shows, and how; a code is listed under every role its text uses.
const RoleEntry kRoles[] = {
    {"number", "Param1", 170,
     "803, 812, 818, 838-839, 849, 853, 858, 862, 869, 875-876, 880, 884, 886, 892-893, 895-896, "
     "902-904, 913, 915-919, 921-923, 925-928, 934-939, 946-947, 952-953, 960, 962-963, 967, "
     "969-971, 973, 975, 980-981, 984, 989, 991, 996, 999-1000, 1002, 1009, 1014, 1022-1023, "
     "1025-1027, 1029, 1031, 1033, 1035-1044, 1047, 1049, 1051-1056, 1060, 1073, 1077, 1089, "
     "1091-1093, 1099, 1107, 1109, 1113, 1120-1122, 1127, 1129, 1134, 1143, 1145, 1147, 1149, "
     "1152, 1155, 1157, 1161, 1169, 1172, 1174-1175, 1181, 1202, 1205-1206, 1218-1220, 1229-1231, "
     "1233, 1237, 1240, 1244, 1252, 1254, 1256, 1268, 1271, 1277, 1287, 1289-1290, 1296-1297, "
     "1307, 1309, 1312, 1322, 1335-1336, 1339-1341, 1343, 1351, 1358, 1361, 1365-1366, 1406-1408, "
     "1450-1451, 1473, 1475, 1546, 1552, 1555"},
    {"number", "Param2", 78,
     "802, 812, 818, 839, 850-851, 865-866, 871-872, 885, 888-889, 893, 898, 901, 904, 906, 919, "
     "928, 935-937, 956, 969, 974, 982, 984, 992-993, 997, 1004, 1012, 1022, 1027, 1032-1033, "
     "1035, 1037-1038, 1041, 1046, 1050, 1052-1053, 1060-1061, 1072, 1096-1097, 1120, 1122, 1128, "
     "1134, 1146, 1152, 1154, 1166, 1172, 1185, 1210, 1215, 1243, 1250, 1271, 1281, 1286, 1289, "
     "1337, 1358-1359, 1390, 1451, 1472, 1494, 1549, 1553-1554"},
    {"number", "Param3", 28,
     "801-802, 812, 858, 864, 872, 884, 895, 997, 1027, 1032, 1041, 1045, 1110, 1122, 1134, 1146, "
     "1149, 1152, 1181, 1202, 1205, 1219, 1250, 1289, 1390, 1408, 1430"},
    {"number", "Param4", 6, "864, 900, 977, 1027, 1037, 1218"},
    {"card name", "Param1", 87,
     "801-802, 809, 815, 820, 837, 844, 846, 856, 864-866, 868, 871, 881, 899-901, 920, 929-933, "
     "944, 961, 965, 977-978, 985, 993-994, 1004, 1012, 1018, 1032, 1034, 1045-1046, 1050, "
     "1058-1059, 1069-1070, 1074, 1076, 1110, 1123-1125, 1153, 1165, 1176, 1184-1185, 1187, 1199, "
     "1210-1211, 1222-1225, 1243, 1250, 1253, 1263-1265, 1267, 1274-1275, 1281, 1316-1317, 1331, "
     "1337, 1377, 1403, 1462, 1494-1495, 1545, 1549, 1551, 1553, 1558"},
    {"card name", "Param2", 39,
     "801, 817, 820, 864, 900, 952-953, 977-978, 996, 1034, 1045, 1058-1059, 1070, 1074, 1076, "
     "1092, 1107, 1110, 1124, 1155, 1184, 1187, 1206, 1237, 1244, 1252-1253, 1256, 1263-1264, "
     "1268, 1277, 1287, 1316, 1322, 1339, 1558"},
    {"card name", "Param3", 14,
     "820, 839, 977, 1034, 1058, 1167, 1184, 1187, 1220, 1252, 1256, 1264, 1268, 1316"},
    {"card name", "Param4", 17,
     "835-836, 838, 840-843, 883, 953-954, 995-996, 1152, 1167, 1264, 1268, 1316"},
    {"card details", "Param1", 2, "944, 1462"},
    {"card details", "Param2", 3, "1074, 1206, 1339"},
    {"card details", "Param3", 1, "1220"},
    {"Main-Type name", "Param1", 21,
     "850, 863, 887-889, 956-957, 997, 1061, 1105, 1166-1167, 1215, 1300, 1390, 1422, 1472, 1474, "
     "1492, 1554, 1563"},
    {"Main-Type name", "Param2", 4, "876, 884, 1145, 1176"},
    {"Main-Type name", "Param3", 6, "850, 863, 887-888, 956-957"},
    {"Sub-Type name", "Param1", 18,
     "851, 872, 885, 906, 972, 974, 982, 992, 1017, 1072, 1096-1097, 1128, 1146, 1154, 1286, 1299, "
     "1490"},
    {"Sub-Type name", "Param2", 17,
     "886, 895, 921, 960, 972, 994, 1127, 1167, 1202, 1220, 1229, 1297, 1406-1408, 1430, 1490"},
    {"Sub-Type name", "Param3", 5, "871, 900, 969, 993, 1145"},
    {"Sub-Type name", "Param4", 1, "802"},
    {"class name", "Param1", 3, "898, 964, 1284"},
    {"class name", "Param2", 8, "903, 934, 1121, 1149, 1181, 1205, 1218, 1336"},
    {"class name", "Param3", 2, "1037, 1337"},
    {"sub-kind name", "Param2", 2, "858, 1219"},
    {"sub-kind name", "Param3", 1, "1218"},
    {"ordinal", "Param1", 4, "976, 1021, 1278, 1459"},
    {"condition or selector", "Param1", 1, "991"},
    {"half", "Param4", 1, "977"},
    {"keyword", "TextParam1", 32,
     "845, 946, 1018, 1093, 1113, 1157, 1167, 1185, 1215, 1254, 1265-1266, 1268, 1272, 1279, 1281, "
     "1289, 1307, 1313, 1315-1316, 1327-1328, 1341, 1351, 1450-1451, 1458, 1546-1547, 1552, 1555"},
    {"trimmed keyword", "TextParam1", 2, "855, 947"},
};

// The (role, parameter) pairs a template shows, read from its segments.
using Uses = std::set<std::pair<std::string, std::string>>;
// Returns an empty string, not null, for fields that aren't numbered parameters. Collect looks at
// the first character of the result to tell parameters from the card's own fields.
const char* ParamName(Field f) {
    switch (f) {
        case Field::Param1:
            return "Param1";
        case Field::Param2:
            return "Param2";
        case Field::Param3:
            return "Param3";
        case Field::Param4:
            return "Param4";
        default:
            return "";
    }
}
// Renderings without a role of their own become "?". No entry of kRoles uses that role, so a
// parameter shown in such a rendering makes the comparison of its row fail instead of passing
// unnoticed. Keywords never get here, because Collect names their role itself.
const char* RoleOf(Rendering r) {
    switch (r) {
        case Rendering::Number:
            return "number";
        case Rendering::Half:
            return "half";
        case Rendering::MainTypeName:
            return "Main-Type name";
        case Rendering::SubTypeName:
            return "Sub-Type name";
        case Rendering::ClassName:
            return "class name";
        case Rendering::SubKindName:
            return "sub-kind name";
        case Rendering::Ordinal:
            return "ordinal";
        case Rendering::CardName:
            return "card name";
        default:
            return "?";
    }
}
// Own fields are counted apart: field name and how often it stands.
void Collect(const std::vector<Segment>& segments, Uses& uses, std::map<Field, int>& own) {
    // Adds to uses and own without clearing them, which lets the recursion gather nested segments
    // into the same result; callers pass empty containers for each row. The order of the tests
    // below matters, since a source is classified by the first one that fits.
    for (const Segment& s : segments) {
        if (s.kind == Segment::Kind::Literal) continue;
        const Source& src = s.source;
        // The deciding field counts as a use of its own, and both branches are walked whatever
        // value would pick them. For 991 this yields the condition on Param1 and also the number
        // Param1, although the number appears in only one of its two wordings.
        if (s.kind == Segment::Kind::Conditional || s.kind == Segment::Kind::Phrases) {
            uses.insert({"condition or selector", ParamName(src.field)});
            Collect(s.then, uses, own);
            Collect(s.otherwise, uses, own);
            continue;
        }
        // kRoles has no "fixed card" role, so a row that names a card by a number written into its
        // template fails the parameter check.
        if (src.fixedCard > 0) {
            uses.insert({"fixed card", std::to_string(src.fixedCard)});
        } else if (src.namedBy > 0) {
            // This has to come before the look at src.field: the field belongs to the card that
            // the parameter names, and would otherwise be counted as an own field of the described
            // card. A namedBy of 3 is recorded as Param3, as for 1220.
            uses.insert({"card details", "Param" + std::to_string(src.namedBy)});
        } else if (src.field == Field::TextParam1) {
            // Only the trimmed rendering is told apart here; the keyword in any other rendering
            // counts as "keyword".
            uses.insert({s.rendering == Rendering::TrimmedText ? "trimmed keyword" : "keyword",
                         "TextParam1"});
        } else if (*ParamName(src.field) != '\0') {
            uses.insert({RoleOf(s.rendering), ParamName(src.field)});
        } else {
            // Unlike uses, which is a set and keeps a pair once, this counts each occurrence. An
            // own field that stands in both branches of a conditional counts twice.
            ++own[src.field];
        }
    }
}

// Tests on this fixture render whole texts, while those named EffectTexts801Data read only the
// tables and need no board.
class EffectTexts801Test : public BoardTest {
public:
    // Redefined by each call of Text, so it must differ from 41, 42 and 43, the cards that the
    // parameters name.
    static constexpr int kCard = 30;
    // The text of a card with this code and these values, as the game builds it.
    std::string Text(int code, CardDef def = {}) {
        // def is taken by value because the name and the effect code are filled in here. An empty
        // name is replaced, so the described card always has a visible name in the rendered text.
        if (def.name.empty()) def.name = "Own Card";
        def.effect = code;
        Define(kCard, def);
        // The text is not returned by this call but read from g.effects.DescriptionText
        // afterwards. Card 30 stays defined with this code until the next call, which the Reverse
        // test relies on.
        GetCardDescription(kCard);
        return g.effects.DescriptionText;
    }
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp, so the base fixture's own preparation has to
        // be called from here.
        BoardTest::SetUp();
        // The three cards differ in each value, so a text that picks the wrong card or the wrong
        // field shows it. The type numbers appear by name in the expected details: subType 1 and
        // mainType 6 of this card read as Dragon and Dark.
        Define(41, CardDef{.atk = 1200,
                           .def = 800,
                           .name = "Named A",
                           .subType = 1,
                           .mainType = 6,
                           .level = 3});
        // Reads as Magic User and Light in the details.
        Define(42, CardDef{.atk = 900,
                           .def = 700,
                           .name = "Named B",
                           .subType = 2,
                           .mainType = 5,
                           .level = 2});
        // Attack and defense of 0 check that zero is written out as "0/0" in the details of 1220.
        // Its types read as Undead and Air.
        Define(43,
               CardDef{
                   .atk = 0, .def = 0, .name = "Named C", .subType = 3, .mainType = 4, .level = 1});
    }
    // Sentinel values: each parameter names a defined card and shows as a distinct number.
    static CardDef Sentinels() {
        // Fits only tests that have run SetUp, which defines these card numbers. The keyword has
        // no blanks at its ends, so it can't itself cause a failure of the blank rules in the
        // style test.
        return CardDef{.p1 = 41, .p2 = 42, .p3 = 43, .p4 = 41, .text1 = "Kw"};
    }
};

// The text of a code that has no row. The style test uses it the other way round, to make sure
// that a listed code really reaches its row.
const std::string kDefault = "<This card effect has not yet been programmed.>";

TEST(EffectTexts801Data, TheTablesHoldTheirStatedCounts) {
    // Guards the lists themselves against slips in editing, since the other table tests take them
    // as correct. Adding a row means raising the stated number here and in the matching entries of
    // kRoles.
    EXPECT_EQ(Codes(kWithRows).size(), 408u);
    EXPECT_EQ(Codes(kConstant).size(), 77u);
    for (const RoleEntry& e : kRoles)
        EXPECT_EQ(Codes(e.codes).size(), e.count) << e.role << " " << e.param;
}

TEST(EffectTexts801Data, RowsExistForExactlyTheListedCodes) {
    // Compares order as well as content, and fails both for a missing row and for one too many.
    EXPECT_EQ(Description2Table().Codes(), Codes(kWithRows));
    // Every row has a template of its own, and none is empty.
    std::set<TextRow> templates;
    // The set keeps equal entries once, so two codes that share a template would leave it smaller
    // than the number of rows.
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        EXPECT_FALSE(row.player->segments.empty()) << row.code;
        templates.insert(row.player);
    }
    EXPECT_EQ(templates.size(), Description2Table().Rows().size());
}

TEST(EffectTexts801Data, EachRowShowsExactlyTheParametersItsRolesList) {
    std::map<int, Uses> expected;
    for (const RoleEntry& e : kRoles)
        for (int c : Codes(e.codes)) {
            // Converted to std::string so that the comparison below looks at the characters and
            // not at the addresses of two literals.
            const std::string role = e.role;
            // Card details follow the card's name in brackets.
            if (role == "card details") expected[c].insert({"card name", e.param});
            // Being sets, the expected uses take a repeated pair once: 944 stands under both "card
            // name" and "card details" for Param1 and still expects a single name entry.
            expected[c].insert({role, e.param});
        }
    const std::vector<int> constants = Codes(kConstant);
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        Uses uses;
        std::map<Field, int> own;
        Collect(row.player->segments, uses, own);
        // The comparison further down looks at parameters only; this one also rules out own fields
        // for the constant rows.
        if (std::find(constants.begin(), constants.end(), row.code) != constants.end()) {
            EXPECT_TRUE(uses.empty() && own.empty()) << row.code << " is constant";
        }
        // operator[] creates an empty set for a code that no role lists. Constant rows, the credit
        // rows and rows such as 942, which shows only own fields, are therefore required to show
        // no parameter. The sets must match exactly, so an additional use fails like a missing
        // one.
        EXPECT_EQ(uses, expected[row.code]) << row.code;
    }
}

TEST(EffectTexts801Data, OnlyTheListedRowsShowTheCardsOwnFields) {
    // Name counts, the long details of 942 and the Level of 1243.
    const std::map<int, std::map<Field, int>> expected = {
        {812, {{Field::Name, 2}}},
        {942,
         {{Field::SubType, 1},
          {Field::MainType, 1},
          {Field::Level, 1},
          {Field::Attack, 1},
          {Field::Defense, 1}}},
        {984, {{Field::Name, 1}}},
        {1109, {{Field::Name, 4}}},
        {1128, {{Field::Name, 4}}},
        {1243, {{Field::Level, 1}}},
        {1266, {{Field::Name, 1}}},
        {1289, {{Field::Name, 2}}},
        {1300, {{Field::Name, 1}}},
        {1349, {{Field::Name, 1}}},
    };
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        Uses uses;
        std::map<Field, int> own;
        Collect(row.player->segments, uses, own);
        const auto it = expected.find(row.code);
        // Rows that are not listed are compared with an empty map, so a single own field in one of
        // them fails.
        const std::map<Field, int> want =
            it == expected.end() ? std::map<Field, int>{} : it->second;
        EXPECT_EQ(own, want) << row.code;
    }
}

TEST_F(EffectTexts801Test, NoRowBreaksTheStyleOfTheTexts) {
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        // Real values are filled in before the style is checked, because blanks and brackets can
        // also go wrong where a value meets the literal text around it.
        const std::string t = Text(row.code, Sentinels());
        SCOPED_TRACE(std::to_string(row.code) + ": " + t);
        EXPECT_NE(t, kDefault);
        EXPECT_EQ(t.find('\t'), std::string::npos);
        // Compares only the numbers of opening and closing signs, not their order or nesting.
        EXPECT_EQ(std::count(t.begin(), t.end(), '['), std::count(t.begin(), t.end(), ']'));
        EXPECT_EQ(std::count(t.begin(), t.end(), '('), std::count(t.begin(), t.end(), ')'));
        // The test for an empty text must stay first: it short-circuits front() and back(), which
        // are undefined on an empty string.
        EXPECT_FALSE(t.empty() || t.front() == ' ' || t.back() == ' ');
        // Line breaks only as CR LF before a list item.
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\n') {
                // Together with the check on '\r' below, this leaves CR LF, dash, blank as the
                // only permitted form of a line break.
                EXPECT_TRUE(i > 0 && t[i - 1] == '\r');
            }
            if (t[i] == '\r') {
                // Near the end of the text substr returns fewer than four characters, so a break
                // with nothing after it fails without throwing.
                EXPECT_EQ(t.substr(i, 4), "\r\n- ");
            }
        }
        // Two blanks after a full stop that ends a sentence, never one (the closing marker aside).
        for (size_t i = 0; i + 2 < t.size(); ++i)
            if ((t[i] == '.' || t[i] == '!') && t[i + 1] == ' ' && t[i + 2] != ' ' &&
                t.compare(i + 2, 3, "}}}") != 0)
                ADD_FAILURE() << "one blank after a sentence at " << i;
        // Caps the gap between sentences at two blanks; the loop above only demands that there be
        // more than one.
        EXPECT_EQ(t.find("   "), std::string::npos);
        EXPECT_EQ(t.find("..."), std::string::npos);
    }
}

TEST_F(EffectTexts801Test, ReverseBeginsExactlyTheListedTextsAndMakesTheirCardsReverseCards) {
    const std::vector<int> reverse = {838, 918, 919, 970, 1105, 1106, 1267, 1358};
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        const std::string t = Text(row.code, Sentinels());
        // Eight characters are the length of "Reverse:". Lower case is used for the comparison so
        // that an unlisted text beginning with "REVERSE:" or "reverse:" is caught too; the listed
        // ones must then match the exact spelling.
        std::string start = t.substr(0, 8);
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, hence the cast to unsigned char first.
        for (char& ch : start) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const bool listed = std::find(reverse.begin(), reverse.end(), row.code) != reverse.end();
        EXPECT_EQ(start == "reverse:", listed) << row.code;
        if (listed) {
            EXPECT_EQ(t.substr(0, 8), "Reverse:") << row.code;
            // Asks about card 30 as the call of Text in this round left it, so Text must run
            // before this check and for the same code.
            EXPECT_TRUE(IsReverseEffectCard(kCard)) << row.code;
        }
    }
}

TEST_F(EffectTexts801Test, ListLinesMarkersAndBracesStandWhereTheyBelong) {
    const struct {
        int code;
        int items;  // items each after CR LF "- "
    } lists[] = {{850, 2}, {863, 2},  {887, 2},  {888, 2}, {956, 2},
                 {957, 2}, {1060, 2}, {1077, 3}, {1462, 2}};
    std::set<int> withLists;
    for (const auto& l : lists) withLists.insert(l.code);
    // A copy of the sentinel values in which Param1 and Param3 hold Main-Type numbers, because
    // those two parameters lead the options of the Main-Type rows. Param2 and Param4 still name
    // cards.
    CardDef types = Sentinels();
    types.p1 = 6;  // Dark
    types.p3 = 5;  // Light
    for (const FxRow<TextRow>& row : Description2Table().Rows()) {
        // True for each row but these three, so rows without a Main-Type name also get the altered
        // values. That does no harm in this loop, which looks only at list lines and braces and
        // not at the names shown.
        const bool main = row.code != 1060 && row.code != 1077 && row.code != 1462;
        const std::string t = Text(row.code, main ? types : Sentinels());
        size_t items = 0;
        for (size_t at = t.find("\r\n- "); at != std::string::npos; at = t.find("\r\n- ", at + 1))
            ++items;
        int want = 0;
        for (const auto& l : lists)
            if (l.code == row.code) want = l.items;
        // want stays 0 for codes outside the table of lists, so a list line in one of those texts
        // fails.
        EXPECT_EQ(items, static_cast<size_t>(want)) << row.code << ": " << t;
        const bool braces = row.code == 836 || row.code == 940;
        EXPECT_EQ(t.find_first_of("{}") != std::string::npos, braces) << row.code;
    }
    // The two options of the Main-Type rows are each led by a Main-Type name.
    for (int code : {850, 863, 887, 888, 956, 957}) {
        // With Param1 at 6 and Param3 at 5, the options must begin with "Dark:" and "Light:", each
        // straight after its line break and dash.
        const std::string t = Text(code, types);
        EXPECT_NE(t.find("\r\n- Dark:"), std::string::npos) << t;
        EXPECT_NE(t.find("\r\n- Light:"), std::string::npos) << t;
    }
    // 1477 writes its three options on one line.
    const std::string t1477 = Text(1477);
    EXPECT_EQ(t1477.find('\r'), std::string::npos);
    size_t dashes = 0;
    // The blanks on both sides keep hyphens inside words, as in "face-up", from being counted.
    for (size_t at = t1477.find(" - "); at != std::string::npos; at = t1477.find(" - ", at + 1))
        ++dashes;
    EXPECT_EQ(dashes, 3u) << t1477;
    // 836 carries the markers around its whole text; 940 has one sentence in single braces.
    const std::string t836 = Text(836, Sentinels());
    // The blank inside each marker is part of the check. The closing one follows a sentence, which
    // is why the style test allows one blank before "}}}".
    EXPECT_EQ(t836.substr(0, 4), "{{{ ");
    EXPECT_EQ(t836.substr(t836.size() - 4), " }}}");
    const std::string t940 = Text(940);
    EXPECT_EQ(std::count(t940.begin(), t940.end(), '{'), 1);
    EXPECT_EQ(std::count(t940.begin(), t940.end(), '}'), 1);
    EXPECT_EQ(t940.find("{{"), std::string::npos);
}

TEST_F(EffectTexts801Test, DetailsHalvesOrdinalsAndKeywordsRenderInTheirForms) {
    // 1462: the Token's strengths are unknown until it is summoned.
    EXPECT_NE(Text(1462, Sentinels()).find("[Named A] (Dragon/Dark/3/?/?) "), std::string::npos);
    // 944, 1206, 1220, 1339: the short form; 1074: the labelled form.
    EXPECT_NE(Text(944, Sentinels()).find("[Named A] (Dragon/Dark/3/1200/800)"), std::string::npos);
    // The name comes from Param2, which holds 42 in the sentinel values, so the details must be
    // those of Named B.
    EXPECT_NE(Text(1206, Sentinels()).find("[Named B] (Magic User/Light/2/900/700)"),
              std::string::npos);
    // Param3 holds 43, hence Named C.
    EXPECT_NE(Text(1220, Sentinels()).find("[Named C] (Undead/Air/1/0/0)"), std::string::npos);
    EXPECT_NE(Text(1339, Sentinels()).find("[Named B] (Magic User/Light/2/900/700)"),
              std::string::npos);
    EXPECT_NE(Text(1074, Sentinels())
                  .find("[Named B] Magic User Sub-Type/Light Main-Type/LVL 2/ATK 900/DEF 700."),
              std::string::npos);
    // 977: Param4 cards drawn and half of them discarded; a third card named twice.
    CardDef d977 = Sentinels();
    // Param4 is set to small counts in place of a card number, so that the half is easy to read: 2
    // gives 1.
    d977.p4 = 2;
    const std::string two = Text(977, d977);
    EXPECT_NE(two.find("draw 2 card(s), then discard 1 card(s)"), std::string::npos) << two;
    d977.p4 = 3;
    // Half of an odd count is shown as a fraction and not rounded: 3 gives 1.5.
    EXPECT_NE(Text(977, d977).find("draw 3 card(s), then discard 1.5 card(s)"), std::string::npos);
    // The ordinal of the Standby Phase a delayed effect waits for.
    for (int code : {976, 1021, 1278, 1459}) {
        CardDef d{.p1 = 2};
        // The blank before "2nd" makes sure that the ordinal is the whole number and not the end
        // of a longer one such as 42nd.
        EXPECT_NE(Text(code, d).find(" 2nd Standby Phase"), std::string::npos) << code;
    }
    // 855 and 947 trim the keyword; 845 closes its bracket after a further phrase.
    CardDef spaced{.text1 = "  Qyx "};
    // Two blanks before the word and one after it show that both ends are trimmed.
    EXPECT_NE(Text(855, spaced).find("[Qyx]"), std::string::npos);
    EXPECT_NE(Text(947, spaced).find("[Qyx]"), std::string::npos);
    // An untrimmed keyword keeps its blanks: two before Qyx, and after it the keyword's own blank
    // followed by the one that the template puts before "in".
    EXPECT_NE(Text(845, spaced).find("[  Qyx  in their names]"), std::string::npos)
        << Text(845, spaced);
}

TEST_F(EffectTexts801Test, TheStatedEdgeCasesGiveTheirExactTexts) {
    // 991 on both sides of its threshold.
    EXPECT_EQ(Text(991, CardDef{.p1 = 1}),
              "If this card does Battle Damage to your opponent, put the top card of your "
              "opponent's deck into his or her Cemetery.");
    // Above the threshold the number is written out; with Param1 at 1 the text says "the top card"
    // and shows no number.
    EXPECT_EQ(Text(991, CardDef{.p1 = 3}),
              "If this card does Battle Damage to your opponent, put the top 3 card(s) of your "
              "opponent's deck into his or her Cemetery.");
    // Main-Type 6 is Dark, and the template joins "non-" directly to the name.
    EXPECT_EQ(Text(1422, CardDef{.p1 = 6}),
              "While this card is face-up on the Field, non-Dark Main-Type Monsters can't be "
              "Special Summoned.");
    // 812 names the described card twice, whatever its parameters hold.
    EXPECT_EQ(Text(812, CardDef{.p1 = 3, .p2 = 2, .p3 = 700, .name = "K"}),
              "When 3 [K] cards are face-up on your side of the Field, draw 2 card(s) and "
              "destroy them all.  Each time a [K] leaves the Field, gain 700 Life Points.");
    // A card-name parameter of 0 names card 0, whose name is empty.
    EXPECT_EQ(Text(815, CardDef{.p1 = 0}),
              "Activate only while [] is face-up on your side of the Field.  Destroy every "
              "Magic and Trap card on your opponent's side of the Field.");
    // The credit lines ignore the card's parameters.
    for (int code : {1566, 1567, 1568}) {
        const std::string plain = Text(code);
        // plain comes from a card with default values, so a text that showed one of the sentinel
        // parameters would differ from it.
        EXPECT_EQ(Text(code, Sentinels()), plain) << code;
        // Twelve characters cover "Designed by " with its final blank; what follows is left open.
        EXPECT_EQ(plain.substr(0, 12), "Designed by ") << code;
    }
    // Codes of the range without a row, and codes above it, keep the default text.
    for (int code : {804, 861, 874, 941, 1405, 9999}) EXPECT_EQ(Text(code), kDefault) << code;
    // No text of this range carries the Spirit sentence.
    EXPECT_EQ(Text(801, Sentinels()).find("Spirit"), std::string::npos);
}

}  // namespace
}  // namespace vantor::testing
