// The developer's card code tester, card browser and opponent deck maker.
#include "collection/dev_tool_forms.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "collection/card_listing_form.h"
#include "effects/texts/card_value.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"
#include "state/game.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using Texts = std::vector<std::string>;

// Each test drives a form as a user would, by setting text boxes, queuing input answers and
// clicking, then reads the form's fields, the game state in `g`, the records in `ui` and the files
// under `folder`. The constructor gives all cards a predictable name and code, the same kind and
// no pictures, so a test changes just the cards it is about. The browser and deck maker fixtures
// build on this one.
class DevToolTest : public testing::GameTest {
protected:
    DevToolTest() {
        g.settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
        g.settings.CharDataPath = platform::AppPath("\\CHAR_DAT\\");
        // Cards are numbered from 1, so slot 0 is left alone. The number is part of both name and
        // code: card 7 is "Card 7" with code "K7", which lets an expected caption be built from a
        // number.
        for (int n = 1; n <= kCardCount; ++n) {
            CardRecord& c = g.cards[n];
            c.Name = "Card " + std::to_string(n);
            c.Code = "K" + std::to_string(n);
            c.Class = 1;
            c.SubKind = 0;
            c.Picture.clear();
            c.SmallPicture.clear();
        }
    }
    // Returns the one instance FormOf keeps for the type. Showing a form that is already open
    // leaves its contents as they are, so tests can call this again and again. After a close, the
    // same call gives a fresh opening.
    template <class F>
    F& Open() {
        auto& f = FormOf<F>();
        f.Show();
        return f;
    }
    Texts Titles() const {
        Texts out;
        for (const auto& b : ui.Boxes) out.push_back(b.Title);
        return out;
    }
    // Keeps only the icon bits of a Visual Basic message box style and drops the button bits. A
    // style of 49, which is vbExclamation (48) plus the OK/Cancel buttons (1), gives 48.
    static int Icon(const platform::MessageBoxRecord& box) { return box.Style & 0x70; }
};

// --- The code tester ----------------------------------------------------------------------------

TEST_F(DevToolTest, TheTesterFindsTheFirstExactCodeAndKeepsItsLastFind) {
    // An empty code has to be planted, because the fixture gives every card one. Card 5 is then
    // the only card that empty text can match.
    g.cards[5].Code = "";
    g.cards[7].Code = "ABC";
    g.cards[9].Code = g.cards[12].Code = "DUP";
    const struct {
        const char* typed;
        int found;  // the card on show afterwards
    } cases[] = {
        {"", 5},      // the first card without a code
        {"DUP", 9},   // two cards share it: the lower number
        {"abc", 9},   // the case counts; nothing found leaves the last find
        {"ABC", 7},   //
        {" ABC", 7},  // nor is the text trimmed
        {"K2096", 2096},
    };
    CodeForm& f = Open<CodeForm>();
    EXPECT_EQ(f.Caption, "Test Card Codes");
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(f.FoundNamePanel.ForeColor, platform::kWhite);
    // The rows run in order on one open form, and the third depends on the second: "abc" matches
    // nothing, so card 9 from "DUP" must still be on show and in DisplayCard.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.Text1.SetText(c.typed);
        ui.Click(f.FindButton);
        EXPECT_EQ(f.FoundNamePanel.Caption, "Card " + std::to_string(c.found));
        // The expected value comes from the same function the game uses, so the check holds
        // whatever a card's cost is.
        EXPECT_EQ(f.FoundValuePanel.Caption, std::to_string(CalculateCardCost(c.found, 0)));
        EXPECT_EQ(g.duel.DisplayCard, c.found);
    }
    // A search without a match is silent: the "abc" and other rows together raised no message box.
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(DevToolTest, TheTesterShowsTheViewerForTheCardLastFound) {
    g.cards[7].Code = "ABC";
    CodeForm& f = Open<CodeForm>();
    f.Text1.SetText("ABC");
    ui.Click(f.FindButton);
    // A failed find comes between the good one and the click, so the viewer must take its card
    // from the last success, card 7, and not from the text box.
    f.Text1.SetText("nothing");
    ui.Click(f.FindButton);
    g.duel.MenuSide = 2;  // as a click on the opponent's field leaves it
    ui.Click(f.FoundNamePanel);
    EXPECT_EQ(g.duel.MenuSide, 0);
    const DisplayForm& viewer = FormOf<DisplayForm>();
    EXPECT_TRUE(viewer.Visible());
    // The viewer must not be modal, since the tester goes on being used while it is open.
    EXPECT_FALSE(viewer.IsModal());
    EXPECT_EQ(viewer.DisplayNamePanel.Caption, "Card 7");
    // With the viewer still open, the next find shows in it.
    g.cards[9].Code = "DUP";
    f.Text1.SetText("DUP");
    ui.Click(f.FindButton);
    ui.Click(f.FoundNamePanel);
    EXPECT_EQ(viewer.DisplayNamePanel.Caption, "Card 9");
    // Closing the tester unloads that form alone; the viewer it opened stays up.
    ui.Click(f.DoneButton);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(viewer.Visible());
}

