// The targeted arms: for each code the refusals in their order and the arming, with every box,
// the code left armed, the values handed to the click, the card still where it was played from
// and its rules text in the dialogue box.
#include "effects/play/target_arms.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "effects/texts/card_texts.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using testing::Params;
using S = std::vector<std::string>;

// Card numbers are spread out so that no definition overwrites another: hand fillers start at 510,
// own Magic/Trap cards at 521, own monsters at 531, opposing monsters at 541 and typed monsters at
// 571, with single cards at 509, 550 to 552, 560, 561 and 565. Pick an unused number for a new
// card, since Define on a number in use changes that card for the whole case.
constexpr int kPlayed = 500;
constexpr int kNamed = 550;  // the card a row names by its Param1
constexpr int kTwin = 551;   // a card that counts as kNamed
// Written into every hand-over slot before a play. No row expects -7 as a real value, so finding
// it afterwards means the arm did not write there, which a plain 0 could not tell apart from an
// arm that cleared the slot.
constexpr int kSentinel = -7;

// Boxes are compared as "text | title". This text and the next stop after the separator, so a row
// appends just the title, which differs between codes.
const std::string kAttach = "Choose a target for the attachment. | ";
const std::string kFive = "You already have five Magic/Trap cards on the Field. | ";

// One case runs in a fixed order: NewCaseBoard resets the board, Played places the card, the row's
// board function adds the surroundings, Play runs the effect and fills `seen`, then the checks
// read `seen`. Checks on what was armed or handed over must use `seen` and not the live duel
// state, because Play presses Cancel Effect before it returns.
class TargetArmsTest : public testing::BoardTest {
public:
    // What the play left behind, read before Cancel Effect clears the code.
    struct Seen {
        // The order of these fields matters: Play fills the struct by position. Most of them are
        // ints, so swapping two here without swapping them there still compiles and makes the rows
        // check the wrong slot.
        int armed = 0;
        int pick1 = 0, pick2 = 0, amount = 0, scratch = 0;
        int selection1 = 0, selection2 = 0, remaining = 0;
        std::string keyword;
        std::string dialogue;
    } seen;
    int zone = 0;     // the played card's Magic/Trap zone, 0 when it is played from the hand
    int handPos = 0;  // its hand position

    // Puts back everything a previous case could have left. Rows share one fixture, and loops that
    // build their own boards call this by hand, so state added to the fixture has to be reset here
    // too.
    void NewCaseBoard() override {
        ClearBoard();
        // Main Phase 1 is the default because 727 and 855 refuse in Main Phase 2. The rows that
        // test this change the phase in their board function, which runs later.
        d.Phase = Phase::Main1;
        Board().DialogueBox.Text = "";
        seen = {};
        zone = handPos = 0;
        // From here on the slots an arm may write get a marker in place of a neutral value. A row
        // can then require that 12 writes 0 to both picks, while 160 writes its Param1 to the
        // first.
        g.effects.PickResult1 = g.effects.PickResult2 = kSentinel;
        d.EffectAmount = d.Summoning.SummonScratch = kSentinel;
        d.Summoning.SelectionList[1] = d.Summoning.SelectionList[2] = kSentinel;
        d.Summoning.SelectionRemaining = kSentinel;
        d.Play.NameKeyword = "-";
        Define(kNamed, {.name = "Gravel Hound"});
        // The twin has its own card number but shares the rules name of kNamed. Arms that compare
        // card numbers refuse it (195, 475, 761, 1317, 1558), while 856, which goes by what a card
        // counts as, accepts it.
        Define(kTwin, "Gravel Twin").RulesName = kNamed;
    }

    // The played card of `code`, placed in the hand after `before` other hand cards (a zone
    // given: in that Magic/Trap zone, face-down, the hand holding `before` cards).
    void Played(int code, Params p, int at = 0, int before = 0, int cls = kClassMagic) {
        // The definition is rewritten for each case under the same number, so kPlayed carries
        // whatever code and parameters the current row asks for.
        Define(kPlayed, {.cls = cls,
                         .effect = code,
                         .p1 = p.p1,
                         .p2 = p.p2,
                         .p3 = p.p3,
                         .p4 = p.p4,
                         .name = "Played Card",
                         .text1 = p.text});
        // The fillers are numbered from 510 in hand order. Rows rely on this: they redefine 510
        // and 511 afterwards to turn the first hand cards into Traps or to give one a Param1.
        std::vector<int> hand = DefinePlainCards(510, before);
        zone = at;
        if (at > 0) {
            PutMagicTrap(kPlayer, at, kPlayed, {.faceDown = 1});
        } else {
            // The played card goes in last, so its position equals the hand size, counted from 1.
            // With before = 1 the hand is {510, 500} and handPos is 2.
            hand.push_back(kPlayed);
            handPos = static_cast<int>(hand.size());
        }
        // Set in both branches: a card played from a zone still needs a known hand, because arms
        // such as 902 count the hand cards as their cost.
        SetHand(kPlayer, hand);
    }

    // Runs the effect directly, without the checks of the Play Card button, and takes the
    // snapshot. Hand position and zone exclude each other in the call: the one not in use is
    // passed as 0.
    void Play() {
        if (zone > 0) {
            // CurrentIndex is left as it is when the card comes from a zone. The 276 row uses that
            // to point it at a different hand card and prove that the arm does not read its Param1
            // from there.
            d.PlaySource = 0;
            d.CurrentMTSlot = zone;
            DoPlayEffect(kPlayer, kPlayed, 0, zone);
        } else {
            d.PlaySource = 1;
            d.CurrentIndex = handPos;
            DoPlayEffect(kPlayer, kPlayed, handPos, 0);
        }
        // Taken after the effect returns and before the cancel below, which clears the armed code.
        // The values stand in the order of the fields of Seen.
        seen = {d.PendingEffect.ArmedCode,    g.effects.PickResult1,
                g.effects.PickResult2,        d.EffectAmount,
                d.Summoning.SummonScratch,    d.Summoning.SelectionList[1],
                d.Summoning.SelectionList[2], d.Summoning.SelectionRemaining,
                d.Play.NameKeyword,           Board().DialogueBox.Text};
        // Ends the waiting play so that the next case does not start with a code armed. Tests that
        // go on to click a target therefore use PlayCardClick instead of this method.
        Board().cmdCancel_Click();
    }

    // Looks at the exact place the card was played from, not at the whole hand or field, so a card
    // that moved to another position counts as gone.
    bool StillInPlay() {
        if (zone > 0) return MagicTrapAt(kPlayer, zone).CardNumber == kPlayed;
        return d.PlayerHand[handPos] == kPlayed;
    }
    // Fetches the expected text through the same routine the game uses. It overwrites the shared
    // DescriptionText, so it must run after the play, when the dialogue box has already been
    // copied into `seen`.
    std::string TextOfPlayed() {
        GetCardDescription(kPlayed);
        return g.effects.DescriptionText;
    }

