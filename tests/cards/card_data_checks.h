#pragma once
// What the card-data checks share: the fixture, the kinds of card, and the facts each block
// of the table contributes. Each block's facts live in its own cards_*_facts.cpp, so blocks
// written side by side never edit the same table.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_library.h"
#include "support/game_test.h"

namespace vantor::card_checks {

class CardDataTest : public testing::GameTest {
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

bool IsMonster(const CardRecord& r);
bool IsFusion(const CardRecord& r);
bool IsRitualMonster(const CardRecord& r);
bool IsTokenCode(int code);
bool IsToken(int n, const CardRecord& r);
// The named number field of a record ("Param2", "Material3", ...).
int NumberField(const CardRecord& r, std::string_view f);

enum class Kind { Monster, Fusion, RitualMonster, Magic, NormalMagic, EquipMagic, Trap };

bool HasKind(const CardRecord& r, Kind k);

// ---------------------------------------------------------------- the facts of a block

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

struct Pin {
    int card;
    const char* field;
    int value;
};
// Each pinned field holds its value in the loaded table; a miss names the card and the field.
void ExpectPins(std::span<const Pin> pins);

// Params whose value is fixed for every card that carries the code.
struct CodeParam {
    int effectCode;
    int param;
    int value;
};

// Params that name a card, by effect code: the Param and the kind of card it must name.
struct ParamRole {
    int effectCode;
    int param;
    Kind kind;
};

// A card that the rest of the game names by number, with the kind it assumes.
struct NamedCard {
    int card;
    Kind kind;
};

struct BlockFacts {
    std::span<const RangeExpectation> ranges;  // composition per range
    std::span<const Pin> pins;                 // stated values of single cards
    std::span<const CodeParam> paramsOfEveryCarrier;
    std::span<const std::pair<int, int>> positiveParams;  // effect code, Param that is > 0
    std::span<const ParamRole> paramRoles;                // Params that name a card
    std::span<const NamedCard> namedCards;                // cards named elsewhere, with their kind
};

BlockFacts FactsOfCards1To199();      // cards_0001_0199_facts.cpp
BlockFacts FactsOfCards200To900();    // cards_0200_0900_facts.cpp
BlockFacts FactsOfCards901To1500();   // cards_0901_1500_facts.cpp
BlockFacts FactsOfCards1501To2096();  // cards_1501_2096_facts.cpp
// Every block's facts, in card order.
std::vector<BlockFacts> AllFacts();

}  // namespace vantor::card_checks