// --- The card browser ---------------------------------------------------------------------------

class BrowserTest : public DevToolTest {
protected:
    // The full path a picture control should hold for a file name. The setting is written with
    // backslashes, so it goes through ResolvePath before it is compared.
    std::string Pic(const std::string& name) const {
        return platform::ResolvePath(g.settings.CardPicPath + name);
    }
};

TEST_F(BrowserTest, ItPagesThroughEveryCardWithWrapAndLeavesTheHandPositionAlone) {
    // A marker value: the browser must keep its place in its own Position and not borrow this
    // index, which is checked again after the paging.
    g.duel.CurrentIndex = 3;
    CardListingForm& f = Open<CardListingForm>();
    EXPECT_EQ(f.Caption, "Card Listing");
    EXPECT_FALSE(f.ControlBox);
    // Pointers to members let one loop click either button. Starting from card 1, Command1 wraps
    // back to the last card and then steps down one; Command2 returns to the last card, wraps to 1
    // and goes on to 2.
    const struct {
        platform::CommandButton CardListingForm::*button;
        int shown;
    } steps[] = {{&CardListingForm::Command1, kCardCount},
                 {&CardListingForm::Command1, kCardCount - 1},
                 {&CardListingForm::Command2, kCardCount},
                 {&CardListingForm::Command2, 1},
                 {&CardListingForm::Command2, 2}};
    EXPECT_EQ(f.Position(), 1);
    EXPECT_EQ(f.lblValue.Caption, std::to_string(CalculateCardCost(1, 0)));
    for (const auto& s : steps) {
        ui.Click(f.*s.button);
        EXPECT_EQ(f.Position(), s.shown);
        EXPECT_EQ(f.lblValue.Caption, std::to_string(CalculateCardCost(s.shown, 0)));
    }
    EXPECT_EQ(g.duel.CurrentIndex, 3);
    // Set to something other than 0 so that the check below proves the click on the picture resets
    // it.
    g.duel.MenuSide = 1;
    ui.Click(f.PictureBox);
    EXPECT_EQ(g.duel.DisplayCard, 2);
    EXPECT_EQ(g.duel.MenuSide, 0);
    EXPECT_TRUE(FormOf<DisplayForm>().Visible());
    EXPECT_EQ(FormOf<DisplayForm>().DisplayNamePanel.Caption, "Card 2");
    // The viewer is still open from the click before. Paging to card 3 and clicking the picture
    // again must replace the card it shows.
    ui.Click(f.Command2);
    ui.Click(f.PictureBox);
    EXPECT_EQ(FormOf<DisplayForm>().DisplayNamePanel.Caption, "Card 3");
    EXPECT_TRUE(ui.Boxes.empty());
    // Opened again, it starts from the first card.
    ui.Click(f.CloseButton);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Open<CardListingForm>().Position(), 1);
}

