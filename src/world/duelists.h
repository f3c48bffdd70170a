#pragma once
// The computer duelists: their keywords, which name their dialogue and deck resources, and
// the names the windows show.
#include <string>
#include <string_view>

namespace vantor {

// Rows of the keyword table: one per duelist 1-91, then the second keywords of duelists
// 26-28.
inline constexpr int kKeywordRows = 94;
// The character numbers of the second keywords of duelists 26, 27 and 28.
inline constexpr int kSecondKeywordBase = 71;  // 26 + 71 = 97
inline constexpr int kFirstSecondKeywordDuelist = 26;
inline constexpr int kLastSecondKeywordDuelist = 28;

// The character number of a keyword: 1-91, 97-99 for the second keywords, 0 for none. The
// match is exact: whole text, same case.
int GetCharacterNumber(const std::string& keyword);

// The keyword of a character number (1-91, 97-99); empty for any other number.
std::string DuelistKeyword(int characterNumber);
// The keyword of row 1-94 of the table, in search order; empty outside.
std::string KeywordOfRow(int row);

// The name shown for duelist 1-91; empty for any other number.
std::string_view DuelistName(int opponent);

}  // namespace vantor
