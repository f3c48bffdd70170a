// The picture set-up window: the two checks, the reports, the OK rule and the picture listing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "support/picture_fixture.h"

namespace vantor {
namespace {

using testing::CharacterNamed;
using testing::PictureTest;

// Sixty dashes, the separator the report and list tests expect between sections. The expected
// texts are built from it, so a change in the rule's length fails each of those comparisons.
const std::string kRule(60, '-');

// The tests share one pattern: put pictures and data files in the fixture's folder, drive the
// window through InWindow, then compare the recorded boxes, the files and the card or character
// tables. Boxes are recorded in order from index 0. A run with nothing to ask shows three titled
// "READ IT!", so the first question or error of a check is looked for at index 3.
class SetupWindow : public PictureTest {
protected:
    // Opens the window as the title window's Setup does and runs `steps` inside it; the
    // window is closed with OK afterwards (both files must be filled by then).
    void InWindow(const std::function<void(frmSetup&)>& steps) {
        // The handler must be registered before ShowModal, which runs it in place of a player. It
        // captures by reference, which works here because ShowModal returns before `steps` goes
        // out of scope.
        ui.OnModal("frmSetup", [&](platform::Form& form) {
            auto& f = static_cast<frmSetup&>(form);
            steps(f);
            // A step may already have closed the window, so OK is clicked only while it is still
            // visible. OK is refused while either data file is unfilled, which is why tests that
            // run one check write the other file with AllOnes first.
            if (f.Visible()) ui.Click(f.cmdOK);
        });
        FormOf<frmSetup>().ShowModal();
    }
    // Answers the next question and remembers the progress bar at that moment.
    void AnswerAndWatchProgress(int answer, int& progress) {
        // The policy keeps a reference to `progress`, so the caller's variable must outlive the
        // window run. The bar has to be read while the question is open, because it is back at 0
        // once the check has finished.
        ui.SetBoxPolicy(
            [this, answer, &progress](const platform::MessageBoxRecord& box) -> std::optional<int> {
                // No value means the policy has no answer for this box, so the "READ IT!" boxes
                // neither get the answer nor overwrite the progress noted.
                if (box.Title != "Confirmation") return std::nullopt;
                progress = FormOf<frmSetup>().prgProgress.Value;
                return answer;
            });
    }
};

TEST_F(SetupWindow, CardCheckListsMissingPicturesWritesTheFileAndTheReport) {
    AddCardPicture("EMBERW.JPG");
    AddCardPicture("TIDECALL.JPG");  // named "tidecall.jpg": letter case does not matter
    AddCardPicture("galemoth.jpg");
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    // Starts at a value the bar is not expected to hold: if the question is never asked, it stays
    // -1 and the later comparison fails.
    int progressAtQuestion = -1;
    AnswerAndWatchProgress(platform::vbYes, progressAtQuestion);

    const std::string pics = folder.Path() + "/CARD_PIC/";
    std::string display, label;
    // The texts are copied inside the window run, since InWindow's OK closes the form before the
    // comparisons below.
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCardCheck);
        display = f.txtDisplay.Text;
        label = f.lblCheck.Caption;
        EXPECT_EQ(f.prgProgress.Value, 0);
        EXPECT_EQ(f.prgProgress.Max, kCardCount);
    });

    // A missing card takes two lines, its name and then the full path in capitals. Cards 11 and
    // 2096 are the ones left without a file here, and they appear in card order.
    const std::string missing = "- STONE SENTRY\r\n" + pics + "STONES.JPG not found.\r\n" +
                                "- LAST LIGHT\r\n" + pics + "LASTLT.JPG not found.\r\n";
    EXPECT_EQ(display, missing);
    EXPECT_EQ(label,
              "3 picture(s) of 2096 cards found.  (Some may not have pictures at this time.)");
    EXPECT_EQ(progressAtQuestion, 2096);  // it moved up to the last card with a picture name
    // The file marks the cards whose picture was found: 3, 10 and 1500, which is also where the
    // label's count of 3 comes from.
    EXPECT_EQ(folder.Read("CARDPIC.DAT"), Filled(kCardCount, {3, 10, 1500}));
    // A card whose picture was not found loses both its large and small picture names in memory. A
    // found one keeps the table's own spelling, so card 10 stays "tidecall.jpg" although the file
    // on disk is in capitals.
    EXPECT_EQ(Card(11).Picture, "");
    EXPECT_EQ(Card(11).SmallPicture, "");
    EXPECT_EQ(Card(10).Picture, "tidecall.jpg");

    const auto* question = &ui.Boxes[3];
    EXPECT_EQ(question->Title, "Confirmation");
    EXPECT_EQ(question->Style, platform::vbYesNo);
    EXPECT_EQ(question->Text,
              "You are missing some card pictures.  Would you like to dump the "
              "results to " +
                  folder.Path() + "/MISSING_CARD_PICTURES.TXT, for future reference?");
    // The report is compared whole, including its date line, so this holds only with a fixed
    // clock. `missing` already ends with a line break, so the one added after it makes the blank
    // line before the closing rule.
    EXPECT_EQ(folder.Read("MISSING_CARD_PICTURES.TXT"),
              kRule + "\r\nFile created on: 1/1/2007\r\n" + kRule +
                  "\r\nThis is a list of the CARD PICTURES that you are missing\r\n"
                  "as of the current version.  Use this list for future reference\r\n"
                  "when searching for and/or creating card pictures.\r\n" +
                  kRule + "\r\n" + missing + "\r\n" + kRule + "\r\nEnd.\r\n");
}

