// Checks of the card data itself: composition per range, stated rows, cross-references and
// the rules every row follows. Each block's data adds its range to the tables below.
#include "cards/card_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/effect_codes.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using testing::GameTest;

class CardDataTest : public GameTest {
protected:
    CardDataTest() { LoadCardLibrary(); }

    static bool Defined(int n) {
        for (size_t b = 0; b < CardBlocks().size(); ++b) {
            const CardBlockInfo& info = CardBlocks()[b];
            if (n >= info.first && n <= info.last)
                return CardBlockData(b).present[static_cast<size_t>(n - info.first)];
        }
        return false;
    }
};

bool IsMonster(const CardRecord& r) {
    return r.Class == kClassMonster;
}
bool IsFusion(const CardRecord& r) {
    return IsMonster(r) && (r.SubKind == 2 || r.SubKind == 12);
}
bool IsRitualMonster(const CardRecord& r) {
    return IsMonster(r) && (r.SubKind == 3 || r.SubKind == 10);
}
bool IsTokenCode(int code) {
    for (int c : {42_fx, 480_fx, 552_fx, 553_fx, 648_fx, 665_fx, 731_fx, 1274_fx, 1275_fx}) {
        if (code == c) return true;
    }
    return false;
}
bool IsToken(int n, const CardRecord& r) {
    return IsTokenCode(r.EffectCode) || n == 1087 || n == 1088;
}

int NumberField(const CardRecord& r, std::string_view f) {
    if (f == "Class") return r.Class;
    if (f == "SubKind") return r.SubKind;
    if (f == "MainType") return r.MainType;
    if (f == "SubType") return r.SubType;
    if (f == "Level") return r.Level;
    if (f == "Attack") return r.Attack;
    if (f == "Defense") return r.Defense;
    if (f == "EffectCode") return r.EffectCode;
    if (f == "Param1") return r.Param1;
    if (f == "Param2") return r.Param2;
    if (f == "Param3") return r.Param3;
    if (f == "Param4") return r.Param4;
    if (f == "CardSet") return r.CardSet;
    if (f == "Rarity") return r.Rarity;
    if (f == "RulesName") return r.RulesName;
    if (f == "Origin") return r.Origin;
    if (f == "MaterialCount") return r.MaterialCount;
    if (f.size() == 9 && f.substr(0, 8) == "Material") return r.Material[f[8] - '0'];
    ADD_FAILURE() << "no field " << f;
    return -32768;
}

// ---------------------------------------------------------------- composition per range

using Counts = std::vector<std::pair<int, int>>;  // value -> number of cards

struct RangeExpectation {
    int first, last;
    int monsters, magic, traps, classZero;
    int effectCodeZero, effectCode9999;
    Counts monsterKinds, magicKinds, trapKinds;  // SubKind -> count
    Counts rarity, cardSet, origin;
    int tokens, withCode, eightDigitCodes, withPictures;
    Counts materialCounts;  // MaterialCount -> cards
    int rulesNames;
};

// Cards 1-199: the whole-table figures less those of the other ranges.
const RangeExpectation kRanges[] = {
    {1,
     199,
     140,
     54,
     5,
     0,
     116,
     0,
     {{0, 103}, {1, 19}, {2, 15}, {3, 2}, {10, 1}},
     {{0, 27}, {5, 24}, {7, 3}},
     {{0, 4}, {9, 1}},
     {{1, 138}, {2, 61}},
     {{1, 162}, {2, 10}, {8, 14}, {9, 13}},
     {{0, 199}},
     0,
     199,
     199,
     199,
     {{2, 13}, {3, 1}, {5, 1}},
     0},
};

Counts Tally(const std::map<int, int>& m) {
    return Counts(m.begin(), m.end());
}