    // Boards.
    void FillOwnMagicTraps(int upTo = 5) {
        // Occupied zones are skipped so that the played card survives. With upTo = 4 and the card
        // in zone 5 all five zones are taken; with the card in the hand zone 5 stays free.
        for (int s = 1; s <= upTo; ++s)
            if (MagicTrapAt(kPlayer, s).CardNumber == 0) PutNewMagicTrap(kPlayer, s, 520 + s, 0);
    }
    void OwnMonster(int slot = 1, int faceDown = 0) {
        PutNewMonster(kPlayer, slot, 530 + slot, 0, {}, faceDown);
    }
    void OppMonster(int slot = 1, int faceDown = 0) {
        PutNewMonster(kOpponent, slot, 540 + slot, 0, {}, faceDown);
    }
    // Returns the slot so that a row can change it in place, as the 856 row does to mark a monster
    // as having attacked.
    MonsterSlot& Own(int slot, int card, int faceDown = 0) {
        return PutMonster(kPlayer, slot, card, {.faceDown = faceDown});
    }
};

// One row: the card of `code` played on the board `board` arranges.
struct Row {
    // Rows are written by position and leave off trailing fields, so a new field belongs at the
    // end with a default. A row that needs a late field must spell out those before it: `0,
    // nullptr, 0, 0, true` means nothing armed, no extra check, from the hand, no other hand
    // cards, card spent.
    std::string name;
    int code;
    Params p;
    std::function<void(TargetArmsTest&)> board;
    S boxes;
    // 0 stands for both a refusal and a spent card; `spent` tells the two apart by where the card
    // must be afterwards. The value can differ from `code`, as 118 arms 10.
    int armed;  // ArmedCode afterwards
    std::function<void(TargetArmsTest&)> check = nullptr;
    int zone = 0;        // played from this Magic/Trap zone, 0 from the hand
    int before = 0;      // hand cards besides it
    bool spent = false;  // the card was used (negated or spent without effect)
};

// Turns each row into a case with the checks common to all of them, then runs the row's own check.
// The code is put in front of the name because many rows share a name such as "arms at once".
std::vector<testing::ArmCase<TargetArmsTest>> Cases(const std::vector<Row>& rows) {
    // A deque keeps its elements in place when it grows at the end, so the pointers handed out
    // stay valid. A vector would move the strings and leave earlier cases with dangling names. It
    // is static so that the names outlive this call.
    static std::deque<std::string> names;  // ArmCase keeps a pointer
    std::vector<testing::ArmCase<TargetArmsTest>> cases;
    for (const Row& r : rows) {
        names.push_back(std::to_string(r.code) + ": " + r.name);
        testing::ArmCase<TargetArmsTest> c{
            names.back().c_str(),
            [r](TargetArmsTest& t) {
                // The card is placed before the board is arranged. Board functions depend on this:
                // FillOwnMagicTraps must see the played card's zone as taken, and redefinitions of
                // the hand cards would be overwritten if Played ran second.
                t.Played(r.code, r.p, r.zone, r.before);
                if (r.board) r.board(t);
            },
            r.boxes,
            [r](TargetArmsTest& t) {
                EXPECT_EQ(t.seen.armed, r.armed);
                // Checked for refusals and spent cards as well as armings: the rules text has to
                // be in the dialogue box however the play ended.
                EXPECT_EQ(t.seen.dialogue, t.TextOfPlayed());
                if (r.spent) {
                    // A spent card must have left its place and lie on top of the player's
                    // Cemetery. An armed or refused card has to stay put, since arming alone does
                    // not use the card up.
                    EXPECT_FALSE(t.StillInPlay());
                    EXPECT_EQ(TargetArmsTest::Top(CemeteryPile(kPlayer)), kPlayed);
                } else {
                    EXPECT_TRUE(t.StillInPlay());
                }
                if (r.check) r.check(t);
            }};
        c.side = kPlayer;
        cases.push_back(c);
    }
    return cases;
}

// Boards the rows share.
void FillFour(TargetArmsTest& t) {
    t.FillOwnMagicTraps(4);
}
void FiveOwnMonsters(TargetArmsTest& t) {
    for (int s = 1; s <= 5; ++s) t.OwnMonster(s);
}
void WithOppMonster(TargetArmsTest& t) {
    t.OppMonster();
}
void WithOwnMonster(TargetArmsTest& t) {
    t.OwnMonster();
}
void WithBothMonsters(TargetArmsTest& t) {
    t.OwnMonster();
    t.OppMonster();
}
// Puts a face-down monster on each side. Arms that need a face-up target must treat this board as
// empty, though both sides have a monster.
void OnlyFaceDownMonsters(TargetArmsTest& t) {
    t.OwnMonster(1, 1);
    t.OppMonster(1, 1);
}
// The opponent's Set Counter Trap that negates a Magic card.
void OppCounter(TargetArmsTest& t) {
    // The last argument sets it face-down. The card has two uses: for codes that open a response
    // window (269, 276, 608, 1317) it negates the play, while for 325 and 983 it is just an
    // opposing Magic/Trap card to aim at and does not answer.
    t.PutNewMagicTrap(kOpponent, 1, 560, 134_fx, {.p1 = 500}, kClassTrap, 8, 1);
}
// A face-up monster of this Sub-Type (and Main-Type) in the player's zone.
void OwnOfType(TargetArmsTest& t, int slot, int subType, int mainType = 0, int position = 0) {
    // Sub-Type 4 shows up as Warrior and 1 as Dragon in the expected boxes. Position 0 is attack
    // and 1 is defence, which decides the rows of 990 and 1202. Calling this for an occupied slot
    // replaces the monster there.
    t.Define(570 + slot, {.subType = subType, .mainType = mainType});
    MonsterSlot& m = t.PutMonster(kPlayer, slot, 570 + slot, {.position = position});
    // A fixed attack gives 992 an exact boundary: a Param2 of 999 refuses this monster and 1000
    // accepts it, so the limit itself is allowed.
    m.CurrentAttack = 1000;
}

