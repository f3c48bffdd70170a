// The shipped story: every chapter of both storylines keeps the script layout and the rules of
// its tags, fits each pause into the dialogue label, fights its own story decks in order and
// gives only the cards a save keeps; every story deck keeps the deck rules and the decks grow
// stronger chapter by chapter. A failure names the resource file and line that break a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/predicates.h"
#include "cards/card_library.h"
#include "content_checks.h"
#include "state/game.h"
#include "support/game_test.h"
#include "world/character_pictures.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using content::Deck;
using content::DeckRuleBreaks;
using content::Number;
using content::Strength;

struct Storyline {
    int number;
    const char* stem;
    int chapters;
    int decks;
};

constexpr Storyline kStorylines[] = {{1, "ember", 10, 10}, {2, "ombrak", 18, 24}};

const Storyline& StorylineNo(int number) {
    return kStorylines[number - 1];
}

int ChapterResource(int storyline, int chapter) {
    return (storyline == 1 ? 3000 : 5000) + chapter;
}

int DeckResource(int storyline, int deck) {
    return (storyline == 1 ? 4000 : 6000) + deck;
}

std::string FileOf(int resource) {
    return "resources/custom/" + std::to_string(resource) + ".txt";
}

// A story deck's name in a "[battle]" line: the stem and ".dk1" to ".dk9", then ".d10" on.
std::string DeckName(int storyline, int deck) {
    return std::string(StorylineNo(storyline).stem) + (deck < 10 ? ".dk" : ".d") +
           std::to_string(deck);
}

// The decks a chapter fights, in order: one each in chapters 1-10, two each in storyline 2's
// chapters 11-17, none in its closing chapter.
std::vector<int> BattlesOf(int storyline, int chapter) {
    if (chapter <= 10) return {chapter};
    if (storyline == 2 && chapter <= 17) return {2 * chapter - 11, 2 * chapter - 10};
    return {};
}

// The deck a "[battle]" word names, 0 for none.
int DeckNamed(int storyline, const std::string& word) {
    for (int k = 1; k <= StorylineNo(storyline).decks; ++k)
        if (DeckName(storyline, k) == word) return k;
    return 0;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A script line split as the story window splits it: at every single space, five words at
// most (two spaces in a row give an empty word).
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words(1);
    for (char c : line) {
        if (c != ' ') {
            words.back() += c;
            continue;
        }
        if (words.size() == 5) break;
        words.emplace_back();
    }
    return words;
}

bool AllDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The dialogue label is 601 x 73 pixels: three lines of about 68 characters. The player's name
// is reckoned at its longest, the 40 characters the new-game name box takes.
constexpr int kLabelLines = 3;
constexpr int kLabelColumns = 68;
const std::string kPlayerNameStandIn(40, 'N');

// How many lines the label needs for a text, word-wrapped, and the longest line; a line break
// at the very end shows nothing.
struct Wrapped {
    int lines = 0;
    int widest = 0;
};

Wrapped Wrap(std::string_view text) {
    Wrapped w;
    std::vector<std::string_view> paragraphs;
    while (true) {
        const size_t at = text.find("\r\n");
        paragraphs.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 2);
    }
    const auto blank = [](std::string_view p) {
        return p.find_first_not_of(' ') == std::string_view::npos;
    };
    if (paragraphs.size() > 1 && blank(paragraphs.back())) paragraphs.pop_back();
    for (std::string_view p : paragraphs) {
        int column = 0;
        int lines = 1;
        size_t pos = 0;
        while (pos < p.size()) {
            if (p[pos] == ' ') {
                ++pos;
                continue;
            }
            const size_t end = std::min(p.find(' ', pos), p.size());
            const int word = static_cast<int>(end - pos);
            pos = end;
            if (column == 0) {
                column = word;
            } else if (column + 1 + word <= kLabelColumns) {
                column += 1 + word;
            } else {
                w.widest = std::max(w.widest, column);
                ++lines;
                column = word;
            }
        }
        w.widest = std::max(w.widest, column);
        w.lines += lines;
    }
    return w;
}