TEST_F(CardDataTest, CompositionOfEachRange) {
    for (const RangeExpectation& e : kRanges) {
        SCOPED_TRACE("cards " + std::to_string(e.first) + "-" + std::to_string(e.last));
        int monsters = 0, magic = 0, traps = 0, classZero = 0, ec0 = 0, ec9999 = 0;
        int tokens = 0, withCode = 0, eight = 0, pictures = 0, rulesNames = 0;
        std::map<int, int> mk, gk, tk, rarity, set, origin, mats;
        for (int n = e.first; n <= e.last; ++n) {
            const CardRecord& r = Card(n);
            switch (r.Class) {
                case 1:
                    ++monsters;
                    ++mk[r.SubKind];
                    break;
                case 2:
                    ++magic;
                    ++gk[r.SubKind];
                    break;
                case 3:
                    ++traps;
                    ++tk[r.SubKind];
                    break;
                case 0:
                    ++classZero;
                    break;
            }
            ec0 += r.EffectCode == 0;
            ec9999 += r.EffectCode == 9999_fx;
            ++rarity[r.Rarity];
            ++set[r.CardSet];
            ++origin[r.Origin];
            tokens += IsToken(n, r);
            withCode += !r.Code.empty();
            eight +=
                r.Code.size() == 8 && r.Code.find_first_not_of("0123456789") == std::string::npos;
            pictures += !r.Picture.empty();
            rulesNames += r.RulesName != 0;
            if (r.MaterialCount) ++mats[r.MaterialCount];
        }
        EXPECT_EQ(monsters, e.monsters);
        EXPECT_EQ(magic, e.magic);
        EXPECT_EQ(traps, e.traps);
        EXPECT_EQ(classZero, e.classZero);
        EXPECT_EQ(ec0, e.effectCodeZero);
        EXPECT_EQ(ec9999, e.effectCode9999);
        EXPECT_EQ(Tally(mk), e.monsterKinds);
        EXPECT_EQ(Tally(gk), e.magicKinds);
        EXPECT_EQ(Tally(tk), e.trapKinds);
        EXPECT_EQ(Tally(rarity), e.rarity);
        EXPECT_EQ(Tally(set), e.cardSet);
        EXPECT_EQ(Tally(origin), e.origin);
        EXPECT_EQ(tokens, e.tokens);
        EXPECT_EQ(withCode, e.withCode);
        EXPECT_EQ(eight, e.eightDigitCodes);
        EXPECT_EQ(pictures, e.withPictures);
        EXPECT_EQ(Tally(mats), e.materialCounts);
        EXPECT_EQ(rulesNames, e.rulesNames);
    }
}

// Set and rarity together, where a range fixes them per set.
TEST_F(CardDataTest, SetsByRarityInCards1To199) {
    std::map<std::pair<int, int>, int> got;
    for (int n = 1; n <= 199; ++n) ++got[{Card(n).CardSet, Card(n).Rarity}];
    EXPECT_EQ(got[std::make_pair(1, 2)], 34);
    EXPECT_EQ(got[std::make_pair(1, 1)], 128);
    EXPECT_EQ(got[std::make_pair(2, 2)], 3);
    EXPECT_EQ(got[std::make_pair(2, 1)], 7);
    EXPECT_EQ(got[std::make_pair(8, 2)] + got[std::make_pair(9, 2)], 24);
    EXPECT_EQ(got[std::make_pair(8, 1)] + got[std::make_pair(9, 1)], 3);
}

TEST_F(CardDataTest, Cards1To199CarryNoTextParamsAndMonstersAreTyped) {
    for (int n = 1; n <= 199; ++n) {
        const CardRecord& r = Card(n);
        EXPECT_TRUE(r.TextParam1.empty() && r.TextParam2.empty()) << n;
        if (IsMonster(r)) {
            EXPECT_TRUE(r.MainType >= 1 && r.MainType <= 6) << n;
            EXPECT_TRUE(r.SubType >= 1 && r.SubType <= 20) << n;
        }
    }
}

// ---------------------------------------------------------------- stated rows

struct Pin {
    int card;
    const char* field;
    int value;
};

