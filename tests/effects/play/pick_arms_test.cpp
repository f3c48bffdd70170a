// The confirm arms of the pick-list windows on their edge cases: each case arranges a board,
// arms a code, drives the window through its modal handler, and checks every box and the piles.
#include <gtest/gtest.h>

#include <functional>

#include "board/moves.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::Form;
using V = std::vector<int>;
using S = std::vector<std::string>;

// Drives the pick-list windows that an armed code opens, through a fixture shared by the tests
// below. A test lays out piles, sets ArmedCode and the numbers its code reads (PickResult1,
// PickResult2, EffectAmount, the Summoning fields), and queues the answers to question boxes
// before the window opens. Work then shows the form and lets a callback press its buttons. Results
// are read from the same global state afterwards, so a field such as EffectAmount may be input
// before the showing and output after it. The table tests clear the board before each row.
class PickArmsTest : public testing::BoardTest {
public:
    // Shows the form modally; `act` runs each time the window comes up (a refusal may show it
    // again), with the showing's number from 1.
    template <class F>
    void Work(const std::function<void(F&, int)>& act) {
        // The handler is registered under the form's own name and must be in place before
        // ShowModal, because the clicks happen inside that call. Callers can check piles and boxes
        // as soon as Work returns.
        F& form = FormOf<F>();
        int showing = 0;
        ui.OnModal(form.Name(), [&](Form& f) {
            act(static_cast<F&>(f), ++showing);
            // A refused pick leaves the window open, so it is unloaded here once the callback is
            // done. A form that an accepted pick has already closed is left alone.
            if (f.Visible()) f.Unload();
        });
        form.ShowModal();
    }
    // Both helpers return references into the shared effects state, so a test arranges a pick by
    // assigning to the call and reads the window's result through the same name.
    int& PickResult1() { return g.effects.PickResult1; }
    int& PickResult2() { return g.effects.PickResult2; }
    // A 1146 card that removes two Sub-Type 6 monsters, over two of them, in the player's
    // Cemetery in Main Phase 1; its question answered Yes.
    void LayA1146Cemetery() {
        // p3 is the number of monsters to remove and p4 the Sub-Type they must have. Cards 471 and
        // 472 carry Sub-Type 6, so the Cemetery holds exactly enough of them to pay for 470.
        Define(470, {.cls = kClassMagic, .effect = 1146_fx, .p3 = 2, .p4 = 6, .name = "Rite"});
        Define(471, {.subType = 6});
        Define(472, {.subType = 6});
        SetCemetery(kPlayer, {470, 471, 472});
        d.Phase = Phase::Main1;
        d.PickerSide = kPlayer;
        // The answer is queued now and used up later, when the window's button is pressed on card
        // 470 and the question comes up.
        Yes();
    }
};

// --- The discard window --------------------------------------------------------------------------

TEST_F(PickArmsTest, TwoDiscardsFromAHandOfEightLeaveSix) {
    // The hand is 401 to 408 in order, so the numbers found in the Cemetery afterwards tell which
    // positions were discarded.
    V hand;
    for (int n = 401; n <= 408; ++n) {
        DefinePlain(n);
        hand.push_back(n);
    }
    SetHand(kPlayer, hand);
    int shown = 0;
    // The handler is set directly instead of through Work because DiscardLoop shows the window
    // itself, once for each discard. In this form Command3D3 is the button that confirms the card
    // on show.
    ui.OnModal("DiscardForm", [&](Form& f) {
        ++shown;
        ui.Click(static_cast<DiscardForm&>(f).Command3D3);
    });
    // The first showing discards 401. The hand closes up, 402 becomes the first card, and the
    // second showing discards that one. Eight cards less two leaves six, with the count of
    // discards left at 0 and the hand back on its first card.
    play_effects::DiscardLoop(2, false);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(d.PlayerHandCount, 6);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{401, 402}));
    EXPECT_EQ(d.DiscardsLeft, 0);
    EXPECT_EQ(d.CurrentIndex, 1);
}