// A card without a picture name and one whose picture file is missing both show the
// placeholder of their kind, never the picture of the card shown before.
TEST_F(BrowserTest, AMissingPictureShowsThePlaceholderOfTheCardsKind) {
    // The content is no real image. The checks compare paths, so what matters is which files
    // exist.
    for (const char* file :
         {"ONE.JPG", "ONE_S.JPG", "NP_NOR.JPG", "NP_NOR_S.JPG", "NP_MAG.JPG", "NP_MAG_S.JPG"})
        folder.Write(std::string("CARD_PIC/") + file, "jpeg");
    g.cards[1].Picture = "ONE.JPG";
    g.cards[1].SmallPicture = "ONE_S.JPG";
    g.cards[2].Picture = "GONE.JPG";  // named, never written
    g.cards[2].SmallPicture = "GONE_S.JPG";
    g.cards[3].Class = 2;  // a Magic card with no picture name
    g.cards[4].Class = 0;  // a kind without a placeholder shows nothing
    g.cards[4].Picture = "GONE.JPG";
    // Indexed by card number less one. An empty string means the control must hold no picture at
    // all.
    const struct {
        const char* picture;
        const char* thumbnail;
    } shown[] = {{"ONE.JPG", "ONE_S.JPG"},
                 {"NP_NOR.JPG", "NP_NOR_S.JPG"},
                 {"NP_MAG.JPG", "NP_MAG_S.JPG"},
                 {"", ""}};
    CardListingForm& f = Open<CardListingForm>();
    for (int card = 1; card <= 4; ++card) {
        SCOPED_TRACE(card);
        // Opening the form already shows card 1, so the button is needed only from card 2 on.
        // Going through the cards in order also means a picture left over from the card before
        // would be caught.
        if (card > 1) ui.Click(f.Command2);
        const auto& s = shown[card - 1];
        // The empty case is kept away from Pic, which would otherwise be asked for the path of the
        // picture folder itself.
        EXPECT_EQ(f.PictureBox.Picture, *s.picture ? Pic(s.picture) : "");
        EXPECT_EQ(f.ThumbPicture.Picture, *s.thumbnail ? Pic(s.thumbnail) : "");
    }
}

// --- The opponent deck maker --------------------------------------------------------------------

constexpr int kFusionCard = 900;  // 900-925 are Fusion monsters, 901 an Effect one