const Pin kPins[] = {
    // card 1, the telling row
    {1, "Class", 1},
    {1, "SubKind", 0},
    {1, "MainType", 5},
    {1, "SubType", 1},
    {1, "Level", 8},
    {1, "Attack", 3000},
    {1, "Defense", 2500},
    {1, "CardSet", 1},
    {1, "Rarity", 2},
    {1, "EffectCode", 0},
    // card 12: three times card 1
    {12, "SubKind", 2},
    {12, "MaterialCount", 3},
    {12, "Material1", 1},
    {12, "Material2", 1},
    {12, "Material3", 1},
    {12, "Material4", 0},
    {12, "Level", 12},  // the Level total of the ritual card that calls it from the Fusion Deck
    // monsters without an effect code
    {2, "EffectCode", 0},
    {3, "EffectCode", 0},
    {4, "EffectCode", 0},
    {5, "EffectCode", 0},
    {2, "Class", 1},
    {3, "Class", 1},
    {4, "Class", 1},
    {5, "Class", 1},
    {6, "Class", 1},
    // the instant-win piece that carries the instant-win code
    {7, "EffectCode", 8_fx},
    {17, "MainType", 4},
    {17, "SubType", 7},
    {17, "Level", 4},
    {18, "EffectCode", 11_fx},
    {20, "EffectCode", 52_fx},
    {20, "Param1", 1000},
    // Magic cards of the range
    {31, "EffectCode", 1_fx},
    {31, "Param1", 1000},
    {32, "EffectCode", 1_fx},
    {32, "Param1", 200},
    {33, "EffectCode", 1_fx},
    {33, "Param1", 600},
    {34, "EffectCode", 1_fx},
    {34, "Param1", 200},
    {35, "EffectCode", 2_fx},
    {35, "Param1", 200},
    {36, "EffectCode", 2_fx},
    {36, "Param1", 500},
    {37, "EffectCode", 2_fx},
    {37, "Param1", 800},
    {38, "EffectCode", 3_fx},
    {38, "Param1", 2},
    {39, "EffectCode", 4_fx},
    {39, "Param1", 0},
    {40, "EffectCode", 4_fx},
    {40, "Param1", 2},
    {41, "EffectCode", 5_fx},
    {42, "EffectCode", 6_fx},
    {43, "EffectCode", 7_fx},
    {43, "Param1", 3},
    {43, "Param2", 2},
    {45, "EffectCode", 55_fx},
    {45, "MainType", 6},
    {45, "SubType", 1},
    {45, "Level", 7},
    {45, "Attack", 2400},
    {45, "Defense", 2000},
    {122, "EffectCode", 9_fx},
    {122, "Param1", 6},
    {122, "Param2", 400},
    {122, "Param3", -200},
    {126, "EffectCode", 9_fx},
    {126, "Param1", 1},
    {126, "Param2", 400},
    {126, "Param3", -200},
    {165, "EffectCode", 9_fx},
    {165, "Param1", 3},
    {165, "Param2", 700},
    {165, "Param3", 0},
    {188, "EffectCode", 9_fx},
    {188, "Param1", 5},
    {188, "Param2", 700},
    {188, "Param3", 0},
    {192, "EffectCode", 9_fx},
    {192, "Param1", 5},
    {192, "Param2", 400},
    {192, "Param3", -200},
    {194, "EffectCode", 9_fx},
    {194, "Param1", 2},
    {194, "Param2", 400},
    {194, "Param3", -200},
    {123, "EffectCode", 12_fx},
    {124, "EffectCode", 13_fx},
    {124, "Param1", 2},
    {124, "SubKind", 5},
    {127, "EffectCode", 15_fx},
    {128, "EffectCode", 14_fx},
    {132, "Level", 11},
    {135, "EffectCode", 16_fx},
    {135, "Param1", 17},
    {135, "Param2", 134},
    {136, "EffectCode", 17_fx},
    {136, "SubKind", 5},
    {136, "Param1", 17},
    {136, "Param2", 134},
    {136, "Param3", 500},
    {137, "EffectCode", 47_fx},
    {137, "Param1", 3},
    {137, "Param2", 153},
    {137, "Param3", 300},
    {138, "EffectCode", 19_fx},
    {139, "EffectCode", 20_fx},
    {140, "Class", 3},
    {141, "Class", 3},
    {147, "EffectCode", 28_fx},
    {148, "EffectCode", 10_fx},
    {148, "SubKind", 5},
    {148, "Param1", 10},
    {148, "Param2", 700},
    {148, "Param3", 0},
    {150, "Class", 2},
    {150, "SubKind", 7},
    {150, "EffectCode", 29_fx},
    {150, "Param1", 8},
    {150, "Param2", 151},
    {152, "Class", 2},
    {152, "SubKind", 7},
    {152, "EffectCode", 29_fx},
    {152, "Param2", 153},
    {154, "Class", 2},
    {154, "SubKind", 7},
    {154, "EffectCode", 29_fx},
    {154, "Param1", 1},
    {154, "Param2", 155},
    {163, "EffectCode", 32_fx},
    {163, "Param1", 159},
    {170, "EffectCode", 33_fx},
    {171, "EffectCode", 55_fx},
    {173, "Class", 3},
    {173, "SubKind", 9},
    {173, "EffectCode", 54_fx},
    {173, "Param1", 300},
    {173, "Param2", 0},
    {175, "EffectCode", 1_fx},
    {175, "Param1", 400},
    {177, "EffectCode", 35_fx},
    {177, "Param1", 2},
    {178, "EffectCode", 2_fx},
    {178, "Param1", 600},
    {181, "EffectCode", 37_fx},
    {181, "Param1", 1000},
    {181, "Param2", 500},
    {182, "EffectCode", 38_fx},
    {182, "Param1", 200},
    {187, "EffectCode", 1_fx},
    {187, "Param1", 800},
    {197, "EffectCode", 35_fx},
    {197, "Param1", 3},
};

