// Drawing the duel screen from the duel state.
#include "board/screen/duel_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "board/card_ids.h"
#include "board/duel_board_fixture.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"

namespace vantor::testing {
namespace {

// Fills a zone by hand, so its values come from the arguments and not from the card table.
// Position 0 is attack and 1 is defence; fields not named here keep their defaults.
MonsterSlot Monster(int card, int position, int faceDown, int atk, int def) {
    MonsterSlot m;
    m.CardNumber = card;
    m.Position = position;
    m.FaceDown = faceDown;
    m.BaseAttack = atk;
    m.BaseDefense = def;
    return m;
}

// The target is counted from the side that holds the card: 1 is that side's own first monster
// zone, and 7 is the first zone across the table. The default 0 means no target.
MagicTrapSlot MagicTrap(int card, int faceDown, int target = 0) {
    MagicTrapSlot z;
    z.CardNumber = card;
    z.FaceDown = faceDown;
    z.Target = target;
    return z;
}

TEST_F(DuelBoardTest, LifePointColoursFollowTheFourBands) {
    struct Case {
        int lp;
        uint32_t colour;
    };
    // Each pair of values sits on the two sides of a band's edge, such as 2000 and 2001. Zero and
    // below share the colour of the values above 6000, so the lowest band has to start at 1 and
    // not take in everything up to 2000.
    const Case cases[] = {{1, 0xFF0000},    {2000, 0xFF0000}, {2001, 0xFF00FF}, {4000, 0xFF00FF},
                          {4001, 0x0000FF}, {6000, 0x0000FF}, {6001, 0x000000}, {8000, 0x000000},
                          {0, 0x000000},    {-40, 0x000000}};
    for (const Case& c : cases) {
        Duel().PlayerLP = c.lp;
        Duel().OppLP = c.lp;
        ShowLifePoints();
        EXPECT_EQ(board().YourLPPanel.ForeColor, c.colour) << c.lp;
        EXPECT_EQ(board().OppLPPanel.ForeColor, c.colour) << c.lp;
        EXPECT_EQ(board().YourLPPanel.Caption, std::to_string(c.lp));
    }
}

// A card whose picture file went missing shows the placeholder of its kind, never the card
// shown before it; a kind whose placeholder is missing as well shows nothing.
TEST_F(DuelBoardTest, AMissingCardPictureShowsThePlaceholderOfItsKind) {
    // Sub-kind 2 asks for a placeholder that the test folder lacks, which gives the case where
    // neither picture can be found.
    constexpr int kFusion = 107;
    Define(kFusion, {.atk = 2000, .name = "Brass Chimera", .subKind = 2});
    // Only this one picture is written. The others are named on their cards but have no file, so
    // they must fall through to a placeholder.
    folder.Write("CARD_PIC/SENTINEL.JPG", "picture");
    g.cards[kWarrior].Picture = "SENTINEL.JPG";
    // named but never written
    g.cards[kMage].Picture = "QUILL.JPG";
    g.cards[kTrap].Picture = "SNARE.JPG";
    g.cards[kFusion].Picture = "CHIMERA.JPG";
    struct Case {
        int card;
        const char* shown;  // "" for an empty picture
    };
    // The warrior comes back between the other cards so that its real picture is in the box
    // beforehand. A failed load that left the box alone would then show SENTINEL.JPG and be
    // caught.
    const Case cases[] = {{kWarrior, "SENTINEL.JPG"},
                          {kMage, "NP_EFF.JPG"},
                          {kWarrior, "SENTINEL.JPG"},
                          {kTrap, "NP_TRA.JPG"},
                          {kSpell, "NP_MAG.JPG"},
                          {kWarrior, "SENTINEL.JPG"},
                          {kFusion, ""}};
    platform::PictureBox& box = FormOf<DisplayForm>().PictureBox;
    for (const Case& c : cases) {
        LoadCardPicture(box, c.card);
        // The first character tells whether the expected name is empty. An empty name must be
        // compared with an empty string, since passing it to Pic would not express "no picture".
        EXPECT_EQ(box.Picture, *c.shown ? Pic(c.shown) : std::string()) << c.card;
    }
}

TEST_F(DuelBoardTest, PlayButtonsFollowTheShownHandCard) {
    struct Case {
        int card;
        bool play, place;
        const char *playCaption, *placeCaption;
    };
    // A Trap can be Set but not activated from the hand, and a field card can be activated but not
    // Set. The captions are checked even for a disabled button, since they follow the kind of card
    // and not whether the move is allowed.
    const Case cases[] = {
        {kWarrior, true, true, "Summon In Attack Mode", "Set In Defense Mode"},
        {kSpell, true, true, "Activate Card", "Set Card"},
        {kTrap, false, true, "Activate Card", "Set Card"},
        {kField, true, false, "Activate Card", "Set Card"},
    };
    for (const Case& c : cases) {
        // The button logic looks at the hand cell under CurrentIndex, so the card, the count and
        // the index all have to agree before the refresh.
        Duel().PlayerHand[1] = c.card;
        Duel().PlayerHandCount = 1;
        Duel().CurrentIndex = 1;
        RefreshPlayButtons();
        EXPECT_EQ(board().PlayButton.Enabled, c.play) << c.card;
        EXPECT_EQ(board().PlayButton2.Enabled, c.place) << c.card;
        EXPECT_EQ(board().PlayButton.Caption, c.playCaption);
        EXPECT_EQ(board().PlayButton2.Caption, c.placeCaption);
    }
    // Cell 1 still holds the field card and CurrentIndex is still 1. The count of 0 alone must be
    // enough to turn both buttons off.
    Duel().PlayerHandCount = 0;
    RefreshPlayButtons();
    EXPECT_FALSE(board().PlayButton.Enabled);
    EXPECT_FALSE(board().PlayButton2.Enabled);
    EXPECT_EQ(board().PlayButton2.Caption, "Set Card");

    // Mode 1 turns PlayButton on although the hand is empty, so this call does not look at the
    // hand. Mode 0 turns all three buttons off.
    EnableDuelButtons(1);
    EXPECT_TRUE(board().DoneButton.Enabled && board().PlayButton.Enabled);
    EnableDuelButtons(2);
    EXPECT_TRUE(board().DoneButton.Enabled);
    EnableDuelButtons(0);
    EXPECT_FALSE(board().DoneButton.Enabled || board().PlayButton.Enabled ||
                 board().PlayButton2.Enabled);
}

TEST_F(DuelBoardTest, MonsterZonesShowPicturesCaptionsAndToolTips) {
    auto& d = Duel();
    d.PlayerMonsters[1] = Monster(kWarrior, 1, 1, 1500, 1000);  // own Set monster
    d.PlayerMonsters[1].TurnsInPlay = 2;
    d.PlayerMonsters[2] = Monster(kMage, 0, 0, 1200, 1800);
    // A capacity above 0 is enough to list the Magic Counters, even at a count of 0. The other
    // counters and the link are listed here because they are set; the opponent's face-up copy of
    // the same card, without them, shows only its turns in play.
    d.PlayerMonsters[2].MagicCounterCapacity = 3;
    d.PlayerMonsters[2].ACounters = 2;
    d.PlayerMonsters[2].Counters = 4;
    d.PlayerMonsters[2].LinkedSlot = 1;
    d.OppMonsters[1] = Monster(kWarrior, 1, 1, 1500, 1000);  // Set in defence
    d.OppMonsters[2] = Monster(kMage, 0, 1, 1200, 1800);     // face-down in attack
    d.OppMonsters[3] = Monster(kMage, 1, 0, 1200, 1800);
    RefreshBoard();
    BattleForm& b = board();
    // Zones count from 1 in the duel and from 0 on the form, so zone 1 is drawn in control 0. The
    // player's own Set monster shows a card back but keeps its name and defence readable.
    EXPECT_EQ(b.YourMonPic[0].Picture, Pic("BACK_S.JPG"));
    EXPECT_EQ(b.YourMonPic[0].ToolTipText, "Brass Sentinel, Turns in play: 2");
    EXPECT_EQ(b.YourMonStatPanel[0].Caption, "D 1000");
    EXPECT_EQ(b.YourMonPic[1].Picture, Pic("NP_EFF_S.JPG"));
    EXPECT_EQ(b.YourMonPic[1].ToolTipText,
              "Quill Adept, Turns in play: 0, Current Magic Counters: 0, Current A Counters: 2, "
              "Current Counters: 4, Linked to [Brass Sentinel] (Slot 1)");
    EXPECT_EQ(b.YourMonStatPanel[1].Caption, "A 1200");
    // The opponent's Set monster must give nothing away: the defence is masked and the tool-tip is
    // empty.
    EXPECT_EQ(b.OppMonStatPanel[0].Caption, "D ????");
    EXPECT_EQ(b.OppMonPic[0].ToolTipText, "");
    EXPECT_EQ(b.OppMonPic[0].Picture, Pic("BACK_S.JPG"));
    // Only the defence value is masked. A face-down monster in attack position shows its attack,
    // though its tool-tip stays empty.
    EXPECT_EQ(b.OppMonStatPanel[1].Caption, "A 1200");
    EXPECT_EQ(b.OppMonPic[1].ToolTipText, "");
    EXPECT_EQ(b.OppMonStatPanel[2].Caption, "D 1800");
    EXPECT_EQ(b.OppMonPic[2].ToolTipText, "Quill Adept, Turns in play: 0");
    EXPECT_EQ(b.YourMonStatPanel[4].Caption, "");
    EXPECT_EQ(b.YourMonPic[4].Picture, "");

    // Emptied zone: empty caption, tool-tip and picture.
    d.PlayerMonsters[2] = MonsterSlot{};
    // The redraw must clear the picture, tool-tip and caption together, or the monster that left
    // would still seem to be there.
    RefreshBoard();
    EXPECT_EQ(b.YourMonPic[1].Picture, "");
    EXPECT_EQ(b.YourMonPic[1].ToolTipText, "");
    EXPECT_EQ(b.YourMonStatPanel[1].Caption, "");
}

// Redraws skip a zone whose values are unchanged; whatever else can change what it shows
// draws it again.
TEST_F(DuelBoardTest, AZoneIsDrawnAgainWheneverWhatItShowsMayHaveChanged) {
    auto& d = Duel();
    d.PlayerMonsters[1] = Monster(kWarrior, 0, 0, 1500, 1000);
    d.PlayerMonsters[2] = Monster(kMage, 0, 0, 1200, 1800);
    d.PlayerMonsters[2].LinkedSlot = 1;
    d.PlayerDeckCount = 30;
    RefreshBoard();
    BattleForm& b = board();
    ASSERT_EQ(b.YourMonStatPanel[0].Caption, "A 1500");

    // The board loaded afresh starts from its design (and a new duel): the same zones and
    // counts as before are drawn again.
    b.Unload();
    b.Load();
    // The caption must be empty here. Otherwise the "A 1500" expected after the refresh could be a
    // leftover and would not prove that the zone was drawn again.
    ASSERT_EQ(b.YourMonStatPanel[0].Caption, "");
    // The duel is filled again with the same values as before the reload. If the values remembered
    // from the last drawing outlived the form, the refresh would find no change and leave the new
    // board blank.
    d.PlayerMonsters[1] = Monster(kWarrior, 0, 0, 1500, 1000);
    d.PlayerMonsters[2] = Monster(kMage, 0, 0, 1200, 1800);
    d.PlayerMonsters[2].LinkedSlot = 1;
    d.PlayerDeckCount = 30;
    RefreshBoard();
    EXPECT_EQ(b.YourMonStatPanel[0].Caption, "A 1500");
    EXPECT_EQ(b.YourMonPic[0].Picture, Pic("NP_NOR_S.JPG"));
    EXPECT_EQ(b.picYourDeck.ToolTipText, "Cards In Your Deck: 30");

    // Another monster in the linked or targeted zone renames the link and the target, though
    // the zones' own values stay.
    d.PlayerMagicTraps[1] = MagicTrap(kEquip, 0, 1);
    RefreshBoard(Redraw::MagicTrapZones);
    // The text is checked with the first monster's name before the monster is replaced, so that
    // the later check proves a change.
    const std::string equipment = b.YourMTPic[0].ToolTipText;
    ASSERT_NE(equipment.find("(Brass Sentinel)"), std::string::npos) << equipment;
    // Only zone 1 changes. Zone 2 with its link and the equip card keep their own values, so
    // comparing those alone would miss that both tool-tips name a monster that is gone.
    d.PlayerMonsters[1] = Monster(kMage, 0, 0, 1200, 1800);
    RefreshBoard(Redraw::MagicTrapZones);
    EXPECT_EQ(b.YourMonPic[1].ToolTipText,
              "Quill Adept, Turns in play: 0, Linked to [Quill Adept] (Slot 1)");
    EXPECT_NE(b.YourMTPic[0].ToolTipText.find("(Quill Adept)"), std::string::npos)
        << b.YourMTPic[0].ToolTipText;

    // A picture that appears once the lookups are forgotten is shown.
    g.cards[kMage].SmallPicture = "QUILL_S.JPG";
    // Zone 3 was empty before, so with the named file missing there is no earlier picture to keep
    // and the control stays empty.
    d.PlayerMonsters[3] = Monster(kMage, 0, 0, 1200, 1800);
    RefreshBoard();
    ASSERT_EQ(b.YourMonPic[2].Picture, "");
    std::ofstream(Pic("QUILL_S.JPG")) << "jpeg";
    // The zone's values are the same in both refreshes; what makes it draw again is that the
    // remembered lookups are dropped. The file has to exist before that refresh looks for it.
    platform::ForgetPictureLookups();
    RefreshBoard();
    EXPECT_EQ(b.YourMonPic[2].Picture, Pic("QUILL_S.JPG"));
}

// A link names the monster it was made to: a monster that comes into that zone later is not
// the one linked to, and the tool-tip names no link then.
TEST_F(DuelBoardTest, ALinkNamesItsMonsterNotItsZone) {
    auto& d = Duel();
    d.PlayerMonsters[1] = Monster(kWarrior, 0, 0, 1500, 1000);
    d.PlayerMonsters[2] = Monster(kMage, 0, 0, 1200, 1800);
    // LinkTo records which monster is meant, not just its zone. In the test above LinkedSlot is
    // set by hand, and there the link takes the name of whatever stands in the zone. Here the
    // newcomer is not the linked monster, so the tool-tip drops the link.
    LinkTo(d.PlayerMonsters[2], kPlayer, 1);
    RefreshBoard();
    BattleForm& b = board();
    EXPECT_EQ(b.YourMonPic[1].ToolTipText,
              "Quill Adept, Turns in play: 0, Linked to [Brass Sentinel] (Slot 1)");
    d.PlayerMonsters[1] = Monster(kMage, 0, 0, 1200, 1800);
    RefreshBoard();
    EXPECT_EQ(b.YourMonPic[1].ToolTipText, "Quill Adept, Turns in play: 0");
}

TEST_F(DuelBoardTest, APictureThatCannotBeLoadedLeavesTheZonesPicture) {
    auto& d = Duel();
    d.PlayerMonsters[1] = Monster(kWarrior, 0, 0, 1500, 1000);
    RefreshBoard();
    ASSERT_EQ(board().YourMonPic[0].Picture, Pic("NP_NOR_S.JPG"));
    // The name is set but the file is never written. Unlike the large card picture, a zone does
    // not fall back to the placeholder: it keeps the earlier picture, while the caption already
    // shows the new monster's attack.
    g.cards[kMage].SmallPicture = "MISSING_S.JPG";
    d.PlayerMonsters[1] = Monster(kMage, 0, 0, 1200, 1800);
    RefreshBoard();
    EXPECT_EQ(board().YourMonPic[0].Picture, Pic("NP_NOR_S.JPG"));
    EXPECT_EQ(board().YourMonStatPanel[0].Caption, "A 1200");
}

TEST_F(DuelBoardTest, MagicTrapZonesAndTheFieldCard) {
    auto& d = Duel();
    // The targets point at these two monsters, and the player's zone 1 stays empty. Reading a
    // target from the wrong side would therefore give the wrong name or none.
    d.PlayerMonsters[2] = Monster(kWarrior, 0, 0, 1500, 1000);
    d.OppMonsters[1] = Monster(kMage, 0, 0, 1200, 1800);
    d.PlayerMagicTraps[1] = MagicTrap(kTrap, 1);
    d.PlayerMagicTraps[1].Counters = 2;
    d.PlayerMagicTraps[2] = MagicTrap(kEquip, 0, 2);
    d.PlayerMagicTraps[3] = MagicTrap(kEquip, 0, 7);  // the opponent's zone 1
    d.OppMagicTraps[1] = MagicTrap(kTrap, 1);
    d.OppMagicTraps[2] = MagicTrap(kEquip, 0, 1);  // the opponent's own zone 1
    d.FieldCard.CardNo = kField;
    d.FieldCard.Counters = 3;
    RefreshBoard();
    BattleForm& b = board();
    EXPECT_EQ(b.YourMTPic[0].Picture, "") << "RefreshBoard() leaves the Magic/Trap row";
    // The Magic/Trap row has to be asked for. Code that changes one of these zones and calls
    // RefreshBoard without the argument leaves the old row on the screen.
    RefreshBoard(Redraw::MagicTrapZones);
    EXPECT_EQ(b.YourMTPic[0].Picture, Pic("BACK_S.JPG"));
    EXPECT_EQ(b.YourMTPic[0].ToolTipText, "Pitfall Snare, Turns in play: 0, Counters: 2");
    EXPECT_EQ(b.YourMTPic[1].ToolTipText, "Iron Gauntlet, Turns in play: 0 (Brass Sentinel)");
    EXPECT_EQ(b.YourMTPic[1].Picture, Pic("NP_MAG_S.JPG"));
    EXPECT_EQ(b.YourMTPic[2].ToolTipText, "Iron Gauntlet, Turns in play: 0 (Quill Adept)");
    // The same face-down Trap that names itself to its owner must show the player nothing but a
    // card back when it is the opponent's.
    EXPECT_EQ(b.OppMTPic[0].ToolTipText, "");
    EXPECT_EQ(b.OppMTPic[0].Picture, Pic("BACK_S.JPG"));
    EXPECT_EQ(b.OppMTPic[1].ToolTipText, "Iron Gauntlet, Turns in play: 0 (Quill Adept)");
    EXPECT_EQ(b.FieldCardPic.ToolTipText, "Moss Valley, Counters: 3");
    EXPECT_EQ(b.FieldCardPic.Picture,
              platform::ResolvePath(folder.Path() + "/CARD_PIC/NP_MAG_S.JPG"));
}

TEST_F(DuelBoardTest, PilePicturesFollowTheirTopCardsAndToolTipsTheirCounts) {
    auto& d = Duel();
    d.PlayerDeckCount = 30;
    // Only the count is set, without any card numbers. The Fusion Deck's picture therefore depends
    // on the count: a card back for 2 cards, and nothing for 0.
    d.OppFusionCount = 2;
    d.PlayerCemetery[1] = kWarrior;
    d.PlayerCemeteryCount = 1;
    RefreshBoard();
    BattleForm& b = board();
    EXPECT_EQ(b.picYourCemetery.Picture, Pic("NP_NOR_S.JPG"));
    // RefreshState remembers the card last drawn on top of a pile, with entry 1 for the player's
    // Cemetery. A later refresh compares against it to decide whether to load a picture.
    EXPECT_EQ(g.screen.RefreshState[1], kWarrior);
    EXPECT_EQ(b.picOppFusion.Picture, Pic("BACK_S.JPG"));
    EXPECT_EQ(b.picYourFusion.Picture, "");
    EXPECT_EQ(b.picYourDeck.ToolTipText, "Cards In Your Deck: 30");
    EXPECT_EQ(b.picYourCemetery.ToolTipText, "Cards In Your Cemetery: 1");
    EXPECT_EQ(b.picOppDeck.ToolTipText, "Cards In Opponent's Deck: 0");
    EXPECT_EQ(b.picOppCemetery.ToolTipText, "Cards In Opponent's Cemetery: 0");
    EXPECT_EQ(b.picYourFusion.ToolTipText, "Cards In Your Fusion Deck: 0");
    EXPECT_EQ(b.picOppFusion.ToolTipText, "Cards In Your Opponent's Fusion Deck: 2");
    EXPECT_EQ(b.picYourRemoved.ToolTipText, "Cards In Your Removed Pile: 0");
    EXPECT_EQ(b.picOppRemoved.ToolTipText, "Cards In Your Opponent's Removed Pile: 0");

    // Emptied, the pile forgets its top card; the same card arriving again is drawn again.
    d.PlayerCemetery[1] = 0;
    d.PlayerCemeteryCount = 0;
    RefreshBoard();
    EXPECT_EQ(b.picYourCemetery.Picture, "");
    // The remembered card has to go back to 0 with the pile. If it stayed at the warrior, the same
    // card arriving next would look unchanged and the pile would remain blank.
    EXPECT_EQ(g.screen.RefreshState[1], 0);
    d.PlayerCemetery[1] = kWarrior;
    d.PlayerCemeteryCount = 1;
    RefreshBoard();
    EXPECT_EQ(b.picYourCemetery.Picture, Pic("NP_NOR_S.JPG"));

    // An unchanged top card is not reloaded.
    b.picYourCemetery.Picture = "kept";
    // The planted text is not a real file, so a refresh that loaded the picture again would
    // replace it.
    RefreshBoard();
    EXPECT_EQ(b.picYourCemetery.Picture, "kept");
}

TEST_F(DuelBoardTest, ADecidedDuelNoLongerDrawsTheZones) {
    auto& d = Duel();
    d.PlayerMonsters[1] = Monster(kWarrior, 0, 0, 1500, 1000);
    d.PlayerMagicTraps[1] = MagicTrap(kSpell, 0);
    // Once a result is set, neither row of zones is drawn, even when the Magic/Trap row is asked
    // for. The life points, the list of the hand and the pile tool-tips are still brought up to
    // date.
    d.DuelResult = kDuelWon;
    d.PlayerLP = 1500;
    d.PlayerHand[1] = kMage;
    d.PlayerHand[2] = kSpell;
    d.PlayerHandCount = 2;
    RefreshBoard(Redraw::MagicTrapZones);
    BattleForm& b = board();
    EXPECT_EQ(b.YourMonPic[0].Picture, "");
    EXPECT_EQ(b.YourMTPic[0].Picture, "");
    EXPECT_EQ(b.YourLPPanel.Caption, "1500");
    EXPECT_EQ(b.Text1.Text, "Quill Adept, Sudden Gale");
    EXPECT_EQ(b.picYourDeck.ToolTipText, "Cards In Your Deck: 0");
}

TEST_F(DuelBoardTest, TheOpponentsHandIsListedOnlyInDeveloperMode) {
    auto& d = Duel();
    d.OppHand[1] = kWarrior;
    d.OppHand[2] = kTrap;
    d.OppHandCount = 2;
    // Old text is planted to show that outside developer mode the call empties the box and does
    // not merely leave it alone, so an earlier listing cannot remain readable.
    board().DialogueBox.Text = "old";
    ShowOppHandDebug();
    EXPECT_EQ(board().DialogueBox.Text, "");
    g.settings.DebugMode = 2;
    ShowOppHandDebug();
    // The hand is listed by card number, and each number is followed by a comma and a space, the
    // last one included.
    EXPECT_EQ(board().DialogueBox.Text, "100, 103, ");
    // The count label is not filled by the hand listing; it waits for the next RefreshBoard in
    // developer mode.
    EXPECT_EQ(board().lblDebugCount.Caption, "");
    RefreshBoard();
    EXPECT_EQ(board().lblDebugCount.Caption, "Mon 0 / 0\r\nM/T 0 / 0");
}

TEST_F(DuelBoardTest, TheCardWindowShowsACardOnceUntilClosed) {
    ShowCard(kWarrior);
    // The same form object is used to the end of the test, across its unloading and its opening
    // again.
    DisplayForm& w = FormOf<DisplayForm>();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption, "Brass Sentinel");
    EXPECT_EQ(w.PictureBox.Picture, Pic("NP_NOR.JPG"));
    ShowCard(kMage);  // open: keeps what it shows
    EXPECT_EQ(w.Caption, "Brass Sentinel");
    // DisplayCard changes even though the open window keeps showing the first card, so the two can
    // differ. Code that needs the card on view cannot rely on DisplayCard alone.
    EXPECT_EQ(Duel().DisplayCard, kMage);
    Duel().MenuSide = 2;
    // Passing 0 closes the window: the form is unloaded and MenuSide goes back to 0.
    ShowCard(0);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(Duel().MenuSide, 0);
    ShowCard(0);  // nothing open: nothing happens
    // Passing -1 stands for a card that may not be seen: the window opens with a card back and
    // question marks in place of the name.
    ShowCard(-1);
    EXPECT_EQ(w.Caption, "???");
    EXPECT_EQ(w.PictureBox.Picture, Pic("BACK.JPG"));
    EXPECT_EQ(w.DisplayEffectText.Text, "This card is currently face-down.");
}

TEST_F(DuelBoardTest, StoryUnlocksAreEarnedOnTheBoard) {
    auto& d = Duel();
    auto& flags = g.profile.ProgressFlags;
    auto& markers = g.profile.UnlockMarkers;
    // Three named monsters face-up.
    d.PlayerMonsters[1] = Monster(361, 0, 0, 0, 0);
    d.PlayerMonsters[2] = Monster(574, 0, 0, 0, 0);
    // The third monster starts face-down, so the first refresh meets the set incomplete and must
    // leave the flag at 0.
    d.PlayerMonsters[3] = Monster(628, 0, 1, 0, 0);
    RefreshBoard();
    EXPECT_EQ(flags[13], 0) << "a face-down one does not count";
    d.PlayerMonsters[3].FaceDown = 0;
    RefreshBoard();
    EXPECT_EQ(flags[13], 1);
    // An unlock is written in two places, the flag and its marker word, and both have to be set
    // together.
    EXPECT_EQ(markers[3], kMarkerWord13);

    // The field card and opponent condition.
    d.FieldCard.CardNo = 958;
    d.FieldCard.Owner = 1;
    // This monster is face-down in defence and still counts, unlike the three above, which all had
    // to be face-up.
    d.PlayerMonsters[4] = Monster(961, 1, 1, 0, 0);
    // The field card and the monster are already in place, so the opponent's number alone decides:
    // 32 does not count and 33 does.
    g.world.CurrentOpponent = 32;
    RefreshBoard();
    EXPECT_EQ(flags[11], 0);
    g.world.CurrentOpponent = 33;
    RefreshBoard();
    EXPECT_EQ(flags[11], 1);
    EXPECT_EQ(markers[1], kMarkerWord11);

    // The three-stage marker moves only from its first stage, both steps in one refresh.
    d.PlayerMonsters[5] = Monster(45, 0, 0, 0, 0);
    // This replaces 961 in zone 4, so both monsters needed for the last unlock are out before the
    // marker reaches its first stage.
    d.PlayerMonsters[4] = Monster(1491, 0, 0, 0, 0);
    RefreshBoard();
    // Both monsters are there, but a marker at 0 must not move. After it is set to the first
    // stage, one refresh carries it to the final word and sets flag 19.
    EXPECT_EQ(markers[8], 0);
    markers[8] = kMarkerStage1;
    RefreshBoard();
    EXPECT_EQ(markers[8], kMarkerWord19);
    EXPECT_EQ(flags[19], 1);
}

}  // namespace
}  // namespace vantor::testing
