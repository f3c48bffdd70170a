// The save and load windows over the save-slot list, and the road through them: the title's
// Continue, the status window's Save and Load, and back by Cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/title_form.h"
#include "collection/load_form.h"
#include "collection/profile_fixture.h"
#include "collection/save_file.h"
#include "collection/save_form.h"
#include "collection/save_list.h"
#include "collection/status_form.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using platform::Tw;

const std::string kHeader = "// Save File Header Listing\r\n";
const std::string kNoneLine = "\"(None)\",\"\"\r\n";

std::string List(const std::vector<std::string>& slotLines) {
    std::string text = kHeader;
    for (const auto& line : slotLines) text += line + "\r\n";
    return text;
}

// Indexed from 0, so slot n is kUsedList[n - 1]. Slots 2 and 4 are used, and the commas in the
// comment of slot 4 check that the quotes, not the commas alone, bound an item.
const std::vector<std::string> kUsedList = {
    "\"(None)\",\"\"", "\"Before the Final Stage\",\"03-04-2007, 21:15:09\"",
    "\"(None)\",\"\"", "\"Three, with commas, here\",\"12-31-2006, 08:00:00\"",
    "\"(None)\",\"\"", "\"(None)\",\"\"",
};

class SaveLoadTest : public testing::GameTest {
protected:
    // The list names two used slots, but no save file is written here. Unless a test adds one, a
    // slot counts as used by its line alone.
    SaveLoadTest() {
        folder.Write("SAVELIST.DAT", List(kUsedList));
        g.profile = testing::DistinctProfile();
    }
    // Callers keep the returned reference after the window has closed, to ask Loaded() of it.
    SaveForm& OpenSave() {
        auto& f = FormOf<SaveForm>();
        f.Show();
        return f;
    }
    std::string Line(int slot) { return platform::SplitLines(folder.Read("SAVELIST.DAT"))[slot]; }
};

TEST_F(SaveLoadTest, BothWindowsShowTheSixSlotsAtTheirPlaces) {
    auto& save = OpenSave();
    EXPECT_EQ(save.Caption, "Save Your Progress");
    EXPECT_EQ(save.Width, Tw(7365));
    EXPECT_EQ(save.Height, Tw(5535));
    EXPECT_EQ(save.BackColor, platform::kBlack);
    EXPECT_FALSE(save.ControlBox);
    auto& load = FormOf<LoadForm>();
    load.Show();
    EXPECT_EQ(load.Caption, "Load A Previously Saved Game");
    EXPECT_EQ(load.Height, Tw(5520));
    // A caption is the comment, a comma with a blank, and the time. An empty slot has no time, so
    // its caption ends in the bare separator.
    const char* captions[] = {"(None), ", "Before the Final Stage, 03-04-2007, 21:15:09",
                              "(None), ", "Three, with commas, here, 12-31-2006, 08:00:00",
                              "(None), ", "(None), "};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The two windows must lay out their panels alike. Tops step by 720 from 360, so the sixth
        // panel starts at 3960 and ends at 4455, above the Cancel button at 4800.
        for (platform::CommandButton* b : {&save.SavePanel[i], &load.LoadPanel[i]}) {
            EXPECT_EQ(b->Caption, captions[i]);
            EXPECT_EQ(b->Left, Tw(600));
            EXPECT_EQ(b->Top, Tw(360 + 720 * i));
            EXPECT_EQ(b->Width, Tw(5895));
            EXPECT_EQ(b->Height, Tw(495));
            EXPECT_TRUE(b->TextFont.Bold);
        }
        // Any slot may be saved over, but only a used one can be loaded. Indexes 1 and 3 are slots
        // 2 and 4.
        EXPECT_TRUE(save.SavePanel[i].Enabled);
        EXPECT_EQ(load.LoadPanel[i].Enabled, i == 1 || i == 3);
    }
    for (platform::CommandButton* b : {&save.CancelButton, &load.CancelButton}) {
        EXPECT_EQ(b->Caption, "&Cancel");
        EXPECT_EQ(b->Left, Tw(3000));
        EXPECT_EQ(b->Top, Tw(4800));
        EXPECT_EQ(b->Width, Tw(1215));
    }
}

