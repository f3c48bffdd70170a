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

#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor {
namespace {

using namespace card_checks;

// ---------------------------------------------------------------- composition per range

Counts Tally(const std::map<int, int>& m) {
    // A std::map iterates in ascending key order, so the expected Counts must list their values in
    // ascending order and leave out a value that no card has.
    return Counts(m.begin(), m.end());
}

// Walks each range once, filling plain counters and one map per field, and then compares them with
// the range's stated composition. The checks do not stop at a mismatch, so one run shows every
// figure of a range that is off.
TEST_F(CardDataTest, CompositionOfEachRange) {
    for (const BlockFacts& facts : AllFacts()) {
        for (const RangeExpectation& e : facts.ranges) {
            SCOPED_TRACE("cards " + std::to_string(e.first) + "-" + std::to_string(e.last));
            int monsters = 0, magic = 0, traps = 0, classZero = 0, ec0 = 0, ec9999 = 0;
            int tokens = 0, withCode = 0, eight = 0, pictures = 0, rulesNames = 0;
            std::map<int, int> mk, gk, tk, rarity, set, origin, mats;
            for (int n = e.first; n <= e.last; ++n) {
                const CardRecord& r = Card(n);
                // A Class outside 0 to 3 raises none of the four counters, so such a card shows up
                // as a shortfall in one of the class totals.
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
                // A comparison adds 1 when it holds and 0 when it does not.
                ec0 += r.EffectCode == 0;
                ec9999 += r.EffectCode == 9999_fx;
                ++rarity[r.Rarity];
                ++set[r.CardSet];
                ++origin[r.Origin];
                tokens += IsToken(n, r);
                withCode += !r.Code.empty();
                // Counts codes made of exactly eight digits; a code with letters or an underscore
                // still counts in withCode above but not here.
                eight += r.Code.size() == 8 &&
                         r.Code.find_first_not_of("0123456789") == std::string::npos;
                pictures += !r.Picture.empty();
                rulesNames += r.RulesName != 0;
                // Cards without materials stay out of the tally, so materialCounts has no entry
                // for 0.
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
}

// Set and rarity together, where a range fixes them per set.
TEST_F(CardDataTest, SetsByRarityInCards1To199) {
    // Keyed by set and rarity. Looking up a pair that no card has yields 0, so a vanished group
    // fails its check instead of throwing.
    std::map<std::pair<int, int>, int> got;
    for (int n = 1; n <= 199; ++n) ++got[{Card(n).CardSet, Card(n).Rarity}];
    EXPECT_EQ(got[std::make_pair(1, 2)], 34);
    EXPECT_EQ(got[std::make_pair(1, 1)], 128);
    EXPECT_EQ(got[std::make_pair(2, 2)], 3);
    EXPECT_EQ(got[std::make_pair(2, 1)], 7);
    // Sets 8 and 9 are fixed only by their sum, so moving a card between them passes. The six
    // figures add up to 34 + 128 + 3 + 7 + 24 + 3 = 199, which leaves no room for a card with any
    // other pair.
    EXPECT_EQ(got[std::make_pair(8, 2)] + got[std::make_pair(9, 2)], 24);
    EXPECT_EQ(got[std::make_pair(8, 1)] + got[std::make_pair(9, 1)], 3);
}

// The type limits here are one lower than those in EveryDefinedRowFollowsTheRecordRules, because
// MainType 7 and SubType 21 belong to cards 254 to 256 alone.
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

TEST_F(CardDataTest, StatedValues) {
    for (const BlockFacts& facts : AllFacts()) ExpectPins(facts.pins);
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

// Holds every defined card against the lists of all blocks, so a rule stated in one block's facts
// also binds the cards of the others.
TEST_F(CardDataTest, ParamsFixedByTheCode) {
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        for (const BlockFacts& facts : AllFacts())
            for (const CodeParam& c : facts.paramsOfEveryCarrier) {
                if (r.EffectCode == c.effectCode) {
                    EXPECT_EQ(ParamOf(r, c.param), c.value) << "card " << n << " Param" << c.param;
                }
            }
        for (const BlockFacts& facts : AllFacts())
            for (const auto& [code, param] : facts.positiveParams) {
                if (r.EffectCode == code) {
                    EXPECT_GT(ParamOf(r, param), 0) << "card " << n << " Param" << param;
                }
            }
    }
}

// ---------------------------------------------------------------- cross-references

TEST_F(CardDataTest, ParamsNameCardsOfTheRightKind) {
    // For each card that carries a listed code, the named Param must be the number of a card of
    // the listed kind. Several roles may apply to one card, and each is checked by itself.
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        for (const BlockFacts& facts : AllFacts())
            for (const ParamRole& role : facts.paramRoles) {
                if (r.EffectCode != role.effectCode) continue;
                const int target = ParamOf(r, role.param);
                if (role.effectCode == 29_fx && target == 0)
                    continue;  // a ritual card naming no monster
                // Asserted, not just expected, because target is used as a card number right
                // below. A bad number therefore ends the whole test at that card.
                ASSERT_TRUE(target >= 1 && target <= kCardCount) << "card " << n;
                if (!Defined(target)) continue;  // its block has not been written yet
                // One ritual card calls up card 132, which the range's three ritual monsters
                // leave a plain monster; cards 1611 and 1612 call up Effect Monsters.
                const bool plainTarget = n == 285 || n == 1611 || n == 1612;
                // The exception applies to roles of code 29 alone; under a role of another code
                // the same three cards must meet the listed kind.
                const Kind kind =
                    plainTarget && role.effectCode == 29_fx ? Kind::Monster : role.kind;
                EXPECT_TRUE(HasKind(Card(target), kind))
                    << "card " << n << " Param" << role.param << " names card " << target;
            }
    }
}

// Checks the link from both ends. A ritual card holds the monster's Level in Param1 and its number
// in Param2, while the ritual monster holds the card's number in Param1. The second loop starts
// from the monsters, so it also finds one whose card names somebody else.
TEST_F(CardDataTest, RitualPairsNameEachOther) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        if (r.Class != kClassMagic || r.EffectCode != 29_fx || r.Param2 == 0) continue;
        if (!Defined(r.Param2)) continue;
        const CardRecord& monster = Card(r.Param2);
        // A target that is not a ritual monster need not point back, but its Level must still
        // match.
        if (IsRitualMonster(monster)) {
            EXPECT_EQ(monster.Param1, n) << "ritual monster " << r.Param2;
        }
        EXPECT_EQ(monster.Level, r.Param1) << "ritual card " << n;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        // A Param1 of 0 lies in no block, so Defined is false and the monster is skipped.
        if (!IsRitualMonster(r) || !Defined(r.Param1)) continue;
        const CardRecord& magic = Card(r.Param1);
        if (magic.EffectCode == 1253_fx) {  // one Ritual Magic card calls up two monsters
            EXPECT_TRUE(magic.Param1 == n || magic.Param2 == n) << n;
        } else {
            EXPECT_EQ(magic.EffectCode, 29_fx) << n;
            EXPECT_EQ(magic.Param2, n) << n;
        }
        // Ritual monsters are not built from materials, so the fusion fields must be empty.
        EXPECT_EQ(r.MaterialCount, 0) << n;
    }
}

// Every material slot can be met: a monster card, a Sub-Type (-1..-20) or any monster.
TEST_F(CardDataTest, MaterialsCanBeMet) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& r = Card(n);
        // A single material is not allowed: the count is 0 or from 2 to 5.
        EXPECT_TRUE(r.MaterialCount == 0 || (r.MaterialCount >= 2 && r.MaterialCount <= 5)) << n;
        // Slots are numbered from 1, and slot 0 of the array is not used.
        for (int i = 1; i <= 5; ++i) {
            const int m = r.Material[i];
            // Slots past the count must be blank. With a MaterialCount of 2, slots 1 and 2 need a
            // valid entry and slots 3 to 5 must hold 0.
            if (i > r.MaterialCount) {
                EXPECT_EQ(m, 0) << "card " << n << " slot " << i;
                continue;
            }
            // A Sub-Type is stored as its negated number, so -3 asks for a monster of Sub-Type 3.
            // The value -9999 takes any monster.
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
        // In this range having materials and being a fusion go together in both directions.
        EXPECT_EQ(Card(n).MaterialCount != 0, IsFusion(Card(n))) << n;
        // Positive entries are card numbers, so Sub-Types and the any-monster value do not count.
        for (int i = 1; i <= Card(n).MaterialCount; ++i) named += Card(n).Material[i] > 0;
    }
    // Every one of the 34 slots names a card; a tally of 31 would leave three fusions that
    // could never be met, so the whole table holds three more named entries than 156.
    EXPECT_EQ(named, 34);
}

