/*
 * Turns the tab-separated card files into records and copies them into the game's card table.
 * CardBlocks lists the ranges and files; CardBlockData fetches a block's text from the resources,
 * has ParseCardBlock turn it into records and keeps the result for later calls. DefineCardBlock
 * then copies the rows found into the table at a counter the caller carries from block to block,
 * so blocks must be defined in list order. A faulty row becomes a message that CardDataProblems
 * gathers, and its card stays at the defaults.
 */
#include "cards/card_data.h"

#include <charconv>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/resources.h"
#include "state/game.h"

namespace vantor {

// Also supplies the value of each empty cell: a row that leaves Class and Rarity blank is a
// monster of rarity 1.
CardRecord DefaultCardRecord() {
    CardRecord r;
    r.Class = kClassMonster;
    r.Rarity = 1;
    return r;
}

// The position in this list is the blockIndex of CardBlockData and DefineCardBlock, and the
// BlockIndex enum in card_library.cpp follows the same order, so a block inserted here needs its
// enumerator at the same place. The ranges must join without gap or overlap, or the counter no
// longer equals the card number.
const std::vector<CardBlockInfo>& CardBlocks() {
    static const std::vector<CardBlockInfo> blocks = {
        {"LoadCardLibrary", 1, 199, "cards_0001_0199.tsv"},
        {"AddCards200To400", 200, 400, "cards_0200_0400.tsv"},
        {"AddCards401To500", 401, 500, "cards_0401_0500.tsv"},
        {"AddCards501To600", 501, 600, "cards_0501_0600.tsv"},
        {"AddCards601To700", 601, 700, "cards_0601_0700.tsv"},
        {"AddCards701To800", 701, 800, "cards_0701_0800.tsv"},
        {"AddCards801To900", 801, 900, "cards_0801_0900.tsv"},
        {"AddCards901To1000", 901, 1000, "cards_0901_1000.tsv"},
        {"AddCards1001To1100", 1001, 1100, "cards_1001_1100.tsv"},
        {"AddCards1101To1200", 1101, 1200, "cards_1101_1200.tsv"},
        {"AddCards1201To1300", 1201, 1300, "cards_1201_1300.tsv"},
        {"AddCards1301To1400", 1301, 1400, "cards_1301_1400.tsv"},
        {"AddCards1401To1500", 1401, 1500, "cards_1401_1500.tsv"},
        {"AddCards1501To1600", 1501, 1600, "cards_1501_1600.tsv"},
        {"AddCards1601To1700", 1601, 1700, "cards_1601_1700.tsv"},
        {"AddCards1701To1800", 1701, 1800, "cards_1701_1800.tsv"},
        {"AddCards1801To1900", 1801, 1900, "cards_1801_1900.tsv"},
        {"AddCards1901To2000", 1901, 2000, "cards_1901_2000.tsv"},
        {"AddCards2001To2096", 2001, 2096, "cards_2001_2096.tsv"},
    };
    return blocks;
}

namespace {

enum class Field {
    Card,
    Name,
    Class,
    SubKind,
    MainType,
    SubType,
    Level,
    Attack,
    Defense,
    Code,
    EffectCode,
    Param1,
    Param2,
    Param3,
    Param4,
    TextParam1,
    TextParam2,
    AttackName,
    AbilityName,
    Picture,
    SmallPicture,
    CardSet,
    Rarity,
    RulesName,
    Origin,
    MaterialCount,
    Material1,
    Material2,
    Material3,
    Material4,
    Material5,
    Note
};

struct Column {
    std::string_view name;
    Field field;
};

// Header names must match exactly, case included. A new field needs an entry here, an enumerator
// in Field and a case in NumberField or TextField; without that case its cells are dropped
// silently.
constexpr Column kColumns[] = {
    {"card", Field::Card},
    {"Name", Field::Name},
    {"Class", Field::Class},
    {"SubKind", Field::SubKind},
    {"MainType", Field::MainType},
    {"SubType", Field::SubType},
    {"Level", Field::Level},
    {"Attack", Field::Attack},
    {"Defense", Field::Defense},
    {"Code", Field::Code},
    {"EffectCode", Field::EffectCode},
    {"Param1", Field::Param1},
    {"Param2", Field::Param2},
    {"Param3", Field::Param3},
    {"Param4", Field::Param4},
    {"TextParam1", Field::TextParam1},
    {"TextParam2", Field::TextParam2},
    {"AttackName", Field::AttackName},
    {"AbilityName", Field::AbilityName},
    {"Picture", Field::Picture},
    {"SmallPicture", Field::SmallPicture},
    {"CardSet", Field::CardSet},
    {"Rarity", Field::Rarity},
    {"RulesName", Field::RulesName},
    {"Origin", Field::Origin},
    {"MaterialCount", Field::MaterialCount},
    {"Material1", Field::Material1},
    {"Material2", Field::Material2},
    {"Material3", Field::Material3},
    {"Material4", Field::Material4},
    {"Material5", Field::Material5},
    {"note", Field::Note},
};

// Empty cells are kept, because a cell's position decides its column: a row of 7, nothing and X
// gives three cells, the middle one empty. The views point into the line and copy nothing.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A 16-bit signed decimal, as every number of the record is.
bool ParseNumber(std::string_view text, int& value) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars accepts neither a leading blank nor a plus sign and stops at the first character
    // that is no digit, so "12a" is refused by the comparison with end.
    if (ec != std::errc() || ptr != end) return false;
    // The record's fields are int, so the 16-bit limit is enforced here: 32767 passes, 32768 is
    // refused.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return false;
    value = v;
    return true;
}

// Accepts bytes 0x20 to 0x7e, with blanks inside the text but not at its ends. The empty test must
// come first, since front and back need a character.
bool PrintableText(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

// The pointer leads into r itself, so the parser writes the record through it; null sends
// ParseCardBlock on to TextField.
int* NumberField(CardRecord& r, Field f) {
    switch (f) {
        case Field::Class:
            return &r.Class;
        case Field::SubKind:
            return &r.SubKind;
        case Field::MainType:
            return &r.MainType;
        case Field::SubType:
            return &r.SubType;
        case Field::Level:
            return &r.Level;
        case Field::Attack:
            return &r.Attack;
        case Field::Defense:
            return &r.Defense;
        case Field::EffectCode:
            return &r.EffectCode;
        case Field::Param1:
            return &r.Param1;
        case Field::Param2:
            return &r.Param2;
        case Field::Param3:
            return &r.Param3;
        case Field::Param4:
            return &r.Param4;
        case Field::CardSet:
            return &r.CardSet;
        case Field::Rarity:
            return &r.Rarity;
        case Field::RulesName:
            return &r.RulesName;
        case Field::Origin:
            return &r.Origin;
        case Field::MaterialCount:
            return &r.MaterialCount;
        // Materials are stored from index 1, matching the column names; no column fills index 0.
        case Field::Material1:
            return &r.Material[1];
        case Field::Material2:
            return &r.Material[2];
        case Field::Material3:
            return &r.Material[3];
        case Field::Material4:
            return &r.Material[4];
        case Field::Material5:
            return &r.Material[5];
        default:
            return nullptr;
    }
}

std::string* TextField(CardRecord& r, Field f) {
    switch (f) {
        case Field::Name:
            return &r.Name;
        case Field::Code:
            return &r.Code;
        case Field::TextParam1:
            return &r.TextParam1;
        case Field::TextParam2:
            return &r.TextParam2;
        case Field::AttackName:
            return &r.AttackName;
        case Field::AbilityName:
            return &r.AbilityName;
        case Field::Picture:
            return &r.Picture;
        case Field::SmallPicture:
            return &r.SmallPicture;
        default:
            return nullptr;
    }
}

}  // namespace

// The lists are sized to the range up front, so every card has an entry even without a row: block
// 200-400 gets 201 entries, with card 250 at index 50. Only a header whose first column is not
// "card" ends the parse early.
ParsedCardBlock ParseCardBlock(const CardBlockInfo& block, std::string_view text) {
    ParsedCardBlock out;
    const size_t count = static_cast<size_t>(block.last - block.first + 1);
    out.rows.assign(count, DefaultCardRecord());
    out.present.assign(count, false);
    out.notes.assign(count, std::string());
    const std::string where = std::string(block.file) + " line ";

    std::vector<Field> fields;
    int lineNumber = 0;
    int lastCard = block.first - 1;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        // In a CRLF file the carriage return would otherwise become part of the last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto problem = [&](const std::string& what) {
            out.problems.push_back(where + std::to_string(lineNumber) + ": " + what);
        };
        // Blank lines are skipped only after being counted, so the line numbers in messages match
        // the file.
        if (line.empty()) continue;
        std::vector<std::string_view> cells = SplitTabs(line);