// A pick the arm left alone: still the sentinel while the play waits, cleared once the play
// ended (refused, negated or spent), as no pick outlives its play.
int Untouched(const TargetArmsTest& t, int value) {
    // With -7 expected and 12 armed, the slot must still hold -7; with nothing armed it must hold
    // 0. Any other expected value, such as 3, passes through unchanged in both cases.
    return value == kSentinel && t.seen.armed == 0 ? 0 : value;
}
// A refused or spent play: it handed nothing over, and what it chose went with it.
void NoHandOvers(TargetArmsTest& t) {
    // The picks are 0 here because ending a play clears them, while the amount keeps its marker
    // because the end of a play does not touch it. The rows using this give the card non-zero
    // parameters, so an arm that hands over before it refuses is more likely to be caught.
    EXPECT_EQ(t.seen.pick1, 0);
    EXPECT_EQ(t.seen.pick2, 0);
    EXPECT_EQ(t.seen.amount, kSentinel);
}
std::function<void(TargetArmsTest&)> Pick1(int value) {
    return [value](TargetArmsTest& t) { EXPECT_EQ(t.seen.pick1, Untouched(t, value)); };
}
// Leaving out the amount is also a check: it then has to be untouched. The amount does not go
// through Untouched, since it keeps the marker even after a play has ended.
std::function<void(TargetArmsTest&)> Pick2(int value, int amount = kSentinel) {
    return [value, amount](TargetArmsTest& t) {
        EXPECT_EQ(t.seen.pick2, Untouched(t, value));
        EXPECT_EQ(t.seen.amount, amount);
    };
}

// --- The attachment family ---------------------------------------------------------------------

TEST_F(TargetArmsTest, EquipmentCardsArmWithAFreeZoneAndRefuseWithFive) {
    // `armed` is separate from `code` because 118 shares the click handling of 10 and leaves 10
    // armed. `title` belongs to the refusal box, where the codes differ; the arming box has the
    // title "Effect" for all of them.
    struct Equip {
        int code, armed;
        const char* title;
    };
    const Equip equips[] = {
        {9_fx, 9_fx, "Effect"},      {10_fx, 10_fx, "Effect"},     {13_fx, 13_fx, "Effect"},
        {17_fx, 17_fx, "Effect"},    {110_fx, 110_fx, "Effect"},   {118_fx, 10_fx, "Effect"},
        {148_fx, 148_fx, "Effect"},  {183_fx, 183_fx, "Effect"},   {200_fx, 200_fx, "Effect"},
        {231_fx, 231_fx, "Effect"},  {232_fx, 232_fx, "Effect"},   {233_fx, 233_fx, "Effect"},
        {236_fx, 236_fx, "Effect"},  {299_fx, 299_fx, "Can't"},    {306_fx, 306_fx, "Can't"},
        {362_fx, 362_fx, "Effect"},  {545_fx, 545_fx, "Effect"},   {573_fx, 573_fx, "Effect"},
        {684_fx, 684_fx, "Can't"},   {692_fx, 692_fx, "Can't"},    {699_fx, 699_fx, "Can't"},
        {858_fx, 858_fx, "Effect"},  {935_fx, 935_fx, "Can't"},    {1012_fx, 1012_fx, "Effect"},
        {1047_fx, 1047_fx, "Can't"}, {1146_fx, 1146_fx, "Effect"}, {1250_fx, 1250_fx, "Effect"},
    };
    std::vector<Row> rows;
    // Param1 is 4 in both rows of each code, so a stray hand-over shows: after 9 the second pick
    // must still be -7, after 1012 it must be 4.
    for (const Equip& e : equips) {
        // Only 1012 and 1250 hand the card they fit to the click.
        const int pick2 = IsOneOf(e.code, {1012_fx, 1250_fx}) ? 4 : kSentinel;
        // From the hand four other cards leave a zone free; from zone 5 the card is the fifth.
        rows.push_back({"four zones taken",
                        e.code,
                        {.p1 = 4},
                        &FillFour,
                        {kAttach + "Effect"},
                        e.armed,
                        Pick2(pick2)});
        // The same board as above, but the last field plays the card from zone 5. The card's own
        // zone counts towards the five, so this is refused although only four other cards are
        // there.
        rows.push_back({"five zones taken",
                        e.code,
                        {.p1 = 4},
                        &FillFour,
                        {kFive + e.title},
                        0,
                        &NoHandOvers,
                        5});
    }
    // RunArmCases gets the play as a callback, so the row tables describe boards and results while
    // Play decides how the effect is started.
    RunArmCases(Cases(rows), [this] { Play(); });
}

// A refusal ends the play: nothing stays armed, and Play Card plays the next Magic card at once.
TEST_F(TargetArmsTest, ARefusalLetsPlayCardPlayAtOnce) {
    // The codes include plain equipment, 118 with its borrowed code, and 608, which can open a
    // response window. All of them meet a full row of five zones, so each play must end without
    // arming.
    for (int code :
         {9_fx, 545_fx, 684_fx, 10_fx, 118_fx, 362_fx, 573_fx, 608_fx, 858_fx, 1012_fx, 1250_fx}) {
        SCOPED_TRACE(code);
        NewCaseBoard();
        Played(code, {}, 5);
        FillOwnMagicTraps(4);
        // An effect code without an implementation serves as a probe. Its box appears only if Play
        // Card really gets as far as this card, so the test needs no working second effect.
        Define(509, {.cls = kClassMagic, .effect = 9999_fx, .name = "Unfinished"});
        // Replaces the hand that Played has just set, so it has to come after that call. The probe
        // is then the sole hand card, at position 1.
        SetHand(kPlayer, {509});
        Play();
        // Reads the snapshot, because by now Cancel Effect has been pressed and the live code
        // would be 0 whatever the refusal did.
        EXPECT_EQ(seen.armed, 0);
        // Without a free zone the second play could be turned down for the same reason as the
        // first, and the probe's box would not show.
        MagicTrapAt(kPlayer, 1) = MagicTrapSlot{};  // a zone comes free
        // Drops the refusal box of the first play, so that the comparison below sees just what
        // Play Card produces.
        ui.ClearRecords();
        d.CurrentIndex = 1;
        PlayCardClick();
        EXPECT_EQ(TakeBoxes(), S{"This effect has not yet been implemented. | Can't"});
    }
}

// --- Monster targets ---------------------------------------------------------------------------

