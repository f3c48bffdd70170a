// The developer window: hand edits of the profile, the unlock questions, and the listings and
// dumps of the card table it writes.
#include "collection/debug_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "collection/credits_form.h"
#include "collection/dev_tool_forms.h"
#include "collection/status_form.h"
#include "platform/files.h"
#include "state/game.h"
#include "state/save_format.h"
#include "support/game_test.h"
#include "world/duelists.h"
#include "world/game_map_form.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;
constexpr int vbCancel = platform::vbCancel;

// SetChangesRaisesTheLevelTheTotalEarnsWithEveryBonus compares the first box with this text
// character for character, down to the two spaces after the full stop.
constexpr const char* kWarning =
    "Making any changes may have some unexpected effects on the game.  Are you sure you wish "
    "to continue?";

// The fixture seeds values that differ from what SetChanges types: the name Mira against Tova,
// level 3, 350 total points and 120 current ones. A test that expects nothing to be stored
// compares with these numbers, so changing a seed means changing those expectations too.
class DebugFormTest : public testing::GameTest {
protected:
    DebugFormTest() {
        PlayerProfile& p = g.profile;
        p.PlayerName = "Mira";
        p.DuelistLevel = 3;
        p.TotalDuelPoints = 350;
        p.DuelPoints = 120;
    }
    // Show loads the window from the profile, so a test that needs special profile values sets
    // them before calling this. The returned reference stays usable after the window closes, which
    // is how tests ask for Loaded() afterwards.
    DebugForm& Open() {
        auto& f = FormOf<DebugForm>();
        f.Show();
        return f;
    }
    // Fills the boxes and answers the warning.
    void SetChanges(DebugForm& f, const std::string& level, const std::string& total,
                    const std::string& current, int answer) {
        // The name is the same on every call, so finding Mira in the profile afterwards proves
        // that the edits were not stored.
        f.NameBox.SetText("Tova");
        f.DuelLevelBox.SetText(level);
        f.TotalDuelPointsBox.SetText(total);
        f.CurrentDuelPointsBox.SetText(current);
        // The answer has to be queued before the click, because the click runs the handler through
        // its warning box before it returns. Queued afterwards, it would come too late for the
        // question.
        ui.QueueAnswer(answer);
        ui.Click(f.Command3D1);
    }
    int Copies(int card) const { return g.profile.OwnedCopies[card]; }
};

// The negative balance shows that the sign survives, and that the boxes hold bare digits without
// the padding blanks the card dump puts around its numbers.
TEST_F(DebugFormTest, ItOpensOnTheProfileAsPlainNumbers) {
    g.profile.DuelPoints = -40;
    DebugForm& f = Open();
    EXPECT_EQ(f.Caption, "Debug Your Character");
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(f.NameBox.Text, "Mira");
    EXPECT_EQ(f.DuelLevelBox.Text, "3");
    EXPECT_EQ(f.TotalDuelPointsBox.Text, "350");
    EXPECT_EQ(f.CurrentDuelPointsBox.Text, "-40");
    EXPECT_EQ(f.UnlockButton.Caption, "Unlock Hidden Characters");
    EXPECT_EQ(f.cmdCheck.Caption, "!");
}

