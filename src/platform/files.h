#pragma once
// Files in the program folder. Game code writes paths the way the game always has,
// program folder & "\CARD_PIC\back.jpg"; ResolvePath turns backslashes into slashes and matches
// each name below the program folder without regard to letter case.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::platform {

void SetProgramFolder(const std::string& folder);
const std::string& ProgramFolder();
// ProgramFolder() + tail, e.g. AppPath("\\README.TXT").
std::string AppPath(const std::string& tail);

// The real file-system path for a game path: one separator, each part that exists in the
// letter case it has on disk, the parts that do not as written. It is also the path to show a
// player, as a file manager shows it.
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);
// Whether anything at all stands at the path: a file, a folder, something unreadable.
bool PathExists(const std::string& path);

// The real path of a picture file, remembered per game path because the duel screen asks for
// the same few pictures on every redraw; nullptr when no such file exists. What is remembered
// holds until ForgetPictureLookups, which the picture checks call, and is dropped whenever the
// program folder changes or the game writes or deletes a file itself.
const std::string* FindPictureFile(const std::string& path);
void ForgetPictureLookups();
// Changes whenever what is remembered is forgotten: an answer kept from before may be stale.
// Read on every board redraw, so it stays inline.
namespace detail {
extern uint64_t g_pictureLookupsGeneration;
}  // namespace detail
inline uint64_t PictureLookupsGeneration() {
    return detail::g_pictureLookupsGeneration;
}
std::optional<std::string> ReadFile(const std::string& path);
// Replaces the whole file through a temporary file and a rename, so a crash never leaves
// half a file; the file and then its folder are synced, so a write that succeeded lasts. On
// failure returns false and, when error is given, says why. `replaced`, when given, says
// whether the file now holds the new data: a folder that cannot be synced after the rename
// fails the write with the new file in place.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr,
                     bool* replaced = nullptr);
bool DeleteFile(const std::string& path);

// Test seam for failed writes. Every step of WriteFileAtomic and DeleteFile is numbered from 1
// in the order taken; a step for which the hook answers true fails as its system call would,
// with EIO, without being done (a failed close still releases its descriptor). An empty hook
// ends the faults and the count.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder, Delete };
void SetWriteFaults(std::function<bool(int step, WriteStep kind)> fail);
// Steps taken since the hook was set.
int WriteStepsTaken();

// Splits text into lines at CR LF or LF; a final line without an ending counts.
std::vector<std::string> SplitLines(std::string_view text);

// Sequential reading of a text file the way the game's files are read: whole lines, or a
// number delimited by a comma or the line's end.
class TextReader {
public:
    explicit TextReader(std::string text) : text_(std::move(text)) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The next whole line; false at the end of the file.
    bool ReadLine(std::string& line);
    // The next number; nullopt at the end or where the field is not a number (the field is
    // consumed either way).
    std::optional<long long> ReadNumber();

private:
    std::string text_;
    size_t pos_ = 0;
};

// Little-endian 32-bit values in a binary file.
int32_t ReadInt32LE(std::string_view data, size_t offset);
void AppendInt32LE(std::string& out, int32_t value);
void AppendInt16LE(std::string& out, int16_t value);
int16_t ReadInt16LE(std::string_view data, size_t offset);

}  // namespace vantor::platform
