// The picture-availability check at start-up: creating, asking for and applying CARDPIC.DAT
// and CHARPIC.DAT.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/picture_fixture.h"

namespace vantor {
namespace {

using testing::kNamedCards;
using testing::PictureTest;

// Writes picture files and flag files into a folder, runs InitPictureFiles and checks the boxes,
// the rewritten files and the picture names in memory. A flag file is text: a first line that
// marks it, then one line per card or character, where 0 empties the picture name. If a file
// counts as unfilled, start-up opens frmSetup as a modal form, so the clicks are made in a
// callback registered beforehand. If both are filled, the flags are applied without a question.
const char* kBothUnfilled =
    "The Card Picture and Character Picture files have not been initialized.  You must "
    "initialize them now.";
const char* kCardUnfilled =
    "The Card Picture file has not been initialized.  You must initialize it now.";
const char* kCharUnfilled =
    "The Character Picture file has not been initialized.  You must initialize it now.";

// The number tells how many more times the box will come, so the three boxes show 2, 1 and 0.
std::string ReadIt(int left) {
    return "*PLEASE* remember that pictures are *NOT* included with the basic download of this "
           "game, so they will *NOT* show up.  Pictures are *NOT* needed to play this game, so "
           "do *NOT* e-mail me about pictures that you do not have. (" +
           std::to_string(left) + " time(s) left to read.)";
}

using StartUp = PictureTest;

TEST_F(StartUp, FreshFolderCreatesUnfilledFilesAndWaitsForBothChecks) {
    // Pictures exist for two cards and two characters, near both ends of the card numbers, so a
    // check that stops early or is off by one is noticed.
    AddCardPicture("EMBERW.JPG");
    AddCardPicture("LASTLT.JPG");
    AddCharPicture(1);
    AddCharPicture(46);

    std::string cardAtOpen, charAtOpen;
    std::vector<std::string> hey;
    // Runs while the setup window is open, before InitPictureFiles returns. The files are read
    // first, because the checks clicked below overwrite them.
    ui.OnModal("frmSetup", [&](platform::Form& form) {
        auto& f = static_cast<frmSetup&>(form);
        cardAtOpen = folder.Read("CARDPIC.DAT");
        charAtOpen = folder.Read("CHARPIC.DAT");
        EXPECT_EQ(f.Caption, "Ryz Vantor PC Game Setup");
        EXPECT_FALSE(f.ControlBox);
        ui.Click(f.cmdOK);  // nothing checked yet
        // The reply to each early OK is kept here and compared after the window has closed, when
        // further boxes have already followed it.
        hey.push_back(ui.LastBox()->Text);
        ui.Click(f.cmdCardCheck);
        ui.Click(f.cmdOK);  // the character file is still unfilled
        hey.push_back(ui.LastBox()->Text);
        // OK must not have closed the window while the character file was unfilled. A failed
        // ASSERT leaves just this callback, not the test.
        ASSERT_TRUE(f.Visible());
        ui.Click(f.cmdCharCheck);
        ui.Click(f.cmdOK);
    });
    InitPictureFiles();

    EXPECT_EQ(cardAtOpen, Unfilled(kCardCount));
    EXPECT_EQ(charAtOpen, Unfilled(kCharacterCount));
    EXPECT_EQ(ui.ModalShown, std::vector<std::string>{"frmSetup"});
    // Guards the indexed reads of boxes 0 to 3 below.
    ASSERT_GE(ui.Boxes.size(), 4u);
    EXPECT_EQ(ui.Boxes[0].Title, "Initialize");
    EXPECT_EQ(ui.Boxes[0].Text, kBothUnfilled);
    EXPECT_FALSE(ui.Boxes[0].YesNo());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ui.Boxes[k].Title, "READ IT!");
        // For k from 1 to 3 this expects 2, 1 and 0 readings left.
        EXPECT_EQ(ui.Boxes[k].Text, ReadIt(3 - k));
        EXPECT_EQ(ui.Boxes[k].Style, platform::vbExclamation);
    }
    EXPECT_EQ(hey, (std::vector<std::string>{
                       "The Card Picture and Character Picture files have not been initialized.  "
                       "Please click the corresponding buttons above.",
                       "The Character Picture file has not been initialized.  Please click the "
                       "corresponding button above."}));
    // Fixes the whole order: each check confirms itself, and the second refusal falls between the
    // two confirmations.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Initialize", "READ IT!", "READ IT!", "READ IT!",
                                                  "Hey!", "Confirmation", "Hey!", "Confirmation"}));

    // The numbers in braces are those whose flag is 1, here the cards whose pictures were put into
    // the folder.
    EXPECT_EQ(folder.Read("CARDPIC.DAT"), Filled(kCardCount, {3, 2096}));
    EXPECT_EQ(folder.Read("CHARPIC.DAT"), Filled(kCharacterCount, {1, 46}));
    EXPECT_EQ(Card(3).Picture, "EMBERW.JPG");
    EXPECT_EQ(Card(3).SmallPicture, "EMBERW_S.JPG");
    EXPECT_EQ(Card(2096).Picture, "LASTLT.JPG");
    // These cards have picture names in the test's table but no file in the folder, so the check
    // flags them 0 and their names are emptied.
    for (int n : {10, 11, 1500}) {
        EXPECT_EQ(Card(n).Picture, "") << n;
        EXPECT_EQ(Card(n).SmallPicture, "") << n;
    }
    EXPECT_EQ(g.world.CharacterPictures[1], "CHAR01.JPG");
    EXPECT_EQ(g.world.CharacterPictures[46], "CHAR46.JPG");
    EXPECT_EQ(g.world.CharacterPictures[2], "");
    EXPECT_EQ(g.world.CharacterPictures[91], "");
}

