// The save file byte for byte, and what a load makes of good, damaged and foreign files.
#include "collection/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "collection/after_load.h"
#include "collection/credits_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/load_form.h"
#include "collection/profile_fixture.h"
#include "collection/rating_form.h"
#include "collection/restricted_list.h"
#include "collection/save_form.h"
#include "collection/status_form.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using testing::CutBytes;
using testing::DistinctProfile;
using testing::PutWordAt;

// Text fields in the file are 40 bytes wide and filled up with spaces. The resize would also cut a
// longer text, so expected texts are given at 40 bytes or fewer.
std::string Padded(const std::string& bytes) {
    std::string s = bytes;
    s.resize(40, ' ');
    return s;
}

// One field of the file: `count` values of `width` bytes from `offset`, the i-th (1-based)
// holding value(i).
struct FieldRow {
    const char* field;
    size_t offset;
    int width;
    int count;
    std::function<long long(int)> value;
};

// Both reads are signed, so OwnedCopies[1] comes back as -20001 rather than 45535. A width other
// than 2 is read as four bytes.
long long ReadLE(const std::string& data, size_t offset, int width) {
    return width == 2 ? platform::ReadInt16LE(data, offset) : platform::ReadInt32LE(data, offset);
}

// Compares the encoder's output with offsets written out by hand. A round trip alone would miss a
// field moved in the encoder and decoder alike, which would make existing saves unreadable.
TEST(SaveFile, EveryFieldLiesAtItsOffsetInAFileOfFixedSize) {
    const PlayerProfile p = DistinctProfile();
    const std::string file = EncodeSaveFile(p);
    // The last field, StoryStep, starts at 9766 and takes two bytes, which gives 9768.
    ASSERT_EQ(file.size(), 9768u);

    // Wraps a single value as a row's function; the index is ignored because such rows have a
    // count of 1.
    auto one = [](long long v) { return [v](int) { return v; }; };
    // The arrays lie end to end, so each offset follows from the one before: PasswordBuys ends at
    // 108 + 2 * 2096 = 4300, where OwnedCopies begins. The header's flag count is 19 although 20
    // flag words are stored, so it must not be taken for the number of words.
    std::vector<FieldRow> rows = {
        {"card count", 40, 2, 1, one(2096)},
        {"deck size", 42, 2, 1, one(40)},
        {"Fusion Deck size", 44, 2, 1, one(20)},
        {"opponent count", 46, 2, 1, one(91)},
        {"flag count", 48, 2, 1, one(19)},
        {"reserved", 50, 2, 1, one(62)},
        {"DuelistLevel", 92, 2, 1, one(p.DuelistLevel)},
        {"DuelPoints", 94, 4, 1, one(p.DuelPoints)},
        {"TotalDuelPoints", 98, 4, 1, one(p.TotalDuelPoints)},
        {"WinCount", 102, 2, 1, one(p.WinCount)},
        {"LossCount", 104, 2, 1, one(p.LossCount)},
        {"DrawCount", 106, 2, 1, one(p.DrawCount)},
        {"PasswordBuys", 108, 2, 2096, [&](int i) { return p.PasswordBuys[i]; }},
        {"OwnedCopies", 4300, 2, 2096, [&](int i) { return p.OwnedCopies[i]; }},
        {"OppWins", 8978, 2, 91, [&](int i) { return p.OppWins[i]; }},
        {"OppLosses", 9160, 2, 91, [&](int i) { return p.OppLosses[i]; }},
        {"OppDraws", 9342, 2, 91, [&](int i) { return p.OppDraws[i]; }},
        {"ProgressFlags", 9524, 2, 20, [&](int i) { return p.ProgressFlags[i]; }},
        {"UnlockMarkers", 9564, 2, 50, [&](int i) { return p.UnlockMarkers[i]; }},
        {"StoryMarkers", 9664, 2, 50, [&](int i) { return p.StoryMarkers[i]; }},
        {"Storyline", 9764, 2, 1, one(p.Storyline)},
        {"StoryStep", 9766, 2, 1, one(p.StoryStep)},
    };
    for (int d = 1; d <= 3; ++d) {
        // A deck slot takes 162 bytes: 2 for the used word, 40 for the name, 80 for the deck and
        // 40 for the Fusion Deck. The three slots start at 8492, 8654 and 8816, and OppWins
        // follows at 8978.
        const size_t slot = 8492 + 162 * static_cast<size_t>(d - 1);
        rows.push_back({"DeckSlotUsed", slot, 2, 1, one(p.DeckSlotUsed[d])});
        // The slot number is captured by value because the function runs after this loop has
        // ended; the profile outlives the rows and can be held by reference.
        rows.push_back(
            {"SavedDecks", slot + 42, 2, 40, [&p, d](int i) { return p.SavedDecks(d, i); }});
        rows.push_back({"SavedFusionDecks", slot + 122, 2, 20,
                        [&p, d](int i) { return p.SavedFusionDecks(d, i); }});
    }
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(row.field);
        for (int i = 1; i <= row.count; ++i) {
            // Elements count from 1, so the last OwnedCopies word lies at 4300 + 2 * 2095 = 8490,
            // just before the first deck slot.
            const size_t at = row.offset + static_cast<size_t>(row.width * (i - 1));
            // Stops at the first wrong element, since one shifted array would otherwise report
            // thousands of failures.
            ASSERT_EQ(ReadLE(file, at, row.width), row.value(i)) << "element " << i;
        }
    }

    const struct {
        size_t offset;
        std::string bytes;
    } texts[] = {
        {0, Padded("20070101")},
        {52, Padded("Marwen of the Salt Roads")},
        {8492 + 2, Padded("  Ember Deck  ")},
        {8654 + 2, Padded("Tide Deck")},
        {8816 + 2, Padded("Stone Deck")},
    };
    // The deck name is compared with its outer spaces still there: the encoder stores names as
    // typed, and the trimming belongs to the load.
    for (const auto& t : texts) EXPECT_EQ(file.substr(t.offset, 40), t.bytes) << t.offset;
}

