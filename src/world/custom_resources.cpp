#include "world/custom_resources.h"

#include "platform/resources.h"

namespace vantor {

namespace {

CustomResourceReader& Reader() {
    static CustomResourceReader reader;
    return reader;
}

}  // namespace

void SetCustomResourceReader(CustomResourceReader reader) {
    Reader() = std::move(reader);
}

std::optional<std::string> ReadCustomResource(int number) {
    if (Reader()) return Reader()(number);
    const auto text = platform::CustomResource(number);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::string FromWindows1252(std::string_view text) {
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        const char32_t u = b < 0xA0 ? kHigh[b - 0x80] : b;
        if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
        } else {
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
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 9; ++i, ++digits)
        value = value * 10 + (line[i] - '0');
    if (digits == 0 || line.find_first_not_of(" \t", i) != std::string::npos) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vantor