// The table pins both the rounding and the clamp. Halves go to the even neighbour, so 3.5 gives 4
// but 2.5 gives 2, and 0.6 gives 1. Values outside the range move to the nearer end: 0 and -7
// become 1, 11 becomes 10. Blanks around the number are accepted. The level listed for 1e400 is
// not used, since that row takes the refusal branch.
TEST_F(DebugFormTest, SetChangesBringsTheLevelToAWholeNumberWithinOneToTen) {
    const struct {
        const char* typed;
        int level;
    } cases[] = {{"0", 1},     {"11", 10}, {"3.5", 4}, {"2.5", 2},  {"0.6", 1},
                 {"10.4", 10}, {"-7", 1},  {" 5 ", 5}, {"1e400", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A pass that succeeds stores its level in the profile, so the starting level is put back
        // each time. The refused row depends on it, as it expects to find 3 unchanged.
        g.profile.DuelistLevel = 3;
        DebugForm& f = Open();
        // A total of 0 earns no level, so no bonus is mixed into the result and the current points
        // come out as exactly the -25 typed.
        SetChanges(f, c.typed, "0", "-25", vbYes);
        if (std::string(c.typed) == "1e400") {
            // Not a number the window reads: refused, nothing stored, the window stays.
            EXPECT_EQ(g.profile.DuelistLevel, 3);
            EXPECT_EQ(ui.LastBox()->Title, "Can't");
            EXPECT_TRUE(f.Visible());
            // A refusal leaves the window open with the edits still in it. Answering No on a
            // second click closes it without storing anything, so the test does not end with a
            // loaded window.
            ui.QueueAnswer(vbNo);
            ui.Click(f.Command3D1);
            continue;
        }
        EXPECT_EQ(g.profile.DuelistLevel, c.level);
        EXPECT_EQ(g.profile.PlayerName, "Tova");
        EXPECT_EQ(g.profile.TotalDuelPoints, 0);
        EXPECT_EQ(g.profile.DuelPoints, -25);
        EXPECT_FALSE(f.Loaded());
        EXPECT_TRUE(FormOf<GameMapForm>().Visible());
        EXPECT_TRUE(FormOf<StatusForm>().Visible());
    }
}

// Left open when the player went on from the map to an area (and a duel there), the window's OK
// stores the changes and shows neither the map nor the status window over what runs.
TEST_F(DebugFormTest, SetChangesShowsNoMapOnceThePlayerHasLeftIt) {
    // Showing and then hiding the map leaves it loaded but invisible. That state is what separates
    // this test from the one above, where the map had not been loaded before the first OK and was
    // brought up by it.
    auto& map = FormOf<GameMapForm>();
    map.Show();
    map.Hide();  // as an area's button leaves it
    DebugForm& f = Open();
    SetChanges(f, "5", "0", "7", vbYes);
    EXPECT_EQ(g.profile.DuelistLevel, 5);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(map.Visible());
    EXPECT_FALSE(FormOf<StatusForm>().Loaded());
    // The map is hidden but still loaded, so the test takes it down itself.
    map.Unload();
}

// The typed level of 1 is the starting point and the total of 20000 then carries it to 10. That
// makes nine level-up boxes after the warning, ten in all. The bonuses of 500, 1000 and 3000 met
// on the way go to the current points, 100 + 4500 = 4600, while the total stays as typed.
TEST_F(DebugFormTest, SetChangesRaisesTheLevelTheTotalEarnsWithEveryBonus) {
    DebugForm& f = Open();
    SetChanges(f, "1", "20000", "100", vbYes);
    ASSERT_EQ(ui.Boxes.size(), 10u);
    EXPECT_EQ(ui.Boxes[0].Text, kWarning);
    // The low three bits of a message box style hold its set of buttons. Masking with 7 leaves
    // icon and default-button bits out of the comparison.
    EXPECT_EQ(ui.Boxes[0].Style & 7, 3);  // Yes, No and Cancel
    for (size_t i = 1; i < ui.Boxes.size(); ++i) EXPECT_EQ(ui.Boxes[i].Title, "Level Up");
    EXPECT_EQ(g.profile.DuelistLevel, 10);
    EXPECT_EQ(g.profile.DuelPoints, 100 + 500 + 1000 + 3000);
    EXPECT_EQ(g.profile.TotalDuelPoints, 20000);
}

// One window goes through three answers in a row, so the order of the steps matters: Cancel and
// the refusal must both leave it open for the next step, and No, which closes it, has to come
// last.
TEST_F(DebugFormTest, NoDropsTheEditsCancelKeepsThemAndANonNumberIsRefused) {
    DebugForm& f = Open();
    SetChanges(f, "7", "9000", "800", vbCancel);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.DuelLevelBox.Text, "7");
    EXPECT_EQ(g.profile.DuelistLevel, 3);

    SetChanges(f, "7", "lots", "800", vbYes);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(ui.LastBox()->Title, "Can't");
    // The name and level boxes held acceptable values, yet the name is still Mira. The boxes are
    // therefore checked before the first field is stored, and a bad total cannot leave the profile
    // half changed.
    EXPECT_EQ(g.profile.PlayerName, "Mira");
    EXPECT_EQ(g.profile.TotalDuelPoints, 350);

    SetChanges(f, "7", "9000", "800", vbNo);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(g.profile.PlayerName, "Mira");
    EXPECT_EQ(g.profile.DuelistLevel, 3);
    EXPECT_EQ(g.profile.TotalDuelPoints, 350);
    EXPECT_EQ(g.profile.DuelPoints, 120);
}

