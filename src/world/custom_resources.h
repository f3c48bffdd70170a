#pragma once
// The CUSTOM text resources as the world's windows read them: dialogues, decks and story
// chapters, all read in memory from the program itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace vantor