TEST_F(SetupWindow, SecondCardCheckRestoresNamesAndTestsThemAgain) {
    AddCardPicture("EMBERW.JPG");
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCardCheck);
        // The first check has blanked card 2096's name. Unless the second check restores the names
        // before looking, the picture added next could never be found, as there would be no name
        // to look for.
        EXPECT_EQ(Card(2096).Picture, "");
        AddCardPicture("LASTLT.JPG");
        ui.Click(f.cmdCardCheck);
    });
    EXPECT_EQ(Card(2096).Picture, "LASTLT.JPG");
    EXPECT_EQ(Card(2096).SmallPicture, "LASTLT_S.JPG");
    // The second check rewrites the file from its own result: 3 is still found and 2096 is new.
    EXPECT_EQ(folder.Read("CARDPIC.DAT"), Filled(kCardCount, {3, 2096}));
    EXPECT_FALSE(folder.Exists("MISSING_CARD_PICTURES.TXT"));  // declined both times
}

// Paths read as the player's file manager shows them: one separator and the letter case the
// folders and files have on disk; the missing picture's name stays in capitals.
TEST_F(SetupWindow, PathsShownReadAsTheFoldersAreNamedOnDisk) {
    // The folder is created in mixed case, while the other tests expect "CARD_PIC". The check must
    // find it all the same and show the spelling on disk.
    AddCardPicture("EMBERW.JPG", "Card_Pic");
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    // An earlier report under a mixed-case name. The question must name this file, and a Yes must
    // replace its text instead of adding a second file in capitals beside it.
    folder.Write("Missing_Card_Pictures.txt", "the last report");
    int progress = 0;
    AnswerAndWatchProgress(platform::vbYes, progress);
    std::string display;
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCardCheck);
        display = f.txtDisplay.Text;
    });
    EXPECT_NE(
        display.find("- TIDE CALLER\r\n" + folder.Path() + "/Card_Pic/TIDECALL.JPG not found.\r\n"),
        std::string::npos)
        << display;
    EXPECT_EQ(ui.Boxes[3].Text,
              "You are missing some card pictures.  Would you like to dump the results to " +
                  folder.Path() + "/Missing_Card_Pictures.txt, for future reference?");
    EXPECT_NE(folder.Read("Missing_Card_Pictures.txt"), "the last report");  // the one shown
}