// A missing list, and slot lines that are not two quoted items, read as empty slots while no
// save file stands behind them.
TEST_F(SaveLoadTest, AMissingOrMalformedListReadsAsEmptySlots) {
    // An empty optional stands for no file at all, which is not the same as an empty file. In the
    // broken lines, an unquoted item, a single item, a third item and a missing comma each make
    // the slot empty, while blanks around the quoted items of slot 6 do no harm. A bad line costs
    // only its own slot, as One and Six around the others show.
    const struct {
        const char* name;
        std::optional<std::string> list;
        std::vector<std::string> comments;
    } cases[] = {
        {"missing", std::nullopt, {"(None)", "(None)", "(None)", "(None)", "(None)", "(None)"}},
        {"cut short",
         kHeader + "\"One\",\"01-01-2007, 10:00:00\"\r\n",
         {"One", "(None)", "(None)", "(None)", "(None)", "(None)"}},
        {"broken lines",
         List({"\"One\",\"a\"", "Two,b", "\"Three\"", "\"Four\",\"d\",\"e\"", "\"Five\" \"e\"",
               " \"Six\" , \"f\" "}),
         {"One", "(None)", "(None)", "(None)", "(None)", "Six"}},
        {"LF endings",
         "// header\n\"A\",\"1\"\n\"B\",\"2\"\n",
         {"A", "B", "(None)", "(None)", "(None)", "(None)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.list)
            folder.Write("SAVELIST.DAT", *c.list);
        else
            platform::DeleteFile(platform::AppPath("\\SAVELIST.DAT"));
        // Reads the file again into the shared headers, which still hold the previous case's
        // comments. A slot the reader failed to reset would show up as a leftover here.
        LoadSaveList();
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(g.collection.SaveSlotHeaders[slot].Comment, c.comments[slot - 1]) << slot;
    }
}

// A slot whose save file exists stays reachable whatever its line says: it reads as used, can
// be loaded, and the next list written names it.
TEST_F(SaveLoadTest, ASlotWhoseSaveExistsReadsAsUsedWhateverItsLine) {
    // Only three slot lines follow the header, so slots 4 to 6 have none. Slot 1 is marked empty
    // but has a time, slot 2 is malformed, and slot 3 is a proper line.
    folder.Write("SAVELIST.DAT", kHeader + "\"(None)\",\"01-02-2007, 03:04:05\"\r\n" +
                                     "Two,b\r\n\"Three\",\"c\"\r\n");
    PlayerProfile saved = testing::DistinctProfile();
    saved.PlayerName = "Saved Duelist";
    // Slot 3 gets no file, so it stays used by its line alone, and slot 4 is known by its file
    // alone.
    for (int slot : {1, 2, 4}) folder.Write(SaveFileName(slot), EncodeSaveFile(saved));
    // Where a file exists, a comment of (None) or an unreadable line becomes "Save Game" and the
    // slot number. Slot 1 still keeps the time from its line, while slots 2 and 4 have no time to
    // keep.
    const SaveSlotHeader read[] = {{"Save Game 1", "01-02-2007, 03:04:05"},
                                   {"Save Game 2", ""},
                                   {"Three", "c"},
                                   {"Save Game 4", ""},
                                   {"(None)", ""},
                                   {"(None)", ""}};

    auto& load = FormOf<LoadForm>();
    load.Show();
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(g.collection.SaveSlotHeaders[slot], read[slot - 1]) << slot;
        EXPECT_EQ(load.LoadPanel[slot - 1].Enabled, slot <= 4) << slot;
    }
    // Panel 3 is slot 4, the one with a file but no line in the list.
    ui.Click(load.LoadPanel[3]);
    // Loading may show other boxes, so just an error title in the first one counts as failure. The
    // player name below proves that the load took place.
    EXPECT_TRUE(ui.Boxes.empty() || ui.Boxes[0].Title != "Error");
    EXPECT_FALSE(load.Loaded());
    EXPECT_EQ(g.profile.PlayerName, "Saved Duelist");

    // The time written to the list comes from this clock, so it has to be set before the click
    // that saves.
    ui.SetClock(1173906000 /* 03-14-2007 21:00:00 */, 0);
    auto& save = OpenSave();
    ui.QueueInput("Another");
    ui.Click(save.SavePanel[5]);
    // Saving slot 6 rewrites the whole list, so the names given to slots 1, 2 and 4 on reading are
    // now in the file, and slot 5, which had no line, gets one.
    const auto lines = platform::SplitLines(folder.Read("SAVELIST.DAT"));
    const std::vector<std::string> expected = {"// Save File Header Listing",
                                               "\"Save Game 1\",\"01-02-2007, 03:04:05\"",
                                               "\"Save Game 2\",\"\"",
                                               "\"Three\",\"c\"",
                                               "\"Save Game 4\",\"\"",
                                               "\"(None)\",\"\"",
                                               "\"Another\",\"03-14-2007, 21:00:00\""};
    EXPECT_EQ(lines, expected);
}

TEST_F(SaveLoadTest, TheCommentProposedIsTheOldOneOrSaveGameAndTheSlot) {
    const struct {
        int slot;
        const char* proposed;
    } cases[] = {{1, "Save Game 1"}, {6, "Save Game 6"}, {2, "Before the Final Stage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ui.ClearRecords();
        auto& save = OpenSave();
        // The empty answer makes the save be refused after the prompt has been recorded, so no
        // case changes the list that the next one reads.
        ui.QueueInput("");
        ui.Click(save.SavePanel[c.slot - 1]);
        ASSERT_EQ(ui.InputDefaults.size(), 1u);
        EXPECT_EQ(ui.InputDefaults[0], c.proposed);
        EXPECT_EQ(ui.InputPrompts[0], "Enter A Comment For The Saved Game");
        EXPECT_EQ(ui.InputTitles[0], "Save a Game");
        // A refused save leaves the window open, so it is closed by hand before the next case
        // opens it.
        save.Unload();
    }
}

TEST_F(SaveLoadTest, ABlankOrEmptySlotCommentIsRefusedAndNothingIsWritten) {
    // Only a truly empty answer counts as blank: the save test below accepts three spaces. The
    // text (None) is refused because the list uses it as the mark of an empty slot.
    const struct {
        const char* typed;  // "" is also what Cancel gives
        const char* box;
    } cases[] = {
        {"", "The save file name must not be blank."},
        {"(None)",
         "The comment (None) marks an empty slot, so this save could not be loaded. Please choose "
         "another comment."},
    };
    const std::string list = folder.Read("SAVELIST.DAT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.ClearRecords();
        auto& save = OpenSave();
        // The answer must be queued before the click, since the prompt comes up and is answered
        // while the click is being handled.
        ui.QueueInput(c.typed);
        ui.Click(save.SavePanel[0]);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, c.box);
        EXPECT_EQ(ui.Boxes[0].Title, "Can't");
        EXPECT_TRUE(save.Visible());
        EXPECT_FALSE(folder.Exists("SAVE0001.DAT"));
        EXPECT_EQ(folder.Read("SAVELIST.DAT"), list);
        // The headers in memory must be untouched too, or a later save to another slot would write
        // the refused comment out with the rest.
        EXPECT_EQ(g.collection.SaveSlotHeaders[1].Comment, "(None)");
    }
}

TEST_F(SaveLoadTest, ASaveWritesTheFileAndTheListAndClosesTheWindow) {
    // The listed column is the bytes in the file and the kept column is the text after reading. A
    // double quote becomes an apostrophe because it would end the item early. Each control
    // character becomes one blank, so CR LF gives two blanks and a lone line feed gives one, which
    // is not empty and is accepted. The accented letter is two bytes in UTF-8, C3 A9, and one
    // byte, E9, in the list.
    const struct {
        const char* typed;
        const char* listed;
        const char* kept;  // the comment read back
    } cases[] = {
        {"After the shop, with 3 packs", "After the shop, with 3 packs",
         "After the shop, with 3 packs"},
        {"   ", "   ", "   "},
        {"The \"Final\" one", "The 'Final' one", "The 'Final' one"},
        {"Caf\xC3\xA9", "Caf\xE9", "Caf\xC3\xA9"},  // the list is Windows-1252 as well
        // A line break would split the slot's line and shift every later header.
        {"Before\r\nthe\tFinal\x01\x7F", "Before  the Final  ", "Before  the Final  "},
        {"\n", " ", " "},
    };
    const std::string before = folder.Read("SAVELIST.DAT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the starting list back, so each case begins without the comment of the one before.
        // SAVE0005.DAT from earlier cases stays and is saved over.
        folder.Write("SAVELIST.DAT", before);
        ui.SetClock(1173906000 /* 03-14-2007 21:00:00 */, 0);
        auto& save = OpenSave();
        ui.QueueInput(c.typed);
        ui.Click(save.SavePanel[4]);
        EXPECT_TRUE(ui.Boxes.empty());
        EXPECT_FALSE(save.Loaded());
        EXPECT_EQ(folder.Read("SAVE0005.DAT"), EncodeSaveFile(g.profile));
        const auto lines = platform::SplitLines(folder.Read("SAVELIST.DAT"));
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], "// Save File Header Listing");
        EXPECT_EQ(lines[5], "\"" + std::string(c.listed) + "\",\"03-14-2007, 21:00:00\"");
        // The list is written as a whole, so the other slots must come out exactly as they went
        // in, commas included.
        for (int slot : {1, 2, 3, 4, 6}) EXPECT_EQ(lines[slot], kUsedList[slot - 1]) << slot;
        // Reads the file back, so the check is on what a later run of the game would see and not
        // on the headers the save left in memory.
        LoadSaveList();
        EXPECT_EQ(g.collection.SaveSlotHeaders[5].Comment, c.kept);
    }
}