// One file filled, the other unfilled or unreadable: one question, one window, and the filled
// file is left as it was.
TEST_F(StartUp, OneUnfilledFileAsksForItsCheckAlone) {
    struct Case {
        const char* what;
        std::optional<std::string> card;  // nullopt: no file
        std::optional<std::string> chars;
        const char* message;
    };
    const std::string filledCards = Filled(kCardCount, {3});
    const std::string filledChars = Filled(kCharacterCount, {1});
    // A mark that is missing, blank, not a number or too large for 16 bits makes the file count as
    // unfilled, the same as a file never checked.
    const std::vector<Case> cases = {
        {"no character file", filledCards, std::nullopt, kCharUnfilled},
        {"unfilled card file", Unfilled(kCardCount), filledChars, kCardUnfilled},
        {"empty card file", std::string(), filledChars, kCardUnfilled},
        {"card file of text", std::string("pictures\r\nyes\r\n"), filledChars, kCardUnfilled},
        {"blank first line", std::string("\r\n   \r\n"), filledChars, kCardUnfilled},
        {"character mark beyond 16 bits", filledCards, std::string("99999\r\n1\r\n"),
         kCharUnfilled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.ClearRecords();
        // The previous case left both files filled, so they are removed first. Removing a file
        // that does not exist returns false and is no error.
        std::filesystem::remove(folder.Path() + "/CARDPIC.DAT");
        std::filesystem::remove(folder.Path() + "/CHARPIC.DAT");
        if (c.card) folder.Write("CARDPIC.DAT", *c.card);
        if (c.chars) folder.Write("CHARPIC.DAT", *c.chars);
        // Compares addresses, not texts, so the table must use the constants themselves and not a
        // copy of their wording.
        const bool cardCheck = c.message == kCardUnfilled;
        // Registered again in each pass, because the callback captures cardCheck by reference and
        // that variable lives for one pass.
        ui.OnModal("frmSetup", [&](platform::Form& form) {
            auto& f = static_cast<frmSetup&>(form);
            ui.Click(cardCheck ? f.cmdCardCheck : f.cmdCharCheck);
            ui.Click(f.cmdOK);
        });
        InitPictureFiles();
        EXPECT_EQ(ui.ModalShown, std::vector<std::string>{"frmSetup"});
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes[0].Title, "Initialize");
        EXPECT_EQ(ui.Boxes[0].Text, c.message);
        // Counts the question over all boxes, so a second one asked later in the same start would
        // be found.
        int initializeBoxes = 0;
        for (const auto& b : ui.Boxes) initializeBoxes += b.Title == "Initialize";
        EXPECT_EQ(initializeBoxes, 1);
        if (cardCheck) {
            EXPECT_EQ(folder.Read("CHARPIC.DAT"), filledChars);
            // The folder holds no pictures, so the check writes a 0 for each card; the other file
            // must stay the same to the byte.
            EXPECT_EQ(folder.Read("CARDPIC.DAT"), Filled(kCardCount, {}));
        } else {
            EXPECT_EQ(folder.Read("CARDPIC.DAT"), filledCards);
            EXPECT_EQ(folder.Read("CHARPIC.DAT"), Filled(kCharacterCount, {}));
        }
    }
}