struct Break {
    int line;  // 0: the file as a whole
    std::string what;
};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// STBG01.JPG to STBG21.JPG, drawn by tools/make_world_pictures.cpp.
constexpr int kStoryBackgrounds = 21;

// The pictures a "[background]" may name: the story's backgrounds and the world's pictures,
// all drawn at build time into the character-picture folder (letter case does not matter).
bool IsDrawnBackground(const std::string& word) {
    std::set<std::string> drawn = {kMapPicture, kHostPicture};
    for (int n = 1; n <= kStoryBackgrounds; ++n)
        drawn.insert("STBG" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".JPG");
    return drawn.count(Upper(word)) > 0;
}

// The pictures a character image may name: a duelist's portrait, CHAR01.JPG to CHAR91.JPG,
// which the player supplies, or the host's.
bool IsCharacterPicture(const std::string& word) {
    const std::string w = Upper(word);
    if (w == kHostPicture) return true;
    if (w.size() != 10 || w.rfind("CHAR", 0) != 0 || w.substr(6) != ".JPG") return false;
    const std::string digits = w.substr(4, 2);
    if (!AllDigits(digits)) return false;
    const int n = std::stoi(digits);
    return n >= 1 && n <= 91;
}

bool IsPictureTag(const std::string& tag) {
    return tag == "[background]" || tag == "[character1]" || tag == "[character2]" ||
           tag == "[character3]";
}

bool IsCardPictureTag(const std::string& tag) {
    return tag == "[cardpic1]" || tag == "[cardpic2]" || tag == "[cardpic3]";
}

bool IsTag(const std::string& word1) {
    static const std::set<std::string> tags = {
        "//",           "[start",       "[title]",    "[background]", "[character1]",
        "[character2]", "[character3]", "[cardpic1]", "[cardpic2]",   "[cardpic3]",
        "[card]",       "[points]",     "[battle]",   "[cleartext]",  "[break]",
        "[align]",      "[player]",     "###",        "[end"};
    return tags.count(Lower(word1)) > 0;
}

// The first chapter a prize card may be given in, and the last; storyline 2 gives none of them
// (a save and load strips them where the first storyline has not reached them).
std::optional<std::pair<int, int>> PrizeCardChapters(int card) {
    if (card == 1154) return std::pair{2, 10};
    if (card == 1155) return std::pair{8, 10};
    if (card == 1153 || (card >= 1156 && card <= 1160)) return std::pair{10, 10};
    return std::nullopt;
}

std::string CardGiftFault(int storyline, int chapter, const std::string& word) {
    if (!AllDigits(word) || word.size() > 4) return "\"" + word + "\" is not a card number";
    const int card = *Number(word);
    if (!content::IsDefinedCard(card)) return "card " + word + " is not a defined card";
    if (IsTokenCard(card)) return "card " + word + " is a Token (a load strips it)";
    if (card == 1151 || card == 1152) return "card " + word + " is never kept (a load strips it)";
    const auto prize = PrizeCardChapters(card);
    if (prize && storyline == 2)
        return "card " + word + " belongs to storyline 1's prizes, not to storyline 2";
    if (prize && (chapter < prize->first || chapter > prize->second))
        return "card " + word + " may be given only in chapter" +
               (prize->first == prize->second
                    ? " " + std::to_string(prize->first)
                    : "s " + std::to_string(prize->first) + "-" + std::to_string(prize->second)) +
               " (a load strips it before)";
    return "";
}

