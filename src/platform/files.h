#pragma once
// Files in the program folder. Game code writes paths the way the game always has,
// program folder & "\CARD_PIC\back.jpg"; ResolvePath turns backslashes into slashes and matches
// each name below the program folder without regard to letter case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::platform {

void SetProgramFolder(const std::string& folder);
const std::string& ProgramFolder();
// ProgramFolder() + tail, e.g. AppPath("\\README.TXT").
std::string AppPath(const std::string& tail);

// The real file-system path for a game path; where no file matches, the path as written.
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);

// The real path of a picture file, remembered per game path because the duel screen asks for
// the same few pictures on every redraw; nullptr when no such file exists. What is remembered
// holds until ForgetPictureLookups, which the picture checks call, and is dropped whenever the
// program folder changes or the game writes or deletes a file itself.
const std::string* FindPictureFile(const std::string& path);
void ForgetPictureLookups();
std::optional<std::string> ReadFile(const std::string& path);
// Replaces the whole file through a temporary file and a rename, so a crash never leaves
// half a file. On failure returns false and, when error is given, says why.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);
bool DeleteFile(const std::string& path);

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
