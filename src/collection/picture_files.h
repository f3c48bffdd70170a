#pragma once
// The picture-availability files CARDPIC.DAT and CHARPIC.DAT: one value per line, the fill mark
// (-1 never filled, else the number of pictures found) and then one 1/0 flag per card or
// character.
#include <functional>
#include <string>

#include "platform/files.h"

namespace vantor {

inline constexpr const char* kCardPicFile = "CARDPIC.DAT";
inline constexpr const char* kCharPicFile = "CHARPIC.DAT";

// The picture-availability check at start-up: creates missing availability files, asks for
// the picture set-up while they are unfilled, rebuilds the card table and blanks the names of
// missing pictures.
void InitPictureFiles();

// The text of an availability file as the game knows it: what a check could not save during
// this run, otherwise the file in the program folder (empty when it cannot be read).
std::string AvailabilityText(const std::string& fileName);

// The fill mark of an availability file; -1 also when the file is missing, empty or does not
// start with a number.
int AvailabilityFillMark(const std::string& fileName);

// Writes an availability file whole. On failure the player is told, and the text is kept for
// the rest of the run so that the game goes on as if it had been saved.
void SaveAvailabilityFile(const std::string& fileName, const std::string& text);

// Reads the values of an availability file one after the other. A value that cannot be read
// (past the end, not a number, beyond 16 bits) counts as the one read before it.
class AvailabilityReader {
public:
    explicit AvailabilityReader(std::string text) : reader_(std::move(text)) {}
    int Next();

private:
    platform::TextReader reader_;
    int last_ = -1;
};

// The card-table build the picture checks run: LoadCardLibrary. A test may put a small table
// of its own in its place; an empty function restores the real one.
void BuildCardTableForPictures();
void SetCardTableBuildForPictures(std::function<void()> build);

}  // namespace vantor
