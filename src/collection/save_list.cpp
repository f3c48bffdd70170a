#include "collection/save_list.h"

#include <optional>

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

void LoadSaveList() {
    auto& headers = game().collection.SaveSlotHeaders;
    headers.Fill(SaveSlotHeader{});
    const std::optional<std::string> text = platform::ReadFile(platform::AppPath("\\SAVELIST.DAT"));
    if (!text) return;
    const std::vector<std::string> lines = platform::SplitLines(*text);
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        if (static_cast<size_t>(slot) >= lines.size()) break;
        if (auto header = ParseSlotLine(lines[static_cast<size_t>(slot)])) headers[slot] = *header;
    }
}

std::string SaveListText() {
    const auto& headers = game().collection.SaveSlotHeaders;
    std::string text = std::string(kListHeader) + "\r\n";
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        text += "\"" + platform::ToAnsi(headers[slot].Comment) + "\",\"" +
                platform::ToAnsi(headers[slot].Stamp) + "\"\r\n";
    }
    return text;
}

}  // namespace vantor