// Adds Fusion cards and an existing CHAR_DAT folder to the common set-up, with helpers that work
// the deck maker through its own controls. The helpers go through Maker(), so they reopen the form
// if a test has closed it and otherwise carry on with the deck in progress.
class DeckMakerTest : public DevToolTest {
protected:
    DeckMakerTest() {
        // Twenty-six cards, more than the 20 the Fusion list holds, so a test can overfill it with
        // different cards. Card 901 gets the other SubKind that must also count as Fusion.
        for (int n = kFusionCard; n <= kFusionCard + 25; ++n) g.cards[n].SubKind = 2;
        g.cards[kFusionCard + 1].SubKind = 12;
        // Writing any file makes the folder exist. A save does not create CHAR_DAT, so without
        // this the saving tests would fail.
        folder.Write("CHAR_DAT/KEEP.TXT", "keep");
    }
    frmDeckMake& Maker() { return Open<frmDeckMake>(); }
    // The answer has to be queued before the click, because the click itself asks for the card
    // number.
    void Add(const std::string& typed) {
        ui.QueueInput(typed);
        ui.Click(Maker().cmdAddCard);
    }
    // Adds consecutive cards from `first`: AddMain(5) gives 100 to 104. The range has to stay
    // clear of 900-925, whose cards land in the Fusion list.
    void AddMain(int count, int first = 100) {
        for (int i = 0; i < count; ++i) Add(std::to_string(first + i));
    }
    void Load(const std::string& name) {
        Maker().txtDeckFileName.SetText(name);
        ui.Click(Maker().cmdLoad);
    }
    void Save(const std::string& name) {
        Maker().txtDeckFileName.SetText(name);
        ui.Click(Maker().cmdSave);
    }
    // The list entries expected for these card numbers, where 0 stands for an entry shown as empty
    // text.
    static Texts Names(std::initializer_list<int> cards) {
        Texts out;
        for (int c : cards) out.push_back(c == 0 ? "" : "Card " + std::to_string(c));
        return out;
    }
    // A deck file: its first two lines, then `count` card numbers from 100 up, each line ending
    // in CR LF, then `tail` as written.
    static std::string DeckText(int count, const std::string& tail = "",
                                const std::string& first = "// Tamsin's deck") {
        std::string text = first + "\r\n//\r\n";
        // Numbers go by place, not by kind: with a count of 45, 100-139 fill the main deck and
        // 140-144 are the Fusion part, although none of them is a Fusion card.
        for (int i = 0; i < count; ++i) text += std::to_string(100 + i) + "\r\n";
        return text + tail;
    }
    // The text with its line `line` (1-based) replaced.
    static std::string WithLine(const std::string& text, size_t line, const std::string& with) {
        std::vector<std::string> lines = platform::SplitLines(text);
        lines.at(line - 1) = with;
        std::string out;
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    }
    std::string CharDat(const std::string& name) const { return folder.Read("CHAR_DAT/" + name); }
    // Opens the maker if it is closed, so it can also check a fresh opening.
    void ExpectEmpty() {
        frmDeckMake& f = Maker();
        EXPECT_EQ(f.MakerDeckCount, 0);
        EXPECT_EQ(f.MakerFusionCount, 0);
        EXPECT_TRUE(f.lstDeck.List.empty());
        EXPECT_TRUE(f.lstFusion.List.empty());
        // The slots count from 1 and are checked besides the counts, because a card number left
        // behind in an unused slot would not show in a count or a list.
        for (int i = 1; i <= 40; ++i) EXPECT_EQ(f.MakerDeck[i], 0);
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(f.MakerFusion[i], 0);
        EXPECT_EQ(f.lblDeckCount.Caption, "Deck Count: 0\r\nFusion Count: 0");
    }
};

TEST_F(DeckMakerTest, ItOpensEmptyWithItsControls) {
    frmDeckMake& f = Maker();
    EXPECT_EQ(f.Caption, "Opponent Deck Maker");
    EXPECT_TRUE(f.ControlBox);
    EXPECT_FALSE(f.MinButton);
    EXPECT_FALSE(f.MaxButton);
    EXPECT_EQ(f.cmdAddCard.Caption, "&Add Card");
    EXPECT_EQ(f.lstFusion.Top, platform::Tw(4920));
    ExpectEmpty();
}

TEST_F(DeckMakerTest, EachListRefusesACardPastItsRoom) {
    constexpr const char* kFull = "The deck already is at its maximum.";
    for (int i = 0; i < 20; ++i) Add(std::to_string(kFusionCard + i));
    frmDeckMake& f = Maker();
    EXPECT_EQ(f.MakerDeckCount, 0);  // Fusion cards go to their own list, even with no deck
    EXPECT_EQ(f.MakerFusionCount, 20);
    EXPECT_EQ(f.lstFusion.List.front(), "Card 900");
    EXPECT_EQ(f.lstFusion.List.back(), "Card 919");
    EXPECT_TRUE(ui.Boxes.empty());
    // The fixture marks cards up to 925 as Fusion, so this one is aimed at the full list. Slot 20
    // must still hold 919 afterwards.
    Add("925");  // a 21st Fusion card
    EXPECT_EQ(f.MakerFusionCount, 20);
    EXPECT_EQ(f.MakerFusion[20], 919);
    AddMain(40);
    EXPECT_EQ(f.MakerDeckCount, 40);
    EXPECT_EQ(f.lblDeckCount.Caption, "Deck Count: 40\r\nFusion Count: 20");
    const size_t prompts = ui.InputPrompts.size();
    // Clicked directly and not through Add, which would queue an answer that is never asked for.
    ui.Click(f.cmdAddCard);  // a 41st card: nothing is asked
    EXPECT_EQ(ui.InputPrompts.size(), prompts);
    EXPECT_EQ(f.MakerDeckCount, 40);
    // One box from the 21st Fusion card and one from the last click; the 40 main cards in between
    // raised none.
    EXPECT_EQ(ui.BoxTexts(), Texts({kFull, kFull}));
    for (const auto& box : ui.Boxes) {
        EXPECT_EQ(box.Title, "Can't");
        EXPECT_EQ(Icon(box), platform::vbExclamation);
    }
}