// Every rule a chapter breaks, by line. `lines` are the resource's lines without their CR LF.
std::vector<Break> ChapterBreaks(int storyline, int chapter,
                                 const std::vector<std::string>& lines) {
    std::vector<Break> breaks;
    const auto fault = [&](int line, std::string what) {
        breaks.push_back({line, std::move(what)});
    };
    const int count = static_cast<int>(lines.size());

    // The layout: two comments, the start line, the end line last, within 500 lines.
    for (int n = 1; n <= 2; ++n)
        if (count < n || Words(lines[n - 1])[0] != "//")
            fault(n, "line " + std::to_string(n) + " must be a comment (\"//\" and a space)");
    if (count < 3 || lines[2] != "[Start Script]") fault(3, "line 3 must be \"[Start Script]\"");
    if (count == 0 || Lower(lines.back()) != "[end script]")
        fault(count, "the last line must be \"[end script]\"");
    if (count > 500)
        fault(count, "the chapter has " + std::to_string(count) + " lines (500 at most)");

    // Characters: plain text, none of the control characters or unused Windows-1252 bytes.
    for (int n = 1; n <= count; ++n)
        for (unsigned char ch : lines[n - 1])
            if (ch < 0x20 || ch == 0x7F || ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 ||
                ch == 0x9D) {
                fault(n, "the line holds a control character or a byte that is no character");
                break;
            }

    // The run of the script: the dialogue text that each pause shows, the battles in order.
    std::string text;
    std::vector<std::pair<int, std::string>> battles;
    std::vector<int> pointsLines;
    const auto pause = [&](int n, const std::string& where) {
        const Wrapped w = Wrap(text);
        if (w.lines > kLabelLines)
            fault(n, "the text shown at " + where + " takes " + std::to_string(w.lines) +
                         " lines of the label (3 at most): \"" + text + "\"");
        else if (w.widest > kLabelColumns)
            fault(n, "the text shown at " + where + " has a word wider than the label: \"" + text +
                         "\"");
    };
    const auto replaced = [&](int n, const std::string& tag) {
        if (text.find_first_not_of(" \r\n") != std::string::npos)
            fault(n, tag +
                         " replaces the dialogue text before anyone reads it; end that text "
                         "with \"###\" first: \"" +
                         text + "\"");
    };
    for (int n = 1; n <= count; ++n) {
        const std::string& line = lines[n - 1];
        const auto words = Words(line);
        const std::string tag = Lower(words[0]);
        const std::string arg = words.size() > 1 ? words[1] : "";
        const bool argumentOnly = words.size() == 2 && !arg.empty();
        if (tag.rfind("[end", 0) == 0 && n != count) {
            fault(n, "only the last line may begin with \"[end\"");
            continue;
        }
        if (!tag.empty() && tag[0] == '[' && !IsTag(tag)) {
            fault(n, "\"" + words[0] + "\" begins with \"[\" but is no tag");
            continue;
        }
        if (tag == "//" || tag == "[start") continue;
        if (tag == "[title]") {
            if (words.size() > 1)
                fault(n, "[title] takes no word after it: the caption is the next line");
            const bool textFollows = n < count && !lines[n].empty() && !IsTag(Words(lines[n])[0]) &&
                                     Words(lines[n])[0].rfind('[', 0) != 0;
            if (!textFollows) fault(n, "[title] must be followed by the caption's text line");
            ++n;
            continue;
        }
        if (IsPictureTag(tag) || IsCardPictureTag(tag)) {
            if (!argumentOnly) {
                fault(n, tag + " takes one word after a single space");
                continue;
            }
            if (Lower(arg) == "clear") {
                if (arg != "clear") fault(n, "\"clear\" must be written in lower case");
            } else if (IsCardPictureTag(tag)) {
                if (!AllDigits(arg) || arg.size() > 4 || !content::IsDefinedCard(*Number(arg)))
                    fault(n, "\"" + arg + "\" is not a defined card's number");
            } else if (arg.find_first_of("/\\:") != std::string::npos || arg == "." ||
                       arg == "..") {
                fault(n, "\"" + arg + "\" is not a plain file name");
            } else if (tag == "[background]" && !IsDrawnBackground(arg)) {
                fault(n, "\"" + arg + "\" is none of the backgrounds drawn for the game");
            } else if (tag != "[background]" && !IsCharacterPicture(arg)) {
                fault(n, "\"" + arg + "\" is no duelist's portrait (CHAR01.JPG to CHAR91.JPG)");
            }
            continue;
        }
        if (tag == "[card]") {
            if (!argumentOnly) {
                fault(n, "[card] takes one card number after a single space");
                continue;
            }
            const std::string bad = CardGiftFault(storyline, chapter, arg);
            if (!bad.empty()) fault(n, bad);
            replaced(n, "[card]");
            text.clear();
            if (bad.empty()) {
                text = "(You have received the [" + Card(*Number(arg)).Name + "] card.)";
                pause(n, "this gift");
            }
            text.clear();
            if (n < count && Lower(Words(lines[n])[0]) == "###")
                fault(n + 1,
                      "\"###\" right after a [card] line pauses on an empty text when the "
                      "card is owned already");
            continue;
        }
        if (tag == "[points]") {
            if (!argumentOnly || !AllDigits(arg)) {
                fault(n, "[points] takes a number of digits after a single space");
                continue;
            }
            replaced(n, "[points]");
            text = "(You have gained " + arg + " Duel Points.)";
            pause(n, "these points");
            text.clear();
            pointsLines.push_back(n);
            continue;
        }
        if (tag == "[battle]") {
            if (!argumentOnly) {
                fault(n, "[battle] takes one deck name after a single space");
                continue;
            }
            pause(n, "this battle");
            battles.push_back({n, arg});
            continue;
        }
        if (tag == "[align]") {
            if (!argumentOnly || (Lower(arg) != "center" && Lower(arg) != "default"))
                fault(n, "[align] takes \"center\" or \"default\" after a single space");
            continue;
        }
        if (tag == "[cleartext]" || tag == "[break]" || tag == "[player]") {
            if (words.size() > 1)
                fault(n, tag + " stands alone on its line: the words after it are never shown");
            if (tag == "[cleartext]") text.clear();
            if (tag == "[break]") text += "\r\n";
            if (tag == "[player]") text += kPlayerNameStandIn;
            continue;
        }
        if (tag == "###") {
            pause(n, "this pause");
            text.clear();
            continue;
        }
        if (tag == "[end") {
            pause(n, "the end");
            continue;
        }
        text += line + " ";
    }

    // The battles: the chapter's own decks, in order, each by its exact name.
    const std::vector<int> expected = BattlesOf(storyline, chapter);
    for (size_t i = 0; i < battles.size(); ++i) {
        const auto& [n, word] = battles[i];
        if (i >= expected.size()) {
            fault(n, "[battle] " + word + ": chapter " + std::to_string(chapter) + " fights " +
                         std::to_string(expected.size()) + " battle(s) only");
        } else if (word != DeckName(storyline, expected[i])) {
            fault(n, "[battle] " + word + ": battle " + std::to_string(i + 1) + " of chapter " +
                         std::to_string(chapter) + " is " + DeckName(storyline, expected[i]) +
                         (DeckNamed(storyline, word) ? "" : " (and no story deck has that name)"));
        }
    }
    for (size_t i = battles.size(); i < expected.size(); ++i)
        fault(0, "the chapter lacks its battle with " + DeckName(storyline, expected[i]));

    // Points only after the last battle: a lost duel replays the chapter and pays again.
    const int lastBattle = battles.empty() ? 0 : battles.back().first;
    for (int n : pointsLines)
        if (n < lastBattle) fault(n, "[points] must come after the chapter's last [battle]");
    return breaks;
}