TEST_F(CardDataTest, CardsNamedElsewhereHaveTheirKind) {
    for (const BlockFacts& facts : AllFacts()) {
        for (const NamedCard& c : facts.namedCards) {
            EXPECT_TRUE(HasKind(Card(c.card), c.kind)) << "card " << c.card;
        }
    }
}

// ---------------------------------------------------------------- rules for every row

bool ValidSubKind(int cls, int sub) {
    // Which SubKinds are valid depends on the Class: 5 is accepted on Magic and Trap cards but
    // refused on a monster. A Class outside 0 to 3 has no valid SubKind.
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
        // The casts matter because std::isupper and std::isdigit are undefined for negative
        // values, which a plain char can hold.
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
    // Both maps remember the first card that used a text, so a duplicate can be reported together
    // with its earlier owner.
    std::map<std::string, int> codes;
    std::map<std::string, int> names;
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        EXPECT_FALSE(r.Name.empty());
        EXPECT_TRUE(ValidSubKind(r.Class, r.SubKind));
        // Card 1969 is the one defined card that may have Class 0.
        EXPECT_TRUE(r.Class != 0 || n == 1969);
        EXPECT_TRUE(r.EffectCode == 0 || r.EffectCode == 9999_fx ||
                    (r.EffectCode >= 1 && r.EffectCode <= 1568));
        EXPECT_TRUE(r.Rarity == 0 || r.Rarity == 1 || r.Rarity == 2 || r.Rarity == 3 ||
                    r.Rarity == 8);
        EXPECT_TRUE(r.CardSet >= 0 && r.CardSet <= 14);
        EXPECT_TRUE(r.Origin >= 0 && r.Origin <= 4);
        // Works one way only: a card without rarity has no set, but a card in set 0 may still have
        // a rarity.
        if (r.Rarity == 0) {
            EXPECT_EQ(r.CardSet, 0);
        }
        if (IsMonster(r)) {
            // Card 982 is excused from the Level and type ranges, not from the Attack and Defense
            // limits below.
            if (n != 982) {
                EXPECT_TRUE(r.Level >= 1 && r.Level <= 12);
                EXPECT_TRUE(r.MainType >= 1 && r.MainType <= 7);
                EXPECT_TRUE(r.SubType >= 1 && r.SubType <= 21);
            }
            EXPECT_TRUE(r.Attack >= 0 && r.Attack <= 5000);
            EXPECT_TRUE(r.Defense >= 0 && r.Defense <= 5000);
            // Compares two conditions, so it fails both when one of cards 254 to 256 lacks the
            // value and when any other monster has it.
            EXPECT_EQ(r.MainType == 7, n >= 254 && n <= 256);
            EXPECT_EQ(r.SubType == 21, n >= 254 && n <= 256);
        } else {
            // These Trap cards may carry monster figures, so the demand for zeros below must skip
            // them.
            const bool trapMonster =
                r.Class == kClassTrap &&
                (r.EffectCode == 329_fx || r.EffectCode == 481_fx || r.EffectCode == 728_fx ||
                 r.EffectCode == 942_fx || n == 1980);
            // Magic cards of code 145 may fill the type fields too, and are excused in the same
            // way.
            const bool fieldTypes = r.Class == kClassMagic && r.EffectCode == 145_fx;
            if (!trapMonster && !fieldTypes) {
                EXPECT_EQ(r.MainType, 0);
                EXPECT_EQ(r.SubType, 0);
                EXPECT_EQ(r.Level, 0);
                EXPECT_EQ(r.Attack, 0);
                EXPECT_EQ(r.Defense, 0);
            }
        }
        // Many cards have no code, so blanks must stay out of the uniqueness check.
        if (!r.Code.empty()) {
            EXPECT_TRUE(EightDigits(r.Code) || CustomCode(r.Code)) << r.Code;
            // emplace leaves an existing entry alone; when fresh is false, it points at the
            // earlier card.
            auto [it, fresh] = codes.emplace(r.Code, n);
            EXPECT_TRUE(fresh) << "code " << r.Code << " also on card " << it->second;
        }
        auto [it, fresh] = names.emplace(r.Name, n);
        // Card 1335 may repeat the name of card 797; any other repeat fails. This relies on the
        // loop running in ascending order, which makes 797 the recorded owner.
        EXPECT_TRUE(fresh || (it->second == 797 && n == 1335))
            << "name also on card " << it->second;
        if (IsToken(n, r)) {
            EXPECT_EQ(r.CardSet, 0);
            if (n != 1673) {  // the one rare Token
                EXPECT_EQ(r.Rarity, 0);
            }
            // Token 322 is the one Token printed with a code.
            EXPECT_TRUE(r.Code.empty() || n == 322);
        }
        if (r.RulesName != 0) {
            EXPECT_TRUE(n == 660 || n == 1361 || n == 1362 || n == 883 || n == 1576 || n == 1746);
        }
    }
}