// Both numbers are readable but too large for a 32-bit integer, so they are clamped where 1e400 is
// refused. The total stops at 2147483647, which earns the levels up to 10. The current points stop
// at -2147483648 and then receive the 4500 bonus points, giving -2147479148. Adding the bonuses
// before clamping would give a different result.
TEST_F(DebugFormTest, PointsBeyondThirtyTwoBitsStopAtTheEnds) {
    DebugForm& f = Open();
    SetChanges(f, "1", "99999999999", "-99999999999", vbYes);
    EXPECT_EQ(g.profile.TotalDuelPoints, 2147483647);
    // The lowest value is written as a subtraction because 2147483648 does not fit in an int, so
    // negating that literal would not be an int expression.
    EXPECT_EQ(g.profile.DuelPoints, -2147483647 - 1 + 500 + 1000 + 3000);
}

// Two clicks show both the step and the ceiling. An unowned card goes from 0 to 2, and one at 98
// goes to 99 and stays there. A card already at 120 is left alone and not pulled down to 99.
// Tokens are skipped in two ways: card 5 by its effect code, 1087 and 1088 without the test giving
// them that code.
TEST_F(DebugFormTest, OneOfEveryCardSkipsTokensAndStopsAtNinetyNine) {
    g.cards[5].EffectCode = 42;  // a Token by its effect
    g.profile.OwnedCopies[10] = 99;
    g.profile.OwnedCopies[11] = 120;
    g.profile.OwnedCopies[12] = 98;
    DebugForm& f = Open();
    ui.Click(f.EveryCardButton);
    ui.Click(f.EveryCardButton);
    EXPECT_EQ(Copies(1), 2);
    EXPECT_EQ(Copies(kCardCount), 2);
    EXPECT_EQ(Copies(5), 0);
    EXPECT_EQ(Copies(1087), 0);
    EXPECT_EQ(Copies(1088), 0);
    EXPECT_EQ(Copies(10), 99);
    EXPECT_EQ(Copies(11), 120);
    EXPECT_EQ(Copies(12), 99);
    EXPECT_TRUE(ui.Boxes.empty());
}