class StoryContentTest : public testing::GameTest {
protected:
    void SetUp() override { LoadCardLibrary(); }
};

// The rules are checked on the shipped chapters below; here on small scripts, so that each
// rule is known to catch its fault and a good script passes.
TEST_F(StoryContentTest, TheChapterRulesCatchTheirFaults) {
    const std::vector<std::string> head = {"// a test", "//", "[Start Script]"};
    struct Case {
        const char* name;
        int storyline;
        int chapter;
        std::vector<std::string> body;
        int line;           // the line reported, 0 for none
        const char* words;  // a part of the message, "" when the script is sound
    };
    const Case cases[] = {
        {"sound",
         1,
         2,
         {"[title]", "A Caption", "[background] stbg01.jpg", "[character1] clear",
          "[character2] CHAR41.JPG", "Hello", "[player]", ", well met.", "[break]", "###",
          "[battle] ember.dk2", "[card] 1154", "Next.", "###", "[points] 300"},
         0,
         ""},
        {"the end line is missing", 1, 1, {"[battle] ember.dk1"}, 4, "last line"},
        {"a second battle",
         1,
         1,
         {"[battle] ember.dk1", "[battle] ember.dk2"},
         5,
         "battle(s) only"},
        {"the wrong deck", 2, 11, {"[battle] ombrak.d11", "[battle] ombrak.d13"}, 5, "ombrak.d12"},
        {"a deck name in capitals", 1, 1, {"[battle] Ember.dk1"}, 4, "ember.dk1"},
        {"no battle", 2, 3, {"Only talk."}, 0, "lacks its battle"},
        {"points before the battle",
         1,
         1,
         {"[points] 100", "[battle] ember.dk1"},
         4,
         "last [battle]"},
        {"points that are no number", 2, 18, {"[points] 1e3"}, 4, "digits"},
        {"a gift too early", 1, 1, {"[card] 1155", "[battle] ember.dk1"}, 4, "chapters 8-10"},
        {"a gift in storyline 2", 2, 18, {"[card] 1160"}, 4, "storyline 1's prizes"},
        {"a Token", 2, 18, {"[card] 1087"}, 4, "Token"},
        {"a pause after a gift", 2, 18, {"[card] 12", "###"}, 5, "empty text"},
        {"a gift over unread text", 2, 18, {"Look at this.", "[card] 12"}, 5, "before anyone"},
        {"four lines in one pause",
         2,
         18,
         {"One.", "[break]", "Two.", "[break]", "Three.", "[break]", "Four.", "###"},
         11,
         "takes 4 lines"},
        {"a long pause",
         2,
         18,
         {std::string(60, 'a') + " " + std::string(60, 'b') + " " + std::string(60, 'c') + " " +
          std::string(10, 'd')},
         5,
         "the end"},
        {"the player's name makes it too long",
         2,
         18,
         {std::string(60, 'a'), std::string(60, 'b'), std::string(60, 'c'), "[player]", "###"},
         8,
         "takes 4 lines"},
        {"a possessive glued to the player", 2, 18, {"[player]'s deck."}, 4, "no tag"},
        {"a capital Clear", 2, 18, {"[character2] Clear"}, 4, "lower case"},
        {"a picture in a folder", 2, 18, {"[background] pics/STBG01.JPG"}, 4, "plain file name"},
        {"a background that is not drawn", 2, 18, {"[background] STBG99.JPG"}, 4, "none of the"},
        {"a portrait without its number", 2, 18, {"[character3] CHAR4.JPG"}, 4, "no duelist's"},
        {"two spaces before the argument", 2, 18, {"[align]  center"}, 4, "single space"},
        {"an early end", 2, 18, {"[end here", "More."}, 4, "only the last line"},
        {"a title without its caption", 2, 18, {"[title]", "###"}, 4, "caption"},
        {"words after the player", 2, 18, {"[player] waves."}, 4, "never shown"},
        {"a comment glued to its text", 2, 18, {}, 1, "comment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = head;
        if (std::string_view(c.name) == "a comment glued to its text") lines[0] = "//glued";
        lines.insert(lines.end(), c.body.begin(), c.body.end());
        if (std::string_view(c.name) != "the end line is missing") lines.push_back("[end script]");
        const auto breaks = ChapterBreaks(c.storyline, c.chapter, lines);
        if (std::string_view(c.words).empty()) {
            for (const Break& b : breaks) ADD_FAILURE() << "line " << b.line << ": " << b.what;
            continue;
        }
        const bool found = std::any_of(breaks.begin(), breaks.end(), [&](const Break& b) {
            return b.line == c.line && b.what.find(c.words) != std::string::npos;
        });
        EXPECT_TRUE(found) << "expected line " << c.line << ": ..." << c.words << "...";
        if (!found)
            for (const Break& b : breaks) ADD_FAILURE() << "line " << b.line << ": " << b.what;
    }
}

struct ChapterCase {
    int storyline;
    int chapter;
};

void PrintTo(const ChapterCase& c, std::ostream* os) {
    *os << FileOf(ChapterResource(c.storyline, c.chapter));
}

std::vector<ChapterCase> AllChapters() {
    std::vector<ChapterCase> all;
    for (const Storyline& s : kStorylines)
        for (int n = 1; n <= s.chapters; ++n) all.push_back({s.number, n});
    return all;
}

class StoryChapterTest : public StoryContentTest,
                         public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(StoryChapterTest, KeepsTheScriptRules) {
    const auto [storyline, chapter] = GetParam();
    const int resource = ChapterResource(storyline, chapter);
    const std::string file = FileOf(resource);
    const auto text = platform::CustomResource(resource);
    ASSERT_TRUE(text) << file << " is missing (chapter " << chapter << " of storyline " << storyline
                      << ")";
    const auto lines = content::CrLfLines(*text);
    ASSERT_TRUE(lines) << file << ": every line must end with CR LF";
    for (const Break& b : ChapterBreaks(storyline, chapter, *lines)) {
        if (b.line > 0)
            ADD_FAILURE() << file << " line " << b.line << ": " << b.what;
        else
            ADD_FAILURE() << file << ": " << b.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryChapterTest, ::testing::ValuesIn(AllChapters()),
                         [](const ::testing::TestParamInfo<ChapterCase>& info) {
                             const auto& c = info.param;
                             return std::string(StorylineNo(c.storyline).stem) + "_" +
                                    (c.chapter < 10 ? "0" : "") + std::to_string(c.chapter);
                         });

struct DeckCase {
    int storyline;
    int deck;
};

void PrintTo(const DeckCase& c, std::ostream* os) {
    *os << FileOf(DeckResource(c.storyline, c.deck));
}

std::vector<DeckCase> AllDecks() {
    std::vector<DeckCase> all;
    for (const Storyline& s : kStorylines)
        for (int k = 1; k <= s.decks; ++k) all.push_back({s.number, k});
    return all;
}

// A story deck as written: nullopt, with a failure naming the line, when it breaks the layout
// ("// " and a title, "//", 40 card numbers, then at most four Fusion Deck numbers).
std::optional<Deck> ReadStoryDeck(int storyline, int deck) {
    const int resource = DeckResource(storyline, deck);
    const std::string file = FileOf(resource);
    const auto text = platform::CustomResource(resource);
    if (!text) {
        ADD_FAILURE() << file << " is missing (" << DeckName(storyline, deck) << ")";
        return std::nullopt;
    }
    const auto lines = content::CrLfLines(*text);
    if (!lines) {
        ADD_FAILURE() << file << ": every line must end with CR LF";
        return std::nullopt;
    }
    bool sound = true;
    const auto fault = [&](size_t line, const std::string& what) {
        ADD_FAILURE() << file << " line " << line << ": " << what;
        sound = false;
    };
    if (lines->size() < 42 || lines->size() > 46)
        fault(lines->size(),
              "a story deck has 42 to 46 lines, this one " + std::to_string(lines->size()));
    if (lines->empty() || (*lines)[0].rfind("// ", 0) != 0 || (*lines)[0].size() < 4)
        fault(1, "line 1 must be \"// \" and the deck's title");
    if (lines->size() < 2 || (*lines)[1] != "//") fault(2, "line 2 must be \"//\"");
    Deck d;
    if (!lines->empty()) d.title = (*lines)[0];
    for (size_t i = 2; i < lines->size(); ++i) {
        const auto n = Number((*lines)[i]);
        if (!n || (*lines)[i].find_first_not_of("0123456789") != std::string::npos) {
            fault(i + 1, "\"" + (*lines)[i] + "\" is not a card number");
            continue;
        }
        (i < 42 ? d.main : d.fusion).push_back(*n);
    }
    if (!sound) return std::nullopt;
    return d;
}

class StoryDeckTest : public StoryContentTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(StoryDeckTest, KeepsTheDeckRules) {
    const auto [storyline, deck] = GetParam();
    const auto d = ReadStoryDeck(storyline, deck);
    if (!d) return;
    const std::string file = FileOf(DeckResource(storyline, deck));
    for (const std::string& b : DeckRuleBreaks(*d)) ADD_FAILURE() << file << ": " << b;
}

INSTANTIATE_TEST_SUITE_P(Decks, StoryDeckTest, ::testing::ValuesIn(AllDecks()),
                         [](const ::testing::TestParamInfo<DeckCase>& info) {
                             const auto& c = info.param;
                             return std::string(StorylineNo(c.storyline).stem) + "_" +
                                    (c.deck < 10 ? "0" : "") + std::to_string(c.deck);
                         });

// Each storyline's decks grow stronger deck by deck; the first chapter's duel is fought from the
// first map with a starter deck, so its deck is no stronger than the first stage's and holds no
// monster that needs a Sacrifice and no Fusion Deck.
TEST_F(StoryContentTest, StoryDecksGrowStrongerChapterByChapter) {
    for (const Storyline& s : kStorylines) {
        int previous = 0;
        for (int k = 1; k <= s.decks; ++k) {
            const auto d = ReadStoryDeck(s.number, k);
            if (!d) continue;
            const int strength = Strength(*d);
            EXPECT_GT(strength, previous)
                << FileOf(DeckResource(s.number, k)) << ": not stronger than the deck before";
            previous = strength;
        }
    }
    const auto first = ReadStoryDeck(1, 1);
    ASSERT_TRUE(first);
    int firstStage = 0;
    for (int number : {1011, 1021, 1051, 1241}) {
        const auto d = content::ReadDeck(number);
        ASSERT_TRUE(d) << number;
        firstStage = std::max(firstStage, Strength(*d));
    }
    EXPECT_LE(Strength(*first), firstStage) << FileOf(4001) << ": stronger than a first-stage deck";
    EXPECT_TRUE(first->fusion.empty()) << FileOf(4001);
    for (int card : first->main) {
        if (Card(card).Class == kClassMonster) {
            EXPECT_LE(Card(card).Level, 4) << FileOf(4001) << ": card " << card;
        }
    }
}

// The names the chapters fight by and the resources they load agree, both ways.
TEST_F(StoryContentTest, EveryDeckNameLeadsToItsOwnResource) {
    std::set<std::string> names;
    for (const Storyline& s : kStorylines) {
        for (int k = 1; k <= s.decks; ++k) {
            const std::string name = DeckName(s.number, k);
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(DeckNamed(s.number, name), k) << name;
            EXPECT_TRUE(platform::CustomResource(DeckResource(s.number, k)))
                << FileOf(DeckResource(s.number, k)) << " is missing (" << name << ")";
        }
    }
    EXPECT_EQ(DeckName(1, 9), "ember.dk9");
    EXPECT_EQ(DeckName(1, 10), "ember.d10");
    EXPECT_EQ(DeckName(2, 24), "ombrak.d24");
    // Every deck is fought exactly once, in the chapter the storyline gives it.
    for (const Storyline& s : kStorylines) {
        std::vector<int> fought;
        for (int n = 1; n <= s.chapters; ++n)
            for (int k : BattlesOf(s.number, n)) fought.push_back(k);
        std::vector<int> all(s.decks);
        for (int k = 1; k <= s.decks; ++k) all[k - 1] = k;
        EXPECT_EQ(fought, all) << s.stem;
    }
}

}  // namespace
}  // namespace vantor
