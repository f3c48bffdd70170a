/*
 * Converts between the text of SAVELIST.DAT and the six slot headers in
 * game().collection.SaveSlotHeaders. Loading splits the text into lines, parses each slot's line
 * into two quoted items, then looks for save files behind slots that still read as empty. Writing
 * goes the other way from the same headers. The format has no escape for a quote, so a comment has
 * to pass through CleanSaveComment before it is stored.
 */
#include "collection/save_list.h"

#include <optional>

#include "collection/save_file.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "state/game.h"

namespace vantor {

namespace {

constexpr const char* kListHeader = "// Save File Header Listing";

// One quoted item starting at `pos` (after blanks); moves `pos` past it.
std::optional<std::string> QuotedItem(const std::string& line, size_t& pos) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    const size_t close = line.find('"', pos + 1);
    if (close == std::string::npos) return std::nullopt;
    // The item excludes both quotes, and pos ends just after the closing one: for "ab" starting at
    // 0, close is 3, the item is ab and pos becomes 4.
    std::string item = line.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    return item;
}

// A slot line: "comment","stamp" and nothing else.
std::optional<SaveSlotHeader> ParseSlotLine(const std::string& line) {
    size_t pos = 0;
    auto comment = QuotedItem(line, pos);
    if (!comment) return std::nullopt;
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos >= line.size() || line[pos] != ',') return std::nullopt;
    ++pos;
    auto stamp = QuotedItem(line, pos);
    if (!stamp) return std::nullopt;
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos != line.size()) return std::nullopt;
    return SaveSlotHeader{platform::FromAnsi(*comment), platform::FromAnsi(*stamp)};
}

}  // namespace

SaveSlotList ParseSaveList(std::string_view text) {
    SaveSlotList headers;
    headers.Fill(SaveSlotHeader{});
    const std::vector<std::string> lines = platform::SplitLines(text);
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        if (static_cast<size_t>(slot) >= lines.size()) break;
        if (auto header = ParseSlotLine(lines[static_cast<size_t>(slot)])) headers[slot] = *header;
    }
    return headers;
}

void LoadSaveList() {
    const std::optional<std::string> text = platform::ReadFile(platform::AppPath("\\SAVELIST.DAT"));
    SaveSlotList headers = ParseSaveList(text ? *text : std::string());
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        if (headers[slot].Comment != kEmptySlotComment) continue;
        if (platform::FileExists(platform::AppPath("\\" + SaveFileName(slot))))
            headers[slot].Comment = "Save Game " + std::to_string(slot);
    }
    game().collection.SaveSlotHeaders = headers;
}

std::string SaveListText(const SaveSlotList& headers) {
    std::string text = std::string(kListHeader) + "\r\n";
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        // The stamp has a comma of its own between date and time; the quotes keep it one item when
        // the line is read back.
        text += "\"" + platform::ToAnsi(headers[slot].Comment) + "\",\"" +
                platform::ToAnsi(headers[slot].Stamp) + "\"\r\n";
    }
    return text;
}

std::string SaveListText() {
    return SaveListText(game().collection.SaveSlotHeaders);
}

std::string CleanSaveComment(std::string_view typed) {
    std::string comment(typed);
    for (char& c : comment) {
        // Where char is signed, an accented letter is negative and would pass the test below 0x20,
        // turning into a space; the unsigned value prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"')
            c = '\'';
        else if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    return comment;
}

}  // namespace vantor
