/*
 * Fetches numbered text resources and turns their text into what the windows and duels use. A text
 * comes from the installed reader or, without one, from the platform's resources, and is handed on
 * in its stored encoding; converting it to UTF-8 is a separate step for the caller. The deck
 * reader splits a text into lines and passes each card line through the strict number parser,
 * stopping at the first bad one.
 */
#include "world/custom_resources.h"

#include <vector>

#include "platform/files.h"
#include "platform/resources.h"
#include "state/card_table.h"

namespace vantor {

namespace {

// The reader is created on first use, so setting one does not depend on the order in which source
// files initialize their globals.
CustomResourceReader& Reader() {
    static CustomResourceReader reader;
    return reader;
}

}  // namespace

void SetCustomResourceReader(CustomResourceReader reader) {
    Reader() = std::move(reader);
}

std::optional<std::string> ReadCustomResource(int number) {
    // An installed reader has the last word: its nullopt is returned as it is, with no second try
    // at the built-in resources.
    if (Reader()) return Reader()(number);
    const auto text = platform::CustomResource(number);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::string FromWindows1252(std::string_view text) {
    // Covers bytes 0x80-0x9F only; from 0xA0 up the byte equals its code point. The five bytes
    // without a character become U+FFFD.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed; without the cast a high byte could be negative and pass as
        // ASCII.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        const char32_t u = b < 0xA0 ? kHigh[b - 0x80] : b;
        if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
        } else {
            // Three-byte form: 0x80 maps to U+20AC and is written E2 82 AC.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

std::optional<int> NumberLine(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    bool negative = false;
    if (line[i] == '-' || line[i] == '+') negative = line[i++] == '-';
    long long value = 0;
    size_t digits = 0;
    // Nine digits always fit an int. A tenth stays unread, so the check for trailing text rejects
    // the line, even when it is only leading zeros.
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 9; ++i, ++digits)
        value = value * 10 + (line[i] - '0');
    if (digits == 0 || line.find_first_not_of(" \t", i) != std::string::npos) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

std::optional<DeckLayoutFault> ReadDeckLayout(std::string_view text, DeckLayout& deck) {
    deck = {};
    const std::vector<std::string> lines = platform::SplitLines(text);
    constexpr size_t kFirstCardLine = 2;  // 0-based
    constexpr size_t kMainCards = 40;
    if (lines.size() < kFirstCardLine + kMainCards) return DeckLayoutFault{};
    auto card = [&](size_t index, int& into) -> std::optional<DeckLayoutFault> {
        const auto n = NumberLine(lines[index]);
        // Zero passes as a card number.
        if (!n || *n < 0 || *n > kCardCount)
            return DeckLayoutFault{static_cast<int>(index + 1), lines[index]};
        into = *n;
        return std::nullopt;
    };
    deck.firstLine = lines[0];
    for (int i = 1; i <= static_cast<int>(kMainCards); ++i) {
        if (auto fault = card(kFirstCardLine + static_cast<size_t>(i) - 1, deck.main[i]))
            return fault;
    }
    // Only blank lines at the end are dropped; one between two fusion numbers is still a fault.
    size_t end = lines.size();
    while (end > kFirstCardLine + kMainCards &&
           lines[end - 1].find_first_not_of(" \t") == std::string::npos)
        --end;
    for (size_t i = kFirstCardLine + kMainCards; i < end && deck.fusionCount < 20; ++i) {
        if (auto fault = card(i, deck.fusion[deck.fusionCount + 1])) return fault;
        ++deck.fusionCount;
    }
    return std::nullopt;
}

}  // namespace vantor