TEST_F(TargetArmsTest, MonsterTargetsOfCodes1To230) {
    // For each code the refusals come first and the arming last, and most boards break a single
    // condition. The 93 row with five own and no opposing monsters breaks two on purpose: just the
    // box for the full field may appear, which fixes the order of the checks and proves that the
    // first refusal stops the play.
    const std::vector<Row> rows = {
        {"arms at once",
         12_fx,
         {},
         nullptr,
         {"Choose the first target. | Choose"},
         12_fx,
         [](TargetArmsTest& t) {
             // 0 and not the marker: this arm clears both picks itself, because the click handler
             // collects two targets and a leftover would look like a first choice already made.
             // 288 behaves the same way.
             EXPECT_EQ(t.seen.pick1, 0);
             EXPECT_EQ(t.seen.pick2, 0);
         }},
        {"no opposing monster",
         14_fx,
         {},
         nullptr,
         {"Your opponent has no Monsters on the Field. | Can't"},
         0},
        {"an opposing monster",
         14_fx,
         {},
         &WithOppMonster,
         {"Choose a target for the effect. | Choose"},
         14_fx},
        {"no opposing monster: Effect, cleared",
         15_fx,
         {},
         nullptr,
         {"Your opponent has no monsters on the field. | Effect"},
         0},
        {"an opposing monster",
         15_fx,
         {},
         &WithOppMonster,
         {"Choose a target for the effect. | Effect"},
         15_fx},
        {"the price handed over",
         45_fx,
         {.p1 = 1500},
         nullptr,
         {"Choose a target to destroy. | Choose"},
         45_fx,
         [](TargetArmsTest& t) { EXPECT_EQ(t.seen.remaining, 1500); }},
        {"arms at once", 73_fx, {}, nullptr, {"Choose a target to enhance. | Choose"}, 73_fx},
        {"only face-down monsters",
         81_fx,
         {},
         &OnlyFaceDownMonsters,
         {"There are no legal targets on the Field. | Can't"},
         0},
        {"a face-up opposing monster",
         81_fx,
         {},
         &WithOppMonster,
         {"Choose a face-up Monster on the Field. | Effect"},
         81_fx},
        {"five own and none opposing: the first refusal only",
         93_fx,
         {},
         &FiveOwnMonsters,
         {"You already have five monsters on the Field. | Can't"},
         0},
        {"none opposing",
         93_fx,
         {},
         &WithOwnMonster,
         {"Your opponent has no monsters on the Field. | Can't"},
         0},
        {"an opposing monster", 93_fx, {}, &WithOppMonster, {"Choose a target. | Choose"}, 93_fx},
        {"no own monster",
         97_fx,
         {},
         &WithOppMonster,
         {"You don't have any monsters on the field. | Can't"},
         0},
        {"an own monster",
         97_fx,
         {},
         &WithOwnMonster,
         {"Choose one of your monsters. | Choose"},
         97_fx},
        {"Param1 handed over",
         160_fx,
         {.p1 = 3},
         nullptr,
         {"Choose a target. | Select"},
         160_fx,
         Pick1(3)},
        {"no monsters",
         193_fx,
         {},
         nullptr,
         {"Your opponent has no monsters on the field. | Can't"},
         0},
        {"opposing monsters only",
         193_fx,
         {},
         &WithOppMonster,
         {"You have no monsters on the field. | Can't"},
         0},
        {"both sides",
         193_fx,
         {},
         &WithBothMonsters,
         {"Choose one of your opponent's monsters, and one of yours. | Effect"},
         193_fx,
         [](TargetArmsTest& t) {
             // The exchange collects one monster from each side in these two entries, so arming
             // has to empty them. The refused rows of 193 do not look at them; the last test of
             // the file covers leftovers after a refusal.
             EXPECT_EQ(t.seen.selection1, 0);
             EXPECT_EQ(t.seen.selection2, 0);
         }},
        {"only a card that counts as Param1",
         195_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"You don't have a Gravel Hound on the Field. | Can't"},
         0},
        {"Param1 itself",
         195_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(2, kNamed); },
         {"Choose an opponent's monster. | Effect"},
         195_fx},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

