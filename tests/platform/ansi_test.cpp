// Text in the game's files: Windows-1252, one byte a character.
#include "platform/ansi.h"

#include <gtest/gtest.h>

namespace vantor::platform {
namespace {

TEST(Ansi, TextGoesToWindows1252AndBack) {
    const struct {
        const char* utf8;
        std::string ansi;
        const char* back;
    } cases[] = {
        {"Plain, 'text' 123", "Plain, 'text' 123", "Plain, 'text' 123"},
        {"Caf\xC3\xA9 \xC3\xBF", "Caf\xE9 \xFF", "Caf\xC3\xA9 \xC3\xBF"},
        {"\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8", "\x80 \x93q\x94 \x9F",
         "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8"},
        {"\xE6\x97\xA5 \xF0\x9F\x98\x80!", "? ?!", "? ?!"},  // no such characters
        {"\xC3", "?", "?"},                                  // cut-off sequence
        {"a\x80z", "a?z", "a?z"},                            // stray continuation byte
        {"\xC2\x81", "?", "?"},                              // a control the page lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ToAnsi(c.utf8), c.ansi);
        EXPECT_EQ(FromAnsi(c.ansi), c.back);
    }
}

TEST(Ansi, UndefinedBytesReadAsQuestionMarks) {
    EXPECT_EQ(FromAnsi(std::string("\x81\x8D\x8F\x90\x9D", 5)), "?????");
}

}  // namespace
}  // namespace vantor::platform
