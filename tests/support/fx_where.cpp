// Reading the marker lines of range files, and saying where a code stands.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/fx_tables.h"

namespace vantor::testing {

namespace {

// Split so that a search for the markers does not find this line.
constexpr const char* kMarker =
    "// LEAST "
    "FORM: no row yet for ";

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

std::vector<int> ListedAsMissing(const std::string& file, int line) {
    std::vector<int> built;  // the lines of the file that build a range or a list
    for (const FxTableEntry& entry : AllFxTables()) {
        const FxTableView view = entry.view();
        for (const FxRangeInfo& range : view.ranges)
            if (range.file == file) built.push_back(range.line);
        if (view.list.file == file) built.push_back(view.list.line);
    }
    std::sort(built.begin(), built.end());
    std::vector<int> codes;
    for (const FxMissingList& marker : MissingRowMarkers(file)) {
        const auto below = std::upper_bound(built.begin(), built.end(), marker.line);
        if (marker.line > 0 && below != built.end() && *below == line)
            codes.insert(codes.end(), marker.codes.begin(), marker.codes.end());
    }
    return codes;
}

std::vector<std::string> WhereCodeStands(int code) {
    std::vector<std::string> lines;
    for (const FxTableEntry& entry : AllFxTables()) {
        const FxTableView view = entry.view();
        const bool hasRow = std::binary_search(view.codes.begin(), view.codes.end(), code);
        // The range whose interval holds the code; an ordered list would hold any code.
        FxRangeInfo site;
        for (const FxRangeInfo& range : view.ranges)
            if (range.Holds(code)) site = range;
        if (!view.list.file.empty()) site = {view.list.name, 0, 0, view.list.file, view.list.line};
        const std::vector<int> missing =
            site.file.empty() ? std::vector<int>{} : ListedAsMissing(site.file, site.line);
        const bool listed = std::count(missing.begin(), missing.end(), code) > 0;
        // A table of one range would take any code, and so would a list: naming it says nothing.
        if (!hasRow && !listed && (site.file.empty() || view.ranges.size() < 2)) continue;
        std::string where = std::string(entry.accessor) + ": ";
        if (hasRow) {
            const bool player = std::binary_search(view.player.begin(), view.player.end(), code);
            const bool computer =
                std::binary_search(view.computer.begin(), view.computer.end(), code);
            where += std::string("row (") + (player ? "player" : "") +
                     (player && computer ? " and " : "") + (computer ? "computer" : "") + ")";
        } else {
            where += listed ? "listed as missing" : "no row";
        }
        if (!site.file.empty()) {
            std::string file = site.file;
            const auto src = file.rfind("/src/");
            if (src != std::string::npos) file = file.substr(src + 1);
            where += " in " + site.name;
            if (site.last > 0)
                where += " (" + std::to_string(site.first) + "-" + std::to_string(site.last) + ")";
            where += ", " + file;
        }
        lines.push_back(where);
    }
    return lines;
}

}  // namespace vantor::testing