TEST_F(CardDataTest, StatedValues) {
    for (const Pin& p : kPins) {
        EXPECT_EQ(NumberField(Card(p.card), p.field), p.value)
            << "card " << p.card << " " << p.field;
    }
    EXPECT_FALSE(Card(1).AttackName.empty());
    EXPECT_FALSE(Card(18).AbilityName.empty());  // titles the opponent's coin message
}

// The equipment cards of code 10 that raise one Sub-Type by 300/300.
TEST_F(CardDataTest, SubTypeEquipment) {
    for (int n : {111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 125, 164, 176, 196}) {
        const CardRecord& r = Card(n);
        EXPECT_EQ(r.Class, kClassMagic) << n;
        EXPECT_EQ(r.SubKind, 5) << n;
        EXPECT_EQ(r.EffectCode, 10_fx) << n;
        EXPECT_TRUE(r.Param1 >= 1 && r.Param1 <= 20) << n;
        EXPECT_EQ(r.Param2, 300) << n;
        EXPECT_EQ(r.Param3, 300) << n;
    }
}

// Params whose value is fixed for every card that carries the code.
struct CodeParam {
    int effectCode;
    int param;
    int value;
};

const CodeParam kParamsOfEveryCarrier[] = {
    {40_fx, 1, 500},  // the Reverse damage per Magic/Trap card
};

// Counts and amounts that the rules text prints and the effect uses; 0 would make the card
// do nothing (code 28 would leave the field at once).
const std::pair<int, int> kPositiveParams[] = {
    {1_fx, 1}, {2_fx, 1}, {3_fx, 1}, {28_fx, 1}, {52_fx, 1},
};

int ParamOf(const CardRecord& r, int i) {
    return i == 1 ? r.Param1 : i == 2 ? r.Param2 : i == 3 ? r.Param3 : r.Param4;
}

TEST_F(CardDataTest, ParamsFixedByTheCode) {
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        for (const CodeParam& c : kParamsOfEveryCarrier) {
            if (r.EffectCode == c.effectCode) {
                EXPECT_EQ(ParamOf(r, c.param), c.value) << "card " << n << " Param" << c.param;
            }
        }
        for (const auto& [code, param] : kPositiveParams) {
            if (r.EffectCode == code) {
                EXPECT_GT(ParamOf(r, param), 0) << "card " << n << " Param" << param;
            }
        }
    }
}

// ---------------------------------------------------------------- cross-references

enum class Kind { Monster, Fusion, RitualMonster, Magic, NormalMagic, EquipMagic, Trap };

bool HasKind(const CardRecord& r, Kind k) {
    switch (k) {
        case Kind::Monster:
            return IsMonster(r);
        case Kind::Fusion:
            return IsFusion(r);
        case Kind::RitualMonster:
            return IsRitualMonster(r);
        case Kind::Magic:
            return r.Class == kClassMagic;
        case Kind::NormalMagic:
            return r.Class == kClassMagic && r.SubKind == 0;
        case Kind::EquipMagic:
            return r.Class == kClassMagic && r.SubKind == 5;
        case Kind::Trap:
            return r.Class == kClassTrap;
    }
    return false;
}