TEST_F(DeckMakerTest, TheAnswerIsReadFromItsLeadingNumber) {
    // Text after the number is ignored, an exponent is understood and a fraction is rounded: "
    // 7.5" adds card 8, not 7. Whatever does not come out between 1 and 2096 is refused, including
    // text with no number in it.
    const struct {
        const char* typed;
        int added;  // 0: refused
    } cases[] = {{"12abc", 12}, {"abc", 0},  {"", 0},        {"2097", 0}, {"0", 0},
                 {"-5", 0},     {" 7.5", 8}, {"2096", 2096}, {"1e2", 100}};
    frmDeckMake& f = Maker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The form stays open across the rows and its deck grows, so the records are cleared each
        // time and the count is compared with the one before the click.
        ui.ClearRecords();
        const int before = f.MakerDeckCount;
        Add(c.typed);
        ASSERT_EQ(ui.InputPrompts, Texts{"Which card number do you wish to add?"});
        EXPECT_EQ(ui.InputTitles, Texts{platform::kProgramTitle});  // no title of its own
        if (c.added == 0) {
            EXPECT_EQ(f.MakerDeckCount, before);
            EXPECT_EQ(ui.BoxTexts(), Texts{"That card number is invalid."});
            EXPECT_EQ(Titles(), Texts{"Can't"});
        } else {
            ASSERT_EQ(f.MakerDeckCount, before + 1);
            EXPECT_EQ(f.MakerDeck[f.MakerDeckCount], c.added);
            EXPECT_TRUE(ui.Boxes.empty());
        }
    }
}

TEST_F(DeckMakerTest, RemovingCloseTheGapAndTakesOneCardAClick) {
    AddMain(5);
    Add("900");
    Add("901");
    frmDeckMake& f = Maker();
    // List positions count from 0 but deck slots from 1: position 2 is card 102 in slot 3.
    // Removing it moves 103 and 104 down to slots 3 and 4 and sets slot 5 to 0.
    ui.ChooseItem(f.lstDeck, 2);  // the third card
    // With an entry chosen in both lists, one click removes from the main list only.
    ui.ChooseItem(f.lstFusion, 0);
    ui.Click(f.cmdRemoveCard);
    EXPECT_EQ(f.lstDeck.List, Names({100, 101, 103, 104}));
    EXPECT_EQ(f.MakerDeck[5], 0);
    EXPECT_EQ(f.lstFusion.List, Names({900, 901}));  // only the main list lost a card
    EXPECT_EQ(f.lstDeck.ListIndex, -1);
    // The earlier choice in the Fusion list must not be acted on here either. If it were, 900
    // would go now and 901 with the next removal, leaving the list empty at the end.
    ui.Click(f.cmdRemoveCard);  // nothing selected: nothing happens
    EXPECT_EQ(f.MakerDeckCount, 4);
    ui.ChooseItem(f.lstFusion, 0);
    ui.Click(f.cmdRemoveCard);
    EXPECT_EQ(f.lstFusion.List, Names({901}));
    EXPECT_EQ(f.lblDeckCount.Caption, "Deck Count: 4\r\nFusion Count: 1");
}