// The check for a face-up 168 card comes after the opponent's answers. A Set one may therefore
// turn face-up during this very play and stop it, with its activation box as the sole message. One
// that is already face-up stops the play without any box. In both cases the card goes to the
// Cemetery instead of being refused.
TEST_F(TargetArmsTest, Code79IsSpentWhenAFaceUp168CardStandsAfterTheAnswers) {
    // No card carries 79: the fixture card does.
    const std::vector<Row> rows = {
        {"nothing forbids it",
         79_fx,
         {},
         nullptr,
         {"Choose a monster to sacrifice. | Choose"},
         79_fx},
        {"the opponent's Set 168 card turns face-up",
         79_fx,
         {},
         [](TargetArmsTest& t) {
             // Set face-down, so at the start of the play nothing forbids the sacrifice; the row
             // passes only if the arm looks again after the answer.
             t.PutNewMagicTrap(kOpponent, 2, 561, 168_fx, {}, kClassTrap, 8, 1);
         },
         {"Your opponent activates a Card 561! | Trap Card 1"},
         0,
         nullptr,
         0,
         0,
         true},
        {"a face-up 168 card of the player's",
         79_fx,
         {},
         [](TargetArmsTest& t) { t.PutNewMagicTrap(kPlayer, 2, 561, 168_fx); },
         {},
         0,
         nullptr,
         0,
         0,
         true},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

TEST_F(TargetArmsTest, MagicTrapTargetsOfCodes1To230) {
    // The conditions are wider than the prompts suggest. 20 asks for a face-up Trap but arms with
    // just a face-down opposing card, and 170 arms with nothing but a card of the player's own.
    // The arm checks that some Magic/Trap card is there and leaves the finer choice to the click.
    const std::vector<Row> rows = {
        {"arms at once", 19_fx, {}, nullptr, {"Choose a Magic card to destroy. | Choose"}, 19_fx},
        {"no Magic/Trap card",
         20_fx,
         {},
         nullptr,
         {"There are no Magic/Trap cards on the Field. | Effect"},
         0},
        {"a face-down opposing card counts",
         20_fx,
         {},
         [](TargetArmsTest& t) { t.PutNewMagicTrap(kOpponent, 1, 561, 0, {}, kClassTrap, 8, 1); },
         {"Choose a face-up Trap card to destroy. | Effect"},
         20_fx},
        {"Param1 handed over",
         161_fx,
         {.p1 = 3},
         nullptr,
         {"Choose a target | Choose"},
         161_fx,
         Pick1(3)},
        {"no Magic/Trap card",
         170_fx,
         {},
         nullptr,
         {"There are no Magic/Trap cards on the Field. | Choose"},
         0},
        {"an own card",
         170_fx,
         {},
         [](TargetArmsTest& t) { t.FillOwnMagicTraps(1); },
         {"Choose a Magic card to destroy. | Choose"},
         170_fx},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

TEST_F(TargetArmsTest, TargetsOfCodes231To500) {
    // 256 does not count itself towards its cost: with Param1 = 1 it is refused when alone in the
    // hand and arms with one more card, handing over 1. 315 and 317 need some own monster, not the
    // one their prompt names, so an unrelated monster is enough to arm them.
    const std::vector<Row> rows = {
        {"five zones taken", 300_fx, {}, &FillFour, {kFive + "Can't"}, 0, nullptr, 5},
        {"no opposing monster",
         300_fx,
         {},
         nullptr,
         {"Your opponent has no monsters on the Field. | Can't"},
         0},
        {"an opposing monster", 300_fx, {}, &WithOppMonster, {kAttach + "Effect"}, 300_fx},
        {"its own code armed", 606_fx, {}, &WithOppMonster, {kAttach + "Effect"}, 606_fx},
        {"no opposing monster",
         606_fx,
         {},
         nullptr,
         {"Your opponent has no monsters on the Field. | Can't"},
         0},
        {"five zones taken", 359_fx, {}, &FillFour, {kFive + "Can't"}, 0, nullptr, 5},
        {"an opposing monster", 359_fx, {}, &WithOppMonster, {kAttach + "Effect"}, 359_fx},
        {"no own monster",
         315_fx,
         {.p1 = kNamed},
         &WithOppMonster,
         {"You have no monsters on the Field. | Can't"},
         0},
        {"names Param1",
         315_fx,
         {.p1 = kNamed},
         &WithOwnMonster,
         {"Choose a(n) Gravel Hound on your Field. | Effect"},
         315_fx},
        {"from the hand, alone",
         256_fx,
         {.p1 = 1},
         &WithOppMonster,
         {"You don't have enough cards in your hand. | Can't"},
         0,
         &NoHandOvers},
        {"from the hand with one more card",
         256_fx,
         {.p1 = 1},
         &WithOppMonster,
         {"Choose a target. | Effect"},
         256_fx,
         Pick2(1),
         0,
         1},
        {"no opposing monster",
         256_fx,
         {.p1 = 1},
         nullptr,
         {"Your opponent has no monsters on the field. | Effect"},
         0,
         &NoHandOvers,
         0,
         1},
        {"the first target kept there",
         288_fx,
         {},
         nullptr,
         {"Choose the first target. | Choose"},
         288_fx,
         [](TargetArmsTest& t) {
             EXPECT_EQ(t.seen.pick1, 0);
             EXPECT_EQ(t.seen.pick2, 0);
         }},
        {"no own monster",
         317_fx,
         {.p1 = kNamed, .p2 = 4},
         nullptr,
         {"You have no monsters on the Field. | Can't"},
         0},
        {"names Param1 and Sub-Type Param2",
         317_fx,
         {.p1 = kNamed, .p2 = 4},
         &WithOwnMonster,
         {"Choose one of your Gravel Hound or Warrior Sub-Type Monsters on the Field. | Effect"},
         317_fx},
        {"no Fusion Monster",
         323_fx,
         {},
         &WithBothMonsters,
         {"There are no legal targets on the Field. | Can't"},
         0},
        {"a face-down opposing Fusion Monster",
         323_fx,
         {},
         [](TargetArmsTest& t) {
             // Sub-kinds 2 and 12 both count as Fusion Monsters, on either side and face-down too.
             // This row and the next split those conditions between them.
             t.Define(552, {.subKind = 2});
             t.PutMonster(kOpponent, 3, 552, {.faceDown = 1});
         },
         {"Choose a Fusion Monster on the Field. | Choose"},
         323_fx},
        {"an own Fusion Monster of kind 12",
         323_fx,
         {},
         [](TargetArmsTest& t) {
             t.Define(552, {.subKind = 12});
             t.PutMonster(kPlayer, 3, 552);
         },
         {"Choose a Fusion Monster on the Field. | Choose"},
         323_fx},
        {"no opposing Magic/Trap card",
         325_fx,
         {},
         [](TargetArmsTest& t) { t.FillOwnMagicTraps(1); },
         {"Your opponent has no Magic/Trap cards on the Field. | Can't"},
         0},
        {"an opposing card", 325_fx, {}, &OppCounter, {"Choose a target. | Effect"}, 325_fx},
        {"arms at once", 368_fx, {}, nullptr, {"Choose a Magic card to destroy. | Choose"}, 368_fx},
        {"only a card that counts as Param1",
         475_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"You don't have a legal target on the Field. | Can't"},
         0},
        {"Param1 face-down",
         475_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed, 1); },
         {"Choose a target. | Choose"},
         475_fx},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

// --- Arms that meet the opponent's response window ---------------------------------------------

TEST_F(TargetArmsTest, AnsweredArmsAreSpentWhenNegated) {
    // The answering card has no name of its own, so the box shows the default "Card 560". When the
    // play is negated this must be the complete list of boxes, with no refusal or arming text
    // after it.
    const S counter = {"Your opponent activates a Card 560! | Trap Card"};
    // Breaks 269 in two ways at once to fix the order: the window comes before the zone count, so
    // the play is negated and the card spent. If the zones were counted first, the card would be
    // refused and kept.
    auto fiveAndCounter = [](TargetArmsTest& t) {
        t.FillOwnMagicTraps(4);
        OppCounter(t);
    };
    // 276 has the opposite order to 269: without an own monster it is refused before the window
    // opens, so the opponent's Set card stays unused and the player keeps the card. 1317 demands
    // the exact card face-up, and negation has to stop it before its prompt and before Param1 is
    // handed over.
    const std::vector<Row> rows = {
        {"negated with five zones taken",
         269_fx,
         {},
         fiveAndCounter,
         counter,
         0,
         nullptr,
         5,
         0,
         true},
        {"five zones taken", 269_fx, {}, &FillFour, {kFive + "Effect"}, 0, nullptr, 5},
        {"answered", 269_fx, {}, nullptr, {"Choose a target. | Effect"}, 269_fx},
        {"negated", 608_fx, {}, &OppCounter, counter, 0, nullptr, 0, 0, true},
        {"answered", 608_fx, {}, nullptr, {kAttach + "Effect"}, 608_fx},
        {"no own monster: refused before the window",
         276_fx,
         {.p1 = 5},
         &OppCounter,
         {"You have no monsters on the field. | Can't"},
         0},
        {"negated",
         276_fx,
         {.p1 = 5},
         [](TargetArmsTest& t) {
             t.OwnMonster();
             OppCounter(t);
         },
         counter,
         0,
         nullptr,
         0,
         0,
         true},
        {"from its zone it hands over its own Param1",
         276_fx,
         {.p1 = 5},
         [](TargetArmsTest& t) {
             // A decoy: hand card 510 gets a Param1 of 99 and is made the current one. Played from
             // zone 3, the arm must hand over its own 5; 99 would mean it looked the value up by
             // hand position.
             t.Define(510, {.p1 = 99});
             t.d.CurrentIndex = 1;
             t.OwnMonster();
         },
         {"Choose a monster to sacrifice. | Select"},
         276_fx,
         Pick1(5),
         3,
         1},
        {"not Param1 itself",
         1317_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"You don't have the required card on the Field. | Can't"},
         0,
         &NoHandOvers},
        {"face-down Param1",
         1317_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed, 1); },
         {"You don't have the required card on the Field. | Can't"},
         0},
        {"negated: no arming box",
         1317_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) {
             t.Own(1, kNamed);
             OppCounter(t);
         },
         counter,
         0,
         &NoHandOvers,
         0,
         0,
         true},
        {"answered",
         1317_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed); },
         {"Choose a [Gravel Hound] on your Field. | Choose"},
         1317_fx,
         Pick2(kNamed)},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

