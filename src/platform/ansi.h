#pragma once
// The game's files keep text in the Windows-1252 code page, one byte a character; in memory
// text is UTF-8.
#include <string>
#include <string_view>

namespace vantor::platform {

// UTF-8 to Windows-1252; a character the code page lacks (or a malformed byte) becomes "?".
std::string ToAnsi(std::string_view utf8);
// Windows-1252 to UTF-8; the five bytes the code page leaves undefined become "?".
std::string FromAnsi(std::string_view ansi);

}  // namespace vantor::platform