// Two discards are asked for, but 257 lets the player stop early. Pressing cmdCancel must set
// DiscardsLeft to 0 and not merely close the window, or the loop would show it a second time and
// shown would be 2.
TEST_F(PickArmsTest, DoneUnder257EndsTheLoopAtOnce) {
    DefinePlain(401);
    DefinePlain(402);
    SetHand(kPlayer, {401, 402});
    d.PendingEffect.ArmedCode = 257_fx;
    int shown = 0;
    ui.OnModal("DiscardForm", [&](Form& f) {
        ++shown;
        auto& form = static_cast<DiscardForm&>(f);
        EXPECT_TRUE(form.cmdCancel.Visible);
        ui.Click(form.cmdCancel);
    });
    play_effects::DiscardLoop(2, true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(d.DiscardsLeft, 0);
    EXPECT_EQ(d.PlayerHandCount, 2);
}

// Each row makes one attempt on the first hand card. A refusal shows as a box with the card still
// in hand. The 994 rows differ only in the Level of Cemetery card 411: against 410's Level 4,
// Level 5 is not lower and is refused, while Level 3 is accepted.
TEST_F(PickArmsTest, TheDiscardWindowRefusesWhatItsCodeForbids) {
    struct Case {
        const char* name;
        std::function<void(PickArmsTest&)> arrange;
        S boxes;
        V hand;
    };
    const Case cases[] = {
        {"994 without a lower Cemetery monster",
         [](PickArmsTest& t) {
             t.Define(410, {.subType = 4, .level = 4});
             t.Define(411, {.level = 5});
             t.SetHand(kPlayer, {410});
             t.SetCemetery(kPlayer, {411});
             t.PickResult2() = 4;
             t.d.PendingEffect.ArmedCode = 994_fx;
         },
         {"You can't choose that card. | Can't"},
         {410}},
        {"994 with one",
         [](PickArmsTest& t) {
             t.Define(410, {.subType = 4, .level = 4});
             t.Define(411, {.level = 3});
             t.SetHand(kPlayer, {410});
             t.SetCemetery(kPlayer, {411});
             t.PickResult2() = 4;
             t.d.PendingEffect.ArmedCode = 994_fx;
         },
         {},
         {}},
        {"29 refuses the Ritual Monster itself",
         [](PickArmsTest& t) {
             t.DefinePlain(410);
             t.SetHand(kPlayer, {410});
             t.PickResult1() = 1;
             // The Ritual Monster is held as the card at hand position 1, the same position
             // PickResult1 names, so the only card on offer is the one about to be summoned.
             t.d.Summoning.SummonedCard = HoldCard({kPlayer, PileKind::Hand, 1});
             t.d.Summoning.SelectionRemaining = 4;
             t.d.PendingEffect.ArmedCode = 29_fx;
         },
         {"You can't choose that Monster.  It's the one that will be Ritual Summoned. | Can't"},
         {410}},
        {"1277 takes the same position (a Fusion Deck position there)",
         [](PickArmsTest& t) {
             t.DefinePlain(410);
             t.SetHand(kPlayer, {410});
             // PickResult1 is 1 here too, as in the row for 29, yet the hand card at position 1 is
             // accepted. Under 1277 that number is a position in another pile, so comparing it
             // with the hand would refuse a legal Sacrifice.
             t.PickResult1() = 1;
             t.d.Summoning.SelectionRemaining = 4;
             t.d.PendingEffect.ArmedCode = 1277_fx;
             t.No();  // the Levels are met: the summon is offered and declined
         },
         {"Would you like to sacrifice the selected Monsters? | Confirmation"},
         {410}},
    };
    // The board is cleared before arrange runs, so hand, Cemetery and armed code come from the row
    // alone. DiscardsLeft is set after arrange and is the same for all rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        d.DiscardsLeft = 1;
        Work<DiscardForm>([&](DiscardForm& f, int) { ui.Click(f.Command3D3); });
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(Cards(HandPile(kPlayer)), c.hand);
    }
    // This stands after the loop and so sees what the last row left behind: 1277 started with 4 to
    // go and ended at 0, although the summon was declined. A row added after it would change what
    // is checked here.
    EXPECT_EQ(d.Summoning.SelectionRemaining, 0);  // the 1277 Sacrifice counted its Level
}

// --- The Cemetery window
// ---------------------------------------------------------------------------

TEST_F(PickArmsTest, ReviveModeEnablesChooseOnMonstersOnly) {
    // A Magic card lies before a monster, so stepping forward and back crosses the line between
    // what can and cannot be revived.
    Define(420, {.cls = kClassMagic, .name = "Spell"});
    DefinePlain(421, "Beast");
    SetCemetery(kPlayer, {420, 421});
    d.PickerSide = kPlayer;
    d.PickerMode = kPickerRevive;
    // Three readings are taken: on the Magic card as the window opens, on the monster after
    // Command3D3 steps forward, and on the Magic card again after Command3D2 steps back. The last
    // one shows that the button is switched off again and not just switched on once.
    std::vector<bool> enabled;
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        EXPECT_EQ(f.CloseButton.Caption, "Choose");
        enabled.push_back(f.CloseButton.Enabled);
        ui.Click(f.Command3D3);
        enabled.push_back(f.CloseButton.Enabled);
        ui.Click(f.Command3D2);
        enabled.push_back(f.CloseButton.Enabled);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
}