TEST_F(StartUp, FilledFilesBlankOnlyTheZeroFlagsAfterRebuildingTheTable) {
    std::string cards = Filled(kCardCount, {3, 11});
    // Only 0 empties a name: a stray -1 or 2 keeps it.
    auto setLine = [](std::string& text, int line, const std::string& value) {
        // Skips line - 1 line ends to reach the start of the wanted line, then replaces the text
        // up to its carriage return. The line must exist and end in CR LF.
        size_t pos = 0;
        for (int i = 1; i < line; ++i) pos = text.find('\n', pos) + 1;
        text.replace(pos, text.find('\r', pos) - pos, value);
    };
    setLine(cards, 1 + 1500, "-1");
    setLine(cards, 1 + 2096, "2");
    folder.Write("CARDPIC.DAT", cards);
    folder.Write("CHARPIC.DAT", Filled(kCharacterCount, {1, 2, 20, 91}));

    // What an earlier run left in memory must not survive: the table is built again first.
    BuildCardTableForPictures();
    // Damages the memory in both directions: names that should be there are cleared, and card 11
    // gets a wrong one. Flags can only empty names, so the right ones can return through a rebuild
    // alone.
    g.cards[3].Picture.clear();
    g.cards[11].Picture = "LEFTOVER.JPG";
    g.world.CharacterPictures[2].clear();
    InitPictureFiles();

    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(ui.ModalShown.empty());
    EXPECT_EQ(Card(3).Picture, "EMBERW.JPG");
    EXPECT_EQ(Card(11).Picture, "STONES.JPG");
    EXPECT_EQ(Card(1500).Picture, "GALEMOTH.JPG");
    EXPECT_EQ(Card(2096).Picture, "LASTLT.JPG");
    EXPECT_EQ(Card(10).Picture, "");
    EXPECT_EQ(Card(10).SmallPicture, "");
    EXPECT_EQ(Card(10).Name, "Tide Caller");  // only the picture names go
    for (int n = 1; n <= kCharacterCount; ++n) {
        // Character 20 has a flag of 1 as well but is left out here, since it has no picture name
        // to keep.
        const bool kept = n == 1 || n == 2 || n == 91;
        EXPECT_EQ(g.world.CharacterPictures[n].empty(), !kept) << n;
    }
    // A character without a picture name stays empty whatever its flag or memory says.
    EXPECT_EQ(g.world.CharacterPictures[20], "");
}

