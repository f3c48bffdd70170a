/*
 * Chooses which duelist the player meets in an area and loads that duelist's scene. BuildAreaScene
 * moves AreaSpot one step, or draws a number in the Side Battle, turns the result into a duelist
 * number and hands it to ShowScene, which prepares the window and calls LoadCharacterScene. That
 * reads a dialogue and a deck from the custom resources, copies both into the world and duel
 * state, and then runs the dialogue commands. The readers report a fault by throwing SceneError,
 * which is caught in one place, before anything has been copied.
 */
#include "world/area_scenes.h"

#include <array>
#include <string_view>
#include <vector>

#include "board/screen/announce.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/custom_resources.h"
#include "world/dialogue_commands.h"
#include "world/duelists.h"

namespace vantor {

namespace {

// Empty lines are kept, since the callers address lines by number, but a final line break adds
// none: "a\r\n\r\nb\n" gives "a", "" and "b". Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// A fault of a resource, told in the "Error" box.
struct SceneError {
    // Shown to the player as it stands, so it names the resource and, where one is at fault, the
    // line.
    std::string text;
};

// The last line read is the third deck name at index 71, so this one size check covers every index
// ReadDialogue uses.
constexpr int kDialogueLines = 72;

struct Dialogue {
    int opponent = 0;
    std::array<std::string, 5> greeting, lose, win, decline, trade;
    std::array<int, 5> wanted{}, offered{};
    std::array<std::string, 3> decks;
};

// Zero-based, unlike the duel's own deck arrays, so the copying loops shift by one. Fusion places
// without a card stay 0.
struct Deck {
    std::array<int, 40> main{};
    std::array<int, 20> fusion{};
};

std::string ResourceName(int number) {
    return "resource " + std::to_string(number);
}

// Takes a zero-based index but reports the line counted from 1. Zero is accepted and means no
// card.
int CardLine(const std::vector<std::string>& lines, size_t index, int resource) {
    const auto n = NumberLine(lines[index]);
    if (!n || *n < 0 || *n > kCardCount)
        throw SceneError{ResourceName(resource) + ", line " + std::to_string(index + 1) + ": \"" +
                         lines[index] + "\" is no card number"};
    return *n;
}

Dialogue ReadDialogue(int resource, int timesBeaten) {
    const auto text = ReadCustomResource(resource);
    if (!text) throw SceneError{"The dialogue " + ResourceName(resource) + " is missing."};
    const auto lines = Lines(FromWindows1252(*text));
    if (lines.size() < kDialogueLines)
        throw SceneError{"The dialogue " + ResourceName(resource) + " has " +
                         std::to_string(lines.size()) + " lines instead of 72."};
    Dialogue d;
    const auto opponent = NumberLine(lines[2]);
    // Checked here because the number later indexes the per-opponent results.
    if (!opponent || *opponent < 1 || *opponent > kCharacterCount)
        throw SceneError{ResourceName(resource) + ", line 3: \"" + lines[2] +
                         "\" is no duelist number"};
    d.opponent = *opponent;
    // Sets of five start at these lines (1-based); the line before each is a comment.
    auto set = [&](int first, std::array<std::string, 5>& into) {
        for (int i = 0; i < 5; ++i) into[i] = lines[first - 1 + i];
    };
    set(timesBeaten < 6 ? 4 : timesBeaten < 15 ? 10 : 16, d.greeting);
    set(22, d.lose);
    set(timesBeaten < 10 ? 28 : timesBeaten < 15 ? 34 : 40, d.win);
    set(46, d.decline);
    set(52, d.trade);
    for (int i = 0; i < 5; ++i) {
        d.wanted[i] = CardLine(lines, 57 + i, resource);
        d.offered[i] = CardLine(lines, 63 + i, resource);
    }
    for (int i = 0; i < 3; ++i) d.decks[i] = lines[69 + i];
    return d;
}

Deck ReadDeck(int resource) {
    const auto text = ReadCustomResource(resource);
    if (!text) throw SceneError{"The deck " + ResourceName(resource) + " is missing."};
    DeckLayout layout;
    if (const auto fault = ReadDeckLayout(*text, layout)) {
        if (fault->line == 0)
            throw SceneError{"The deck " + ResourceName(resource) + " holds fewer than 40 cards."};
        throw SceneError{ResourceName(resource) + ", line " + std::to_string(fault->line) + ": \"" +
                         fault->text + "\" is no card number"};
    }
    Deck deck;
    for (size_t i = 0; i < deck.main.size(); ++i)
        deck.main[i] = layout.main[static_cast<int>(i) + 1];
    for (int i = 1; i <= layout.fusionCount; ++i)
        deck.fusion[static_cast<size_t>(i) - 1] = layout.fusion[i];
    return deck;
}

// A duelist whose resources fail leaves the player walking.
void ShowWalking(AreaForm& area) {
    // State 0 also withdraws the duel offer ShowScene may have made, so Yes walks on instead of
    // starting a duel. To Map is enabled as well, because the Side Battle switches it off at load
    // and the player would have no way out.
    game().world.AreaDialogueState = 0;
    area.YesButton.Caption = "Walk Around";
    area.YesButton.Enabled = true;
    area.NoButton.Caption = "To Map";
    area.NoButton.Enabled = true;
    area.MiscButton.Caption = "";
    area.MiscButton.Enabled = false;
}

bool Set(int word) {
    return game().profile.ProgressFlags[word] != 0;
}

constexpr int kSecretSpots = 19;
// The leading 0 lets the spot number serve as the index.
constexpr int kSecretOpponents[kSecretSpots + 1] = {0,  29, 30, 25, 31, 32, 33, 34, 35, 36,
                                                    37, 38, 39, 45, 46, 62, 63, 64, 65, 68};

// From spot 5 on, the flag word is the spot plus one: spot 5 (duelist 32) needs word 6 and spot 19
// (duelist 68) needs word 20. Spot 4 needs two words.
bool SecretGateHolds(int spot) {
    if (spot == 1) return Set(3);
    if (spot == 2) return Set(4);
    if (spot == 3) return Set(2);
    if (spot == 4) return Set(5) && Set(1);
    if (spot >= 5 && spot <= kSecretSpots) return Set(spot + 1);  // words 6-20
    return false;
}

// Tells whether a drawn duelist may appear in the Side Battle. Duelists 1 to 25 have no condition,
// so the drawing loop in BuildAreaScene can always find someone, even in a new profile.
bool SideBattleAdmits(int n) {
    if (n >= 26 && n <= 28) return Set(1);
    if (n == 31) return Set(1);
    if (n == 29) return Set(3);
    if (n == 30) return Set(4);
    if (n >= 32 && n <= 39) return Set(n - 26);  // words 6-13
    if (n >= 40 && n <= 44) return StorylineFinished(game().profile, 1);
    if (n == 45) return Set(14);
    if (n == 46) return Set(15);
    if (n == 65) return Set(19);
    if (n == 68) return Set(20);
    if (n >= 69 && n <= 73) return StorylineFinished(game().profile, 2);
    return n >= 1 && n <= kCharacterCount;
}

// The opponent at a spot of areas 1-7 and 9-11; 0 where none stands.
int OpponentAt(int area, int spot) {
    // Indexed by area, then by spot minus one. Areas 7 and 8 stay empty because 7 has its own
    // table and 8 draws at random. Area 9 lists ten duelists, but AreaSpotCount admits only the
    // first five until the second storyline is finished.
    static const std::vector<int> kSpots[] = {
        {},
        {1, 2, 5, 24},
        {8, 11, 7, 23},
        {6, 15, 21, 4, 22},
        {16, 9, 10, 14, 12, 13},
        {17, 3, 18, 19, 20},
        {27, 26, 28},
        {},
        {},
        {41, 42, 43, 40, 44, 69, 70, 71, 72, 73},
        {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 75, 76, 77, 78, 79, 80, 81},
        {59, 60, 61, 66, 67, 74, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91},
    };
    if (area == 7) return spot >= 1 && spot <= kSecretSpots ? kSecretOpponents[spot] : 0;
    if (area < 1 || area > 11 || spot < 1 || spot > AreaSpotCount(area)) return 0;
    const auto& spots = kSpots[area];
    return spot <= static_cast<int>(spots.size()) ? spots[static_cast<size_t>(spot - 1)] : 0;
}

void ShowScene(int n, bool secondKeyword) {
    WorldState& w = game().world;
    AreaForm& area = FormOf<AreaForm>();
    // In these cases the state is not set to 1 here but left to the greeting's commands. It is set
    // before the scene loads, so that the commands or a fault can still change it.
    const bool greetingDecides = w.CurrentArea == 8 || (w.CurrentArea == 6 && (n == 26 || n == 27));
    if (!greetingDecides) w.AreaDialogueState = 1;
    area.MiscButton.Enabled = true;
    area.MiscButton.Caption = "Trade";
    const std::string& picture = w.CharacterPictures[n];
    area.CharacterPictureBox.Picture =
        picture.empty() ? std::string() : game().settings.CharPicPath + picture;
    // Only the keyword lookup uses the shifted number; picture and results stay with the plain
    // one.
    const int character = secondKeyword ? n + kSecondKeywordBase : n;
    LoadCharacterScene(DuelistKeyword(character), game().profile.OppWins[n]);
}

}  // namespace

int AreaSpotCount(int area) {
    const PlayerProfile& p = game().profile;
    switch (area) {
        case 1:
        case 2:
            return 4;
        case 3:
        case 5:
            return 5;
        case 4:
            return 6;
        case 6: {
            // Later tests override earlier ones. With 5 wins over 26 and 3 over 27 the count is 1;
            // with 5 over each, or 10 over one alone, it is 3 and duelist 28 can be met. With 0
            // nobody stands in the area.
            int count = 0;
            if (p.OppWins[26] >= 5) count = 1;
            if (p.OppWins[27] >= 5) count = 2;
            if (p.OppWins[26] + p.OppWins[27] >= 10) count = 3;
            return count;
        }
        case 7:
        case 10:
            return 19;
        case 8:
            return 1;
        case 9:
            return StorylineFinished(game().profile, 2) ? 10 : 5;
        case 11:
            return 16;
        default:
            return 0;
    }
}

// A direction of 1 walks right and -1 walks left; 0 goes back to the start and shows a scene only
// if a challenger is due.
void BuildAreaScene(int direction) {
    Game& g = game();
    WorldState& w = g.world;
    const PlayerProfile& p = g.profile;
    if (direction == 0) w.AreaSpot = 0;
    g.rng.Randomize();

    const bool stage = w.CurrentArea >= 1 && w.CurrentArea <= 5;
    // At every tenth win a challenger takes the place of the usual duelist in stages 1 to 5: 26 at
    // 10, 30 and 50 wins, 27 at 20 and 40. He returns at each step until the win count changes or
    // the two have been beaten ten times together. AreaSpot does not move, so the walk resumes
    // where it was.
    if (p.OppWins[26] + p.OppWins[27] < 10 && p.WinCount > 0 && stage && p.WinCount % 10 == 0) {
        ShowScene((p.WinCount / 10) % 2 == 1 ? 26 : 27, false);
        return;
    }
    if (direction == 0) return;

    const int count = AreaSpotCount(w.CurrentArea);
    // The spots form a ring, with 0 as the place before either end. With four spots, right goes
    // from 4 to 1 and left from 1 to 4; from 0, right enters at 1 and left at 4.
    if (direction == 1)
        w.AreaSpot = w.AreaSpot == 0 || w.AreaSpot == count ? 1 : w.AreaSpot + 1;
    else if (direction == -1)
        w.AreaSpot = w.AreaSpot == 0 || w.AreaSpot == 1 ? count : w.AreaSpot - 1;
    else
        return;

    if (w.CurrentArea == 7) {
        // One pass over the spots: with no gate open nobody is found.
        int tried = 1;
        // The step above already chose the first spot to test, so tried starts at 1 and at most 18
        // moves follow, in the walking direction.
        while (!SecretGateHolds(w.AreaSpot) && tried < kSecretSpots) {
            w.AreaSpot += direction;
            if (w.AreaSpot > kSecretSpots) w.AreaSpot = 1;
            if (w.AreaSpot < 1) w.AreaSpot = kSecretSpots;
            ++tried;
        }
        // Tested again because the loop also stops on the last spot without having tested it.
        if (!SecretGateHolds(w.AreaSpot)) {
            w.AreaSpot = 0;
            AreaForm& area = FormOf<AreaForm>();
            area.CharacterPictureBox.Picture.clear();
            area.DialogueBox.Caption = "(The stage is empty.  Nobody waits for you here yet.)";
            ShowWalking(area);
            return;
        }
    }

    if (w.CurrentArea == 8) {
        // In this area AreaSpot holds the duelist's number, not a position, so the step made above
        // is discarded. A duelist who is not admitted sets it back to 0 and the draw is repeated.
        w.AreaSpot = 0;
        while (w.AreaSpot == 0) {
            w.AreaSpot = g.rng.RandomInt(kCharacterCount);
            if (!SideBattleAdmits(w.AreaSpot)) w.AreaSpot = 0;
        }
        const int n = w.AreaSpot;
        ShowScene(n, n >= kFirstSecondKeywordDuelist && n <= kLastSecondKeywordDuelist);
        return;
    }
    const int n = OpponentAt(w.CurrentArea, w.AreaSpot);
    // Where nobody stands the window keeps what it showed.
    if (n != 0) ShowScene(n, false);
}

void LoadCharacterScene(const std::string& keyword, int timesBeaten) {
    Game& g = game();
    AreaForm& area = FormOf<AreaForm>();
    try {
        const int c = GetCharacterNumber(keyword);
        if (c == 0) throw SceneError{"No duelist has the keyword \"" + keyword + "\"."};
        // The duelist's number gives both resources: for number 12 the dialogue is 112, and its
        // second deck is 1000 + 120 + 2 = 1122.
        const Dialogue dialogue = ReadDialogue(100 + c, timesBeaten);
        const int w = g.profile.OppWins[dialogue.opponent];
        // Either count can raise the tier: 3 wins over this duelist with 60 in all give tier 2.
        // The later test overrides the earlier one.
        int tier = 1;
        if (w >= 5 || g.profile.WinCount >= 50) tier = 2;
        if (w >= 15 || g.profile.WinCount >= 100) tier = 3;
        const std::string& deckName = dialogue.decks[static_cast<size_t>(tier - 1)];
        // The digit in the deck's name selects the resource, not the tier itself, so a dialogue
        // may name the same deck for several tiers.
        int k = 0;
        for (int i = 1; i <= 3; ++i)
            if (deckName == keyword + ".DC" + std::to_string(i)) k = i;
        if (k == 0)
            throw SceneError{ResourceName(100 + c) + ": the deck name \"" + deckName +
                             "\" is none of " + keyword + ".DC1 to .DC3"};
        const Deck deck = ReadDeck(1000 + 10 * c + k);

        // Everything has been read and checked by now. A fault above therefore leaves the previous
        // opponent, lines and decks complete instead of mixing two duelists.
        WorldState& world = g.world;
        world.CurrentOpponent = dialogue.opponent;
        for (int i = 1; i <= 5; ++i) {
            const auto at = static_cast<size_t>(i - 1);
            world.GreetingLines[i] = dialogue.greeting[at];
            world.LoseLines[i] = dialogue.lose[at];
            world.WinLines[i] = dialogue.win[at];
            world.DialogueSet4[i] = dialogue.decline[at];
            world.DialogueSet5[i] = dialogue.trade[at];
            world.DialogueNumbersA[i] = dialogue.wanted[at];
            world.DialogueNumbersB[i] = dialogue.offered[at];
        }
        for (int i = 1; i <= 3; ++i)
            world.OppDeckFileNames[i] = dialogue.decks[static_cast<size_t>(i - 1)];
        DuelState& d = Duel();
        for (int i = 1; i <= 40; ++i) d.OppDuelDeck[i] = deck.main[static_cast<size_t>(i - 1)];
        for (int i = 1; i <= 20; ++i)
            d.OppDuelFusionDeck[i] = deck.fusion[static_cast<size_t>(i - 1)];
    } catch (const SceneError& e) {
        Announce(0, e.text, "Error");
        area.DialogueBox.Caption.clear();
        ShowWalking(area);
        return;
    }
    // Runs last, when the greeting, the opponent and the decks are in place; after a fault it is
    // not reached.
    RunDialogueCommands(2);
}

}  // namespace vantor