TEST_F(PickArmsTest, ReviveRefusalsAndSummons) {
    struct Case {
        const char* name;
        std::function<void(PickArmsTest&)> arrange;
        int answers;  // Yes answers queued (the position question)
        S boxes;
        // A refused pick stays within the same showing, so this is 1 in all the rows, including
        // the 548 row, where a second card is chosen after the refusal.
        int showings;
        V cemetery;
        int zone1;  // the card in the player's first Monster zone afterwards
    };
    // In the 548 row, 430 is refused for its subKind and 431 is then taken to zone 1 with no
    // question about its position, which is why no answer is queued. The last row has no armed
    // code and does ask, so it queues one Yes.
    const Case cases[] = {
        {"an effect-383 monster does nothing",
         [](PickArmsTest& t) {
             t.Define(430, {.effect = 383_fx});
             t.SetCemetery(kPlayer, {430});
         },
         0,
         {},
         1,
         {430},
         0},
        {"548 refuses an Effect Monster and shows the window again",
         [](PickArmsTest& t) {
             t.Define(430, {.subKind = 1});
             t.DefinePlain(431);
             t.SetCemetery(kPlayer, {430, 431});
             t.d.PendingEffect.ArmedCode = 548_fx;
         },
         0,
         {"You cannot choose that Monster. | Can't"},
         1,
         {430},
         431},
        {"any other code revives through the revive pick",
         [](PickArmsTest& t) {
             t.DefinePlain(430);
             t.SetCemetery(kPlayer, {430});
         },
         1,
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         1,
         {},
         430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        d.PickerSide = kPlayer;
        d.PickerMode = kPickerRevive;
        Yes(c.answers);
        int showings = 0;
        // The first card is tried, and if the window is still open the next one is tried as well.
        // The Enabled test matters because revive mode turns the button off on cards that cannot
        // be chosen.
        Work<ShowDiscardForm>([&](ShowDiscardForm& f, int showing) {
            showings = showing;
            ui.Click(f.CloseButton);  // the first card
            if (f.Visible()) {
                ui.Click(f.Command3D3);
                if (f.CloseButton.Enabled) ui.Click(f.CloseButton);
            }
        });
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(showings, c.showings);
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), c.cemetery);
        EXPECT_EQ(d.PlayerMonsters[1].CardNumber, c.zone1);
    }
}

TEST_F(PickArmsTest, MarksOf180And482) {
    // 180: three marks to make; the third accepted mark runs the button.
    for (int n = 440; n <= 443; ++n) Define(n, {.atk = 1000, .subKind = 1});
    // Four monsters for three marks: the one left over, 443, shows that the effect takes the
    // marked cards and not the whole pile.
    SetCemetery(kPlayer, {440, 441, 442, 443});
    d.PickerSide = kPlayer;
    d.PendingEffect.ArmedCode = 180_fx;
    d.Summoning.SelectionRemaining = 3;
    PickResult1() = 2;
    PickResult2() = 1500;
    // The count runs 3, 2 after 440, still 2 after the repeated 440, 1 after 441 and 0 after 442.
    // If the repeat were counted, the effect would run one card too early. No button is pressed at
    // the end, since the last mark itself sets the effect off.
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);  // the same card again
        ui.Click(f.Command3D3);
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
        ui.Click(f.Command3D3);
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
    });
    EXPECT_EQ(TakeBoxes(), (S{"Selected | Okay", "That card has already been selected. | Can't",
                              "Selected | Okay", "Selected | Okay"}));
    // The cards reach the hand in the reverse of the order they were marked, 442 first and 440
    // last.
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{442, 441, 440}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{443}));
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);

    // 482: a second Light monster is refused; with no Dark one left to mark, the window offers
    // its way out instead of holding the player.
    ClearBoard();
    // Both monsters share Main-Type 5, so once one is marked the other cannot complete the pair
    // and the second mark can never be made.
    Define(450, {.mainType = 5});
    Define(451, {.mainType = 5});
    SetCemetery(kPlayer, {450, 451});
    d.PickerSide = kPlayer;
    d.PendingEffect.ArmedCode = 482_fx;
    d.Summoning.SelectionRemaining = 2;
    PickResult1() = 1;
    // The way out is already visible after the first mark, before the player has tried the card
    // that will be refused. Pressing it unloads the form itself, so Work finds nothing left to
    // close.
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
        EXPECT_TRUE(f.cmdWayOut.Visible);
        ui.Click(f.Command3D3);
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
        ui.Click(f.cmdWayOut);
        EXPECT_FALSE(f.Loaded());
    });
    EXPECT_EQ(TakeBoxes(),
              (S{"Selected | Okay", "That Main-Type has already been chosen. | Can't"}));
    // One mark of the two was accepted. The refused one must not lower the count, or the window
    // would take the pair as complete.
    EXPECT_EQ(d.Summoning.SelectionRemaining, 1);
}

// With one of two marks made, the button gives the whole play up: the marked card stays in the
// Cemetery, 462 stays in hand, nothing is summoned, and both the armed code and PickerSide return
// to 0. Marks therefore move no card until they are complete.
TEST_F(PickArmsTest, The184ButtonBeforeTheMarksAreCompleteCancels) {
    Define(460, {.subType = 3});
    Define(461, {.subType = 3});
    DefinePlain(462);
    SetCemetery(kPlayer, {460, 461});
    SetHand(kPlayer, {462});
    d.CurrentIndex = 1;
    d.PickerSide = kPlayer;
    d.PendingEffect.ArmedCode = 184_fx;
    d.Summoning.SelectionRemaining = 2;
    PickResult1() = 3;
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        ui.MouseDown(f.DiscardPicBox, platform::kLeftButton);
        ui.Click(f.CloseButton);
    });
    EXPECT_EQ(TakeBoxes(), (S{"Selected | Okay"}));
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{460, 461}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{462}));
    EXPECT_EQ(d.PlayerMonsters[1].CardNumber, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.PickerSide, 0);
}