TEST_F(SaveLoadTest, AFailedWriteLeavesTheOldSaveTheListAndTheWindow) {
    // The first case stops the save file itself. The second stops the list, through the temporary
    // file it is written to first, and the box must still name the list and not the temporary
    // file.
    const struct {
        const char* name;
        const char* blocked;  // a folder where a file must go: fails even for root
        const char* file;     // the file the box names
    } cases[] = {
        {"save file", "SAVE0002.DAT", "SAVE0002.DAT"},
        {"save-slot list", "SAVELIST.DAT.tmp", "SAVELIST.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one folder, so the list, the save and the blocking folder are put back
        // to a known state first.
        folder.Write("SAVELIST.DAT", List(kUsedList));
        platform::DeleteFile(platform::AppPath("\\SAVE0002.DAT"));
        std::filesystem::remove_all(folder.Path() + "/SAVELIST.DAT.tmp");
        // In the first case the blocking folder takes this very path, so an old save can exist
        // only in the second.
        if (std::string(c.blocked) != "SAVE0002.DAT") folder.Write("SAVE0002.DAT", "old save");
        std::filesystem::create_directories(folder.Path() + "/" + c.blocked);
        const std::string list = folder.Read("SAVELIST.DAT");
        ui.ClearRecords();

        auto& save = OpenSave();
        ui.QueueInput("New comment");
        ui.Click(save.SavePanel[1]);

        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Title, "Error");
        EXPECT_NE(ui.Boxes[0].Text.find(c.file), std::string::npos) << ui.Boxes[0].Text;
        EXPECT_TRUE(save.Visible());
        EXPECT_EQ(folder.Read("SAVELIST.DAT"), list);
        // The new comment must not stay in memory either, as it would then describe a save that
        // was never made.
        EXPECT_EQ(g.collection.SaveSlotHeaders[2].Comment, "Before the Final Stage");
        // In the first case the path must still be the folder that blocked it. In the second the
        // old save must be whole even though only the list failed, so the save and the list change
        // together or not at all.
        if (std::string(c.blocked) == "SAVE0002.DAT") {
            EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/SAVE0002.DAT"));
            // Clears the path so that the next case can write its old save there.
            std::filesystem::remove_all(folder.Path() + "/SAVE0002.DAT");
        } else {
            EXPECT_EQ(folder.Read("SAVE0002.DAT"), "old save");
        }
        save.Unload();
    }
}

