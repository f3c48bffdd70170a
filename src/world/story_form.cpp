#include "world/story_form.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/windows/duel_side_forms.h"
#include "collection/levels.h"
#include "platform/files.h"
#include "state/game.h"
#include "world/custom_resources.h"
#include "world/game_map_form.h"

namespace vantor {

namespace {

constexpr int kStoryline1Chapters = 10;
constexpr int kStoryline2Chapters = 18;
constexpr int kStoryline1Decks = 10;
constexpr int kStoryline2Decks = 24;

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// A line's words: split at every single space (two spaces give an empty word), five at
// most; the rest of the line is dropped.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words(1);
    for (const char c : line) {
        if (c != ' ') {
            words.back() += c;
            continue;
        }
        if (words.size() == 5) break;
        words.emplace_back();
    }
    words.resize(5);
    return words;
}

// The numeric value of a word written as a number ("12", "-3", "7.5"); nullopt for a word
// that is not one.
std::optional<double> NumberWord(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    // Hexadecimal, infinities and exponents are no numbers a script writes.
    for (const char c : word) {
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+') return std::nullopt;
    }
    return value;
}

// The value of the number a word begins with (sign, digits, a fraction), 0 where it begins
// with none.
double LeadingValue(const std::string& word) {
    size_t i = 0;
    double sign = 1;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) sign = word[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
        value = value * 10 + (word[i] - '0');
    if (i < word.size() && word[i] == '.') {
        double scale = 0.1;
        for (++i; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i, scale /= 10)
            value += (word[i] - '0') * scale;
    }
    return sign * value;
}

// A value rounded to the nearest whole number, halves to the even one, kept in 32 bits.
int32_t RoundToInt32(double v) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    const double r = std::nearbyint(v);
    if (!(r >= lo)) return std::numeric_limits<int32_t>::min();
    if (r > hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// A picture named by a script is a plain file name inside its folder.
bool PlainFileName(const std::string& word) {
    return !word.empty() && word.find_first_of("/\\:") == std::string::npos && word != "." &&
           word != "..";
}

// The picture file of a folder and a name; empty when there is no such file.
std::string PictureIn(const std::string& folder, const std::string& name) {
    if (!PlainFileName(name)) return "";
    const std::string* file = platform::FindPictureFile(folder + name);
    return file ? *file : "";
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Reads a story deck: two comment lines, forty card numbers, then up to twenty Fusion Deck
// numbers. Returns the fault, or "" when it was read.
std::string ReadStoryDeck(int resource, DeckLayout& deck) {
    const std::string name = "the story deck resource " + std::to_string(resource);
    const auto text = ReadCustomResource(resource);
    if (!text) return name + " is missing";
    const auto fault = ReadDeckLayout(*text, deck);
    if (!fault) return "";
    if (fault->line == 0) return name + " holds fewer than 40 cards";
    return "line " + std::to_string(fault->line) + " of " + name + " (" + Quoted(fault->text) +
           ") is no card number";
}

}  // namespace

int StoryChapter(int storyline, int step) {
    if (storyline == 1 && step >= 0 && step % 10 == 0 && step / 10 < kStoryline1Chapters)
        return step / 10 + 1;
    const int from = step - 2000;
    if (storyline == 2 && from >= 0 && from % 10 == 0 && from / 10 < kStoryline2Chapters)
        return from / 10 + 1;
    return 0;
}

int StoryScriptResource(int storyline, int chapter) {
    return (storyline == 1 ? 3000 : 5000) + chapter;
}

int StoryDeckResource(int storyline, int deck) {
    return (storyline == 1 ? 4000 : 6000) + deck;
}

frmStory::frmStory() : Form("frmStory") {
    picStoryBackground.OnClick = [this] { picStoryBackground_Click(); };
    imgCharacter1.OnClick = [this] { imgCharacter1_Click(); };
    imgCharacter2.OnClick = [this] { imgCharacter2_Click(); };
    lblDialogue.OnClick = [this] { lblDialogue_Click(); };
}

void frmStory::Design() {
    using platform::Tw;
    Caption = "";
    Width = Tw(120 + 9015 + 120);
    Height = Tw(4080 + 1095 + 120);
    BackColor = platform::kBlack;
    picStoryBackground.Move(Tw(120), Tw(120), Tw(9015), Tw(3735));
    picStoryBackground.BackColor = platform::kBlack;
    const struct {
        platform::Image& image;
        int left;
    } images[] = {{imgCharacter1, 720}, {imgCharacter3, 2880}, {imgCharacter2, 5400}};
    for (const auto& i : images) {
        i.image.Container = &picStoryBackground;
        i.image.Move(Tw(i.left), Tw(480), Tw(3255), Tw(3135));
    }
    imgCopy.Move(Tw(600), Tw(5760), Tw(3255), Tw(3135));
    imgCopy.Visible = false;
    lblDialogue.Move(Tw(120), Tw(4080), Tw(9015), Tw(1095));
    lblDialogue.BackColor = 0xE0E0E0;
    lblDialogue.Border = true;
    lblDialogue.SetFont(12);
}

void frmStory::Form_Load() {
    const PlayerProfile& p = game().profile;
    ScriptLines.Fill("");
    ScriptLineCount = 0;
    WaitingForClick = 0;
    startDue_ = false;
    const int chapter = StoryChapter(p.Storyline, p.StoryStep);
    chapter_ = chapter;
    if (chapter == 0) return;  // between chapters the window stays empty
    ScriptNumber = chapter;
    resource_ = StoryScriptResource(p.Storyline, chapter);
    Duel().DuelResult = kDuelRunning;
    ScriptPos = 1;
    startDue_ = true;
}

void frmStory::Form_Activate() {
    if (startDue_) {
        startDue_ = false;
        if (LoadScript()) RunScript();
        return;
    }
    DuelState& d = Duel();
    if (d.DuelResult == kDuelWon) {
        d.DuelResult = kDuelRunning;
        ScriptPos += 1;
        RunScript();
    }
    if (d.DuelResult == kDuelLost || d.DuelResult == kDuelDrawn) {
        // The step stays: the chapter starts again from its beginning next time.
        d.DuelResult = kDuelRunning;
        if (Loaded()) CloseToMap();
    }
}

void frmStory::Form_Unload(int& cancel) {
    if (closing_) return;
    // Closed from outside (its close box): the window goes first, then the map shows. The
    // map may open the story again at once, which it could not while this unload runs.
    cancel = 1;
    CloseToMap();
}

void frmStory::CloseToMap() {
    // The closing chapter is played once, straight from the map: however it is left, the
    // storyline is over, or the map would open it again and again.
    PlayerProfile& p = game().profile;
    if (chapter_ == kStoryline2Chapters && p.Storyline == 2 && p.StoryStep == 2170) {
        p.Storyline = 0;
        p.StoryStep = 0;
    }
    closing_ = true;
    Unload();
    closing_ = false;
    WaitingForClick = 0;
    startDue_ = false;
    FormOf<GameMapForm>().Show();
}

void frmStory::Fail(const std::string& what) {
    Announce(0, what, "Error");
    CloseToMap();
}

void frmStory::Fail(int line, const std::string& what) {
    Fail("Story resource " + std::to_string(resource_) + ", line " + std::to_string(line) + ": " +
         what + ".");
}

bool frmStory::LoadScript() {
    ScriptLineCount = 0;
    ScriptLines.Fill("");
    const auto text = ReadCustomResource(resource_);
    if (!text) {
        Fail("The story resource " + std::to_string(resource_) + " is missing.");
        return false;
    }
    const std::vector<std::string> lines = platform::SplitLines(FromWindows1252(*text));
    for (const std::string& line : lines) {
        if (ScriptLineCount == kScriptLines) break;
        ScriptLines[++ScriptLineCount] = line;
        if (Lower(line) == "[end script]") return true;
    }
    Fail("The story resource " + std::to_string(resource_) +
         " has no \"[end script]\" line within its first " + std::to_string(kScriptLines) +
         " lines.");
    return false;
}

void frmStory::RunScript() {
    PlayerProfile& p = game().profile;
    for (;;) {
        if (ScriptPos < 1 || ScriptPos > ScriptLineCount) {
            Fail(ScriptPos - 1, "the chapter runs past its last line");
            return;
        }
        const int at = ScriptPos;
        const std::string& line = ScriptLines[at];
        const std::vector<std::string> w = Words(line);
        const std::string tag = Lower(w[0]);
        auto pause = [&] {
            WaitingForClick = -1;
            ScriptPos += 1;
        };

        if (tag == "//" || tag == "[start") {
        } else if (tag == "[title]") {
            if (at + 1 > ScriptLineCount) {
                Fail(at, "the title's line is missing");
                return;
            }
            Caption = ScriptLines[at + 1];
            ScriptPos += 1;
        } else if (tag == "[background]") {
            picStoryBackground.Picture =
                w[1] == "clear" ? "" : PictureIn(game().settings.CharPicPath, w[1]);
        } else if (tag == "[character1]" || tag == "[character2]" || tag == "[character3]") {
            ShowCharacter(tag[10] == '1'   ? imgCharacter1
                          : tag[10] == '2' ? imgCharacter2
                                           : imgCharacter3,
                          w[1]);
        } else if (tag == "[cardpic1]" || tag == "[cardpic2]" || tag == "[cardpic3]") {
            ShowCardPicture(tag[8] == '1'   ? imgCharacter1
                            : tag[8] == '2' ? imgCharacter2
                                            : imgCharacter3,
                            w[1]);
        } else if (tag == "[card]") {
            const auto value = NumberWord(w[1]);
            const double n = value ? std::nearbyint(*value) : 0;
            if (!value || n < 1 || n > kCardCount) {
                Fail(at, Quoted(w[1]) + " is no card number");
                return;
            }
            const int card = static_cast<int>(n);
            if (p.OwnedCopies[card] == 0) {
                lblDialogue.Caption = "(You have received the [" + Card(card).Name + "] card.)";
                p.OwnedCopies[card] += 1;
                pause();
                return;
            }
            // An owned card gives nothing and the script goes on at the next line.
        } else if (tag == "[points]") {
            lblDialogue.Caption = "(You have gained " + w[1] + " Duel Points.)";
            const double points = LeadingValue(w[1]);
            p.TotalDuelPoints = RoundToInt32(p.TotalDuelPoints + points);
            p.DuelPoints = RoundToInt32(p.DuelPoints + points);
            CheckLevelUp();
            pause();
            return;
        } else if (tag == "[battle]") {
            StartBattle(w[1]);
            return;
        } else if (tag == "[cleartext]") {
            lblDialogue.Caption.clear();
        } else if (tag == "[break]") {
            lblDialogue.Caption += "\r\n";
        } else if (tag == "[align]") {
            const std::string how = Lower(w[1]);
            if (how == "center") lblDialogue.Alignment = platform::Align::Center;
            if (how == "default") lblDialogue.Alignment = platform::Align::Left;
        } else if (tag == "[player]") {
            lblDialogue.Caption += p.PlayerName;
        } else if (tag == "###") {
            pause();
            return;
        } else if (tag == "[end") {
            EndChapter();
            return;
        } else {
            lblDialogue.Caption += line + " ";
        }
        ScriptPos += 1;
    }
}

void frmStory::ShowCharacter(platform::Image& image, const std::string& word) {
    image.Visible = false;
    imgCopy.Picture = word == "clear" ? "" : PictureIn(game().settings.CharPicPath, word);
    image.Picture = imgCopy.Picture;
    image.Visible = true;
}

void frmStory::ShowCardPicture(platform::Image& image, const std::string& word) {
    image.Visible = false;
    imgCopy.Picture.clear();
    const auto value = word == "clear" ? std::nullopt : NumberWord(word);
    const double n = value ? std::nearbyint(*value) : -1;
    // Card 0 is the card back; a number outside the table shows nothing.
    if (n >= 0 && n <= kCardCount)
        imgCopy.Picture =
            PictureIn(game().settings.CardPicPath, CardPictureFile(static_cast<int>(n)));
    image.Picture = imgCopy.Picture;
    image.Visible = true;
}

void frmStory::StartBattle(const std::string& deckName) {
    Game& g = game();
    const int at = ScriptPos;
    const int k = getDeckResource(deckName);
    if (k == 0) {
        Fail(at, "no story deck is named " + Quoted(deckName));
        return;
    }
    ScriptNumber = k;
    DeckLayout deck;
    const std::string fault = ReadStoryDeck(StoryDeckResource(g.profile.Storyline, k), deck);
    if (!fault.empty()) {
        Fail(at, fault);
        return;
    }
    DuelState& d = Duel();
    for (int i = 1; i <= 40; ++i) d.OppDuelDeck[i] = deck.main[i];
    for (int i = 1; i <= 20; ++i) d.OppDuelFusionDeck[i] = deck.fusion[i];
    // Story duels are always fought with saved deck 1.
    for (int i = 1; i <= 40; ++i) d.PlayerDuelDeck[i] = g.profile.SavedDecks(1, i);
    for (int i = 1; i <= 20; ++i) d.PlayerDuelFusionDeck[i] = g.profile.SavedFusionDecks(1, i);
    // The window waits hidden on its "[battle]" line for the duel's result.
    Hide();
    FormOf<RPSForm>().Show();
}

void frmStory::EndChapter() {
    PlayerProfile& p = game().profile;
    p.StoryStep += 1;
    if (p.Storyline == 1 && p.StoryStep > 90) {
        if (p.StoryMarkers[1] == kStory1Replay)
            p.UnlockMarkers[4] = kMemorialMarker;
        else
            p.StoryMarkers[1] = kStory1Finished;
        p.Storyline = 0;
        p.StoryStep = 0;
    } else if (p.Storyline == 2 && p.StoryStep > 2160) {
        // The closing chapter follows only a second storyline that was already finished; the
        // map plays it at once from step 2170.
        if (p.StoryMarkers[2] == kStory2Finished) {
            p.StoryMarkers[2] = kStory2Replay;
            p.StoryStep = 2170;
        }
        if (p.StoryMarkers[2] == kStory2Replay) {
            p.UnlockMarkers[4] = kMemorialMarker;
            if (p.StoryStep != 2170) {
                p.Storyline = 0;
                p.StoryStep = 0;
            }
        } else {
            p.StoryMarkers[2] = kStory2Finished;
            p.Storyline = 0;
            p.StoryStep = 0;
        }
    }
    CloseToMap();
}

void frmStory::ContinueOnClick() {
    if (WaitingForClick != -1) return;
    WaitingForClick = 0;
    lblDialogue.Caption.clear();
    RunScript();
}

void frmStory::Form_Click() {
    ContinueOnClick();
}

void frmStory::picStoryBackground_Click() {
    ContinueOnClick();
}

void frmStory::imgCharacter1_Click() {
    ContinueOnClick();
}

void frmStory::imgCharacter2_Click() {
    ContinueOnClick();
}

void frmStory::lblDialogue_Click() {
    ContinueOnClick();
}

int frmStory::getDeckResource(const std::string& deckName) const {
    const int storyline = game().profile.Storyline;
    if (storyline != 1 && storyline != 2) return 0;
    const std::string stem = storyline == 1 ? kStoryline1Stem : kStoryline2Stem;
    const int decks = storyline == 1 ? kStoryline1Decks : kStoryline2Decks;
    for (int k = 1; k <= decks; ++k) {
        const std::string suffix = k < 10 ? ".dk" + std::to_string(k) : ".d" + std::to_string(k);
        if (deckName == stem + suffix) return k;
    }
    return 0;
}

}  // namespace vantor
