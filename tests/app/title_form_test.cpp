// The start-up road, the settings file and the read-the-documents gate of the title window.
#include "app/title_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "board/windows/duel_side_forms.h"
#include "collection/card_listing_form.h"
#include "collection/load_form.h"
#include "platform/files.h"
#include "support/game_test.h"
#include "world/new_game_form.h"

namespace vantor {
namespace {

using platform::kCtrlMask;

// Four lines, of which the third holds the music number and the fourth the developer keyword. With
// 0 and an empty keyword the title starts with music 0 and DebugMode 0 and makes no complaint, so
// tests that expect no message boxes can rely on it.
const std::string kDefaultIni = "; Vantor settings\r\n; music, then keyword\r\n0\r\n\r\n";

// Builds the exact bytes of readchek.dat: three 32-bit little-endian numbers back to back, 12
// bytes in all, for README.TXT, HISTORY.TXT and REVADODO.TXT in that order. A 0 means never read,
// an older number means read for an earlier revision.
std::string Records(int32_t a, int32_t b, int32_t c) {
    std::string s;
    for (int32_t v : {a, b, c}) platform::AppendInt32LE(s, v);
    return s;
}

// Gives each test a folder that starts up without complaint, and answers the start-up notice by
// itself. Tests that want another start change the files before calling Open.
class TitleTest : public testing::GameTest {
protected:
    TitleTest() {
        folder.Write("DEVEDUVI.INI", kDefaultIni);
        // With these in place the start-up goes straight to the notice. The first-start test
        // deletes CARDPIC.DAT and CHARPIC.DAT again to bring up the setup window.
        FillPictureFiles();
        // The notice is modal, so it is answered from inside this handler, which also counts it to
        // show how often the start-up ran.
        ui.OnModal("frmNotice", [this](platform::Form& f) {
            ++notices;
            ui.Click(static_cast<frmNotice&>(f).cmdContinue);
        });
    }
    // Showing the form runs the start-up, which reads DEVEDUVI.INI, so that file must be written
    // first. A test that wants a second start must call Unload before opening again.
    TitleForm& Open() {
        auto& t = FormOf<TitleForm>();
        t.Show();
        return t;
    }
    // Gives an empty string when there is no box, so a test can search or compare the text without
    // checking for null.
    std::string LastText() const { return ui.LastBox() ? ui.LastBox()->Text : ""; }
    // Stamps the documents as read for this revision.
    void AllRead() { folder.Write("readchek.dat", Records(20070101, 20070101, 20070101)); }
    int notices = 0;
};

TEST_F(TitleTest, StartUpRoadShowsTitleRevisionNoticeAndBackground) {
    folder.Write("CARD_PIC/BG_TAVIK2.JPG", "jpeg");
    auto& t = Open();
    EXPECT_TRUE(t.Visible());
    EXPECT_EQ(t.Caption, "Ryz's UNOFFICIAL Vantor! Trelvane");
    EXPECT_EQ(t.lblRevision.Caption, "Revision: 20070101");
    // The settings hold their folders with backslashes, so the picture path is resolved to a host
    // path before it is compared.
    EXPECT_EQ(platform::ResolvePath(t.Picture),
              (std::filesystem::path(folder.Path()) / "CARD_PIC/BG_TAVIK2.JPG").string());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(g.settings.CardPicPath, folder.Path() + "\\CARD_PIC\\");
    EXPECT_EQ(g.settings.CharPicPath, folder.Path() + "\\CHAR_PIC\\");
    EXPECT_EQ(g.duel.PlayerDeckCount, 40);
    EXPECT_EQ(g.duel.OppDeckCount, 40);
    EXPECT_TRUE(ui.Boxes.empty());
    // An interval of 0 means the timer is stopped: the reading countdown does not run from the
    // start.
    EXPECT_EQ(t.Timer1.Interval(), 0);
}

TEST_F(TitleTest, FirstStartAsksForThePictureCheckBeforeTheNotice) {
    platform::DeleteFile(platform::AppPath("\\CARDPIC.DAT"));
    platform::DeleteFile(platform::AppPath("\\CHARPIC.DAT"));
    ui.OnModal("frmSetup", [this](platform::Form& f) {
        // Checked while the setup window is still up, which proves that the notice has not been
        // shown yet.
        EXPECT_EQ(notices, 0);
        FillPictureFiles();
        f.Hide();
    });
    Open();
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Title, "Initialize");
    EXPECT_EQ(ui.ModalShown, (std::vector<std::string>{"frmSetup", "frmNotice"}));
}

TEST_F(TitleTest, MissingBackgroundKeepsBlack) {
    auto& t = Open();
    EXPECT_EQ(t.Picture, "");
    EXPECT_EQ(t.BackColor, platform::kBlack);
}

// One settings file and what the title must make of it; complaint means that the first message box
// is titled "Settings".
struct SettingsCase {
    const char* file;  // nullptr: no settings file
    int music;
    int debug;
    bool complaint;
};

TEST_F(TitleTest, SettingsFileSetsMusicAndDeveloperMode) {
    const SettingsCase cases[] = {
        {"a\r\nb\r\n1\r\n\r\n", 1, 0, false},
        {"a\r\nb\r\n2\r\nplix_fanty_1\r\n", 2, 1, false},
        {"a\nb\n-1\nPLIX_Fanty_2\nmore\n", -1, 2, false},
        {"a\r\nb\r\n0\r\n plix_fanty_1\r\n", 0, 0, false},   // a blank before the keyword
        {"a\r\nb\r\n0\r\nplix_fanty_1 \r\n", 0, 0, false},   // a blank after it
        {"a\r\nb\r\n1\r\n", 0, 0, true},                     // shorter than four lines
        {"a\r\nb\r\nloud\r\nplix_fanty_1\r\n", 0, 0, true},  // no number on line 3
        {"", 0, 0, true},
        {nullptr, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        if (c.file) {
            folder.Write("DEVEDUVI.INI", c.file);
        } else {
            platform::DeleteFile(platform::AppPath("\\DEVEDUVI.INI"));
        }
        // The check below looks at the first box, so boxes from the previous row must go before
        // the title opens.
        ui.ClearRecords();
        auto& t = Open();
        EXPECT_EQ(g.settings.MusicOn, c.music);
        EXPECT_EQ(g.settings.DebugMode, c.debug);
        EXPECT_EQ(!ui.Boxes.empty() && ui.Boxes[0].Title == "Settings", c.complaint);
        // Without this the next Open would find the form still loaded and would not read the next
        // row's file.
        t.Unload();
    }
}

TEST_F(TitleTest, FreshInstallRefusesNewGameAndContinueAskingForTenMinutesOfReadme) {
    auto& t = Open();
    ui.Click(t.NewGameButton);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "Vantor");
    EXPECT_EQ(ui.Boxes[0].Style, platform::vbOKOnly);
    EXPECT_EQ(ui.Boxes[0].Text,
              "This game has determined that you have not read through the README.TXT file for "
              "this version as of yet. Click the 'View Readme File' button below, and take ten "
              "minutes to read through it thoroughly.  If you don't follow these instructions "
              "EXACTLY, you won't be able to start the game!  DO *NOT* E-MAIL THE PROGRAMMER (ME) "
              "ABOUT ANY PROBLEMS WITH READING THE DOCUMENT OR THIS NOTICE!  YOU *MUST* CLICK THE "
              "STATED BUTTON TO READ THE FILE OR YOU WILL *NOT* BE ABLE TO PLAY THE GAME!");
    // The refusal itself creates the record file, with all three documents unread.
    EXPECT_EQ(folder.Read("readchek.dat"), Records(0, 0, 0));
    ui.Click(t.ContinueButton);
    EXPECT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[1].Text, ui.Boxes[0].Text);
    EXPECT_TRUE(t.Visible());
    // The countdown takes ten ticks, so 60000 ms a tick makes the ten minutes the message asks
    // for.
    EXPECT_EQ(t.ReadInterval, 60000);
}