TEST_F(DeckMakerTest, ALoadSucceedsWholeOrLeavesTheMakerEmpty) {
    // After two leading lines a file needs 40 main numbers; up to 20 Fusion numbers may follow,
    // and nothing past the sixtieth is looked at. Blank lines are accepted only when no number
    // comes after them, and they do not count towards the 40.
    const struct {
        const char* name;
        std::string text;
        int fusion;  // -1: the load fails
    } cases[] = {
        {"39 numbers", DeckText(39), -1},
        {"40 numbers", DeckText(40), 0},
        {"45 numbers", DeckText(45), 5},
        {"65 numbers, the last five not read", DeckText(65), 20},
        {"65 numbers, a word after the sixtieth not read", DeckText(60, "x\r\n"), 20},
        {"a trailing empty line", DeckText(40, "\r\n"), 0},
        {"empty lines after the last Fusion number", DeckText(42, "\r\n \r\n\r\n"), 2},
        {"no line end after the last number", DeckText(41) + "7", 2},
        {"a main line holding no number", WithLine(DeckText(40), 12, "x"), -1},
        {"a Fusion line holding no number", DeckText(42, "x\r\n7\r\n"), -1},
        {"an empty line between numbers", DeckText(42, "\r\n7\r\n"), -1},
        {"a number past the last card", DeckText(40, "2097\r\n"), -1},
        {"a negative number", DeckText(41, "-1\r\n"), -1},
        {"a number past 16 bits", DeckText(40, "70000\r\n"), -1},
        {"39 numbers and an empty line", DeckText(39, "\r\n"), -1},
        {"no file at all", "", -1},
    };
    frmDeckMake& f = Maker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file from the row before must go, or the row with no text, which stands for a
        // missing file, would load that one. Removing a file that is not there is no error.
        std::filesystem::remove(folder.Path() + "/CHAR_DAT/T.DCK");
        if (!c.text.empty()) folder.Write("CHAR_DAT/T.DCK", c.text);
        // Add reopens the form after this, so each row starts from a fresh maker. The name is
        // typed after that, since an opening clears it.
        ui.Click(f.cmdClose);
        Add("5");  // something the load empties
        f.txtCharacterName.SetText("typed");
        ui.ClearRecords();
        // The file on disk is T.DCK: it must be found whatever the case of the typed name, while
        // the text box keeps the name as typed.
        Load("t.dck");
        EXPECT_EQ(f.txtDeckFileName.Text, "t.dck");
        // A failure empties the deck, even the card added above, but leaves the character name as
        // the user typed it.
        if (c.fusion < 0) {
            EXPECT_EQ(ui.BoxTexts(), Texts{"Couldn't load that file."});
            EXPECT_EQ(Titles(), Texts{"Can't"});
            EXPECT_EQ(Icon(ui.Boxes[0]), platform::vbCritical);
            EXPECT_EQ(f.txtCharacterName.Text, "typed");
            ExpectEmpty();
            continue;
        }
        EXPECT_TRUE(ui.Boxes.empty());
        EXPECT_EQ(f.MakerDeckCount, 40);
        EXPECT_EQ(f.MakerFusionCount, c.fusion);
        EXPECT_EQ(f.lstDeck.ListCount(), 40);
        EXPECT_EQ(f.lstFusion.ListCount(), c.fusion);
        // The fortieth number, 100 + 39, which shows that the two leading lines were not counted
        // as cards.
        EXPECT_EQ(f.MakerDeck[40], 139);
        EXPECT_EQ(f.txtCharacterName.Text, "// Tamsin's deck");
        EXPECT_EQ(f.MakerCharacterName, "// Tamsin's deck");
    }
}