// Params that name a card, by effect code: the Param and the kind of card it must name.
struct ParamRole {
    int effectCode;
    int param;
    Kind kind;
};

const ParamRole kParamRoles[] = {
    {16_fx, 1, Kind::Monster}, {16_fx, 2, Kind::Monster},       {17_fx, 1, Kind::Monster},
    {17_fx, 2, Kind::Monster}, {25_fx, 1, Kind::Monster},       {25_fx, 2, Kind::Monster},
    {25_fx, 3, Kind::Monster}, {29_fx, 2, Kind::RitualMonster}, {31_fx, 1, Kind::Monster},
    {32_fx, 1, Kind::Monster}, {47_fx, 1, Kind::Monster},       {47_fx, 2, Kind::Monster},
    {53_fx, 1, Kind::Magic},   {55_fx, 1, Kind::EquipMagic},    {55_fx, 2, Kind::Monster},
};

TEST_F(CardDataTest, ParamsNameCardsOfTheRightKind) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        for (const ParamRole& role : kParamRoles) {
            if (r.EffectCode != role.effectCode) continue;
            const int target = ParamOf(r, role.param);
            if (role.effectCode == 29_fx && target == 0)
                continue;  // a ritual card naming no monster
            ASSERT_TRUE(target >= 1 && target <= kCardCount) << "card " << n;
            if (!Defined(target)) continue;  // its block has not been written yet
            // One ritual card calls up card 132, which the range's three ritual monsters
            // leave a plain monster.
            const Kind kind = n == 285 && role.effectCode == 29_fx ? Kind::Monster : role.kind;
            EXPECT_TRUE(HasKind(Card(target), kind))
                << "card " << n << " Param" << role.param << " names card " << target;
        }
    }
}

TEST_F(CardDataTest, RitualPairsNameEachOther) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (r.Class != kClassMagic || r.EffectCode != 29_fx || r.Param2 == 0) continue;
        if (!Defined(r.Param2)) continue;
        const CardRecord& monster = Card(r.Param2);
        if (IsRitualMonster(monster)) {
            EXPECT_EQ(monster.Param1, n) << "ritual monster " << r.Param2;
        }
        EXPECT_EQ(monster.Level, r.Param1) << "ritual card " << n;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (!IsRitualMonster(r) || !Defined(r.Param1)) continue;
        EXPECT_EQ(Card(r.Param1).EffectCode, 29_fx) << n;
        EXPECT_EQ(Card(r.Param1).Param2, n) << n;
        EXPECT_EQ(r.MaterialCount, 0) << n;
    }
}

// Every material slot can be met: a monster card, a Sub-Type (-1..-20) or any monster.
TEST_F(CardDataTest, MaterialsCanBeMet) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        EXPECT_TRUE(r.MaterialCount == 0 || (r.MaterialCount >= 2 && r.MaterialCount <= 5)) << n;
        for (int i = 1; i <= 5; ++i) {
            const int m = r.Material[i];
            if (i > r.MaterialCount) {
                EXPECT_EQ(m, 0) << "card " << n << " slot " << i;
                continue;
            }
            const bool subType = m <= -1 && m >= -20;
            const bool card = m >= 1 && m <= kCardCount;
            EXPECT_TRUE(subType || card || m == -9999) << "card " << n << " slot " << i;
            if (card && Defined(m)) {
                EXPECT_TRUE(IsMonster(Card(m))) << "card " << n << " slot " << i;
            }
        }
    }
    int named = 0;
    for (int n = 1; n <= 199; ++n) {
        EXPECT_EQ(Card(n).MaterialCount != 0, IsFusion(Card(n))) << n;
        for (int i = 1; i <= Card(n).MaterialCount; ++i) named += Card(n).Material[i] > 0;
    }
    // Every one of the 34 slots names a card; a tally of 31 would leave three fusions that
    // could never be met, so the whole table holds three more named entries than 156.
    EXPECT_EQ(named, 34);
}