// The road as a player takes it, from the title's Continue to the map and back.
class LoadRoadTest : public SaveLoadTest {
protected:
    LoadRoadTest() {
        folder.Write("DEVEDUVI.INI", "; a\r\n; b\r\n0\r\n\r\n");
        std::string stamps;
        for (int i = 0; i < 3; ++i) platform::AppendInt32LE(stamps, 20070101);
        folder.Write("readchek.dat", stamps);
        FillPictureFiles();
        // Answers the notice window whenever it comes up modally, so that a test can go on past it
        // without handling it.
        ui.OnModal("frmNotice", [this](platform::Form& f) { ui.Click(*f.Find("cmdContinue")); });
        PlayerProfile saved = testing::DistinctProfile();
        saved.PlayerName = "Saved Duelist";
        saved.StoryMarkers[1] = kStory1Finished;  // keeps the story cards for the comparison
        folder.Write("SAVE0002.DAT", EncodeSaveFile(saved));
        // The profile in memory and the one in slot 2 differ in name, so a test can tell from
        // PlayerName whether a load replaced the running game.
        g.profile = PlayerProfile{};
        g.profile.PlayerName = "Running Game";
    }
    // Goes through the title's own button instead of showing the load window directly, so the load
    // window knows the title as the window to return to.
    LoadForm& Continue() {
        auto& title = FormOf<TitleForm>();
        title.Show();
        ui.Click(title.ContinueButton);
        return FormOf<LoadForm>();
    }
};

