#pragma once
// The list of every effect-code table, for the tests that hold all tables to the same rules and
// for the tool that says where a code stands. A new table adds its line in fx_tables.cpp.
#include <functional>
#include <string>
#include <vector>

#include "cards/effect_codes.h"

namespace vantor::testing {

// Keyed: a procedure finds the row of one code. Ordered: a pass walks the rows, and their order
// is the rule.
enum class FxOrder { Keyed, Ordered };
// Which handler columns may be filled: the other column's rows would never run.
enum class FxSides { Player, Computer, Both };

// Where an ordered list is built. It has no interval: a code may stand anywhere in it.
struct FxListInfo {
    std::string name;
    std::string file;  // empty for a keyed table
    int line = 0;
};

// What the tests read of a table, whatever its handler type.
struct FxTableView {
    std::vector<FxRangeInfo> ranges;  // empty for an ordered list
    FxListInfo list;                  // an ordered list's name and site
    std::vector<int> codes;           // every row's code, ascending
    std::vector<int> player;          // the codes with a handler for the player, ascending
    std::vector<int> computer;        // the same for the computer
};

struct FxTableEntry {
    const char* accessor;  // "play_effects::PlayTable"
    FxOrder order;
    FxSides sides;
    std::function<FxTableView()> view;  // builds the table: a broken one throws
};

const std::vector<FxTableEntry>& AllFxTables();

template <class Handler>
FxTableView ViewOf(const FxTable<Handler>& table) {
    FxTableView view;
    view.ranges = table.Ranges();
    view.codes = table.Codes();
    for (int code : view.codes) {
        if (table.For(1, code)) view.player.push_back(code);
        if (table.For(2, code)) view.computer.push_back(code);
    }
    return view;
}

template <class Handler>
FxTableView ViewOf(const FxOrderedList<Handler>& list) {
    FxTableView view;
    view.list = {list.Name(), list.File(), list.Line()};
    view.codes = list.Codes();
    for (int code : view.codes) {
        if (list.For(1, code)) view.player.push_back(code);
        if (list.For(2, code)) view.computer.push_back(code);
    }
    return view;
}

template <class Table>
std::function<FxTableView()> View(const Table& (*accessor)()) {
    return [accessor] { return ViewOf(accessor()); };
}

// One marker line of a range file ("no row yet for 12, 13, 40", see CONTRIBUTING.md): the codes the
// range must still hold (or an ordered list: the first range or list built below the marker in
// its file). `line` is the marker's line in the file.
struct FxMissingList {
    std::string file;
    int line = 0;
    std::vector<int> codes;
};
// Every such marker in the file, in order; a marker whose list does not parse is reported with
// an empty list and `line` negated, so a test can name it.
std::vector<FxMissingList> MissingRowMarkers(const std::string& file);
// The codes the markers of the file list for the range or ordered list built at `line`.
std::vector<int> ListedAsMissing(const std::string& file, int line);

// Where one code stands: a line per table that holds the code, lists it as missing, or is cut
// into ranges one of which would hold it, naming the range or ordered list and its file.
std::vector<std::string> WhereCodeStands(int code);

}  // namespace vantor::testing