// Cards of 1-199 that the rest of the game names by number, with the kind it assumes; the
// Magic cards also with the kind the lists of effect carriers give them.
struct NamedCard {
    int card;
    Kind kind;
};

const NamedCard kNamedCards[] = {
    {1, Kind::Monster},         {3, Kind::Monster},         {5, Kind::Monster},
    {6, Kind::Monster},         {7, Kind::Monster},         {8, Kind::Monster},
    {9, Kind::Monster},         {10, Kind::Monster},        {11, Kind::Monster},
    {12, Kind::Fusion},         {17, Kind::Monster},        {18, Kind::Monster},
    {30, Kind::Monster},        {44, Kind::Monster},        {45, Kind::Monster},
    {65, Kind::Monster},        {129, Kind::Monster},       {130, Kind::Monster},
    {131, Kind::Monster},       {132, Kind::Monster},       {134, Kind::Monster},
    {137, Kind::Monster},       {140, Kind::Trap},          {141, Kind::Trap},
    {145, Kind::Monster},       {151, Kind::RitualMonster}, {153, Kind::RitualMonster},
    {155, Kind::RitualMonster}, {159, Kind::Monster},       {162, Kind::Monster},
    {174, Kind::Monster},       {31, Kind::NormalMagic},    {32, Kind::NormalMagic},
    {33, Kind::NormalMagic},    {34, Kind::NormalMagic},    {35, Kind::NormalMagic},
    {36, Kind::NormalMagic},    {37, Kind::NormalMagic},    {38, Kind::NormalMagic},
    {39, Kind::NormalMagic},    {40, Kind::NormalMagic},    {41, Kind::NormalMagic},
    {42, Kind::NormalMagic},    {43, Kind::NormalMagic},    {123, Kind::NormalMagic},
    {127, Kind::NormalMagic},   {128, Kind::NormalMagic},   {135, Kind::NormalMagic},
    {138, Kind::NormalMagic},   {139, Kind::NormalMagic},   {175, Kind::NormalMagic},
    {177, Kind::NormalMagic},   {178, Kind::NormalMagic},   {181, Kind::NormalMagic},
    {182, Kind::NormalMagic},   {187, Kind::NormalMagic},   {197, Kind::NormalMagic},
    {122, Kind::EquipMagic},    {126, Kind::EquipMagic},    {165, Kind::EquipMagic},
    {188, Kind::EquipMagic},    {192, Kind::EquipMagic},    {194, Kind::EquipMagic},
};

TEST_F(CardDataTest, CardsNamedElsewhereHaveTheirKind) {
    for (const NamedCard& c : kNamedCards) {
        EXPECT_TRUE(HasKind(Card(c.card), c.kind)) << "card " << c.card;
    }
}

// ---------------------------------------------------------------- rules for every row

bool ValidSubKind(int cls, int sub) {
    switch (cls) {
        case 1:
            return sub == 0 || sub == 1 || sub == 2 || sub == 3 || sub == 10 || sub == 12;
        case 2:
            return sub == 0 || (sub >= 4 && sub <= 8) || sub == 11;
        case 3:
            return sub == 0 || sub == 5 || sub == 8 || sub == 9 || sub == 13;
        case 0:
            return sub == 0;
    }
    return false;
}

bool CustomCode(const std::string& c) {
    if (c.size() < 5 || c.size() > 9) return false;
    for (char ch : c) {
        if (!(std::isupper(static_cast<unsigned char>(ch)) ||
              std::isdigit(static_cast<unsigned char>(ch)) || ch == '_'))
            return false;
    }
    return true;
}

bool EightDigits(const std::string& c) {
    return c.size() == 8 && c.find_first_not_of("0123456789") == std::string::npos;
}