TEST_F(LoadRoadTest, ContinueLoadsAListedSlotAndOpensTheMapOnIt) {
    auto& load = Continue();
    ASSERT_TRUE(load.Visible());
    EXPECT_FALSE(FormOf<TitleForm>().Loaded());
    EXPECT_FALSE(load.LoadPanel[0].Enabled);
    // Slot 1 is empty, so its panel is disabled, and the headless UI throws when a test clicks
    // something a player could not.
    EXPECT_THROW(ui.Click(load.LoadPanel[0]), platform::HeadlessFailure);
    ui.Click(load.LoadPanel[1]);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(load.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
    EXPECT_EQ(g.profile.PlayerName, "Saved Duelist");
    // A value far from the name in the profile, to show that more than the first fields came
    // across.
    EXPECT_EQ(g.profile.OppDraws[91], 273);

    // From the map the status window leads to the save window, on the loaded profile.
    ui.Click(FormOf<GameMapForm>().StatusButton);
    auto& status = FormOf<StatusForm>();
    EXPECT_EQ(status.Caption, "Saved Duelist's Duelist Statistics");
    ui.Click(status.SaveButton);
    ui.QueueInput("Again");
    ui.Click(FormOf<SaveForm>().SavePanel[5]);
    // The bytes in slot 6 must be those of the profile just loaded, which shows that the save
    // window works on the shared profile and not on a copy of its own.
    EXPECT_EQ(folder.Read("SAVE0006.DAT"), EncodeSaveFile(g.profile));
    EXPECT_TRUE(status.Visible());
}

TEST_F(LoadRoadTest, ASlotThatFailsItsTestsKeepsTheWindowAndTheRunningGame) {
    // Both cases spoil slot 4. The list names it as used, so its panel stays enabled even with its
    // file gone, and the failure is found only on loading.
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* box;
    } cases[] = {
        {"inconsistent",
         [this] {
             PlayerProfile p = testing::DistinctProfile();
             // One more overall win no longer agrees with the wins counted per opponent, which the
             // load tests for.
             p.WinCount += 1;
             folder.Write("SAVE0004.DAT", EncodeSaveFile(p));
         },
         "Error Loading This File!"},
        {"missing", [] { platform::DeleteFile(platform::AppPath("\\SAVE0004.DAT")); },
         "The game saved in slot 4 cannot be loaded: SAVE0004.DAT is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        ui.ClearRecords();
        auto& load = Continue();
        ui.Click(load.LoadPanel[3]);
        ASSERT_EQ(ui.BoxTexts(), std::vector<std::string>{c.box});
        // A bad save is reported and nothing more: the program runs on, the window stays for
        // another choice, and the profile in memory is not half replaced.
        EXPECT_FALSE(ui.ProgramEndedFlag);
        EXPECT_TRUE(load.Visible());
        EXPECT_EQ(g.profile.PlayerName, "Running Game");
        EXPECT_FALSE(FormOf<GameMapForm>().Loaded());
        // Closes the load window, so that the next case can take the road from the title again.
        ui.Click(load.CancelButton);
    }
}

TEST_F(LoadRoadTest, CancelReturnsToTheWindowThatOpenedTheLoadWindow) {
    auto& load = Continue();
    ui.Click(load.CancelButton);
    EXPECT_FALSE(load.Loaded());
    EXPECT_TRUE(FormOf<TitleForm>().Visible());

    // The second opener is the status window, and the same load form is used again. Cancel must
    // follow the latest opener, not the title remembered from the first time.
    auto& status = FormOf<StatusForm>();
    status.Show();
    EXPECT_EQ(g.effects.PickResult2, 0);
    ui.Click(status.LoadButton);
    // The status window is unloaded while the load window is up, so Cancel has to open it again
    // and not merely uncover it.
    EXPECT_FALSE(status.Loaded());
    EXPECT_TRUE(load.Visible());
    ui.Click(load.CancelButton);
    EXPECT_TRUE(status.Visible());
    EXPECT_FALSE(load.Loaded());
}

}  // namespace
}  // namespace vantor