// The rows separate three limits: 99 for an ordinary card, the 16-bit range for the stored count,
// and the valid card numbers. Each row queues its inputs, clicks once and compares the copies, the
// prompts and the refusal. A refusal quotes the text as typed, and Cancel ends the action without
// a message.
TEST_F(DebugFormTest, SpecificCardGivesCopiesWithinTheLimits) {
    const struct {
        const char* name;
        std::string card;
        // An empty string means that no second input is queued and no second prompt is checked.
        // The row for Cancel on the count therefore uses a single blank, which still counts as an
        // answer here but leaves the copies unchanged.
        std::string count;  // "" the second box is not reached
        int target;
        int held;
        // The limits apply to the sum of held and given copies. 0 + 150 stops at 99 for card 20
        // but stays 150 for the token 1087. 1 - 40000 stops at -32768, and 10 + 40000 stops at
        // 32767. The inputs are rounded first, halves to even: 19.5 names card 20 and 2.5 gives 2
        // copies, so 4 becomes 6.
        int expected;
        std::string refusal;  // "" none
    } cases[] = {
        {"ordinary card capped", "20", "150", 20, 0, 99, ""},
        {"token keeps the sum", "1087", "150", 1087, 0, 150, ""},
        {"a negative count goes below none", "20", "-3", 20, 1, -2, ""},
        {"and stays within a save's word", "20", "-40000", 20, 1, -32768, ""},
        {"rounded answers", "19.5", "2.5", 20, 4, 6, ""},
        {"token within a save's limit", "1088", "40000", 1088, 10, 32767, ""},
        {"card 0", "0", "", 20, 4, 4, "There is no card number 0."},
        {"past the last card", "2097", "", 20, 4, 4, "There is no card number 2097."},
        {"no number", "abc", "", 20, 4, 4, "There is no card number abc."},
        {"a count that is no number", "20", "many", 20, 4, 4, "many is not a number of copies."},
        {"Cancel on the card", "", "", 20, 4, 4, ""},
        {"Cancel on the count", "20", " ", 20, 4, 4, ""},
    };
    DebugForm& f = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window stays open for the whole table, so the records are emptied here. Otherwise
        // index 0 and the sizes below would include prompts and boxes from earlier rows.
        ui.ClearRecords();
        g.profile.OwnedCopies[c.target] = c.held;
        ui.QueueInput(c.card);
        // Queueing an input that the window does not ask for would leave it waiting for the next
        // row's first prompt and shift the answers that follow.
        if (!c.count.empty()) ui.QueueInput(c.count);
        ui.Click(f.SpecificCardButton);
        EXPECT_EQ(Copies(c.target), c.expected);
        ASSERT_GE(ui.InputPrompts.size(), 1u);
        EXPECT_EQ(ui.InputPrompts[0], "Enter card number");
        EXPECT_EQ(ui.InputTitles[0], "1");
        if (!c.count.empty()) {
            ASSERT_EQ(ui.InputPrompts.size(), 2u);
            EXPECT_EQ(ui.InputPrompts[1], "Enter number to give");
        }
        if (c.refusal.empty()) {
            EXPECT_TRUE(ui.Boxes.empty());
        } else {
            ASSERT_EQ(ui.Boxes.size(), 1u);
            EXPECT_EQ(ui.Boxes[0].Text, c.refusal);
            EXPECT_EQ(ui.Boxes[0].Title, "Can't");
        }
    }
}

// Four clicks share one record of boxes. The two valid numbers and the Cancel must stay silent, so
// a single refusal, for 9999, is expected at the end. Unlike the button that gives one of every
// card, this one acts on tokens as well.
TEST_F(DebugFormTest, ReduceCardClearsOneCardTokensIncluded) {
    g.profile.OwnedCopies[1087] = 7;
    g.profile.OwnedCopies[30] = 3;
    DebugForm& f = Open();
    for (const char* typed : {"1087", "30", "9999", ""}) {
        ui.QueueInput(typed);
        ui.Click(f.reduceCardButton);
    }
    EXPECT_EQ(Copies(1087), 0);
    EXPECT_EQ(Copies(30), 0);
    EXPECT_EQ(ui.BoxTexts(), std::vector<std::string>{"There is no card number 9999."});
}

// The first question sets flag 2 and the last sets flag 20, so the zero-based k of the loop maps
// to flag k + 2, and flag 1 must stay untouched. The companion values do not follow that step:
// word 4 stays 0, and word 5 is written by two questions, of which the later one wins when both
// are answered Yes.
TEST_F(DebugFormTest, UnlockAsksNineteenQuestionsAndWritesTheCompanionValues) {
    // The order is the order in which the questions are asked. The entry at position k belongs to
    // flag k + 2, so a change here moves the flags as well.
    const int opponents[] = {25, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                             38, 39, 45, 46, 62, 63, 64, 65, 68};
    DebugForm& f = Open();
    for (int k = 0; k < 19; ++k) ui.QueueAnswer(vbYes);
    ui.Click(f.UnlockButton);
    ASSERT_EQ(ui.Boxes.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        EXPECT_EQ(ui.Boxes[k].Text, "Unlock " + std::string(DuelistName(opponents[k])) + "?");
        EXPECT_EQ(ui.Boxes[k].Title, "Confirmation");
        EXPECT_EQ(g.profile.ProgressFlags[k + 2], 1);
    }
    EXPECT_EQ(g.profile.ProgressFlags[1], 0);
    const PlayerProfile& p = g.profile;
    EXPECT_EQ(p.UnlockMarkers[1], kMarkerWord11);
    EXPECT_EQ(p.UnlockMarkers[2], kMarkerWord12);
    EXPECT_EQ(p.UnlockMarkers[3], kMarkerWord13);
    EXPECT_EQ(p.UnlockMarkers[4], 0);
    EXPECT_EQ(p.UnlockMarkers[5], kMarkerWord15);
    EXPECT_EQ(p.UnlockMarkers[6], kMarkerWord17);
    EXPECT_EQ(p.UnlockMarkers[7], kMarkerWord18);
    EXPECT_EQ(p.UnlockMarkers[8], kMarkerWord19);
    EXPECT_EQ(p.UnlockMarkers[9], kMarkerWord20);
}