TEST_F(PickArmsTest, The1146CemeteryEffectOverTwoRemovals) {
    LayA1146Cemetery();
    std::vector<std::string> lists;
    // The first press, on 470, asks the question and turns the viewer into a picker. Command3D3
    // then steps to 471 and the next press removes it, leaving 470 and 472 in the list. The
    // selection stays on the second place, now 472, so the last press needs no step before it.
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        ui.Click(f.CloseButton);  // the viewer's button on the 1146 card
        EXPECT_EQ(f.CloseButton.Caption, "Choose");
        ui.Click(f.Command3D3);
        ui.Click(f.CloseButton);
        lists.push_back(std::to_string(f.DiscardListBox.ListCount()) +
                        (f.Visible() ? " open" : " closed"));
        ui.Click(f.CloseButton);  // the list closed up: the next card is on show
    });
    EXPECT_EQ(TakeBoxes(), (S{"Would you like to activate this card's effect? | Confirmation",
                              "Choose the Monsters to remove. | Choose"}));
    // Just one entry is recorded, taken after the first removal: two cards listed and the window
    // still open. The second removal finishes the effect, which moves 470 itself to the hand and
    // empties the Cemetery.
    EXPECT_EQ(lists, (S{"2 open"}));
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{471, 472}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{470}));
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// The window closed on an unfinished 1146 (the duel's close unloads it): the next showing, in
// this duel or the next, holds nothing of it.
TEST_F(PickArmsTest, An1146LeftUnfinishedLeavesNothingToTheNextShowing) {
    // The same board as the test before, but the window is closed right after the question is
    // answered, with both removals still owed.
    LayA1146Cemetery();
    Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
        ui.Click(f.CloseButton);  // the viewer's button on the 1146 card
        EXPECT_EQ(f.CemeteryEffectRemaining, 2);
    });
    // The armed code is cleared by hand, so whatever is still found below could come only from the
    // form's own fields. Those must be reset when the viewer is shown, or a plain look at the
    // Cemetery would go on removing cards.
    d.PendingEffect.ArmedCode = 0;
    ShowCemeteryViewer(kPlayer);
    const ShowDiscardForm& f = FormOf<ShowDiscardForm>();
    EXPECT_TRUE(f.Viewing);
    EXPECT_EQ(f.CemeteryEffectActive, 0);
    EXPECT_EQ(f.CemeteryEffectRemaining, 0);
    EXPECT_EQ(f.CemeteryEffectCard, 0);
    EXPECT_EQ(f.CemeteryEffectSubType, 0);
}