TEST_F(TargetArmsTest, Code727NeedsMainPhase1AndIsSpentSilentlyWithoutAFaceUpTarget) {
    // The wrong phase is a refusal and the card stays, but a missing face-up target costs the card
    // without any box. An empty box list together with `spent` is what tells this apart from an
    // arm that did nothing.
    const std::vector<Row> rows = {
        {"Main Phase 2",
         727_fx,
         {},
         [](TargetArmsTest& t) {
             // Overrides the Main Phase 1 of the fresh board. The opposing monster is there so
             // that the phase is the one thing wrong.
             t.d.Phase = Phase::Main2;
             t.OppMonster();
         },
         {"You can't play that card during this phase. | Can't"},
         0},
        {"only face-down targets", 727_fx, {}, &OnlyFaceDownMonsters, {}, 0, nullptr, 0, 0, true},
        {"a face-up target",
         727_fx,
         {},
         &WithOppMonster,
         {"Choose a face-up Monster on your opponent's Field. | Choose"},
         727_fx},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

// --- Codes 504-857 -----------------------------------------------------------------------------

TEST_F(TargetArmsTest, TargetsOfCodes504To857) {
    // 562 counts the other hand cards: with Param1 = 2, one more card is too few and two are
    // enough. 761 and 856 both name Param1, but 761 wants the exact card and accepts it face-down,
    // while 856 accepts a card that counts as it and refuses one that has attacked.
    const std::vector<Row> rows = {
        {"arms at once",
         519_fx,
         {},
         nullptr,
         {"Choose a Monster card on the Field. | Choose"},
         519_fx},
        {"arms at once",
         520_fx,
         {},
         nullptr,
         {"Choose a face-down Monster card on the Field. | Choose"},
         520_fx},
        {"no own monster",
         540_fx,
         {},
         &WithOppMonster,
         {"You have no Monsters on the Field. | Can't"},
         0},
        {"an own monster",
         540_fx,
         {},
         &WithOwnMonster,
         {"Choose a Monster on your Field. | Choose"},
         540_fx},
        {"arms at once",
         546_fx,
         {},
         nullptr,
         {"Choose an opponent's face-up Monster card on the Field. | Choose"},
         546_fx},
        {"one other hand card for two",
         562_fx,
         {.p1 = 2},
         &WithOppMonster,
         {"You don't have enough cards in your hand. | Can't"},
         0,
         &NoHandOvers,
         0,
         1},
        {"no opposing monster",
         562_fx,
         {.p1 = 2},
         nullptr,
         {"Your opponent has no monsters on the field. | Effect"},
         0,
         &NoHandOvers,
         0,
         2},
        {"two other hand cards",
         562_fx,
         {.p1 = 2},
         &WithOppMonster,
         {"Choose a target. | Effect"},
         562_fx,
         Pick2(2),
         0,
         2},
        {"arms at once", 656_fx, {}, nullptr, {"Choose a target. | Choose"}, 656_fx},
        {"arms at once", 659_fx, {}, nullptr, {"Choose a target. | Choose"}, 659_fx},
        {"one of the two Main-Types",
         685_fx,
         {.p1 = 1, .p2 = 5},
         [](TargetArmsTest& t) {
             // Param1 and Param2 are both Main-Types that must be present on the player's side.
             // Here type 5 is missing while a target exists, so the refusal can come just from the
             // player's own cards.
             OwnOfType(t, 1, 4, 1);
             t.OppMonster();
         },
         {"You have no legal cards on the Field. | Can't"},
         0},
        {"both, nothing opposing",
         685_fx,
         {.p1 = 1, .p2 = 5},
         [](TargetArmsTest& t) {
             OwnOfType(t, 1, 4, 1);
             OwnOfType(t, 2, 4, 5);
         },
         {"Your opponent has no Monsters on the Field. | Can't"},
         0},
        {"both and an opposing monster",
         685_fx,
         {.p1 = 1, .p2 = 5},
         [](TargetArmsTest& t) {
             OwnOfType(t, 1, 4, 1);
             OwnOfType(t, 2, 4, 5);
             t.OppMonster();
         },
         {"Choose a target on your opponent's Field. | Effect"},
         685_fx},
        {"only a face-down Warrior",
         741_fx,
         {.p1 = 4, .p2 = 1},
         [](TargetArmsTest& t) {
             OwnOfType(t, 1, 4);
             // OwnOfType places monsters face-up, so the flag is set afterwards. The Sub-Type
             // matches, which leaves being face-down as the sole reason to refuse.
             MonsterAt(kPlayer, 1).FaceDown = 1;
         },
         {"You don't have a legal Monster on the Field. | Can't"},
         0},
        {"a Warrior: both Sub-Types named",
         741_fx,
         {.p1 = 4, .p2 = 1},
         [](TargetArmsTest& t) { OwnOfType(t, 1, 4); },
         {"Choose a face-up Warrior or Dragon Monster on your Field. | Choose"},
         741_fx},
        {"only a card that counts as Param1",
         761_fx,
         {.p1 = kNamed, .p2 = 77},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"You don't have all of the legal targets. | Can't"},
         0,
         &NoHandOvers},
        {"Param1 face-down",
         761_fx,
         {.p1 = kNamed, .p2 = 77},
         [](TargetArmsTest& t) { t.Own(1, kNamed, 1); },
         {"Choose a [Gravel Hound] on your Field. | Choose"},
         761_fx,
         Pick2(kNamed, 77)},
        {"five own monsters",
         764_fx,
         {.p1 = 4, .p2 = 2, .p3 = 600},
         [](TargetArmsTest& t) {
             FiveOwnMonsters(t);
             // Replaces the fifth monster with a Warrior, so a legal target is present and the
             // full field alone causes the refusal.
             OwnOfType(t, 5, 4);
         },
         {"You can't activate that card. | Can't"},
         0},
        {"a Warrior",
         764_fx,
         {.p1 = 4, .p2 = 2, .p3 = 600},
         [](TargetArmsTest& t) { OwnOfType(t, 1, 4); },
         {"Choose a(n) Warrior Sub-Type Monster on your Field. | Choose"},
         764_fx,
         [](TargetArmsTest& t) {
             // Three parameters travel in three slots: Param1 as the second pick, Param2 as the
             // amount and Param3 in the scratch value. The click handler finds them by slot, so
             // changing one here means changing both ends.
             EXPECT_EQ(t.seen.pick2, 4);
             EXPECT_EQ(t.seen.amount, 2);
             EXPECT_EQ(t.seen.scratch, 600);
         }},
        {"only face-down monsters",
         771_fx,
         {},
         &OnlyFaceDownMonsters,
         {"You have no legal targets on the Field. | Can't"},
         0},
        {"a face-up own monster",
         771_fx,
         {},
         &WithOwnMonster,
         {"Choose a target. | Choose"},
         771_fx},
        {"the keyword in another case",
         855_fx,
         {.text = " hOUND"},
         [](TargetArmsTest& t) { t.Own(1, kNamed); },
         {"Choose a Monster with [hOUND] on your Field. | Choose"},
         855_fx,
         [](TargetArmsTest& t) { EXPECT_EQ(t.seen.keyword, " hOUND"); }},
        {"Main Phase 2",
         855_fx,
         {.text = "hound"},
         [](TargetArmsTest& t) {
             // The name matches the keyword, so the phase is what refuses the play. The row before
             // this one shows how matching works: " hOUND" is found in "Gravel Hound" whatever the
             // case, the prompt shows it without the leading space, and the keyword is handed over
             // with the space kept.
             t.Own(1, kNamed);
             t.d.Phase = Phase::Main2;
         },
         {"You can't activate that card. | Can't"},
         0},
        {"a card that counts as Param1",
         856_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"Choose a [Gravel Hound] on your Field. | Choose"},
         856_fx,
         Pick1(kNamed)},
        {"one that attacked",
         856_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin).AttackedThisTurn = 1; },
         {"You can't activate that card. | Can't"},
         0,
         &NoHandOvers},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