        if (fields.empty()) {  // the header
            for (std::string_view name : cells) {
                const Column* found = nullptr;
                for (const Column& c : kColumns) {
                    if (c.name == name) found = &c;
                }
                if (!found) {
                    problem("unknown column \"" + std::string(name) + "\"");
                    // The placeholder keeps the later columns lined up with their cells; this
                    // column's cells end up in the note.
                    fields.push_back(Field::Note);
                    continue;
                }
                fields.push_back(found->field);
            }
            if (fields.empty() || fields.front() != Field::Card) {
                problem("the first column must be \"card\"");
                return out;
            }
            continue;
        }

        // A longer row would index past the end of fields below. A shorter one is fine: its
        // missing cells keep the defaults.
        if (cells.size() > fields.size()) {
            problem("more cells than columns");
            continue;
        }
        int number = 0;
        if (!ParseNumber(cells[0], number) || number < block.first || number > block.last) {
            problem("card number \"" + std::string(cells[0]) + "\" outside " +
                    std::to_string(block.first) + "-" + std::to_string(block.last));
            continue;
        }
        if (number <= lastCard) {
            problem("card " + std::to_string(number) + " out of order or repeated");
            continue;
        }
        // Set before the cells are checked, so a second row for the same card is refused even if
        // the first proves faulty.
        lastCard = number;