TEST_F(PickArmsTest, CemeteryPicksOnTheirEdges) {
    struct Case {
        const char* name;
        std::function<void(PickArmsTest&)> arrange;
        // Positions count from 1, as in the piles. The list box counts from 0, hence the
        // subtraction when an item is chosen.
        V confirms;  // the positions confirmed, in order, while the window stays
        S boxes;
        std::function<void(PickArmsTest&)> check;
    };
    // EffectAmount changes its meaning with the code. For 903 it goes in as the card class wanted
    // and comes out as the position picked, while for 1110 it holds a card number.
    const Case cases[] = {
        {"903 refuses the card being played, the last of the Cemetery",
         [](PickArmsTest& t) {
             t.Define(480, {.cls = kClassMagic});
             t.Define(481, {.cls = kClassMagic});
             t.SetCemetery(kPlayer, {480, 481});
             t.d.EffectAmount = kClassMagic;
             t.d.PendingEffect.ArmedCode = 903_fx;
         },
         {2, 1},
         {"You can't choose that card (it is the card that is currently being played). | Can't"},
         [](PickArmsTest& t) {
             EXPECT_EQ(t.d.EffectAmount, 1);
             EXPECT_EQ(t.d.PickerSide, 0);
         }},
        {"903 refuses the card being played by itself, though an answer laid a card over it",
         [](PickArmsTest& t) {
             for (int n = 480; n <= 482; ++n) t.Define(n, {.cls = kClassMagic});
             t.SetCemetery(kPlayer, {480, 481, 482});
             // The played copy is known by its id, at position 2 of 3. Position 2 is refused and
             // position 3, the last, is accepted. The row before sets no id, and there the last
             // card counts as the one being played.
             t.g.duel.PlayedCopyId = CemeteryPile(kPlayer).Id(2);
             t.d.EffectAmount = kClassMagic;
             t.d.PendingEffect.ArmedCode = 903_fx;
         },
         {2, 3},
         {"You can't choose that card (it is the card that is currently being played). | Can't"},
         [](PickArmsTest& t) {
             EXPECT_EQ(t.d.EffectAmount, 3);
             EXPECT_EQ(t.d.PickerSide, 0);
         }},
        {"973 refuses the two newest and takes the third newest to the deck top",
         [](PickArmsTest& t) {
             for (int n = 482; n <= 485; ++n) t.DefinePlain(n);
             t.SetCemetery(kPlayer, {482, 483, 484, 485});
             t.SetDeck(kPlayer, {482});
             // PickResult2 is how many of the newest cards are barred. With four cards and 2
             // barred, positions 4 and 3 are refused and position 2 is card 483, which lands in
             // front of the deck's 482.
             t.PickResult2() = 2;
             t.d.PendingEffect.ArmedCode = 973_fx;
         },
         {4, 3, 2},
         {"That card is invalid. | Can't", "That card is invalid. | Can't"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{483, 482}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{482, 484, 485}));
         }},
        {"1110 takes the second name only while two copies lie there",
         [](PickArmsTest& t) {
             t.DefinePlain(486);
             t.SetCemetery(kPlayer, {486});
             // 486 is already named by the first choice, so naming it again needs a second copy.
             // The single copy here is refused, and in the next row one copy is removed while the
             // other stays.
             t.d.EffectAmount = 486;
             t.PickResult2() = 1;
             t.d.PendingEffect.ArmedCode = 1110_fx;
         },
         {1},
         {"You can't choose that card. | Can't"},
         [](PickArmsTest& t) { EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{486})); }},
        {"1110 with two copies",
         [](PickArmsTest& t) {
             t.DefinePlain(486);
             t.SetCemetery(kPlayer, {486, 486});
             t.d.EffectAmount = 486;
             t.PickResult2() = 1;
             t.d.PendingEffect.ArmedCode = 1110_fx;
         },
         {1},
         {},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{486}));
             EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{486}));
         }},
        {"1315 with every zone taken leaves the monster in the Cemetery",
         [](PickArmsTest& t) {
             t.Define(488, {.name = "Wolf Rider"});
             t.SetCemetery(kPlayer, {488});
             for (int z = 1; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 490 + z, 0);
             // The keyword is lower case and the card names are not, so the match ignores case. In
             // the next row it also matches at the end of a name, as in Grey Wolf.
             t.d.Play.NameKeyword = "wolf";
             t.d.PendingEffect.ArmedCode = 1315_fx;
             // The position question comes before the search for a free zone, so a Yes is needed
             // even though the summon then fails. The monster must leave the Cemetery only once it
             // has a zone, or it would be lost.
             t.Yes();
         },
         {1},
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{488}));
             for (int z = 1; z <= 5; ++z) EXPECT_EQ(t.d.PlayerMonsters[z].CardNumber, 490 + z);
         }},
        // A Magic or Trap card whose name holds the keyword is no monster to summon.
        {"1281 refuses a keyword Magic card and takes the keyword monster",
         [](PickArmsTest& t) {
             t.Define(476, {.cls = kClassMagic, .name = "Wolf Banner", .level = 0});
             t.Define(477, {.name = "Grey Wolf"});
             t.SetCemetery(kPlayer, {476, 477});
             t.d.Play.NameKeyword = "wolf";
             t.d.PendingEffect.ArmedCode = 1281_fx;
             t.Yes();
         },
         {1, 2},
         {"You can't choose that card. | Can't",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{476}));
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 477);
         }},
        {"1315 refuses a keyword Trap card",
         [](PickArmsTest& t) {
             t.Define(478, {.cls = kClassTrap, .name = "Wolf Snare", .level = 0});
             t.SetCemetery(kPlayer, {478});
             t.d.Play.NameKeyword = "wolf";
             t.d.PendingEffect.ArmedCode = 1315_fx;
         },
         {1},
         {"You can't choose that card. | Can't"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{478}));
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 0);
         }},
        {"1547 hands back half the Level, halves to even",
         [](PickArmsTest& t) {
             t.Define(487, {.name = "Rune Knight", .level = 5});
             t.SetCemetery(kPlayer, {487});
             t.d.Play.PickKeyword = "rune";
             t.d.PendingEffect.ArmedCode = 1547_fx;
         },
         {1},
         {},
         [](PickArmsTest& t) {
             // Half of Level 5 is 2.5, which rounds to the even number 2; rounding halves up would
             // give 3. The card stays in the Cemetery, as this pick only hands on a number. The
             // 1547 row of the deck window starts from PickResult2 as its Level limit.
             EXPECT_EQ(t.PickResult2(), 2);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{487}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // PickerSide is set after the board is cleared, which would otherwise wipe it, and before
        // arrange, so that a row could choose another side.
        d.PickerSide = kPlayer;
        c.arrange(*this);
        Work<ShowDiscardForm>([&](ShowDiscardForm& f, int) {
            for (int position : c.confirms) {
                // An accepted pick may close the window before the list of positions is used up,
                // and a closed form must not be clicked.
                if (!f.Visible()) break;
                ui.ChooseItem(f.DiscardListBox, position - 1);
                ui.Click(f.CloseButton);
            }
        });
        EXPECT_EQ(TakeBoxes(), c.boxes);
        c.check(*this);
    }
}