// Loaded numbers keep their place in the file whatever the card's kind; a 0 entry shows empty
// and goes back as 0, and the first line survives both ways.
TEST_F(DeckMakerTest, ALoadedDeckIsSavedBackAsItWasRead) {
    // The file holds one byte, E9, for each accented letter, while the form's text is Unicode.
    // Loading has to convert it and saving has to convert it back to the same byte.
    std::string text = "Tamsin \xE9t\xE9\r\nsomething else\r\n";
    Texts numbers;
    // Slot 2 holds 0 and slot 3 a Fusion card, to show that loading sorts nothing by kind. The
    // Fusion part likewise starts with card 5, an ordinary one.
    for (int i = 1; i <= 40; ++i) numbers.push_back(std::to_string(i == 2 ? 0 : i == 3 ? 900 : i));
    for (const char* n : {"5", "901"}) numbers.push_back(n);
    for (const auto& n : numbers) text += n + "\r\n";
    folder.Write("CHAR_DAT/ROUND.DCK", text);
    Load("ROUND.DCK");
    frmDeckMake& f = Maker();
    EXPECT_EQ(f.txtCharacterName.Text, "Tamsin \u00e9t\u00e9");
    EXPECT_EQ(Texts(f.lstDeck.List.begin(), f.lstDeck.List.begin() + 4), Names({1, 0, 900, 4}));
    EXPECT_EQ(f.lstFusion.List, Names({5, 901}));
    Save("COPY.DCK");
    // Only the first line is kept from the file. The second is always written as "//", so
    // "something else" is gone from the copy.
    std::string expected = "Tamsin \xE9t\xE9\r\n//\r\n";
    for (const auto& n : numbers) expected += n + "\r\n";
    EXPECT_EQ(CharDat("COPY.DCK"), expected);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(DeckMakerTest, SavingNeedsFortyCardsAndWritesNoEmptyFusionSlot) {
    AddMain(39);
    frmDeckMake& f = Maker();
    f.txtCharacterName.SetText("// Oswin");
    Save("OSWIN.DCK");
    EXPECT_EQ(ui.BoxTexts(), Texts{"There are not enough cards in the deck to save it."});
    EXPECT_EQ(Titles(), Texts{"Can't Save"});
    EXPECT_EQ(Icon(ui.Boxes[0]), platform::vbExclamation);
    EXPECT_FALSE(folder.Exists("CHAR_DAT/OSWIN.DCK"));
    EXPECT_EQ(f.MakerCharacterName, "// Oswin");  // taken before the count is checked

    // The fortieth card is out of sequence, so it can be recognised as the last line of the file.
    AddMain(1, 500);
    Save("OSWIN.DCK");
    std::vector<std::string> lines = platform::SplitLines(CharDat("OSWIN.DCK"));
    // Two leading lines and 40 cards, with no lines for the 20 unused Fusion slots.
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "// Oswin");
    EXPECT_EQ(lines[1], "//");
    EXPECT_EQ(lines[2], "100");
    EXPECT_EQ(lines[41], "500");
    // Checked on the raw text, because the split lines no longer show whether the last one ended
    // in CR LF.
    EXPECT_TRUE(CharDat("OSWIN.DCK").ends_with("500\r\n"));

    // A removed Fusion card leaves no line behind.
    ui.Click(f.cmdClose);
    Add("900");
    Add("910");
    AddMain(40);
    ui.ChooseItem(Maker().lstFusion, 0);
    ui.Click(Maker().cmdRemoveCard);
    Save("OSWIN.DCK");
    lines = platform::SplitLines(CharDat("OSWIN.DCK"));
    // Two leading lines, 40 main cards and the one Fusion card left, 910, which has moved up into
    // the place of 900.
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], "");  // the name box of a fresh opening
    EXPECT_EQ(lines[42], "910");
    // The records were never cleared, so the one box is the refusal of the 39-card deck; both
    // later saves were silent.
    EXPECT_EQ(ui.Boxes.size(), 1u);
}

// A name that would lead out of CHAR_DAT is refused before anything is read or written.
TEST_F(DeckMakerTest, AFileNameOutsideTheFolderIsRefused) {
    // Both files are complete decks, so a load that reached them would succeed. That leaves the
    // name as the only ground for refusing.
    folder.Write("OUT.DCK", DeckText(40));
    folder.Write("CHAR_DAT/SUB/IN.DCK", DeckText(40));
    const char* names[] = {
        "", "../OUT.DCK", "..\\OUT.DCK", "SUB/IN.DCK", "SUB\\IN.DCK", "C:OUT.DCK", "..", "."};
    // A full deck, so that a save is not turned down for having too few cards.
    AddMain(40);
    frmDeckMake& f = Maker();
    // The saves first: a refused load leaves the maker empty.
    for (bool load : {false, true}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + (load ? " load" : " save"));
            ui.ClearRecords();
            if (load) {
                Load(name);
                EXPECT_EQ(f.MakerDeckCount, 0);
            } else {
                Save(name);
            }
            EXPECT_EQ(ui.BoxTexts(), Texts{"\"" + std::string(name) +
                                           "\" is not the name of a file in the CHAR_DAT folder."});
            EXPECT_EQ(Titles(), Texts{"Can't"});
        }
    }
    // A save that got through would show here: the name box is empty, so its first line would
    // differ from the one in DeckText.
    EXPECT_EQ(folder.Read("OUT.DCK"), DeckText(40));
    EXPECT_EQ(folder.Read("CHAR_DAT/SUB/IN.DCK"), DeckText(40));
    // The folder part must not just be stripped and the rest used as a name inside CHAR_DAT.
    EXPECT_FALSE(folder.Exists("CHAR_DAT/OUT.DCK"));
}

