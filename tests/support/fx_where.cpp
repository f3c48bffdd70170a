// Reading the marker lines of range files, and saying where a code stands.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/fx_tables.h"

namespace vantor::testing {

namespace {

constexpr const char* kMarker = "// LEAST FORM: no row yet for ";

// "12, 13, 40" (a final full stop allowed); false when anything else stands there.
bool ParseCodes(const std::string& text, std::vector<int>& codes) {
    std::string list = text;
    while (!list.empty() && (list.back() == '.' || list.back() == ' ' || list.back() == '\r'))
        list.pop_back();
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto first = item.find_first_not_of(' ');
        const auto last = item.find_last_not_of(' ');
        if (first == std::string::npos) return false;
        const std::string digits = item.substr(first, last - first + 1);
        if (digits.empty() || digits.size() > 4 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        codes.push_back(std::stoi(digits));
    }
    return !codes.empty();
}

}  // namespace

std::vector<FxMissingList> MissingRowMarkers(const std::string& file) {
    std::vector<FxMissingList> markers;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        const auto at = text.find(kMarker);
        if (at == std::string::npos) continue;
        FxMissingList marker{file, line, {}};
        if (!ParseCodes(text.substr(at + std::string(kMarker).size()), marker.codes)) {
            marker.codes.clear();
            marker.line = -line;
        }
        markers.push_back(marker);
    }
    return markers;
}

std::vector<std::string> WhereCodeStands(int code) {
    std::vector<std::string> lines;
    for (const FxTableEntry& entry : AllFxTables()) {
        const FxTableView view = entry.view();
        const bool hasRow = std::binary_search(view.codes.begin(), view.codes.end(), code);
        const FxRangeInfo* range = nullptr;
        for (const FxRangeInfo& r : view.ranges)
            if (r.Holds(code)) range = &r;
        if (!hasRow && !range) continue;
        std::string where = std::string(entry.accessor) + ": ";
        if (hasRow) {
            const bool player = std::binary_search(view.player.begin(), view.player.end(), code);
            const bool computer =
                std::binary_search(view.computer.begin(), view.computer.end(), code);
            where += std::string("row (") + (player ? "player" : "") +
                     (player && computer ? " and " : "") + (computer ? "computer" : "") + ")";
        } else {
            bool listed = false;
            if (range)
                for (const FxMissingList& marker : MissingRowMarkers(range->file))
                    listed = listed || std::count(marker.codes.begin(), marker.codes.end(), code);
            // A table of one range would take any code: naming it says nothing.
            if (!listed && view.ranges.size() < 2) continue;
            where += listed ? "listed as missing" : "no row";
        }
        if (range) {
            std::string file = range->file;
            const auto src = file.rfind("/src/");
            if (src != std::string::npos) file = file.substr(src + 1);
            where += " in " + range->name + " (" + std::to_string(range->first) + "-" +
                     std::to_string(range->last) + "), " + file;
        }
        lines.push_back(where);
    }
    return lines;
}

}  // namespace vantor::testing