// --- The deck window ---------------------------------------------------------------------------

TEST_F(PickArmsTest, DeckPicksOnTheirEdges) {
    struct Case {
        const char* name;
        std::function<void(PickArmsTest&)> arrange;
        // Rows press the buttons themselves here, because some must check that the window stayed
        // open between two clicks. In this form Command3D3 steps to the next card and CloseButton
        // confirms the one on show.
        std::function<void(PickArmsTest&, ShowDeckForm&)> act;
        S boxes;
        std::function<void(PickArmsTest&)> check;
    };
    const Case cases[] = {
        {"176: a repeated position, then the fifth closes",
         [](PickArmsTest& t) {
             V deck;
             for (int n = 490; n <= 495; ++n) {
                 t.DefinePlain(n);
                 deck.push_back(n);
             }
             t.SetDeck(kPlayer, deck);
             t.d.PendingEffect.ArmedCode = 176_fx;
         },
         [](PickArmsTest& t, ShowDeckForm& f) {
             // The second click repeats position 1 and is refused without using up a choice. Four
             // more steps reach positions 2 to 5, and the fifth accepted choice closes the window
             // with the sixth card untouched.
             t.ui.Click(f.CloseButton);
             t.ui.Click(f.CloseButton);
             for (int i = 0; i < 4; ++i) {
                 t.ui.Click(f.Command3D3);
                 t.ui.Click(f.CloseButton);
             }
             EXPECT_FALSE(f.Visible());
         },
         {"Chosen. | Chosen", "That card has already been chosen. | Can't", "Chosen. | Chosen",
          "Chosen. | Chosen", "Chosen. | Chosen", "Chosen. | Chosen"},
         [](PickArmsTest& t) {
             EXPECT_EQ(t.d.EffectAmount, 5);
             EXPECT_EQ(t.d.Summoning.SelectionList[5], 5);
             // The choices are recorded as positions in SelectionList and no card has moved, so
             // the deck still holds all six.
             EXPECT_EQ(t.d.PlayerDeckCount, 6);
         }},
        {"550: the picked card has left the deck when its Cemetery trigger looks there",
         [](PickArmsTest& t) {
             // 498 carries its own trigger, which searches hand and deck. The card has to be out
             // of the deck before that trigger runs, or the search could find the very card that
             // set it off. It ends in the removed pile, with the Cemetery empty.
             t.Define(498, {.effect = 868_fx, .atk = 100});
             t.DefinePlain(499);
             t.SetDeck(kPlayer, {498, 499});
             t.d.PendingEffect.ArmedCode = 550_fx;
             t.Yes();
         },
         [](PickArmsTest& t, ShowDeckForm& f) { t.ui.Click(f.CloseButton); },
         {"Would you like to activate this card's effect? | Confirmation",
          "You have no legal cards in your hand or deck. | Can't"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{499}));
             EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{498}));
             EXPECT_EQ(t.d.PlayerCemeteryCount, 0);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 0);
         }},
        {"1263 answered No goes to the hand",
         [](PickArmsTest& t) {
             t.DefinePlain(496);
             t.DefinePlain(497);
             t.SetDeck(kPlayer, {496, 497});
             // For 1263 EffectAmount is the number of the card to fetch. 497 lies second, so the
             // row steps once before confirming.
             t.d.EffectAmount = 497;
             t.d.PendingEffect.ArmedCode = 1263_fx;
             t.No();
         },
         [](PickArmsTest& t, ShowDeckForm& f) {
             t.ui.Click(f.Command3D3);
             t.ui.Click(f.CloseButton);
         },
         {"Special Summon this card?  If no, it will be put into your hand. | Confirmation"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{497}));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{496}));
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 0);
         }},
        {"1263 with every zone taken goes to the hand unasked",
         [](PickArmsTest& t) {
             t.DefinePlain(496);
             t.SetDeck(kPlayer, {496});
             // With no zone free there is no choice to offer, so no answer is queued and no box is
             // expected. Compare 1316 below, which asks for the position first and then leaves its
             // card in the deck.
             for (int z = 1; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 480 + z, 0);
             t.d.EffectAmount = 496;
             t.d.PendingEffect.ArmedCode = 1263_fx;
         },
         [](PickArmsTest& t, ShowDeckForm& f) { t.ui.Click(f.CloseButton); },
         {},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{496}));
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         }},
        {"1316 with every zone taken leaves the monster in the deck",
         [](PickArmsTest& t) {
             t.Define(496, {.name = "Wolf Rider"});
             t.SetDeck(kPlayer, {496});
             for (int z = 1; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 480 + z, 0);
             t.d.Play.NameKeyword = "wolf";
             t.d.PendingEffect.ArmedCode = 1316_fx;
             t.Yes();
         },
         [](PickArmsTest& t, ShowDeckForm& f) { t.ui.Click(f.CloseButton); },
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{496}));
             for (int z = 1; z <= 5; ++z) EXPECT_EQ(t.d.PlayerMonsters[z].CardNumber, 480 + z);
         }},
        {"1459 with five places taken records nothing",
         [](PickArmsTest& t) {
             t.DefinePlain(498);
             t.SetDeck(kPlayer, {498});
             // All five places hold distinct values, 101 to 105, so overwriting any of them would
             // show. The picked card is still removed from the deck and the armed code still ends
             // at 0; only the record is skipped.
             for (int i = 1; i <= 5; ++i) t.d.SlotMarksC(i, 1) = 100 + i;
             t.PickResult2() = 3;
             t.d.PendingEffect.ArmedCode = 1459_fx;
         },
         [](PickArmsTest& t, ShowDeckForm& f) { t.ui.Click(f.CloseButton); },
         {},
         [](PickArmsTest& t) {
             EXPECT_EQ(Cards(RemovedPile(kPlayer)), (V{498}));
             for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.d.SlotMarksC(i, 1), 100 + i);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        // 499's Level is the number handed over: the window reads it as a Sub-Type.
        {"1149 takes the Sub-Type its opener hands over, quietly refusing a Level of that number",
         [](PickArmsTest& t) {
             t.Define(499, {.subType = 2, .level = 3});
             t.Define(500, {.subType = 3, .level = 4});
             t.SetDeck(kPlayer, {499, 500});
             t.d.EffectAmount = 3;
             t.d.PendingEffect.ArmedCode = 1149_fx;
             t.Yes();
         },
         [](PickArmsTest& t, ShowDeckForm& f) {
             // Card 499 is turned down without a box, so the open window is the one sign of the
             // refusal. Its Level 3 equals the number handed over but its Sub-Type is 2; 500, with
             // Sub-Type 3, is then accepted.
             t.ui.Click(f.CloseButton);
             EXPECT_TRUE(f.Visible());
             t.ui.Click(f.Command3D3);
             t.ui.Click(f.CloseButton);
         },
         {"Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PickArmsTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 500);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{499}));
         }},
        {"1547 refuses a keyword Magic card, whose Level 0 is within any limit",
         [](PickArmsTest& t) {
             t.Define(501, {.cls = kClassMagic, .name = "Wolf Banner", .level = 0});
             t.Define(502, {.name = "Grey Wolf", .level = 2});
             t.SetDeck(kPlayer, {501, 502});
             t.PickResult2() = 2;
             t.d.Play.PickKeyword = "wolf";
             t.d.PendingEffect.ArmedCode = 1547_fx;
         },
         [](PickArmsTest& t, ShowDeckForm& f) {
             // A Level 0 card would pass the limit of 2, so the class has to be checked as well.
             // 502 passes with Level exactly 2, which shows that the limit itself is allowed.
             t.ui.Click(f.CloseButton);
             EXPECT_TRUE(f.Visible());
             t.ui.Click(f.Command3D3);
             t.ui.Click(f.CloseButton);
         },
         {"You can't choose that card. | Can't"},
         [](PickArmsTest& t) { EXPECT_EQ(t.d.EffectAmount, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        Work<ShowDeckForm>([&](ShowDeckForm& f, int) { c.act(*this, f); });
        EXPECT_EQ(TakeBoxes(), c.boxes);
        c.check(*this);
    }
}

// --- The hand windows ----------------------------------------------------------------------------

TEST_F(PickArmsTest, Code209InTheHandWindowClosedByItsCloseBox) {
    Define(510, {.cls = kClassMagic});
    SetHand(kPlayer, {510});
    PickResult2() = 0;
    d.PendingEffect.ArmedCode = 209_fx;
    // The refusal leaves the window up, and the close box then ends it without a pick. PickResult2
    // has to stay 0 so that the caller can tell this from a real choice.
    Work<frmHand>([&](frmHand& f, int) {
        ui.Click(f.cmdChoose);
        EXPECT_TRUE(f.Visible());
        ui.CloseBox(f);
    });
    EXPECT_EQ(TakeBoxes(), (S{"You can't choose that card. | Can't"}));
    EXPECT_EQ(PickResult2(), 0);
    EXPECT_EQ(Cards(HandPile(kPlayer)), (V{510}));
}

TEST_F(PickArmsTest, TheOpponentsHandUnder90And174) {
    DefinePlain(520);
    DefinePlain(521);
    SetHand(kOpponent, {520, 521});
    SetDeck(kOpponent, {520});
    d.PendingEffect.ArmedCode = 90_fx;
    // The buttons differ from the deck and Cemetery windows: here Command3D1 moves to the other
    // card and Command3D3 takes the one on show, so 521 is discarded and 520 remains.
    Work<OppHandForm>([&](OppHandForm& f, int) {
        ui.Click(f.Command3D1);
        ui.Click(f.Command3D3);
    });
    EXPECT_EQ(Cards(HandPile(kOpponent)), (V{520}));
    EXPECT_EQ(Top(CemeteryPile(kOpponent)), 521);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);

    // The second half goes on from the board the first half left. The last card, 520, goes back to
    // the deck, which grows from 1 to 2 as the hand drops to 0.
    d.PendingEffect.ArmedCode = 174_fx;
    Work<OppHandForm>([&](OppHandForm& f, int) { ui.Click(f.Command3D3); });
    EXPECT_EQ(d.OppHandCount, 0);
    EXPECT_EQ(d.OppDeckCount, 2);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// --- The Fusion Deck window and the option lists -------------------------------------------------

TEST_F(PickArmsTest, ContactFusionFromTheViewer) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ClearBoard();
        // Define returns a reference to the stored record, so the materials are filled in through
        // it. Neither 531 nor 532 is put on the Field: the window arms the choice from the
        // record's numbers alone.
        CardRecord& r = Define(530, "Twin Gate", kClassMonster, 2, 415_fx);
        r.MaterialCount = 2;
        r.Material[1] = 531;
        r.Material[2] = 532;
        SetPile(FusionPile(kPlayer), {530});
        yes ? Yes() : No();
        Work<frmFusionDeck>([&](frmFusionDeck& f, int) {
            EXPECT_EQ(f.cmdClose.Caption, "Close");
            ui.Click(f.cmdClose);
        });
        S boxes = {"Would you like to Special Summon this card? | Confirmation"};
        if (yes) boxes.push_back("Choose the Monsters on the Field. | Choose");
        EXPECT_EQ(TakeBoxes(), boxes);
        // Yes does not summon at once. It arms 949 with both materials still to be chosen and
        // copies their numbers into RequiredMaterials. No must leave all three fields at 0, so
        // that a later click on the Field is not taken as a material.
        EXPECT_EQ(d.PendingEffect.ArmedCode, yes ? 949_fx : 0);
        EXPECT_EQ(d.Summoning.SelectionRemaining, yes ? 2 : 0);
        EXPECT_EQ(d.Summoning.RequiredMaterials[2], yes ? 532 : 0);
        EXPECT_FALSE(FormOf<frmFusionDeck>().Loaded());
    }
}