// Questions 13 and 14 set flags 14 and 15 but write the same companion word. With two Yes answers
// the later value remains. With Yes then No the value of question 13 survives, so a No does not
// write to the word.
TEST_F(DebugFormTest, TheSharedCompanionWordHoldsTheLaterAnswer) {
    const struct {
        int answer13, answer14;
        int flag14, flag15, word5;
    } cases[] = {
        {vbYes, vbYes, 1, 1, kMarkerWord15},
        {vbYes, vbNo, 1, 0, kMarkerWord14},
        {vbNo, vbYes, 0, 1, kMarkerWord15},
        {vbNo, vbNo, 0, 0, 77},
    };
    DebugForm& f = Open();
    for (const auto& c : cases) {
        // The same window serves the four rows, so flags set by an earlier row have to be cleared
        // here. The 77 is a marker value: finding it afterwards in the row with two No answers
        // proves that the word was not written.
        g.profile.ProgressFlags.Fill(0);
        g.profile.UnlockMarkers[5] = 77;
        for (int k = 1; k <= 19; ++k)
            ui.QueueAnswer(k == 13 ? c.answer13 : k == 14 ? c.answer14 : vbNo);
        ui.Click(f.UnlockButton);
        EXPECT_EQ(g.profile.ProgressFlags[14], c.flag14);
        EXPECT_EQ(g.profile.ProgressFlags[15], c.flag15);
        EXPECT_EQ(g.profile.UnlockMarkers[5], c.word5);
        // The other seventeen questions are answered No and must leave their flags at 0. This
        // catches an answer that is applied to a neighbouring question.
        for (int flag = 2; flag <= 20; ++flag) {
            if (flag != 14 && flag != 15) {
                EXPECT_EQ(g.profile.ProgressFlags[flag], 0);
            }
        }
    }
}

// Clicking the frame has the same effect as answering Yes to questions 13 and 14, without asking.
// The click on the text box comes first, while the flags are still 0, to show that it is not
// passed on to the frame around it.
TEST_F(DebugFormTest, TheCurrentPointsFrameUnlocksTwoOpponentsItsBoxNone) {
    DebugForm& f = Open();
    ui.Click(f.CurrentDuelPointsBox);
    EXPECT_EQ(g.profile.ProgressFlags[14], 0);
    ui.Click(f.Frame3);
    EXPECT_EQ(g.profile.ProgressFlags[14], 1);
    EXPECT_EQ(g.profile.ProgressFlags[15], 1);
    EXPECT_EQ(g.profile.UnlockMarkers[5], kMarkerWord15);
    EXPECT_TRUE(ui.Boxes.empty());
}

// The three windows are opened one after another and checked together at the end, so opening one
// must neither close the developer window nor the windows opened before it.
TEST_F(DebugFormTest, TheOpenersShowTheirWindowsBeside) {
    DebugForm& f = Open();
    ui.Click(f.CreditsButton);
    ui.Click(f.Command3D3);
    ui.Click(f.cmdDeckMake);
    EXPECT_TRUE(FormOf<CreditsForm>().Visible());
    EXPECT_TRUE(FormOf<CodeForm>().Visible());
    EXPECT_TRUE(FormOf<frmDeckMake>().Visible());
    EXPECT_TRUE(f.Visible());
}

// --- Listings and dumps ---------------------------------------------------------------------