TEST_F(CardDataTest, EveryDefinedRowFollowsTheRecordRules) {
    std::map<std::string, int> codes;
    std::map<std::string, int> names;
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        EXPECT_FALSE(r.Name.empty());
        EXPECT_TRUE(ValidSubKind(r.Class, r.SubKind));
        EXPECT_TRUE(r.Class != 0 || n == 1969);
        EXPECT_TRUE(r.EffectCode == 0 || r.EffectCode == 9999_fx ||
                    (r.EffectCode >= 1 && r.EffectCode <= 1568));
        EXPECT_TRUE(r.Rarity == 0 || r.Rarity == 1 || r.Rarity == 2 || r.Rarity == 3 ||
                    r.Rarity == 8);
        EXPECT_TRUE(r.CardSet >= 0 && r.CardSet <= 14);
        EXPECT_TRUE(r.Origin >= 0 && r.Origin <= 4);
        if (r.Rarity == 0) {
            EXPECT_EQ(r.CardSet, 0);
        }
        if (IsMonster(r)) {
            if (n != 982) {
                EXPECT_TRUE(r.Level >= 1 && r.Level <= 12);
                EXPECT_TRUE(r.MainType >= 1 && r.MainType <= 7);
                EXPECT_TRUE(r.SubType >= 1 && r.SubType <= 21);
            }
            EXPECT_TRUE(r.Attack >= 0 && r.Attack <= 5000);
            EXPECT_TRUE(r.Defense >= 0 && r.Defense <= 5000);
            EXPECT_EQ(r.MainType == 7, n >= 254 && n <= 256);
            EXPECT_EQ(r.SubType == 21, n >= 254 && n <= 256);
        } else {
            const bool trapMonster =
                r.Class == kClassTrap && (r.EffectCode == 329_fx || r.EffectCode == 481_fx ||
                                          r.EffectCode == 728_fx || r.EffectCode == 942_fx);
            const bool fieldTypes = r.Class == kClassMagic && r.EffectCode == 145_fx;
            if (!trapMonster && !fieldTypes) {
                EXPECT_EQ(r.MainType, 0);
                EXPECT_EQ(r.SubType, 0);
                EXPECT_EQ(r.Level, 0);
                EXPECT_EQ(r.Attack, 0);
                EXPECT_EQ(r.Defense, 0);
            }
        }
        if (!r.Code.empty()) {
            EXPECT_TRUE(EightDigits(r.Code) || CustomCode(r.Code)) << r.Code;
            auto [it, fresh] = codes.emplace(r.Code, n);
            EXPECT_TRUE(fresh) << "code " << r.Code << " also on card " << it->second;
        }
        auto [it, fresh] = names.emplace(r.Name, n);
        EXPECT_TRUE(fresh || (it->second == 797 && n == 1335))
            << "name also on card " << it->second;
        if (IsToken(n, r)) {
            EXPECT_EQ(r.CardSet, 0);
            EXPECT_EQ(r.Rarity, 0);
            EXPECT_TRUE(r.Code.empty());
        }
        if (r.RulesName != 0) {
            EXPECT_TRUE(n == 660 || n == 1361 || n == 1362 || n == 883 || n == 1576 || n == 1746);
        }
    }
}

// Pictures come in pairs: the small one is the large one's stem with "_S", save for the
// few cards that share or borrow a picture.
TEST_F(CardDataTest, PicturePairs) {
    const std::set<int> exceptions = {254, 255, 330, 928, 1434, 1473, 1495};
    std::map<std::string, int> owners;
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        EXPECT_EQ(r.Picture.empty(), r.SmallPicture.empty());
        if (r.Picture.empty()) continue;
        ASSERT_GT(r.Picture.size(), 4u);
        const std::string stem = r.Picture.substr(0, r.Picture.size() - 4);
        EXPECT_EQ(r.Picture.substr(r.Picture.size() - 4), ".JPG");
        if (!exceptions.count(n)) {
            EXPECT_EQ(r.SmallPicture, stem + "_S.JPG");
            EXPECT_TRUE(stem.size() >= 2 && stem.size() <= 7);
            EXPECT_EQ(stem.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                      std::string::npos);
            auto [it, fresh] = owners.emplace(r.Picture, n);
            EXPECT_TRUE(fresh) << "picture also on card " << it->second;
        }
    }
}

TEST_F(CardDataTest, NamesAreReadable) {
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const std::string& name = Card(n).Name;
        if (n <= 600) {
            EXPECT_TRUE(name.size() >= 3 && name.size() <= 43) << n << " " << name;
        }
    }
}

}  // namespace
}  // namespace vantor