TEST_F(PickArmsTest, TheThreeOptionsOf1287) {
    d.PendingEffect.ArmedCode = 1287_fx;
    PutMagicTrap(kPlayer, 1, 0);
    Define(540, {.cls = kClassMagic});
    PutMagicTrap(kOpponent, 1, 540, {.faceDown = 1});  // face-down: does not count
    // Five monsters fill the player's zones. Together with the face-down card, which does not
    // count, this leaves the first option as the one that can be chosen.
    for (int s = 1; s <= 5; ++s) PutNewMonster(kPlayer, s, 541, 0);
    std::vector<std::string> seen;
    Work<frmSelect>([&](frmSelect& f, int) {
        EXPECT_EQ(f.lstSelect.ListCount(), 3);
        for (int option : {1, 2}) {
            ui.ChooseItem(f.lstSelect, option);
            ui.Click(f.cmdChoose);
            // PickResult2 is written before the option is checked, so it already reads 2 or 3
            // after a refusal. The value counts as a choice only once the window has closed.
            seen.push_back(std::to_string(PickResult2()) + (f.Visible() ? " open" : " closed"));
        }
    });
    EXPECT_EQ(seen, (S{"2 open", "3 open"}));
    EXPECT_EQ(TakeBoxes(), (S{"You can't choose that effect. | Can't",
                              "You can't choose that effect. | Can't"}));
    // A second showing picks the option that is allowed. List item 0 gives 1, overwriting the 3
    // left by the refused pick.
    Work<frmSelect>([&](frmSelect& f, int) {
        ui.ChooseItem(f.lstSelect, 0);
        ui.Click(f.cmdChoose);
        EXPECT_FALSE(f.Visible());
    });
    EXPECT_EQ(PickResult2(), 1);
}

TEST_F(PickArmsTest, TheTypeListHoldsEveryOneOfTheTwentyOneSubTypes) {
    // A start value other than 21 makes sure that the final check reads what the window wrote.
    PickResult1() = 2;
    Work<frmChooseType>([&](frmChooseType& f, int) {
        EXPECT_EQ(f.lstType.ListCount(), 21);
        ui.Click(f.cmdChoose);  // nothing chosen: nothing happens
        EXPECT_TRUE(f.Visible());
        // Item 20 is the last of the 21, counted from 0, and the result counts from 1, so the
        // window must hand back 21.
        ui.ChooseItem(f.lstType, 20);
        ui.Click(f.cmdChoose);
    });
    EXPECT_EQ(PickResult1(), 21);
}

}  // namespace
}  // namespace vantor