class DebugListingTest : public DebugFormTest {
protected:
    // The defaults are chosen so that an untouched card is an ordinary one with a picture and
    // normal rarity. A test then changes one field on a few cards and expects exactly those to
    // turn up in a listing. The code is not set here, so tests that depend on codes fill it in
    // themselves.
    DebugListingTest() {
        for (int n = 1; n <= kCardCount; ++n) {
            CardRecord& c = g.cards[n];
            c.Name = "Card " + std::to_string(n);
            c.Class = 1;
            c.Rarity = 1;
            c.Picture = "p.jpg";
        }
    }
    // A file's lines, each checked to end in CR LF.
    std::vector<std::string> FileLines(const std::string& relative) {
        const std::string text = folder.Read(relative);
        // An empty text passes this check, and a failed check does not stop the test. Callers
        // therefore compare the whole result or assert its size before they index into it.
        EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << relative;
        return platform::SplitLines(text);
    }
    template <class... Names>
    static std::vector<std::string> V(Names... names) {
        // The arguments may mix literals and strings, since each one converts to std::string here.
        // A call is also needed inside the EXPECT macros, where the preprocessor would split a
        // bare braced list at its commas.
        return {names...};
    }
};

// Three cards cover the variants: a magic card with an unprogrammed effect and an origin note, a
// Fusion Monster with materials, and a card of no class. The other cards keep the fixture's
// defaults, which is why the last line of the file is the type and number line of an ordinary
// monster with zeros.
TEST_F(DebugListingTest, TheSpoilerGivesEachKindOfCardItsLines) {
    CardRecord& magic = g.cards[1];
    // Resetting the record removes the defaults the fixture gave it, so the lines of this card
    // depend only on the fields set below.
    magic = {};
    magic.Name = "Quiet Rain";
    magic.Class = 2;
    magic.EffectCode = 9999;
    magic.Origin = 2;
    CardRecord& fusion = g.cards[2];
    fusion.Name = "Twin Lantern";
    fusion.SubKind = 2;
    fusion.MainType = 5;
    fusion.SubType = 1;
    fusion.Level = 6;
    fusion.Attack = 2100;
    fusion.Defense = -1;
    // A first material of -9999 prints no name, so the expected line begins directly with the plus
    // sign and the second material, card 25.
    fusion.Material[1] = -9999;
    fusion.Material[2] = 25;
    fusion.Origin = 4;
    CardRecord& odd = g.cards[3];
    odd = {};
    odd.Name = "Odd";
    DebugForm& f = Open();
    ui.Click(f.cmdCardSpoiler);
    const auto lines = FileLines("SPOILER.TXT");
    ASSERT_GE(lines.size(), 12u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 12);
    EXPECT_EQ(
        head,
        V("1 - QUIET RAIN", "Normal Magic", "<This card effect has not yet been programmed.>",
          "<Ryz's PC Game Original Card>", "", "2 - TWIN LANTERN", "Fusion Monster",
          "Light/" + MainOrSubTypeName(2, 1) + "/6/2100/-1", " + [Card 25]", "", "", "3 - ODD"));
    EXPECT_EQ(lines[12], "");  // no kind for a card of no class
    EXPECT_EQ(lines.back(), MainOrSubTypeName(1, 0) + "/" + MainOrSubTypeName(2, 0) + "/0/0/0");
    EXPECT_EQ(ui.BoxTexts(), V("Finished writing spoiler to " +
                               platform::ResolvePath(platform::AppPath("\\SPOILER.TXT"))));
}