TEST_F(SetupWindow, AllPicturesPresentNeedNoQuestion) {
    for (const auto& c : testing::kNamedCards) AddCardPicture(c.picture);
    // Characters without a name get no picture and are not reported as missing. Of the 91 numbers
    // 64 are named, which gives the "64 picture(s) of 91" below.
    for (int n = 1; n <= kCharacterCount; ++n) {
        if (CharacterNamed(n)) AddCharPicture(n, n % 2 == 0);
    }
    std::string cardText, charText, charLabel;
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCardCheck);
        cardText = f.txtDisplay.Text;
        ui.Click(f.cmdCharCheck);
        charText = f.txtDisplay.Text;
        charLabel = f.lblCheck.Caption;
    });
    EXPECT_EQ(cardText,
              "You have all of the Card Pictures that are currently available.  (Remember that "
              "some cards do not have pictures programmed for them yet.  There is no way to add "
              "pictures for cards that do not have pictures programmed for them yet.)");
    EXPECT_EQ(charText,
              "You have all of the Character Pictures that are currently available.  (Remember "
              "that some characters do not have pictures programmed for them yet.  There is no "
              "way to add pictures for characters that do not have pictures programmed for them "
              "yet.)");
    EXPECT_EQ(charLabel,
              "64 picture(s) of 91 characters found.  (Some may not have pictures at this "
              "time.)");
    // Both checks ran, yet just the three "READ IT!" boxes were shown: no question and no error.
    EXPECT_EQ(Titles(), std::vector<std::string>(3, "READ IT!"));
    // The first line of each data file is the number of pictures found, so comparing the start is
    // enough: "5" for the cards and "64" for the characters.
    EXPECT_EQ(folder.Read("CARDPIC.DAT").substr(0, 3), "5\r\n");
    EXPECT_EQ(folder.Read("CHARPIC.DAT").substr(0, 4), "64\r\n");
}

TEST_F(SetupWindow, CharacterCheckListsOneLinePerMissingPicture) {
    AddCharPicture(1);
    AddCharPicture(91, true);
    folder.Write("CARDPIC.DAT", AllOnes(kCardCount));
    int progressAtQuestion = -1;
    AnswerAndWatchProgress(platform::vbYes, progressAtQuestion);
    std::string display, label;
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCharCheck);
        display = f.txtDisplay.Text;
        label = f.lblCheck.Caption;
        EXPECT_EQ(f.prgProgress.Max, kCharacterCount);
    });

    // Rebuilds the expected list independently of the window. Unlike cards, a missing character
    // takes one line, without a name line before it.
    std::string missing;
    std::set<int> present = {1, 91};
    for (int n = 1; n <= kCharacterCount; ++n) {
        if (!CharacterNamed(n) || present.count(n)) continue;
        char name[16];
        // The number is padded to two digits, so character 7 gives "CHAR07.JPG". That is ten
        // characters and the terminator, well within the 16 of `name`.
        std::snprintf(name, sizeof name, "CHAR%02d.JPG", n);
        missing += folder.Path() + "/CHAR_PIC/" + name + " not found.\r\n";
    }
    EXPECT_EQ(display, missing);
    EXPECT_EQ(label,
              "2 picture(s) of 91 characters found.  (Some may not have pictures at this time.)");
    // The bar stands at 91 because the last character has a picture name, so the check runs
    // through to the end of the range.
    EXPECT_EQ(progressAtQuestion, 91);
    EXPECT_EQ(folder.Read("CHARPIC.DAT"), Filled(kCharacterCount, present));
    EXPECT_EQ(g.world.CharacterPictures[91], "CHAR91.JPG");
    EXPECT_EQ(g.world.CharacterPictures[2], "");
    EXPECT_EQ(ui.Boxes[3].Text,
              "You are missing some character pictures.  Would you like to dump the results to " +
                  folder.Path() + "/MISSING_CHARACTER_PICTURES.TXT, for future reference?");
    const std::string report = folder.Read("MISSING_CHARACTER_PICTURES.TXT");
    // Searches for the part from the heading to the end, leaving the date lines at the top out of
    // the comparison.
    EXPECT_NE(report.find("\r\nThis is a list of the CHARACTER PICTURES that you are missing\r\n"
                          "as of the current version.  Use this list for future reference\r\n"
                          "when searching for and/or creating card pictures.\r\n" +
                          kRule + "\r\n" + missing + "\r\n" + kRule + "\r\nEnd.\r\n"),
              std::string::npos);
}