// Pictures come in pairs: the small one is the large one's stem with "_S", save for the
// few cards that share or borrow a picture.
TEST_F(CardDataTest, PicturePairs) {
    const std::set<int> exceptions = {254, 255, 330, 928, 1434, 1473, 1495, 1716};
    std::map<std::string, int> owners;
    for (int n = 1; n <= kCardCount; ++n) {
        if (!Defined(n)) continue;
        const CardRecord& r = Card(n);
        SCOPED_TRACE("card " + std::to_string(n));
        // A card has both pictures or neither.
        EXPECT_EQ(r.Picture.empty(), r.SmallPicture.empty());
        if (r.Picture.empty()) continue;
        // Asserted because the subtraction below would wrap around on a shorter text. More than
        // four characters also means the stem is not empty.
        ASSERT_GT(r.Picture.size(), 4u);
        const std::string stem = r.Picture.substr(0, r.Picture.size() - 4);
        EXPECT_EQ(r.Picture.substr(r.Picture.size() - 4), ".JPG");
        // The exceptions skip the naming and uniqueness rules, yet must still end in ".JPG". For
        // other cards "AB12.JPG" has the stem "AB12" and needs "AB12_S.JPG" beside it.
        if (!exceptions.count(n)) {
            EXPECT_EQ(r.SmallPicture, stem + "_S.JPG");
            EXPECT_TRUE(stem.size() >= 2 && stem.size() <= 7);
            EXPECT_EQ(stem.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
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
        // The length limits hold up to card 600; later cards are not measured here.
        if (n <= 600) {
            EXPECT_TRUE(name.size() >= 3 && name.size() <= 43) << n << " " << name;
        }
    }
}

}  // namespace
}  // namespace vantor