TEST_F(TitleTest, ShortRecordFileCountsAsUnreadAndIsRewrittenWhole) {
    // Three bytes are fewer than one 4-byte record, so not even the README.TXT number can be taken
    // from the file.
    folder.Write("readchek.dat", std::string("\x35\x3b\x32", 3));
    auto& t = Open();
    ui.Click(t.NewGameButton);
    EXPECT_NE(LastText().find("README.TXT"), std::string::npos);
    EXPECT_NE(LastText().find(" ten minutes"), std::string::npos);
    EXPECT_EQ(folder.Read("readchek.dat"), Records(0, 0, 0));
}

// A record file cut short keeps the whole records it holds; only the missing ones count as
// unread.
TEST_F(TitleTest, CutShortRecordFileKeepsItsWholeRecords) {
    struct Case {
        std::string data;
        const char* document;
        const char* minutes;
        std::string after;
    };
    // Eight bytes hold two current records, so only REVADODO.TXT is asked for. Six bytes hold one
    // older record and half of the next: README.TXT needs five minutes and the half counts as 0.
    // Four bytes hold one current record, so HISTORY.TXT is next, with ten minutes. In each row
    // the refusal writes the file back at its full 12 bytes.
    const Case cases[] = {
        {Records(20070101, 20070101, 0).substr(0, 8), "REVADODO.TXT", "take ten ",
         Records(20070101, 20070101, 0)},
        {Records(20050505, 0, 0).substr(0, 6), "README.TXT", "take five ", Records(20050505, 0, 0)},
        {Records(20070101, 0, 0).substr(0, 4), "HISTORY.TXT", "take ten ", Records(20070101, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        folder.Write("readchek.dat", c.data);
        ui.ClearRecords();
        auto& t = Open();
        ui.Click(t.NewGameButton);
        EXPECT_NE(LastText().find(c.document), std::string::npos);
        EXPECT_NE(LastText().find(c.minutes), std::string::npos);
        EXPECT_EQ(folder.Read("readchek.dat"), c.after);
        t.Unload();
    }
}

TEST_F(TitleTest, EarlierRevisionAsksFiveMinutesThenCountdownStampsOnlyTheArmedDocument) {
    // README.TXT and HISTORY.TXT carry older numbers and REVADODO.TXT has none, so the first
    // request is for README.TXT with the shorter time.
    folder.Write("readchek.dat", Records(20050505, 20060606, 0));
    auto& t = Open();
    ui.Click(t.NewGameButton);
    EXPECT_NE(LastText().find("README.TXT"), std::string::npos);
    EXPECT_NE(LastText().find("take five minutes"), std::string::npos);
    EXPECT_EQ(t.ReadInterval, 30000);

    ui.Click(t.cmdReadme);
    ASSERT_EQ(ui.EditorLaunches.size(), 1u);
    EXPECT_EQ(ui.EditorLaunches[0], folder.Path() + "/README.TXT");
    // Ten ticks of 30000 ms make five minutes. Nine must not be enough; the tenth, below,
    // completes the count.
    ui.Advance(9 * 30000);
    EXPECT_EQ(LastText().find("Done."), std::string::npos);
    ui.Advance(30000);
    EXPECT_EQ(LastText(), "Done.");
    EXPECT_EQ(folder.Read("readchek.dat"), Records(20070101, 0, 0));  // earlier stamps lost
    EXPECT_EQ(t.ArmedDocument, 0);
    EXPECT_EQ(t.Timer1.Interval(), 0);

    // HISTORY.TXT had an older number at the start, but its record is now 0, so it asks for ten
    // minutes and not five.
    ui.Click(t.NewGameButton);
    EXPECT_NE(LastText().find("HISTORY.TXT"), std::string::npos);
    EXPECT_NE(LastText().find("take ten minutes"), std::string::npos);
}

TEST_F(TitleTest, OpeningADocumentBeforeAnyRefusalCountsNothing) {
    auto& t = Open();
    ui.Click(t.cmdReadme);
    EXPECT_EQ(ui.EditorLaunches.size(), 1u);
    // A full hour, well past the longest countdown of ten minutes, so a count that had been
    // started would have shown its box by now.
    ui.Advance(3600 * 1000);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(folder.Exists("readchek.dat"));
}

TEST_F(TitleTest, TheDocumentOpenedIsTheOneStampedAndTheSecondButtonRestartsTheCount) {
    auto& t = Open();
    ui.Click(t.NewGameButton);  // refuses for README.TXT
    ui.Click(t.cmdReadme);
    ui.Advance(5 * 60000);
    ui.Click(t.cmdHistory);  // re-armed: README earns nothing
    // Fourteen minutes have passed since README.TXT was opened but only nine since HISTORY.TXT, so
    // nothing is done yet. One more minute completes the second count and stamps HISTORY.TXT
    // alone.
    ui.Advance(9 * 60000);
    EXPECT_NE(LastText(), "Done.");
    ui.Advance(60000);
    EXPECT_EQ(LastText(), "Done.");
    EXPECT_EQ(folder.Read("readchek.dat"), Records(0, 20070101, 0));
    // README.TXT is still unread and comes first in the order, so the gate asks for it again
    // although HISTORY.TXT is done.
    ui.Click(t.NewGameButton);
    EXPECT_NE(LastText().find("README.TXT"), std::string::npos);
}

TEST_F(TitleTest, GateAsksInOrderAndPassesOnlyWhenAllThreeAreRead) {
    folder.Write("readchek.dat", Records(20070101, 0, 0));
    auto& t = Open();
    ui.Click(t.ContinueButton);
    EXPECT_NE(LastText().find("HISTORY.TXT"), std::string::npos);
    // Rewritten while the title is open: the gate reads the record file at the click, not just at
    // start-up.
    folder.Write("readchek.dat", Records(20070101, 20070101, 0));
    ui.Click(t.ContinueButton);
    EXPECT_NE(LastText().find("REVADODO.TXT"), std::string::npos);
    EXPECT_NE(LastText().find("'View FAQ File'"), std::string::npos);
    AllRead();
    // Drops the two earlier refusals, so that an empty list proves this click was let through
    // without a box.
    ui.ClearRecords();
    ui.Click(t.ContinueButton);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(t.Loaded());
    EXPECT_TRUE(FormOf<LoadForm>().Visible());
    EXPECT_EQ(g.effects.PickResult2, 1);
}

TEST_F(TitleTest, NewGameAfterTheGateShowsTheNewGameWindowAndNotesTheTime) {
    AllRead();
    auto& t = Open();
    ui.Click(t.NewGameButton);
    EXPECT_FALSE(t.Loaded());
    EXPECT_TRUE(FormOf<NewGameForm>().Visible());
    EXPECT_EQ(g.world.GameStartTime, "12:00:00");
}

TEST_F(TitleTest, NoTextEditorSaysSoAndTheCountdownStillRuns) {
    // Opening the document now ends in an error box that names the file, but the count is armed
    // all the same and stamps README.TXT after ten minutes.
    ui.EditorAvailable = false;
    auto& t = Open();
    ui.Click(t.NewGameButton);
    ui.Click(t.cmdReadme);
    EXPECT_EQ(ui.LastBox()->Title, "Error");
    EXPECT_NE(LastText().find("README.TXT"), std::string::npos);
    ui.Advance(10 * 60000);
    EXPECT_EQ(LastText(), "Done.");
    EXPECT_EQ(folder.Read("readchek.dat"), Records(20070101, 0, 0));
}

TEST_F(TitleTest, UnwritableRecordFileIsReportedAndTheStampsHoldForTheRun) {
    // A directory where the temporary file must go makes every write fail, even for root.
    std::filesystem::create_directories(folder.Path() + "/readchek.dat.tmp");
    auto& t = Open();
    ui.Click(t.NewGameButton);
    // The failed write is reported first and the refusal follows, hence at least two boxes.
    ASSERT_GE(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[0].Title, "Error");
    EXPECT_NE(ui.Boxes[0].Text.find("readchek.dat"), std::string::npos);
    // Each round needs its own refusal before the document is opened, as that sets the reading
    // time. The stamps cannot reach the disk, so the gate can move on to the next document only by
    // what is held in memory.
    for (auto* button : {&t.cmdReadme, &t.cmdHistory, &t.cmdFAQ}) {
        ui.Click(t.NewGameButton);
        ui.Click(*button);
        ui.Advance(10 * 60000);
        EXPECT_EQ(LastText(), "Done.");
    }
    ui.Click(t.NewGameButton);
    EXPECT_TRUE(FormOf<NewGameForm>().Visible());
}

TEST_F(TitleTest, DeveloperModeOneSkipsTheGateForATestDuelButNotForContinue) {
    folder.Write("DEVEDUVI.INI", "a\r\nb\r\n0\r\nplix_fanty_1\r\n");
    auto& t = Open();
    // Continue goes first because a successful New Game unloads the title and its buttons.
    ui.Click(t.ContinueButton);
    EXPECT_NE(LastText().find("README.TXT"), std::string::npos);
    ui.Click(t.NewGameButton);
    EXPECT_TRUE(FormOf<RPSForm>().Visible());
    EXPECT_FALSE(t.Loaded());
    EXPECT_EQ(g.profile.DuelistLevel, 1);
    // The test duel fills fixed decks, counted from 1 to 40, so the first and last places are
    // checked.
    EXPECT_EQ(g.duel.PlayerDuelDeck[1], 1469);
    EXPECT_EQ(g.duel.PlayerDuelDeck[40], 1298);
    EXPECT_EQ(g.duel.OppDuelDeck[17], 7);
}

TEST_F(TitleTest, DeveloperKeyOnNewGameArmsOnlyFromModeTwoAndOnlyOnce) {
    folder.Write("DEVEDUVI.INI", "a\r\nb\r\n0\r\nplix_fanty_2\r\n");
    auto& t = Open();
    // Another key must do nothing. The right key then lowers mode 2 to mode 1 with one box, and a
    // second press in mode 1 adds no further box.
    ui.KeyDown(t.NewGameButton, 'A');
    EXPECT_TRUE(ui.Boxes.empty());
    ui.KeyDown(t.NewGameButton, kNewGameDebugKey);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "DebugMode = 1");
    EXPECT_EQ(g.settings.DebugMode, 1);
    ui.KeyDown(t.NewGameButton, kNewGameDebugKey);
    EXPECT_EQ(ui.Boxes.size(), 1u);
}

TEST_F(TitleTest, LogoOpensTheCardBrowserOnlyInADeveloperMode) {
    auto& t = Open();
    ui.Click(t.Picture1);
    EXPECT_FALSE(FormOf<CardListingForm>().Visible());
    // The settings are read when the title loads, so it has to be unloaded before the new file can
    // take effect.
    t.Unload();
    folder.Write("DEVEDUVI.INI", "a\r\nb\r\n0\r\nplix_fanty_2\r\n");
    Open();
    ui.Click(t.Picture1);
    EXPECT_TRUE(FormOf<CardListingForm>().Visible());
}

TEST_F(TitleTest, HiddenMenuShortcutTurnsDeveloperModeOnUntilTheTitleLoadsAgain) {
    auto& t = Open();
    EXPECT_FALSE(t.mnuDebug.Visible);
    // The menu stays invisible, yet its shortcut must still work.
    ASSERT_TRUE(ui.PressShortcut(t, kDebugMenuKey, kDebugMenuShift));
    EXPECT_EQ(ui.LastBox()->Text, "DebugMode = 1");
    EXPECT_EQ(g.settings.DebugMode, 1);
    t.Unload();
    Open();  // the whole road again: mode from the settings file, notice again
    // The shortcut changed the mode only in memory; the settings file still has an empty keyword,
    // so loading again gives 0.
    EXPECT_EQ(g.settings.DebugMode, 0);
    EXPECT_EQ(notices, 2);
}

// The window's lines and rows of buttons, top to bottom, none overlapping the next and all
// inside the window.
TEST_F(TitleTest, TitleWindowStacksItsLinesAndButtonRowsInsideTheWindow) {
    auto& t = Open();
    EXPECT_EQ(t.Width, 465);
    EXPECT_EQ(t.Height, 440);
    EXPECT_FALSE(t.lblWebAddress.Caption.empty());
    // One control for each row, from top to bottom. The other buttons of a row are tied to it
    // below by an equal Top.
    const platform::Control* column[] = {&t.Picture1,  &t.lblName,       &t.lblRevision,
                                         &t.lblCredit, &t.lblWebAddress, &t.NewGameButton,
                                         &t.cmdReadme, &t.cmdSetup,      &t.lblTrademark};
    for (size_t i = 0; i < std::size(column); ++i) {
        SCOPED_TRACE(column[i]->Name());
        EXPECT_GE(column[i]->Left, 0);
        EXPECT_LE(column[i]->Left + column[i]->Width, t.Width);
        EXPECT_LE(column[i]->Top + column[i]->Height, t.Height);
        // Rows may touch but not overlap: a top equal to the previous bottom passes.
        if (i > 0) {
            EXPECT_GE(column[i]->Top, column[i - 1]->Top + column[i - 1]->Height);
        }
    }
    for (const auto* row : {&t.ContinueButton, &t.AboutButton}) {
        EXPECT_EQ(row->Top, t.NewGameButton.Top);
    }
    for (const auto* row : {&t.cmdHistory, &t.cmdFAQ}) EXPECT_EQ(row->Top, t.cmdReadme.Top);
    EXPECT_EQ(t.ExitButton.Top, t.cmdSetup.Top);
    EXPECT_EQ(t.lblName.Caption, "Vantor! Trelvane");
}

TEST_F(TitleTest, QuitEndsTheProgramAtOnce) {
    auto& t = Open();
    // Under test the end of the program arrives as an exception, so the state of the window can
    // still be checked afterwards.
    EXPECT_THROW(ui.Click(t.ExitButton), platform::ProgramEnded);
    EXPECT_TRUE(t.Visible());  // nothing was unloaded
}

TEST_F(TitleTest, AboutBoxIsModalAndClosesWithItsButton) {
    auto& t = Open();
    // Must be registered before the click, since the box runs and closes inside it.
    ui.OnModal("AboutForm", [this](platform::Form& f) {
        auto& about = static_cast<AboutForm&>(f);
        EXPECT_EQ(about.Caption, "About This Vantor! Trelvane Game...");
        EXPECT_FALSE(about.ControlBox);
        EXPECT_FALSE(about.AboutPanel4.Caption.empty());
        ui.Click(about.Command1);
    });
    ui.Click(t.AboutButton);
    EXPECT_EQ(ui.ModalShown.back(), "AboutForm");
    EXPECT_TRUE(t.Visible());
}

}  // namespace
}  // namespace vantor