// Top to bottom: the two check buttons, the list, the step label, the progress bar, OK; none
// overlapping the next, all inside the window, and the listing button hidden.
TEST_F(SetupWindow, WindowStacksItsControlsInsideItsFrame) {
    folder.Write("CARDPIC.DAT", AllOnes(kCardCount));
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    InWindow([&](frmSetup& f) {
        EXPECT_EQ(f.Caption, "Ryz Vantor PC Game Setup");
        EXPECT_EQ(f.Width, 306);
        EXPECT_EQ(f.Height, 377);
        EXPECT_FALSE(f.ControlBox);
        EXPECT_FALSE(f.cmdDumpPictures.Visible);
        // The order of this array is the expected order from top to bottom, as the loop compares
        // each control with the one before it.
        const platform::Control* column[] = {&f.cmdCardCheck, &f.cmdCharCheck, &f.txtDisplay,
                                             &f.lblCheck,     &f.prgProgress,  &f.cmdOK};
        for (size_t i = 0; i < std::size(column); ++i) {
            SCOPED_TRACE(column[i]->Name());
            EXPECT_GE(column[i]->Left, 0);
            EXPECT_LE(column[i]->Left + column[i]->Width, f.Width);
            EXPECT_LE(column[i]->Top + column[i]->Height, f.Height);
            // The first control has none above it. Touching edges pass: a control with Top 10 and
            // Height 20 lets the next one start at 30.
            if (i > 0) {
                EXPECT_GE(column[i]->Top, column[i - 1]->Top + column[i - 1]->Height);
            }
        }
    });
}

TEST_F(SetupWindow, OkNamesWhatIsStillUnfilledAndStaysOpen) {
    struct Case {
        bool card, chars;
        const char* text;
    };
    const std::vector<Case> cases = {
        {false, false,
         "The Card Picture and Character Picture files have not been initialized.  Please "
         "click the corresponding buttons above."},
        {false, true,
         "The Card Picture file has not been initialized.  Please click the corresponding "
         "button above."},
        {true, false,
         "The Character Picture file has not been initialized.  Please click the "
         "corresponding button above."},
    };
    for (const auto& c : cases) {
        // The two files are left unfilled in different ways, the card file with unfilled entries
        // and the character file with no content at all. OK must refuse both.
        folder.Write("CARDPIC.DAT", c.card ? AllOnes(kCardCount) : Unfilled(kCardCount));
        folder.Write("CHARPIC.DAT", c.chars ? AllOnes(kCharacterCount) : "");
        // Boxes from the previous case are dropped, so LastBox can only be one shown in this case.
        ui.ClearRecords();
        InWindow([&](frmSetup& f) {
            ui.Click(f.cmdOK);
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(ui.LastBox()->Title, "Hey!");
            EXPECT_EQ(ui.LastBox()->Text, c.text);
            EXPECT_EQ(ui.LastBox()->Style, platform::vbExclamation);
            // Running just the checks that were lacking fills their files, so the OK that InWindow
            // clicks next is accepted. The Loaded test after the run confirms that the window
            // closed.
            if (!c.card) ui.Click(f.cmdCardCheck);
            if (!c.chars) ui.Click(f.cmdCharCheck);
        });
        EXPECT_FALSE(FormOf<frmSetup>().Loaded());
    }
}