TEST_F(DeckMakerTest, AFileThatCantBeWrittenIsReportedAndTheOldOneStays) {
    // The write fault is global and would outlast this test. A failed ASSERT returns early, so a
    // destructor takes it away on every way out.
    struct FaultsOff {
        ~FaultsOff() { platform::SetWriteFaults(nullptr); }
    } faultsOff;
    folder.Write("CHAR_DAT/OLD.DCK", "old deck");
    AddMain(40);
    // The order matters: each arrangement first undoes the one before. The second gives the write
    // permission back and the third clears the fault, so every save meets a single cause of
    // failure.
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"a read-only CHAR_DAT",
         [this] {
             std::filesystem::permissions(folder.Path() + "/CHAR_DAT",
                                          std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::remove);
         }},
        {"the replacing step fails",
         [this] {
             std::filesystem::permissions(folder.Path() + "/CHAR_DAT",
                                          std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::add);
             // Only the step that puts the new file in place of the old one fails, so the new
             // content must have been written elsewhere first and the old deck must survive.
             platform::SetWriteFaults(
                 [](int, platform::WriteStep kind) { return kind == platform::WriteStep::Rename; });
         }},
        {"CHAR_DAT is gone",
         [this] {
             platform::SetWriteFaults(nullptr);
             // The old deck moves along with the folder, which is why it is read from ELSEWHERE at
             // the end.
             std::filesystem::rename(folder.Path() + "/CHAR_DAT", folder.Path() + "/ELSEWHERE");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not bind the super-user; the write fault stands in for them there.
        if (::geteuid() == 0 && std::string(c.name) == "a read-only CHAR_DAT") continue;
        ui.ClearRecords();
        c.arrange();
        Save("OLD.DCK");
        const std::string path = platform::ResolvePath(g.settings.CharDataPath + "OLD.DCK");
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_TRUE(ui.Boxes[0].Text.starts_with("Could not write " + path + ". "))
            << ui.Boxes[0].Text;
        // The message must go on to give a reason. Its wording differs from case to case, so only
        // its presence is checked.
        EXPECT_GT(ui.Boxes[0].Text.size(), ("Could not write " + path + ". ").size());
        EXPECT_EQ(ui.Boxes[0].Title, "Can't");
    }
    platform::SetWriteFaults(nullptr);
    EXPECT_EQ(folder.Read("ELSEWHERE/OLD.DCK"), "old deck");
    // The last save failed without making a new CHAR_DAT folder.
    EXPECT_FALSE(folder.Exists("CHAR_DAT"));
}

TEST_F(DeckMakerTest, EveryOpeningStartsEmptyAndClosingSavesNothing) {
    AddMain(40);
    frmDeckMake& f = Maker();
    // With a full deck and a file name filled in, a save would be possible, so the missing file
    // shows that closing does not make one.
    f.txtDeckFileName.SetText("GONE.DCK");
    ui.Click(f.cmdClose);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(folder.Exists("CHAR_DAT/GONE.DCK"));
    // This call reopens the form, so it has to come before the check that the file name box was
    // cleared.
    ExpectEmpty();
    EXPECT_EQ(f.txtDeckFileName.Text, "");
}

}  // namespace
}  // namespace vantor
