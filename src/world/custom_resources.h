#pragma once
// The CUSTOM text resources as the world's windows read them: dialogues, decks and story
// chapters, all read in memory from the program itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/array1.h"

namespace vantor {

// Where the CUSTOM text resources are read from: the built-in ones unless a reader is set.
// An empty reader restores the built-in resources.
using CustomResourceReader = std::function<std::optional<std::string>(int number)>;
void SetCustomResourceReader(CustomResourceReader reader);

// The text of a CUSTOM resource; nullopt when there is none of that number.
std::optional<std::string> ReadCustomResource(int number);

// The resources are Windows-1252 text; the windows show UTF-8.
std::string FromWindows1252(std::string_view text);

// A whole line holding one whole number, blanks around it allowed; nullopt otherwise.
std::optional<int> NumberLine(const std::string& line);

// An opponent deck as its files and resources lay it out: a free first line, a second line,
// forty main-deck card numbers and up to twenty Fusion Deck numbers, one a line. Numbers after
// the sixtieth are not read, and blank lines after the last number are no cards.
struct DeckLayout {
    std::string firstLine;
    Array1<int, 40> main{};
    Array1<int, 20> fusion{};
    int fusionCount = 0;
};
// Why a text is no deck: the first line (1-based) that holds no card number 0-2096, and its
// text; line 0 when the text is too short to hold forty numbers.
struct DeckLayoutFault {
    int line = 0;
    std::string text;
};
// Reads a deck into `deck`; answers its first fault, or nullopt when the whole deck was read.
std::optional<DeckLayoutFault> ReadDeckLayout(std::string_view text, DeckLayout& deck);

}  // namespace vantor