// Damaged flag lines: a value that cannot be read counts as the one before it; the file is read
// as far as it goes and never crashes the start.
TEST_F(StartUp, DamagedFlagsCountAsTheValueBefore) {
    struct Case {
        const char* what;
        std::string cards;
        std::set<int> blanked;  // among the named cards 3, 10, 11, 1500, 2096
    };
    // These three small helpers build a file from values: lines gives each value its own line end,
    // ones makes flags for an inclusive range of numbers, and concat joins two lists.
    auto lines = [](const std::vector<std::string>& values) {
        std::string text;
        for (const auto& v : values) text += v + "\r\n";
        return text;
    };
    auto ones = [](int from, int to) { return std::vector<std::string>(to - from + 1, "1"); };
    auto concat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The first line is read before any flag, and its value also stands in for a first flag that
    // cannot be read.
    const std::vector<std::string> mark = {"5"};
    // Blanked cards follow from carrying the last value on. With 1, 0 and 70000 for cards 1 to 3,
    // card 3 cannot be read and takes the 0 of card 2. In the text case, abc takes the 1 before it
    // and card 3 stays, while x! for card 10 takes the 0 of card 9. A file holding a single 0
    // blanks all the named cards.
    const std::vector<Case> cases = {
        {"ends after a 0", lines(concat(concat(mark, ones(1, 9)), {"0"})), {10, 11, 1500, 2096}},
        {"ends after a 1", lines(concat(concat(mark, ones(1, 9)), {"0", "1"})), {10}},
        {"ends at once", lines({"0"}), {3, 10, 11, 1500, 2096}},
        {"text where a flag is due",
         lines(concat(concat(concat(mark, {"1", "1", "abc"}),
                             concat({"1", "1", "1", "1", "1"}, {"0", "x!"})),
                      ones(11, 2096))),
         {10}},
        {"a number beyond 16 bits",
         lines(concat(concat(mark, {"1", "0", "70000"}), ones(4, 2096))),
         {3}},
        {"blanks around the numbers and a line without its end",
         "  5 \r\n" + lines(ones(1, 9)) + "  0  \r\n" + lines(ones(11, 2095)) + "0",
         {10, 2096}},
        {"extra lines after the last card",
         lines(concat(concat(mark, ones(1, 2096)), {"0", "0"})),
         {}},
        {"binary garbage", std::string("5\r\n\x01\xff\x00zz\r\n", 11) + lines(ones(2, 2096)), {}},
    };
    // A filled character file keeps the setup window from opening on its account, so each case
    // tests the card file alone.
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("CARDPIC.DAT", c.cards);
        // The cases share one game state. Names emptied by one case must be back for the next,
        // which works because each start builds the table again.
        InitPictureFiles();
        EXPECT_TRUE(ui.ModalShown.empty());
        for (const auto& named : kNamedCards) {
            EXPECT_EQ(Card(named.number).Picture.empty(), c.blanked.count(named.number) == 1)
                << named.number;
        }
    }
}

TEST_F(StartUp, ShortCharacterFileRepeatsItsLastValue) {
    // All card flags are set, so nothing but the short character file is under test.
    folder.Write("CARDPIC.DAT", AllOnes(kCardCount));
    // The 3 is the mark and not a flag. The last 0 belongs to character 3 and is carried on to
    // each later one.
    folder.Write("CHARPIC.DAT", "3\r\n1\r\n1\r\n0\r\n");  // characters 1, 2 kept; 3 on blanked
    InitPictureFiles();
    EXPECT_EQ(g.world.CharacterPictures[1], "CHAR01.JPG");
    EXPECT_EQ(g.world.CharacterPictures[2], "CHAR02.JPG");
    for (int n = 3; n <= kCharacterCount; ++n) EXPECT_EQ(g.world.CharacterPictures[n], "") << n;
}

// With the card table as the game builds it (whatever it holds), start-up gives the fresh
// build with exactly the zero-flagged cards' picture names emptied.
TEST_F(StartUp, RealTableKeepsEveryFieldButTheBlankedPictureNames) {
    // Takes out the small table of the fixture, so that start-up builds the cards the way the game
    // does.
    SetCardTableBuildForPictures(nullptr);
    LoadCardLibrary();
    // A copy taken before anything is changed; the expected records are made from it.
    const CardLibrary fresh = g.cards;
    std::set<int> kept;
    for (int i = 1; i <= kCardCount; ++i) {
        // Keeping the even cards and blanking the odd ones puts each blanked card beside a kept
        // one, so flags shifted by one line would show.
        if (i % 2 == 0) kept.insert(i);
    }
    folder.Write("CARDPIC.DAT", Filled(kCardCount, kept));
    folder.Write("CHARPIC.DAT", AllOnes(kCharacterCount));
    // Card 4 is even and therefore kept, so its scribbled name can disappear only through the
    // rebuild.
    g.cards[4].Picture = "SCRIBBLE.JPG";
    InitPictureFiles();
    for (int i = 1; i <= kCardCount; ++i) {
        CardRecord expected = fresh[i];
        if (!kept.count(i)) {
            expected.Picture.clear();
            expected.SmallPicture.clear();
        }
        // Compares whole records, so a change to a field other than the two picture names fails
        // too.
        ASSERT_EQ(Card(i), expected) << i;
    }
}

}  // namespace
}  // namespace vantor