TEST_F(SetupWindow, HiddenDumpButtonListsEveryCardsPictureNames) {
    AddCardPicture("EMBERW.JPG");
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    const std::string question =
        "This will dump the picture filenames necessary for each card in the game that "
        "CURRENTLY has a picture.  There is no way to add pictures for those that are not "
        "programmed in. The picture data list will be dumped to the folder where this game is "
        "located, which will be " +
        folder.Path() + "/PICTURE_LIST.TXT. Would you like to do this?";
    InWindow([&](frmSetup& f) {
        EXPECT_FALSE(f.cmdDumpPictures.Visible);
        ui.Click(f.cmdCardCheck);
        // The answer is queued after the card check. That check asks a question of its own when
        // pictures are missing, and an answer queued earlier could be used up there.
        ui.QueueAnswer(platform::vbNo);
        // The handler is called directly because the button is hidden.
        f.cmdDumpPictures_Click();
        EXPECT_FALSE(folder.Exists("PICTURE_LIST.TXT"));
        ui.QueueAnswer(platform::vbYes);
        f.cmdDumpPictures_Click();
    });
    // Guards the indexing from the end below. The last two boxes are the second question and the
    // "Done" message.
    ASSERT_GE(ui.Boxes.size(), 3u);
    const auto& done = ui.Boxes.back();
    EXPECT_EQ(done.Title, "Done");
    EXPECT_EQ(done.Text, "List completed and dumped to " + folder.Path() + "/PICTURE_LIST.TXT");
    const auto& asked = ui.Boxes[ui.Boxes.size() - 2];
    EXPECT_EQ(asked.Text, question);
    EXPECT_EQ(asked.Style, platform::vbYesNo | platform::vbQuestion);

    const std::string list = folder.Read("PICTURE_LIST.TXT");
    const auto lines = platform::SplitLines(list);
    // Six heading lines, then a blank line, a name and a picture line for each card, one extra
    // line for card 3 and four closing lines: 6 + 6288 + 1 + 4 = 6299. It must be an ASSERT,
    // because the lines are indexed right after it.
    ASSERT_EQ(lines.size(), 6u + 3 * kCardCount + 1 + 4);  // card 3 has two picture lines
    EXPECT_EQ(lines[0], "This is a dump of the picture data for each card in the game. ");
    EXPECT_EQ(lines[3], "Setup menu again to check for any new pictures.");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], kRule);
    EXPECT_NE(list.find("\r\n\r\nEMBER WYRM\r\nLarge Picture: EMBERW.JPG\r\n"
                        "Small Picture: EMBERW_S.JPG\r\n"),
              std::string::npos);
    // Missing at the last check: listed as having none.
    EXPECT_NE(list.find("\r\n\r\nLAST LIGHT\r\nCard picture not yet programmed.\r\n"),
              std::string::npos);
    const std::string tail = "\r\n\r\n" + kRule + "\r\n\r\nEnd of list.\r\n";
    // Sizes are unsigned, so a list shorter than `tail` would make the subtraction below wrap to a
    // huge offset and `substr` throw.
    ASSERT_GE(list.size(), tail.size());
    EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
}