TEST(SaveFile, ReadingBackGivesEveryFieldButTheTrimmedNames) {
    const PlayerProfile saved = DistinctProfile();
    DecodedSave read;
    EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(saved), read), "");
    PlayerProfile expected = saved;
    expected.DeckNames[1] = "Ember Deck";
    EXPECT_EQ(read.profile, expected);
    // Each overall count equals its per-opponent sum, for wins 1 + 2 + ... + 91 = 4186, so nothing
    // is left over.
    EXPECT_EQ(read.winsLeft, 0);
    EXPECT_EQ(read.lossesLeft, 0);
    EXPECT_EQ(read.drawsLeft, 0);
}

// Names are kept one byte a character in the Windows-1252 code page, cut at 40.
TEST(SaveFile, NamesAreWindows1252CutAtFortyCharacters) {
    // The first name has 50 characters, of which 30 and then 10 are kept. A letter that the code
    // page lacks becomes one question mark, not one per UTF-8 byte, and so does the stray byte FF.
    // Outer spaces reach the file and go only on the load, so the stored and loaded texts differ
    // in the second row.
    const struct {
        std::string name;
        std::string stored;  // the first bytes of the field, before the padding
        std::string loaded;
    } cases[] = {
        {std::string(30, 'a') + "bcdefghijKLMNOPQRSTU", std::string(30, 'a') + "bcdefghijK",
         std::string(30, 'a') + "bcdefghijK"},
        {"  Lone Duelist ", "  Lone Duelist ", "Lone Duelist"},
        {"Zo\xC3\xAB \xE2\x82\xAC", "Zo\xEB \x80", "Zo\xC3\xAB \xE2\x82\xAC"},  // e-umlaut, euro
        {"\xE6\x97\xA5\xE6\x9C\xAC Go", "?? Go", "?? Go"},                      // no such letters
        {"bad\xFFutf", "bad?utf", "bad?utf"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile p;
        p.PlayerName = c.name;
        const std::string file = EncodeSaveFile(p);
        EXPECT_EQ(file.substr(52, 40), Padded(c.stored));
        DecodedSave read;
        ASSERT_EQ(DecodeSaveFile(file, read), "");
        EXPECT_EQ(read.profile.PlayerName, c.loaded);
    }
}

class LoadGameTest : public testing::GameTest {
protected:
    LoadGameTest() {
        // The running game that a refused file must leave alone and a smaller file must not
        // leak into the loaded one.
        PlayerProfile& p = g.profile;
        p.PlayerName = "Previous Game";
        p.DuelistLevel = 3;
        // The fills are not zero, so a leftover shows: after a file with 1000 cards,
        // PasswordBuys[1001] must be 0, and an 8 there would come from the running game.
        p.OwnedCopies.Fill(9);
        p.PasswordBuys.Fill(8);
        for (int d = 1; d <= 3; ++d) {
            p.SavedDecks[d].Fill(7);
            p.SavedFusionDecks[d].Fill(6);
        }
        p.OppWins.Fill(5);
        p.ProgressFlags.Fill(2);
        p.StoryMarkers.Fill(4);
        p.Storyline = 1;
        p.StoryStep = 30;
    }
    // The name is built for one-digit slots only.
    void WriteSlot(int slot, const std::string& data) {
        folder.Write("SAVE000" + std::to_string(slot) + ".DAT", data);
    }
};

// Counts so that the overall results match the per-opponent arrays again.
void Recount(PlayerProfile& p) {
    // The counts must start from zero because the profile already carries totals, and adding to
    // those would double them.
    p.WinCount = p.LossCount = p.DrawCount = 0;
    for (int o = 1; o <= kCharacterCount; ++o) {
        p.WinCount += p.OppWins[o];
        p.LossCount += p.OppLosses[o];
        p.DrawCount += p.OppDraws[o];
    }
}

// One row of the load table. The edit runs before encoding, so the file stays well formed; the
// damage then changes raw bytes that the encoder would not write. Rows that expect a refusal leave
// the check null, so a row that loads must supply one.
struct LoadCase {
    const char* name;
    std::function<void(PlayerProfile&)> edit;         // the profile that is saved
    std::function<void(std::string&)> damage;         // then the file's bytes
    std::string refusal;                              // the box's text; empty when it loads
    std::function<void(const PlayerProfile&)> check;  // the loaded profile
};

TEST_F(LoadGameTest, FilesAreLoadedOrRefusedWithoutTouchingTheRunningGame) {
    // The generic parameter lets the same do-nothing function serve as an edit of the profile and
    // as damage to the bytes.
    auto none = [](auto&) {};
    // The per-opponent wins always add up to 10 here and only the overall count varies. A total of
    // 9 or 10 loads, while 11 is refused: the overall count may fall short of the sum but not
    // exceed it.
    auto wins = [](int count) {
        return [count](PlayerProfile& p) {
            p.OppWins.Fill(0);
            p.OppWins[5] = 4;
            p.OppWins[9] = 6;
            p.WinCount = count;
        };
    };
    // The cuts used below include 51, one byte short of the player name's field, and 9767, one
    // byte short of a whole file.
    auto cutTo = [](size_t size) { return [size](std::string& f) { f.resize(size); }; };
    auto word = [](size_t offset, int value) {
        return [offset, value](std::string& f) { PutWordAt(f, offset, value); };
    };
    auto longer = [](std::string& f) { f += '\0'; };
    const std::string cut = "The game saved in slot 3 cannot be loaded: SAVE0003.DAT is cut short.";
    auto holds = [](const char* what) {
        return "The game saved in slot 3 cannot be loaded: SAVE0003.DAT holds " +
               std::string(what) + ".";
    };
    const LoadCase cases[] = {
        {"wins 9 of 10", wins(9), none, "",
         [](const PlayerProfile& p) { EXPECT_EQ(p.WinCount, 9); }},
        {"wins 10 of 10", wins(10), none, "",
         [](const PlayerProfile& p) { EXPECT_EQ(p.WinCount, 10); }},
        {"wins 11 of 10", wins(11), none, "Error Loading This File!", nullptr},
        {"losses over their sum", [](PlayerProfile& p) { p.LossCount += 1; }, none,
         "Error Loading This File!", nullptr},
        {"draws over their sum", [](PlayerProfile& p) { p.DrawCount += 1; }, none,
         "Error Loading This File!", nullptr},
        {"flag count 2 reads one flag word, then the unlock words", none,
         [](std::string& f) {
             // The flag count lies at offset 48. Cutting 38 of the 40 flag bytes leaves one word,
             // so the unlock words now begin at 9526, and reading a fixed 20 words would swallow
             // them.
             PutWordAt(f, 48, 2);
             CutBytes(f, 9524 + 2, 38);
         },
         "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.ProgressFlags[1], 901);
             // Zero, and not the 2 that the running game holds in these words.
             for (int i = 2; i <= 20; ++i) EXPECT_EQ(p.ProgressFlags[i], 0) << i;
             EXPECT_EQ(p.UnlockMarkers[1], 30001);
             EXPECT_EQ(p.UnlockMarkers[50], 30050);
             EXPECT_EQ(p.StoryMarkers[50], -30050);
             EXPECT_EQ(p.StoryStep, 2050);
         }},
        // The map that the load opens starts storyline 1 on a loaded Storyline 0.
        {"a tag not beginning 20 has no story block", none,
         [](std::string& f) {
             // The story block is the last 104 bytes: 50 marker words, Storyline and StoryStep.
             // Without it the file ends right after the unlock words, at 9664, and must not count
             // as cut short.
             f.replace(0, 8, "19991231");
             f.resize(f.size() - 104);
         },
         "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.Storyline, 1);
             EXPECT_EQ(p.StoryStep, 0);
             for (int w : p.StoryMarkers) EXPECT_EQ(w, 0);
             EXPECT_EQ(p.UnlockMarkers[50], 30050);
         }},
        {"an empty tag ignores the bytes after the unlock words", none,
         [](std::string& f) { f.replace(0, 8, "        "); }, "",
         [](const PlayerProfile& p) {
             // The file keeps its full 9768 bytes, so the story block is there but unread, and
             // those extra bytes must not make the file count as too long. The saved values,
             // Storyline 2 and -30001 for the first marker, must not show up.
             EXPECT_EQ(p.Storyline, 1);
             EXPECT_EQ(p.StoryMarkers[1], 0);
         }},
        // Both storylines finished, so that the map starts none.
        {"Storyline 3 loads as 0 and keeps its step",
         [](PlayerProfile& p) {
             p.Storyline = 3;
             p.StoryMarkers[1] = kStory1Finished;
             p.StoryMarkers[2] = kStory2Finished;
         },
         none, "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.Storyline, 0);
             // Only the storyline number is dropped; the step is loaded as saved.
             EXPECT_EQ(p.StoryStep, 2050);
         }},
        {"card count 1000 leaves the later cards empty", none,
         [](std::string& f) {
             PutWordAt(f, 40, 1000);
             // The 1096 missing cards take 2192 bytes in each array. After the first cut
             // OwnedCopies starts at 4300 - 2192 = 2108, which is why the second offset subtracts
             // that amount.
             CutBytes(f, 108 + 2000, 2192);
             CutBytes(f, 4300 - 2192 + 2000, 2192);
         },
         "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.PasswordBuys[1000], 11000);
             EXPECT_EQ(p.OwnedCopies[1000], -21000);
             for (int c = 1001; c <= kCardCount; ++c) {
                 ASSERT_EQ(p.PasswordBuys[c], 0) << c;
                 ASSERT_EQ(p.OwnedCopies[c], 0) << c;
             }
             // The first saved deck card still reads right, so the load found the deck slots at
             // their moved position.
             EXPECT_EQ(p.SavedDecks(1, 1), 101);
         }},
        {"smaller decks leave their later positions empty", none,
         [](std::string& f) {
             PutWordAt(f, 42, 30);
             PutWordAt(f, 44, 10);
             // Cutting from the back keeps the offsets still to be used valid: the last slot goes
             // first, and within a slot the Fusion Deck's tail goes before the deck's. Each cut
             // drops 10 words, leaving 30 deck cards and 10 Fusion Deck cards.
             for (size_t slot : {8816u, 8654u, 8492u}) {
                 CutBytes(f, slot + 122 + 20, 20);
                 CutBytes(f, slot + 42 + 60, 20);
             }
         },
         "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.SavedDecks(3, 30), 330);
             EXPECT_EQ(p.SavedDecks(3, 31), 0);
             EXPECT_EQ(p.SavedFusionDecks(2, 10), 1210);
             EXPECT_EQ(p.SavedFusionDecks(2, 11), 0);
             EXPECT_EQ(p.DeckNames[3], "Stone Deck");
             EXPECT_EQ(p.OppWins[1], 1);
         }},
        {"fewer opponents leave the later ones without results",
         [](PlayerProfile& p) {
             // These results must go before the file is written. The file will hold only 50
             // opponents, and overall counts that still included the other 41 would exceed the
             // sums and be refused.
             for (int o = 51; o <= kCharacterCount; ++o)
                 p.OppWins[o] = p.OppLosses[o] = p.OppDraws[o] = 0;
             Recount(p);
         },
         [](std::string& f) {
             PutWordAt(f, 46, 50);
             // Each array keeps 50 words, or 100 bytes, and loses 41 words, or 82 bytes. The last
             // array is cut first so that the earlier starts stay valid.
             for (size_t start : {9342u, 9160u, 8978u}) CutBytes(f, start + 100, 82);
         },
         "",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.OppDraws[50], 150);
             EXPECT_EQ(p.OppWins[51], 0);
             // The last flag word comes after all three shortened arrays, so reading 920 here
             // shows that none of them was read too far or too short.
             EXPECT_EQ(p.ProgressFlags[20], 920);
         }},
        {"card count 2097", none, word(40, 2097), holds("a card count of 2097, outside 0 to 2096"),
         nullptr},
        {"card count -1", none, word(40, -1), holds("a card count of -1, outside 0 to 2096"),
         nullptr},
        {"deck size 41", none, word(42, 41), holds("a deck size of 41, outside 0 to 40"), nullptr},
        {"Fusion Deck size 21", none, word(44, 21),
         holds("a Fusion Deck size of 21, outside 0 to 20"), nullptr},
        {"opponent count 92", none, word(46, 92), holds("an opponent count of 92, outside 0 to 91"),
         nullptr},
        {"opponent count -1", none, word(46, -1), holds("an opponent count of -1, outside 0 to 91"),
         nullptr},
        {"a saved deck card above 2096", [](PlayerProfile& p) { p.SavedDecks(2, 40) = 2097; }, none,
         holds("card number 2097 in saved deck 2, outside 0 to 2096"), nullptr},
        {"a Fusion Deck card below 0", [](PlayerProfile& p) { p.SavedFusionDecks(3, 1) = -1; },
         none, holds("card number -1 in saved deck 3, outside 0 to 2096"), nullptr},
        {"cut at 0", none, cutTo(0), cut, nullptr},
        {"cut at 51", none, cutTo(51), cut, nullptr},
        {"cut at 4300", none, cutTo(4300), cut, nullptr},
        {"cut at 9767", none, cutTo(9767), cut, nullptr},
        {"one byte too long", none, longer,
         "The game saved in slot 3 cannot be loaded: SAVE0003.DAT is longer than a saved game.",
         nullptr},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile saved = DistinctProfile();
        c.edit(saved);
        std::string file = EncodeSaveFile(saved);
        c.damage(file);
        WriteSlot(3, file);
        // A full copy, used to show that a refusal changed nothing and to restore the running game
        // after a load.
        const PlayerProfile before = g.profile;
        // Boxes from earlier rows would spoil the count of exactly one box.
        ui.ClearRecords();

        const bool loaded = LoadGame(3);

        EXPECT_EQ(loaded, c.refusal.empty());
        if (!c.refusal.empty()) {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, c.refusal);
            // Overall counts above their sums give a critical box titled in capitals; the other
            // refusals name the slot and the file in a plain one.
            const bool record = c.refusal == "Error Loading This File!";
            EXPECT_EQ(ui.Boxes[0].Title, record ? "ERROR" : "Error");
            EXPECT_EQ(ui.Boxes[0].Style, record ? platform::vbCritical : platform::vbOKOnly);
            EXPECT_FALSE(ui.ProgramEndedFlag);
            EXPECT_TRUE(g.profile == before);
            EXPECT_FALSE(FormOf<GameMapForm>().Visible());
        } else {
            EXPECT_TRUE(ui.Boxes.empty()) << (ui.Boxes.empty() ? "" : ui.Boxes[0].Text);
            c.check(g.profile);
            // Each row must start from the same running game, or a later row could not show a leak
            // from it.
            g.profile = before;
            // A map left open by this row would fail the next refusal, which expects no visible
            // map.
            FormOf<GameMapForm>().Unload();
        }
    }
}