        CardRecord record = DefaultCardRecord();
        std::string note;
        bool ok = true;
        for (size_t i = 1; i < cells.size(); ++i) {
            std::string_view cell = cells[i];
            if (cell.empty()) continue;  // the default
            const Field f = fields[i];
            if (f == Field::Note) {
                note = std::string(cell);
            } else if (int* n = NumberField(record, f)) {
                if (!ParseNumber(cell, *n)) {
                    problem("card " + std::to_string(number) + ": \"" + std::string(cell) +
                            "\" is not a 16-bit number");
                    ok = false;
                }
            } else if (std::string* s = TextField(record, f)) {
                if (!PrintableText(cell)) {
                    problem("card " + std::to_string(number) +
                            ": text with a control character, non-ASCII or edge blank");
                    ok = false;
                }
                *s = std::string(cell);
            }
        }
        if (!ok) continue;  // a faulty row leaves the card at the defaults
        const size_t index = static_cast<size_t>(number - block.first);
        out.rows[index] = std::move(record);
        out.present[index] = true;
        out.notes[index] = std::move(note);
    }
    if (fields.empty()) {
        out.problems.push_back(std::string(block.file) + ": no header line");
    }
    return out;
}

// A block is parsed on first request and kept for the rest of the program. The cache never changes
// size, so returned references stay valid. An index outside the list throws in at(), before the
// cache is touched.
const ParsedCardBlock& CardBlockData(size_t blockIndex) {
    static std::vector<std::unique_ptr<ParsedCardBlock>> cache(CardBlocks().size());
    const CardBlockInfo& block = CardBlocks().at(blockIndex);
    auto& slot = cache[blockIndex];
    if (!slot) {
        auto text = platform::Resource(std::string("cards/") + block.file);
        if (text) {
            slot = std::make_unique<ParsedCardBlock>(ParseCardBlock(block, *text));
        } else {
            // A block whose file is not there yet leaves its cards at the defaults.
            slot = std::make_unique<ParsedCardBlock>(ParseCardBlock(block, ""));
            // Parsing the empty text reports a missing header; clearing it keeps an absent file
            // out of CardDataProblems.
            slot->problems.clear();
        }
    }
    return *slot;
}

std::vector<std::string> CardDataProblems() {
    std::vector<std::string> all;
    for (size_t i = 0; i < CardBlocks().size(); ++i) {
        const auto& p = CardBlockData(i).problems;
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Rows land at the counter, not at the card number; the two agree when the counter comes in as
// first - 1. For block 200-400 it arrives as 199, becomes 200 for row 0 and leaves as 400.
void DefineCardBlock(size_t blockIndex, int16_t& counter) {
    const CardBlockInfo& block = CardBlocks().at(blockIndex);
    const ParsedCardBlock& data = CardBlockData(blockIndex);
    CardLibrary& lib = game().cards;
    for (int card = block.first; card <= block.last; ++card) {
        // Tested before the step, so kCardCount is the highest index written. Rows stored before
        // the throw stay in the table.
        if (counter >= kCardCount) {
            throw std::overflow_error(std::string(block.procedure) +
                                      ": card counter beyond the table");
        }
        ++counter;
        const size_t index = static_cast<size_t>(card - block.first);
        // The counter has already moved for a card without a row, so later cards keep their
        // places; the slot holds whatever it held before, the defaults during a full build.
        if (data.present[index]) lib[counter] = data.rows[index];
    }
}

}  // namespace vantor