// --- Codes 858-1568 ----------------------------------------------------------------------------

TEST_F(TargetArmsTest, TargetsOfCodes858To1568) {
    // Redefines the first n hand cards, which Played has already dealt as plain cards, and adds a
    // target. With two other cards in hand, traps(2) meets a Param1 of 2 and traps(1) falls one
    // short. The played card is a Magic card and so does not help the count.
    auto traps = [](int n) {
        // n is captured by value because the returned function runs long after this call has
        // ended.
        return [n](TargetArmsTest& t) {
            for (int i = 0; i < n; ++i) t.Define(510 + i, {.cls = kClassTrap});
            t.OppMonster();
        };
    };
    // 983 counts the whole hand, itself included: with one other card a Param1 of 2 arms and 3 is
    // refused. Its first row has no target and also just one card for a cost of 2, so the box
    // about the targets shows that they are checked first. 902 is played from a zone, so there the
    // hand holds the other cards alone.
    const std::vector<Row> rows = {
        {"from zone 3 with an empty hand",
         902_fx,
         {.p1 = 1},
         &WithOppMonster,
         {"You don't have enough cards in your hand. | Can't"},
         0,
         &NoHandOvers,
         3},
        {"from zone 3 with one hand card",
         902_fx,
         {.p1 = 1},
         &WithOppMonster,
         {"Choose a target. | Effect"},
         902_fx,
         Pick2(1),
         3,
         1},
        {"no opposing monster",
         902_fx,
         {.p1 = 1},
         nullptr,
         {"Your opponent has no monsters on the field. | Effect"},
         0,
         &NoHandOvers,
         3,
         1},
        {"exactly Param1 other Traps",
         934_fx,
         {.p1 = 2, .p2 = kClassTrap},
         traps(2),
         {"Choose a target. | Effect"},
         934_fx,
         Pick2(2, kClassTrap),
         0,
         2},
        {"one Trap short",
         934_fx,
         {.p1 = 2, .p2 = kClassTrap},
         traps(1),
         {"You can't play that card. | Can't"},
         0,
         &NoHandOvers,
         0,
         2},
        {"no opposing monster",
         934_fx,
         {.p1 = 2, .p2 = kClassTrap},
         [](TargetArmsTest& t) {
             // The Traps are set up here without the helper, because traps(2) would also add the
             // opposing monster whose absence is being tested.
             t.Define(510, {.cls = kClassTrap});
             t.Define(511, {.cls = kClassTrap});
         },
         {"Your opponent has no monsters on the field. | Effect"},
         0,
         &NoHandOvers,
         0,
         2},
        {"no opposing monster",
         941_fx,
         {.p1 = 3000},
         nullptr,
         {"Your opponent has no Monsters on the Field. | Can't"},
         0},
        {"too few Life Points",
         941_fx,
         {.p1 = 3000},
         [](TargetArmsTest& t) {
             t.OppMonster();
             // One point below the cost of 3000, with a target present, so the Life Points alone
             // cause the refusal.
             t.d.PlayerLP = 2999;
         },
         {"You don't have enough Life Points. | Can't"},
         0},
        {"the cost handed over",
         941_fx,
         {.p1 = 3000},
         &WithOppMonster,
         {"Choose a Monster on your opponent's Field. | Choose"},
         941_fx,
         Pick2(3000)},
        {"targets before the hand",
         983_fx,
         {.p1 = 2},
         nullptr,
         {"Your opponent has no legal cards on the Field. | Can't"},
         0},
        {"a short hand",
         983_fx,
         {.p1 = 3},
         &OppCounter,
         {"You don't have enough cards in your hand. | Can't"},
         0,
         nullptr,
         0,
         1},
        {"a Set opposing card",
         983_fx,
         {.p1 = 2},
         &OppCounter,
         {"Choose a card on your opponent's Field. | Choose"},
         983_fx,
         Pick2(2),
         0,
         1},
        {"only a defender",
         990_fx,
         {},
         [](TargetArmsTest& t) { OwnOfType(t, 1, 4, 0, 1); },
         {"You can't play that card. | Can't"},
         0},
        {"an attacker", 990_fx, {}, &WithOwnMonster, {"Choose a target. | Choose"}, 990_fx},
        {"too strong",
         992_fx,
         {.p1 = 4, .p2 = 999},
         [](TargetArmsTest& t) { OwnOfType(t, 1, 4); },
         {"You have no legal cards on the Field. | Can't"},
         0},
        {"weak enough",
         992_fx,
         {.p1 = 4, .p2 = 1000},
         [](TargetArmsTest& t) { OwnOfType(t, 1, 4); },
         {"Choose a target. | Choose"},
         992_fx},
        {"no monster", 1049_fx, {}, nullptr, {"You can't play that card. | Can't"}, 0},
        {"too few pieces",
         1049_fx,
         {.p1 = 1},
         &WithOppMonster,
         {"You can't play that card. | Can't"},
         0},
        {"an opposing monster",
         1049_fx,
         {},
         &WithOppMonster,
         {"Choose a target. | Effect"},
         1049_fx},
        {"Param1 face-down",
         1185_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed, 1); },
         {"You don't have the required card on the Field. | Can't"},
         0},
        {"Param1 face-up",
         1185_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed); },
         {"Choose a(n) [Gravel Hound] on your Field. | Choose"},
         1185_fx},
        {"one of two Warriors in defence",
         1202_fx,
         {.p1 = 2, .p2 = 4, .p3 = 500},
         [](TargetArmsTest& t) {
             // Both monsters are Warriors but the second stands in defence, so just one of the
             // required two counts. The next row differs in that position alone, and arms with
             // Param2 as the second pick and Param3 as the amount.
             OwnOfType(t, 1, 4);
             OwnOfType(t, 2, 4, 0, 1);
         },
         {"You don't have the required number of Monsters on the Field. | Can't"},
         0},
        {"two attacking Warriors",
         1202_fx,
         {.p1 = 2, .p2 = 4, .p3 = 500},
         [](TargetArmsTest& t) {
             OwnOfType(t, 1, 4);
             OwnOfType(t, 2, 4);
         },
         {"Choose a Warrior Sub-Type Monster on your Field. | Choose"},
         1202_fx,
         Pick2(4, 500)},
        {"only face-down",
         1312_fx,
         {.p1 = 300},
         &OnlyFaceDownMonsters,
         {"You have no legal Monsters on the Field. | Can't"},
         0},
        {"a face-up own monster",
         1312_fx,
         {.p1 = 300},
         &WithOwnMonster,
         {"Choose a Monster on your Field. | Choose"},
         1312_fx,
         Pick2(300)},
        {"no Param1",
         1558_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kTwin); },
         {"You don't have a legal target on the Field. | Can't"},
         0},
        {"Param1 face-down",
         1558_fx,
         {.p1 = kNamed},
         [](TargetArmsTest& t) { t.Own(1, kNamed, 1); },
         {"Choose a target. | Choose"},
         1558_fx},
        {"arms at once", 1566_fx, {}, nullptr, {"Choose a target to enhance. | Choose"}, 1566_fx},
        {"arms at once",
         1568_fx,
         {},
         nullptr,
         {"Choos a face-up Magic or Trap card. | Choose"},
         1568_fx},
    };
    RunArmCases(Cases(rows), [this] { Play(); });
}

