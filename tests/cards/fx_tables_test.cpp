// Every effect-code table against the same rules: it builds, it fills only the columns of the
// sides that run it, and the codes its range files (or ordered lists) list as still missing have
// no row.
#include "support/fx_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace vantor::testing {
namespace {

// Turns codes into text so that a failed comparison prints the codes themselves: 3 and 7 become
// "3, 7", and no codes become "", which the checks below compare with.
std::string Joined(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) text += (text.empty() ? "" : ", ") + std::to_string(code);
    return text;
}

TEST(FxTablesTest, EveryTableBuildsAndFillsOnlyTheColumnsOfItsSides) {
    for (const FxTableEntry& entry : AllFxTables()) {
        FxTableView view;
        // The view is declared outside the macro so that it can be used afterwards. A table that
        // throws while building ends the test here, with its accessor named.
        ASSERT_NO_THROW(view = entry.view()) << entry.accessor;
        if (entry.sides == FxSides::Player) {
            EXPECT_EQ(Joined(view.computer), "") << entry.accessor << ": computer handlers";
        }
        if (entry.sides == FxSides::Computer) {
            EXPECT_EQ(Joined(view.player), "") << entry.accessor << ": player handlers";
        }
        if (entry.order == FxOrder::Keyed) {
            EXPECT_FALSE(view.ranges.empty()) << entry.accessor << ": a keyed table has ranges";
        }
    }
}

// The ranges and ordered lists of every table, by the file that builds them; a marker line
// belongs to the first range or list built below it in its file.
struct RangeSite {
    // Also the key of this site in the inner map of RangeSites, and the key under which the marker
    // test collects codes already seen.
    int line;
    FxRangeInfo range;  // an ordered list: its name and site, and no interval
    bool ordered = false;
    std::vector<const FxTableEntry*> tables;
    // A union over the tables: a row in just one of them is enough to contradict a marker that
    // lists the code as missing.
    std::set<int> rows;  // the codes with a row in any table built from this range
};

// Keyed by file, then by line. Tables built from the same range meet at one site and add their
// rows to it. The inner map's ascending lines are what lets a marker find the next site below it.
std::map<std::string, std::map<int, RangeSite>> RangeSites() {
    std::map<std::string, std::map<int, RangeSite>> sites;
    for (const FxTableEntry& entry : AllFxTables()) {
        const FxTableView view = entry.view();
        for (const FxRangeInfo& range : view.ranges) {
            RangeSite& site = sites[range.file][range.line];
            site.line = range.line;
            site.range = range;
            site.tables.push_back(&entry);
            // The view's codes are those of the whole table, so each range picks out its own: with
            // ranges 1-800 and 801-9999, code 700 goes only to the first.
            for (int code : view.codes)
                if (range.Holds(code)) site.rows.insert(code);
        }
        // An empty file name means the table has no ordered list. A list has no interval to filter
        // by, so all the table's codes count as its rows.
        if (!view.list.file.empty()) {
            RangeSite& site = sites[view.list.file][view.list.line];
            site.line = view.list.line;
            site.range = {view.list.name, 0, 0, view.list.file, view.list.line};
            site.ordered = true;
            site.tables.push_back(&entry);
            site.rows.insert(view.codes.begin(), view.codes.end());
        }
    }
    return sites;
}

TEST(FxTablesTest, ACodeListedAsMissingHasNoRowAndLiesInItsRange) {
    int listed = 0;
    for (const auto& [file, sites] : RangeSites()) {
        // Kept per site, so two markers above the same range may not repeat a code between them.
        std::map<int, std::set<int>> seen;  // by the line of the range or list
        for (const FxMissingList& marker : MissingRowMarkers(file)) {
            // A negative line stands for a marker whose list could not be read as codes; the sign
            // is turned back for the message.
            ASSERT_GT(marker.line, 0)
                << file << ":" << -marker.line << ": the marker's list is not a list of codes";
            const auto below = sites.upper_bound(marker.line);
            ASSERT_NE(below, sites.end())
                << file << ":" << marker.line << ": no range or list is built below the marker";
            const RangeSite& site = below->second;
            for (int code : marker.codes) {
                ++listed;
                EXPECT_TRUE(IsEffectCode(code))
                    << file << ":" << marker.line << ": " << code << " is no effect code";
                if (!site.ordered) {
                    EXPECT_TRUE(site.range.Holds(code))
                        << file << ":" << marker.line << ": " << code << " lies outside "
                        << site.range.name;
                }
                EXPECT_EQ(site.rows.count(code), 0u) << file << ":" << marker.line << ": " << code
                                                     << " has a row and is listed as missing";
                EXPECT_TRUE(seen[site.line].insert(code).second)
                    << file << ":" << marker.line << ": " << code << " is listed twice";
            }
        }
    }
    RecordProperty("codes listed as missing", listed);
}

std::vector<std::filesystem::path> SourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VANTOR_SOURCE_DIR) + "/src"))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            files.push_back(entry.path());
    return files;
}

// A file that cannot be opened gives empty text, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FxTablesTest, EveryMarkerOfMissingRowsStandsInARangeFile) {
    const auto sites = RangeSites();
    std::set<std::string> rangeFiles;
    // The recorded paths and those of the directory walk may spell the same file differently, so
    // both are normalised before they are compared as strings. This catches markers in files
    // without a site, which the test above never reads.
    for (const auto& [file, unused] : sites)
        rangeFiles.insert(std::filesystem::weakly_canonical(file).string());
    for (const auto& path : SourceFiles())
        if (!MissingRowMarkers(path.string()).empty()) {
            EXPECT_TRUE(rangeFiles.count(std::filesystem::weakly_canonical(path).string()))
                << path << " lists missing rows but builds no range or list of any listed table";
        }
}

TEST(FxTablesTest, TheListNamesEveryTableTheSourcesDeclare) {
    std::set<std::string> listed;
    for (const FxTableEntry& entry : AllFxTables()) {
        const std::string name = entry.accessor;
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
    }
    // The first match in a header gives the prefix for all its accessors; a header without such a
    // namespace gets none.
    const std::regex ns(R"(namespace vantor::(\w+) \{)");
    // Matches a declaration on one line whose type argument is a single word. In namespace
    // vantor::abc, "const FxTable<T>& Foo();" is looked up as abc::Foo, so the accessor names in
    // the list must be written that way.
    const std::regex accessor(R"(const Fx(?:Table|OrderedList)<\w+>& (\w+)\(\);)");
    for (const auto& path : SourceFiles()) {
        if (path.extension() != ".h") continue;
        const std::string text = ReadAll(path);
        std::smatch space;
        const std::string prefix =
            std::regex_search(text, space, ns) ? space[1].str() + "::" : std::string();
        for (std::sregex_iterator it(text.begin(), text.end(), accessor), end; it != end; ++it)
            EXPECT_TRUE(listed.count(prefix + (*it)[1].str()))
                << prefix << (*it)[1] << " (" << path.filename()
                << ") is missing from tests/support/fx_tables.cpp";
    }
}

}  // namespace
}  // namespace vantor::testing
