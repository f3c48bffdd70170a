// The duelists of the city: content, written for this game.
#include "world/duelists.h"

#include "state/save_format.h"

namespace vantor {

namespace {

// Both pointers refer to string literals, which live as long as the program. The table is sized by
// kCharacterCount, so every number needs its row: a missing one would leave null pointers that the
// lookups turn into strings.
struct Duelist {
    const char* keyword;
    const char* name;
};

// Row n is duelist n. Rows 26-28 keep to seven letters: their second keywords add a "2".
constexpr Duelist kDuelists[kCharacterCount] = {
    {"TAMSIN", "Tamsin Vore"},     {"OSWIN", "Oswin Tallow"},     {"RHEA", "Rhea Lindgard"},
    {"GARRICK", "Garrick Holm"},   {"SELLA", "Sella Marrow"},     {"BRAM", "Bram Ostler"},
    {"IVO", "Ivo Kestrel"},        {"NELL", "Nell Brackwater"},   {"DACE", "Dace Penhallow"},
    {"WREN", "Wren Callis"},       {"OTTO", "Otto Fairweather"},  {"PHILIPPA", "Philippa Crane"},
    {"HARLAN", "Harlan Quist"},    {"JUNO", "Juno Ashgrove"},     {"TOBIAH", "Tobiah Reed"},
    {"LISBET", "Lisbet Orme"},     {"FENWICK", "Fenwick Dray"},   {"MAELIS", "Maelis Cord"},
    {"CASS", "Cass Varden"},       {"EDDA", "Edda Morrow"},       {"PIERS", "Piers Hollin"},
    {"YSOLDE", "Ysolde Marsh"},    {"ANSELM", "Anselm Grey"},     {"KIT", "Kit Somerby"},
    {"BRYNN", "Brynn Tolliver"},   {"CORVIN", "Corvin Ashe"},     {"SELKA", "Selka Vane"},
    {"MORVANE", "Aurex Morvane"},  {"HADRIAN", "Hadrian Lusk"},   {"ORLA", "Orla Venn"},
    {"SILAS", "Silas Thorne"},     {"MIREILLE", "Mireille Dusk"}, {"CIPHER9", "Cipher-9"},
    {"GRENNA", "Grenna Holt"},     {"ULRIC", "Ulric Stave"},      {"VASHA", "Vasha Keel"},
    {"TOR", "Tor Blackwood"},      {"LYLE", "Lyle Penrose"},      {"NADIA", "Nadia Quell"},
    {"ALDRIC", "Aldric Fenn"},     {"MARTA", "Marta Gilde"},      {"HOLLIS", "Hollis Wyeth"},
    {"ESTER", "Ester Lowe"},       {"ROYCE", "Royce Ambery"},     {"IDRIS", "Idris Moor"},
    {"SABINE", "Sabine Rook"},     {"TEODOR", "Teodor Vale"},     {"AGNES", "Agnes Pell"},
    {"COLM", "Colm Ridley"},       {"BEATRIX", "Beatrix Hale"},   {"EMRYS", "Emrys Cole"},
    {"FAY", "Fay Winslow"},        {"GIDEON", "Gideon Sark"},     {"HESTER", "Hester Dune"},
    {"ILYA", "Ilya Brandt"},       {"JORIN", "Jorin Mace"},       {"KATYA", "Katya Ferro"},
    {"LEOPOLD", "Leopold Ash"},    {"MIRA", "Mira Solenne"},      {"NICO", "Nico Farrow"},
    {"ODILE", "Odile Vance"},      {"QUENTIN", "Quentin Roe"},    {"ROSALIND", "Rosalind Kerr"},
    {"STELLAN", "Stellan Grieve"}, {"THESSALY", "Thessaly Moon"}, {"ULLA", "Ulla Brenner"},
    {"VIGGO", "Viggo Strand"},     {"WYSTAN", "Wystan Ore"},      {"XANDER", "Xander Pike"},
    {"YARA", "Yara Hollow"},       {"ZEKE", "Zeke Marlowe"},      {"ADA", "Ada Corwen"},
    {"BASTIAN", "Bastian Loy"},    {"CELIA", "Celia Dorne"},      {"DORIAN", "Dorian Flint"},
    {"ELARA", "Elara Quince"},     {"FELIX", "Felix Tamber"},     {"GWEN", "Gwen Aldous"},
    {"HUGO", "Hugo Brisk"},        {"IRIS", "Iris Calder"},       {"JONAH", "Jonah Wick"},
    {"KESTRA", "Kestra Vey"},      {"LINUS", "Linus Hart"},       {"MAREN", "Maren Osk"},
    {"NESTOR", "Nestor Gale"},     {"OPAL", "Opal Reyes"},        {"PERCIVAL", "Percival Dunn"},
    {"QUILLA", "Quilla Stone"},    {"RUFUS", "Rufus Trent"},      {"SASKIA", "Saskia Lind"},
    {"TIBERIUS", "Tiberius Kane"},
};

}  // namespace

// Rows past the duelists have no entry of their own: their keyword is built from the duelist's
// first one. Row 92 is duelist 26 and gives "CORVIN2", row 94 is duelist 28 and gives "MORVANE2".
std::string KeywordOfRow(int row) {
    if (row >= 1 && row <= kCharacterCount) return kDuelists[row - 1].keyword;
    // Row 92 gives 92 - 91 + 26 - 1 = 26. Row 0 gives -66 and row 95 gives 29, so the range check
    // below turns both away.
    const int duelist = row - kCharacterCount + kFirstSecondKeywordDuelist - 1;
    if (duelist >= kFirstSecondKeywordDuelist && duelist <= kLastSecondKeywordDuelist)
        return std::string(kDuelists[duelist - 1].keyword) + "2";
    return {};
}

std::string DuelistKeyword(int characterNumber) {
    if (characterNumber >= 1 && characterNumber <= kCharacterCount)
        return KeywordOfRow(characterNumber);
    // Character 97 is duelist 26 and is looked up as row 92. Numbers 92-96 come out as 21-25,
    // below the first duelist with a second keyword, and give an empty text.
    const int duelist = characterNumber - kSecondKeywordBase;
    if (duelist >= kFirstSecondKeywordDuelist && duelist <= kLastSecondKeywordDuelist)
        return KeywordOfRow(kCharacterCount + duelist - kFirstSecondKeywordDuelist + 1);
    return {};
}

// Searches the rows in order and turns the row found into a character number, the reverse of
// DuelistKeyword. No row in the range is empty, so an empty keyword gives 0.
int GetCharacterNumber(const std::string& keyword) {
    // kKeywordRows is a fixed number, not derived from kCharacterCount. It must grow with the
    // duelist table, or the last second keywords are no longer found.
    for (int row = 1; row <= kKeywordRows; ++row) {
        if (KeywordOfRow(row) != keyword) continue;
        // Up to 91 the row is the character number. Row 94 becomes 94 - 91 + 26 - 1 + 71 = 99.
        return row <= kCharacterCount
                   ? row
                   : row - kCharacterCount + kFirstSecondKeywordDuelist - 1 + kSecondKeywordBase;
    }
    return 0;
}

std::string_view DuelistName(int opponent) {
    // Numbers 97-99 have a keyword but no name here; a caller holding one must pass the duelist's
    // own number, 26-28.
    if (opponent < 1 || opponent > kCharacterCount) return {};
    return kDuelists[opponent - 1].name;
}

}  // namespace vantor