// Cards 4 to 13 each differ from the rest in one respect, and each file must pick out the right
// ones. Card 5 shows that effect code 0 is not reported as unprogrammed. Card 11, with rarity 8,
// is missing from the rare, three and other lists and also from the normal one, which is why four
// cards are subtracted there and not three.
TEST_F(DebugListingTest, TheCardListsPickTheirCards) {
    g.cards[4].EffectCode = 9999;
    g.cards[5].EffectCode = 0;
    g.cards[6].Code = "";
    g.cards[7].Picture = "";
    g.cards[8].Rarity = 2;
    g.cards[9].Rarity = 3;
    g.cards[10].Rarity = 0;
    g.cards[11].Rarity = 8;
    for (int n = 1; n <= kCardCount; ++n) g.cards[n].Code = n == 6 ? "" : "C" + std::to_string(n);
    g.cards[12].CardSet = 3;
    g.cards[13].CardSet = 11;
    // Cards 1 to 20 other than 12 and 13 land in set 0, the remainder in set 14. The set listing
    // then has 18 lines for set 0 and one for card 12 in set 3. Card 13 in set 11 and the cards of
    // set 14 must not appear, giving 19.
    for (int n = 1; n <= kCardCount; ++n)
        if (n != 12 && n != 13) g.cards[n].CardSet = n <= 20 ? 0 : 14;
    DebugForm& f = Open();
    for (auto* b : {&f.cmdNoEffects, &f.cmdNoCodes, &f.cmdSetList, &f.ListCardsButton,
                    &f.Command3D5, &f.Command3D6})
        ui.Click(*b);
    EXPECT_TRUE(ui.Boxes.empty());  // these finish silently
    EXPECT_EQ(FileLines("noeffect.dat"), V("Card 4"));
    EXPECT_EQ(FileLines("nocodes.dat"), V("Card 6"));
    const auto sets = FileLines("SETLIST.DAT");
    ASSERT_EQ(sets.size(), 19u);  // set 0 (cards 1-20 but 12 and 13), then set 3
    EXPECT_EQ(sets.front(), "0- Card 1");
    EXPECT_EQ(sets.back(), "3- Card 12");
    const std::string dev = "DEVLIST/";
    const auto all = FileLines(dev + "CARDLIST.LIS");
    ASSERT_EQ(all.size(), 2096u);
    EXPECT_EQ(all[0], " - Card 1");
    EXPECT_EQ(FileLines(dev + "NOPIC.LIS"), V("Card 7"));
    EXPECT_EQ(FileLines(dev + "RARES.LIS"), V("Card 8"));
    EXPECT_EQ(FileLines(dev + "THREES.LIS"), V("Card 9"));
    EXPECT_EQ(FileLines(dev + "OTHERS.LIS"), V("Card 10"));
    EXPECT_EQ(FileLines(dev + "NORMALS.LIS").size(), 2096u - 4);
}

// Moving the cards to set 14 first takes them out of the count, since no block exists for that
// set. Five cards are then placed by hand. In set 1 the card of rarity 3 is neither normal nor
// rare, so the total of 3 exceeds 1 + 1.
TEST_F(DebugListingTest, SetTotalsCountEachSetAndTheCardsWithoutOne) {
    for (int n = 1; n <= kCardCount; ++n) g.cards[n].CardSet = 14;
    g.cards[1].CardSet = 1;
    g.cards[2].CardSet = 1;
    g.cards[2].Rarity = 2;
    g.cards[3].CardSet = 1;
    g.cards[3].Rarity = 3;
    g.cards[4].CardSet = 11;
    g.cards[5].CardSet = 0;
    DebugForm& f = Open();
    ui.Click(f.Command3D7);
    const auto lines = FileLines("DEVLIST/SETS.LIS");
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              V("Set 1", "Normals:  1", "Rares:    1", "Total Cards::::: 3"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 40, lines.begin() + 44),
              V("Set 11", "Normals:  1", "Rares:    0", "Total Cards::::: 1"));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 44, lines.end()),
              V("Cards Without a Set", "Normals:  1", "Rares:    0", "Total Cards::::: 1"));
}

// The code dump writes two lines for every card, with an empty second line where there is no code,
// so 2 * 2096 = 4192. The card dump leaves out the number line for card 2, which is not a monster
// here, and so ends up one line shorter.
TEST_F(DebugListingTest, TheDumpsWriteCodesAndPrintedNumbers) {
    g.cards[1].Code = "ABC12";
    g.cards[1].Level = 4;
    g.cards[1].Attack = 1200;
    g.cards[1].Defense = 1000;
    g.cards[2].Class = 2;
    g.cards[3].Attack = -5;
    DebugForm& f = Open();
    ui.Click(f.Command3D2);
    ui.Click(f.Command3D4);
    const auto codes = FileLines("VANTOR.COD");
    ASSERT_EQ(codes.size(), 4192u);
    EXPECT_EQ(V(codes[0], codes[1], codes[2], codes[3]), V("Card 1", "ABC12", "Card 2", ""));
    const auto data = FileLines("VANTOR.CAR");
    ASSERT_EQ(data.size(), 2 * 2096u - 1);
    // A printed number carries a leading place for its sign and a trailing blank. A positive 4
    // becomes blank, 4, blank, while -5 uses the leading place for its minus. The length here is 3
    // + 1 + 6 + 1 + 6 = 17.
    EXPECT_EQ(data[1], " 4 / 1200 / 1000 ");
    EXPECT_EQ(data[1].size(), 17u);
    EXPECT_EQ(V(data[2], data[3], data[4]), V("Card 2", "Card 3", " 0 /-5 / 0 "));
    ASSERT_EQ(ui.Boxes.size(), 2u);
    // The boxes come in the order of the two clicks. Both messages speak of codes, also for the
    // card file, so they differ in the path alone.
    for (auto [box, name] : {std::pair{0, "\\VANTOR.COD"}, std::pair{1, "\\VANTOR.CAR"}}) {
        EXPECT_EQ(ui.Boxes[box].Title, "File Dump");
        EXPECT_EQ(ui.Boxes[box].Text, "The codes for the cards have been dumped to " +
                                          platform::ResolvePath(platform::AppPath(name)));
    }
}