// --- The rows and the descriptors --------------------------------------------------------------

TEST_F(TargetArmsTest, EveryDescribedCodeIsARowAndEveryRowHasItsDescription) {
    using play_effects::TargetArmOf;
    int described = 0;
    // Sweeps the whole range of codes and not just those in the rows, so a code wired to a
    // targeted arm without a descriptor fails, and so does a descriptor whose code is wired to
    // some other arm.
    for (int code = 1; code <= 1568; ++code) {
        const auto arm = play_effects::PlayArmFor(code);
        // A code counts as targeted if its arm is one of these five functions, compared by
        // address. A new arm function that reads the descriptors has to be added here, or its
        // codes fail the comparison below.
        const bool targeted = arm == &play_effects::ArmForTarget ||
                              arm == &play_effects::ArmUnlessSacrificesForbidden ||
                              arm == &play_effects::ArmOnceAnswered ||
                              arm == &play_effects::ArmIfAnswered ||
                              arm == &play_effects::ArmAgainstFaceUpOpponent;
        EXPECT_EQ(targeted, TargetArmOf(code) != nullptr) << code;
        if (TargetArmOf(code)) ++described;
    }
    // Guards against a descriptor and its arm entry disappearing together, which the comparison in
    // the loop would accept. Adding or removing a targeted code means changing this number.
    EXPECT_EQ(described, 86);
}

// --- Completed by a click ----------------------------------------------------------------------

TEST_F(TargetArmsTest, AMagicCardDestroyerTakesTheFieldCardAndLeavesTheHand) {
    for (int code : {19_fx, 368_fx}) {
        SCOPED_TRACE(code);
        NewCaseBoard();
        // One filler is dealt first, so the hand is {510, 500} and the played card sits at
        // position 2. The filler shows later that the right card left the hand.
        Played(code, {}, 0, 1);
        Define(565, {.cls = kClassMagic, .name = "Misty Valley", .subKind = 3});
        d.FieldCard.CardNo = 565;
        // The field card belongs to the opponent, so it must end in the opponent's Cemetery
        // although the player destroyed it.
        d.FieldCard.Owner = 2;
        // Called once the board is complete and before the play, so that the closing
        // ExpectNoCardLost has a finished board to compare with. Cards added after this point
        // would upset that comparison.
        Note();
        d.CurrentIndex = 2;
        // Goes through the button because the play has to stay armed for the click that follows;
        // the fixture's Play would cancel it.
        PlayCardClick();
        EXPECT_EQ(TakeBoxes(), S{"Choose a Magic card to destroy. | Choose"});
        EXPECT_EQ(d.PendingEffect.ArmedCode, code);
        // The second half of the play: the click reads the armed code, removes the field card,
        // moves the played card from the hand to its owner's Cemetery and clears the code. Until
        // this click the played card is still in the hand.
        Board().FieldCardPic_MouseDown(platform::kLeftButton);
        EXPECT_EQ(d.FieldCard.CardNo, 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{510}));
        EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{kPlayed}));
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{565}));
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectNoCardLost();
    }
}

// A refused 193 ends its play: a click on the opponent's monster completes nothing of it, and
// the zones an earlier play left in the selection list are read by nothing.
TEST_F(TargetArmsTest, ARefusedExchangeReadsNoZoneAnEarlierPlayLeft) {
    // Both values are leftovers in the first selection entry, where a click that completed an
    // exchange would look for a zone. The result must be the same for either of them.
    for (int stale : {34, 2}) {
        SCOPED_TRACE(stale);
        NewCaseBoard();
        Played(193_fx, {}, 0, 1);
        // Just the opponent has a monster, so 193 is refused, yet there is something to click on
        // afterwards.
        OppMonster(1);
        // Written after NewCaseBoard, which would otherwise put its marker here. The second entry
        // is set to 0 so that a click storing a zone in it can be noticed.
        d.Summoning.SelectionList[1] = stale;
        d.Summoning.SelectionList[2] = 0;
        Note();
        d.CurrentIndex = 2;
        PlayCardClick();
        EXPECT_EQ(TakeBoxes(), S{"You have no monsters on the field. | Can't"});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        // If the refusal had left 193 armed, this click would count as choosing the opponent's
        // half of the exchange and be paired with the leftover entry.
        OppMonsterClick(1);
        // 541 is the number OppMonster gives the monster in slot 1. Finding it there, with the
        // second entry still 0 and the hand unchanged, shows that the click neither moved a
        // monster nor recorded a choice.
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 541);
        EXPECT_EQ(d.Summoning.SelectionList[2], 0);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(Cards(HandPile(kPlayer)), (std::vector<int>{510, kPlayed}));
        ExpectNoCardLost();
    }
}

}  // namespace
}  // namespace vantor