// Files the program folder will not take: the player is told, nothing crashes, and the game
// goes on with what the checks found.
TEST_F(SetupWindow, UnwritableFilesAreReportedAndTheStartStillCompletes) {
    namespace fs = std::filesystem;
    // A folder where a file should go cannot be replaced, even by a privileged user.
    fs::create_directories(folder.Path() + "/CARDPIC.DAT");
    fs::create_directories(folder.Path() + "/CHARPIC.DAT");
    // The character report's name is left free, so no error about that report is expected in the
    // list below.
    fs::create_directories(folder.Path() + "/MISSING_CARD_PICTURES.TXT");
    AddCardPicture("EMBERW.JPG");
    AddCharPicture(5);
    ui.SetBoxPolicy([](const platform::MessageBoxRecord& box) -> std::optional<int> {
        if (box.Title == "Confirmation") return platform::vbYes;
        return std::nullopt;
    });
    // The handler is set directly instead of through InWindow, because here InitPictureFiles opens
    // the window itself.
    ui.OnModal("frmSetup", [&](platform::Form& form) {
        auto& f = static_cast<frmSetup&>(form);
        ui.Click(f.cmdCardCheck);
        ui.Click(f.cmdCharCheck);
        // OK must close the window although neither file could be saved. Both checks have run, and
        // their results in memory are enough to go on.
        ui.Click(f.cmdOK);
    });
    InitPictureFiles();

    std::vector<std::string> errors;
    for (const auto& b : ui.Boxes) {
        // Keeps the text before " (", so the detail that follows in brackets does not matter.
        // Without a bracket `find` gives npos and the whole text is kept.
        if (b.Title == "Error") errors.push_back(b.Text.substr(0, b.Text.find(" (")));
    }
    // The order shows the sequence of work: both files are attempted at the start, then each check
    // saves its data file, and the card file's save comes before its report.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Could not create CARDPIC.DAT in the program folder",
                          "Could not create CHARPIC.DAT in the program folder",
                          "Could not save CARDPIC.DAT in the program folder",
                          "Could not write MISSING_CARD_PICTURES.TXT in the program folder",
                          "Could not save CHARPIC.DAT in the program folder"}));
    EXPECT_FALSE(FormOf<frmSetup>().Loaded());
    EXPECT_EQ(Card(3).Picture, "EMBERW.JPG");
    EXPECT_EQ(Card(11).Picture, "");
    EXPECT_EQ(g.world.CharacterPictures[5], "CHAR05.JPG");
    EXPECT_EQ(g.world.CharacterPictures[6], "");
    EXPECT_TRUE(fs::is_directory(folder.Path() + "/CARDPIC.DAT"));

    // The title window loaded again in the same run: what the checks found still stands.
    ui.ClearRecords();
    // No box may appear this time: the files are still unusable, but the errors are not repeated
    // and the names blanked by the checks are not restored.
    InitPictureFiles();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(Card(3).Picture, "EMBERW.JPG");
    EXPECT_EQ(Card(11).Picture, "");
    EXPECT_EQ(g.world.CharacterPictures[6], "");
}

TEST_F(SetupWindow, ReadOnlyFolderKeepsTheOldFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    namespace fs = std::filesystem;
    // Marks cards 3 and 11 as found although no picture exists, so the old content differs from
    // what the check would save and an overwrite would show.
    const std::string oldCards = Filled(kCardCount, {3, 11});
    folder.Write("CARDPIC.DAT", oldCards);
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    // Without write permission on the folder, entries cannot be created, renamed or deleted, but
    // an existing file can still be written in place. The test therefore also requires that saving
    // does not overwrite the old file directly.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    InWindow([&](frmSetup& f) { ui.Click(f.cmdCardCheck); });
    // Permission is given back before the comparisons, so a failed one cannot leave the folder
    // locked for later clearing.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.Read("CARDPIC.DAT"), oldCards);
    // The failed save is reported before any question about missing pictures, so the error takes
    // the place right after the three opening boxes.
    EXPECT_EQ(ui.Boxes[3].Title, "Error");
}

// The card table as the game builds it, whatever it holds: an empty picture folder finds none.
TEST_F(SetupWindow, RealTableWithNoPicturesFindsNone) {
    SetCardTableBuildForPictures(nullptr);
    LoadCardLibrary();
    // Counted before the window runs, because the check blanks the name of each card whose picture
    // it does not find.
    int named = 0;
    for (int i = 1; i <= kCardCount; ++i) named += !Card(i).Picture.empty();
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    std::string label;
    InWindow([&](frmSetup& f) {
        ui.Click(f.cmdCardCheck);
        label = f.lblCheck.Caption;
    });
    EXPECT_EQ(label,
              "0 picture(s) of 2096 cards found.  (Some may not have pictures at this time.)");
    EXPECT_EQ(folder.Read("CARDPIC.DAT"), Filled(kCardCount, {}));
    // The fourth box is the question about missing pictures, which comes only if at least one card
    // had a picture name to look for.
    EXPECT_EQ(Titles().size(), named > 0 ? 4u : 3u);
    // ASSERT stops at the first card that still has a name and prints its number, instead of
    // reporting up to 2096 failures.
    for (int i = 1; i <= kCardCount; ++i) ASSERT_EQ(Card(i).Picture, "") << i;
}

}  // namespace
}  // namespace vantor
