// The dialogue command language on the new-game pages and a duelist's greeting lines.
#include "world/dialogue_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "support/game_test.h"
#include "world/area_form.h"
#include "world/game_map_form.h"
#include "world/new_game_form.h"

namespace vantor {
namespace {

using Lines = std::array<std::string, 5>;

// Drives RunDialogueCommands through real windows: a test fills five lines with one of the
// helpers, runs the interpreter in a mode, then reads the captions, buttons and world state it
// left. Mode 1 reads the pages of the new-game window, mode 2 the greeting lines held in the world
// state and shown in the area window. The helpers only prepare the lines and show the window, so
// each test makes the run itself.
class DialogueTest : public testing::GameTest {
protected:
    NewGameForm& Page(const Lines& lines) {
        auto& f = FormOf<NewGameForm>();
        f.Show();
        // The pages count from 1 and the array from 0, hence the shift. They are written after
        // Show, so the test's text is what the run finds.
        for (int i = 1; i <= 5; ++i) f.DialoguePage[i] = lines[i - 1];
        return f;
    }
    AreaForm& Greeting(const Lines& lines) {
        // The greeting lives in the world state, not in the window, and is in place before the
        // window is shown.
        for (int i = 1; i <= 5; ++i) g.world.GreetingLines[i] = lines[i - 1];
        auto& a = FormOf<AreaForm>();
        a.Show();
        return a;
    }
};

TEST_F(DialogueTest, NewGamePagesShowTextAndActOnCommands) {
    struct Case {
        const char* name;
        Lines lines;
        std::string caption;
        std::function<void(NewGameForm&)> check;
    };
    // A line that is no command adds one blank and then itself; a recognised command adds nothing.
    // So five empty lines give five blanks, and "Hello", a command, "there", a command and an
    // empty line give " Hello there ".
    const Case cases[] = {
        {"five empty lines", {"", "", "", "", ""}, "     ", {}},
        {"text around commands",
         {"Hello", "(enable reference box)", "there", "(yes caption OK)", ""},
         " Hello there ",
         [this](NewGameForm& f) {
             EXPECT_TRUE(f.ReferenceBox.Visible);
             EXPECT_EQ(f.ReferenceBox.Text, "");
             EXPECT_EQ(ui.Focused, &f.ReferenceBox);  // ready to be typed in
             EXPECT_TRUE(f.YesButton.Visible);
             EXPECT_EQ(f.YesButton.Caption, "OK");
         }},
        {"yes and no captions",
         {"(yes caption yes)", "(no caption no)", "", "", ""},
         "   ",
         [](NewGameForm& f) {
             // The caption words are matched by the command as written in small letters, but the
             // button gets a capital.
             EXPECT_EQ(f.YesButton.Caption, "Yes");
             EXPECT_TRUE(f.NoButton.Visible);
             EXPECT_EQ(f.NoButton.Caption, "No");
         }},
        {"hiding",
         {"(disable reference box)", "(disable yes button)", "(disable no button)", "a", "b"},
         " a b",
         [](NewGameForm& f) {
             EXPECT_FALSE(f.ReferenceBox.Visible);
             EXPECT_FALSE(f.YesButton.Visible);
             EXPECT_FALSE(f.NoButton.Visible);
         }},
        {"misspelt commands are text",
         {"(Enable reference box)", "(yes caption OK) ", " (no caption no)", "(ask for duel)",
          "(give card)"},
         " (Enable reference box) (yes caption OK)   (no caption no) (ask for duel) (give card)",
         [this](NewGameForm& f) {
             EXPECT_FALSE(f.ReferenceBox.Visible);
             EXPECT_EQ(ui.Focused, nullptr);
             EXPECT_FALSE(f.YesButton.Visible);
             EXPECT_FALSE(f.NoButton.Visible);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = Page(c.lines);
        // The leftover text and the hidden controls make a command's work visible: the box can
        // only end up empty and shown if the command cleared and showed it.
        f.ReferenceBox.Text = "typed";
        f.ReferenceBox.Visible = false;
        f.YesButton.Visible = false;
        f.NoButton.Visible = false;
        ui.ClearRecords();
        RunDialogueCommands(1);
        EXPECT_EQ(f.DialogueBox.Caption, c.caption);
        // Cases without further checks hold an empty function, and calling one would throw.
        if (c.check) c.check(f);
        f.Unload();
    }
}

TEST_F(DialogueTest, GoToMapClosesTheWindowAndOpensTheMap) {
    auto& f = Page({"(go to map)", "", "", "", ""});
    RunDialogueCommands(1);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(FormOf<GameMapForm>().Visible());
}

TEST_F(DialogueTest, GreetingLinesActOnTheAreaWindow) {
    struct Case {
        const char* name;
        Lines lines;
        std::string caption;
        int state;
        std::function<void(AreaForm&)> check;
    };
    // The same joining rule as on the new-game pages, but with the area's own commands, which also
    // set AreaDialogueState: 1 for an offered duel, 5 for an automatic one, and 0 when nothing was
    // recognised.
    const Case cases[] = {
        {"five empty lines", {"", "", "", "", ""}, "     ", 0, {}},
        {"a duel offered",
         {"Well met.", "(ask for duel)", "Shall we?", "", ""},
         " Well met. Shall we?  ",
         1,
         [](AreaForm& a) {
             EXPECT_EQ(a.YesButton.Caption, "Duel");
             EXPECT_EQ(a.NoButton.Caption, "Decline");
         }},
        {"an automatic duel",
         {"You again!", "(automatic duel)", "", "", ""},
         " You again!   ",
         5,
         [](AreaForm& a) {
             EXPECT_FALSE(a.YesButton.Enabled);
             EXPECT_FALSE(a.NoButton.Enabled);
             EXPECT_FALSE(a.MiscButton.Enabled);
         }},
        {"no trade is never shown", {"(no trade)", "Hm.", "", "", ""}, " Hm.   ", 0, {}},
        {"capitals and blanks are text",
         {"(Ask for duel)", "(ask for duel) ", "", "", ""},
         " (Ask for duel) (ask for duel)    ",
         0,
         [](AreaForm& a) { EXPECT_EQ(a.YesButton.Caption, "Walk Around"); }},
        {"new-game commands are text here",
         {"(go to map)", "", "", "", ""},
         " (go to map)    ",
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case, since the state outlives the window and a 5 from the automatic
        // duel would otherwise carry over.
        g.world.AreaDialogueState = 0;
        auto& a = Greeting(c.lines);
        RunDialogueCommands(2);
        EXPECT_EQ(a.DialogueBox.Caption, c.caption);
        EXPECT_EQ(g.world.AreaDialogueState, c.state);
        if (c.check) c.check(a);
        // Checked before the area is unloaded, because leaving the area opens the map; that is
        // also why the map is unloaded last.
        EXPECT_FALSE(FormOf<GameMapForm>().Loaded());
        a.Unload();
        FormOf<GameMapForm>().Unload();
    }
}

// An offer writes its own text; the lines after it are appended to that text.
TEST_F(DialogueTest, ATradeOffersFromTheFirstWantedCard) {
    // Any number but 1 would do here: it shows that the command starts the offers over.
    g.world.TradeOfferNo = 4;
    auto& a = Greeting({"Look here.", "(trade)", "Well?", "", ""});
    RunDialogueCommands(2);
    EXPECT_EQ(g.world.TradeOfferNo, 1);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // "Look here." is gone because the offer replaced the caption.
    EXPECT_EQ(a.DialogueBox.Caption.rfind("Sorry.", 0), 0u) << a.DialogueBox.Caption;
    EXPECT_NE(a.DialogueBox.Caption.find("(Your partner leaves.) Well?  "), std::string::npos);
}

TEST_F(DialogueTest, OtherModesDoNothing) {
    // In mode 1 this page would close the window and open the map, so a mode wrongly treated as 1
    // shows at once.
    auto& f = Page({"(go to map)", "x", "", "", ""});
    f.DialogueBox.Caption = "kept";
    for (int mode : {0, 3, -1}) RunDialogueCommands(mode);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.DialogueBox.Caption, "kept");
}

}  // namespace
}  // namespace vantor