TEST_F(LoadGameTest, AMissingFileIsRefusedByItsSlot) {
    const PlayerProfile before = g.profile;
    // No file was written for slot 5, so the refusal must name that slot and its file and leave
    // the running game in place.
    EXPECT_FALSE(LoadGame(5));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text,
              "The game saved in slot 5 cannot be loaded: SAVE0005.DAT is missing.");
    EXPECT_TRUE(g.profile == before);
}

TEST_F(LoadGameTest, ALoadPutsTheCheckedProfileInPlaceAndOpensTheMapAfresh) {
    PlayerProfile saved = DistinctProfile();
    // A win count off the multiples of 7, so that the map does not arm the Side Battle again.
    saved.OppWins[1] += 1;
    // Both wins rise together because a total of 4187 over a sum of 4186 would be refused. The
    // fixture's own 4186 is 7 * 598, a multiple of 7.
    saved.WinCount += 1;
    WriteSlot(2, EncodeSaveFile(saved));
    auto& map = FormOf<GameMapForm>();
    map.Show();
    auto& window = FormOf<LoadForm>();
    window.Show();
    // Set once the old map is open, so that the values checked after the load show what the load
    // did to them.
    g.world.SideBattleArmed = -1;
    g.world.GameStartTime = "01:02:03";

    ASSERT_TRUE(LoadGame(2));

    // The expected profile goes through the same steps as a loaded one: the deck name is trimmed,
    // then both after-load checks run on it.
    PlayerProfile expected = saved;
    expected.DeckNames[1] = "Ember Deck";
    ValidateProgressFlags(expected);
    CleanLoadedCollection(expected);
    EXPECT_TRUE(g.profile == expected);
    // The saved value was -21153. Without this line the comparison above would also pass if the
    // checks changed nothing on either side.
    EXPECT_EQ(g.profile.OwnedCopies[1153], 0);  // a check did run
    EXPECT_FALSE(window.Loaded());
    EXPECT_TRUE(map.Visible());
    EXPECT_EQ(g.world.GameStartTime, "12:00:00");
    // The Side Battle the old game's map offered is not offered to the loaded game.
    EXPECT_EQ(g.world.SideBattleArmed, 0);
    EXPECT_FALSE(map.SideBattleButton.Visible);
    // The map checks deck 1 on its activation, and this deck 1 holds a listed card.
    std::vector<std::string> titles;
    for (const auto& box : ui.Boxes) titles.push_back(box.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Restricted", "Illegal Cards"}));
}

// A window of the old game left open would write its decks, name or points into the loaded
// profile with its next Save or "Set Changes".
TEST_F(LoadGameTest, ALoadClosesEveryWindowOfTheOldGame) {
    PlayerProfile saved = DistinctProfile();
    saved.StoryMarkers[1] = kStory1Finished;  // keeps the story cards for the comparison
    WriteSlot(2, EncodeSaveFile(saved));
    g.settings.DebugMode = 1;
    auto& status = FormOf<StatusForm>();
    status.Show();
    // Each window is opened through the button that leads to it, so a parent must be open before
    // its child: the deck window before the restricted list, the debug window before the credits.
    ui.Click(status.DecksButton);
    ui.Click(FormOf<DeckForm>().cmdRestricted);
    ui.Click(status.CheatButton);
    ui.Click(FormOf<DebugForm>().CreditsButton);
    ui.Click(status.SaveButton);
    ui.Click(status.StatsPanel);
    platform::Form* windows[] = {
        &FormOf<DeckForm>(), &FormOf<frmRestricted>(), &FormOf<DebugForm>(), &FormOf<CreditsForm>(),
        &FormOf<SaveForm>(), &FormOf<RatingForm>(),    &FormOf<StatusForm>()};
    // A window that never opened would pass the check after the load without proving anything, so
    // the test stops here if one is missing.
    for (platform::Form* w : windows) ASSERT_TRUE(w->Loaded()) << w->Name();
    ui.ClearRecords();

    ASSERT_TRUE(LoadGame(2));

    // Loaded is asked rather than Visible, because a window that is merely hidden would still hold
    // the old game's values.
    for (platform::Form* w : windows) EXPECT_FALSE(w->Loaded()) << w->Name();
    PlayerProfile expected = saved;
    expected.DeckNames[1] = "Ember Deck";
    ValidateProgressFlags(expected);
    CleanLoadedCollection(expected);
    // The windows close during the load, and this comparison also shows that none of them wrote
    // its old values into the new profile on the way out.
    EXPECT_TRUE(g.profile == expected);
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

}  // namespace
}  // namespace vantor