TEST_F(DebugListingTest, AFolderThatCantBeWrittenIsReportedAndKeepsWhatItHeld) {
    // A file standing where the developer folder belongs.
    folder.Write("DEVLIST", "keep me");
    // A folder standing where the spoiler belongs.
    folder.Write("SPOILER.TXT/inner", "keep me too");
    // The first two buttons write into the developer folder, whose name is taken by a file, and
    // the third writes the spoiler, whose name is taken by a folder. Reading both contents back at
    // the end proves that neither was removed to make room.
    DebugForm& f = Open();
    ui.Click(f.ListCardsButton);
    ui.Click(f.Command3D6);
    ui.Click(f.cmdCardSpoiler);
    ASSERT_EQ(ui.Boxes.size(), 3u);  // one refusal each, no closing message
    for (const auto& box : ui.Boxes) {
        EXPECT_EQ(box.Title, "Can't");
        EXPECT_TRUE(box.Text.starts_with("Could not write ")) << box.Text;
    }
    EXPECT_EQ(folder.Read("DEVLIST"), "keep me");
    EXPECT_EQ(folder.Read("SPOILER.TXT/inner"), "keep me too");
    EXPECT_TRUE(f.Visible());
}

// Three cards with one code give three pairs, reported with the lower number first and in rising
// order. Cards 6 and 7 both have an empty code and are not reported, so an empty code does not
// count as shared. The closing message follows in any case in this same sequence of boxes.
TEST_F(DebugListingTest, SharedCodesAreReportedPairByPair) {
    // Giving every card its own code first means that the pairs reported later can come only from
    // the cards changed below.
    for (int n = 1; n <= kCardCount; ++n) g.cards[n].Code = "K" + std::to_string(n);
    g.cards[3].Code = g.cards[9].Code = g.cards[40].Code = "SAME1";
    g.cards[5].Code = "same1";  // a different code by its case
    g.cards[6].Code = g.cards[7].Code = "";
    DebugForm& f = Open();
    ui.Click(f.cmdCheck);
    EXPECT_EQ(ui.BoxTexts(),
              V("Card 3 = Card 9", "Card 3 = Card 40", "Card 9 = Card 40", "-=-=-= Done! =-=-=-"));
    for (const auto& box : ui.Boxes) EXPECT_EQ(box.Title, platform::kProgramTitle);
}

TEST_F(DebugListingTest, TheRandomCodeIsFiveDigitsOrCapitals) {
    DebugForm& f = Open();
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        ui.ClearRecords();
        // Without a step of the clock the generator could start from the same seed on each click
        // and give the same code again, and the count of distinct characters below would fail.
        ui.Advance(1000);  // the generator is reseeded from the clock
        ui.Click(f.cmdRandomCode);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        const std::string code = ui.Boxes[0].Text;
        ASSERT_EQ(code.size(), 5u);
        for (char c : code) {
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << code;
            seen.insert(c);
        }
    }
    // 200 codes of five characters make 1000 draws from 36 possible characters. Asking for more
    // than 30 shows that digits and letters are both in use, without demanding that each of the 36
    // has turned up.
    EXPECT_GT(seen.size(), 30u);
}

}  // namespace
}  // namespace vantor
