/*
 * Converts text both ways between UTF-8 and a one-byte code page. Outside 0x80-0x9F a byte has the
 * same value as its code point, so one 32-entry table covers the rest. ToAnsi gathers a UTF-8
 * sequence into a code point and narrows it with ByteOf; FromAnsi widens each byte and encodes it
 * with AppendUtf8. Neither reports failure, so a caller cannot tell a replaced character from a
 * real question mark.
 */
#include "platform/ansi.h"

#include <cstdint>

namespace vantor::platform {

namespace {

// The characters of bytes 0x80-0x9F; 0 where the code page defines none.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ByteOf(char32_t c) {
    // Code points 0x80-0x9F fall through to the table, where none of them occurs, and end as "?".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Three bytes are enough, as the largest value in the table is 0x2122. Example: 0x20AC gives E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToAnsi(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            c = lead & 0x07;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            out += '?';  // a stray continuation byte or an invalid lead
            ++i;
            continue;
        }
        size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            // The byte that breaks a sequence is not consumed: E2 41 gives "?" and then "A".
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        if (j - i != static_cast<size_t>(extra) + 1) {
            out += '?';
            i = j;
            continue;
        }
        out += ByteOf(c);
        i = j;
    }
    return out;
}

std::string FromAnsi(std::string_view ansi) {
    std::string out;
    for (char ch : ansi) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : U'?';
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace vantor::platform
