// The defender's Set cards answering an attack, both sides: which cards are offered and in what
// order, the player's questions and the computer's announcements, and what each answer leaves
// of the attack and the board.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"

namespace vantor {
namespace {

using testing::Params;

// The expected box texts spell some of these numbers out: kAskFirst holds 990 and the test of the
// stopped battle holds 900 and 901. A changed constant needs those strings changed with it. The
// bare numbers 903, 950, 951 and 992 in the cases are further cards and must stay clear of this
// list.
constexpr int kAttacker = 900;
constexpr int kDefender = 901;
constexpr int kOther = 902;    // a second monster of either side
constexpr int kAnswer = 990;   // the answering card
constexpr int kAnswer2 = 991;  // a second answering card
constexpr int kNewcomer = 961;
constexpr int kAlias = 962;  // counts as kNewcomer by its rules name
constexpr int kLock = 995;   // the player's lasting negation of the computer's Traps

// An expected box is a single string: the message, then " | ", then the short word or words after
// it. This question names card 990, so it fits just the card under kAnswer; a question about a
// card in another zone has to be written out with its own number.
const std::string kAskFirst =
    "You have a Set [Card 990].  Would you like to activate it now? | Confirmation";
// Some codes ask this question, which names no card, in place of the one above: 1090, 1252, 1256,
// 862 and 983 in the cases below. Which of the two appears is part of what the rows check.
const std::string kAskThis = "Would you like to activate this card? | Confirmation";

// Holds the steps that the tests share. Board comes first, since it starts the duel afresh; then
// the answering card is Set, further pieces are arranged, replies are queued, and Answer makes the
// call. Side 1 is the player and side 2 the computer throughout.
class DefenseTrapsTest : public testing::FieldTest {
public:
    // Base and current values are set alike, so a rule that reads either one finds the same
    // number. A monster already in the zone, such as the one Board puts there, is not expected;
    // cases use free zones for their extra fighters.
    MonsterSlot& Fighter(int side, int slot, int number, int attack, int defense = 1000) {
        MonsterSlot& m = PutNewMonster(side, slot, number, 0);
        m.BaseAttack = m.CurrentAttack = attack;
        m.BaseDefense = m.CurrentDefense = defense;
        return m;
    }
    // The attacking side's 2000-ATK monster in zone 1 goes for the defender's 1000/1000 one in
    // zone 3, in the attacking side's Battle Phase.
    void Board(int attackingSide) {
        // Board runs again for each row of a table and each turn of a loop, and the tests count on
        // a new start here. Results such as 6000 Life Points or a Cemetery of exactly one card
        // hold only if nothing is left from the row before.
        Fresh(4);
        // Only an attack by the computer needs the turn and phases rewritten; for side 1 the state
        // that Fresh leaves is used as it is.
        if (attackingSide == 2) {
            d.Phase = Phase::None;
            d.TurnSide = 2;
            d.OppPhase = Phase::Battle;
        }
        Fighter(attackingSide, 1, kAttacker, 2000);
        // 3 - side swaps 1 and 2, so the side passed in must be one of those two.
        Fighter(3 - attackingSide, 3, kDefender, 1000);
        // 1 marks a live attack, and an answer that stops it brings this back to 0, which Stopped
        // reads. DirectAttack stays 0 even for the rows that pass target 0; the test of the hand
        // card sets it to -1 itself.
        d.Battle.AttackInProgress = 1;
        d.Battle.DirectAttack = 0;
    }
    MagicTrapSlot& SetTrap(int side, int zone, int number, int code, Params p = {}) {
        return PutNewMagicTrap(side, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The answering side's call; the target zone as the answers left it.
    int Answer(int answeringSide, int target = 3) {
        // Both calls take the target by reference and may rewrite it, so a local copy goes in and
        // comes back. 3 in and 3 out means that no answer moved the attack. The attacker is taken
        // to be in zone 1 of the other side, where Board puts it.
        int t = target;
        if (answeringSide == 1) {
            PlayerDefenseTraps(2, 1, t);
        } else {
            OppDefenseTraps(1, 1, t);
        }
        return t;
    }
    bool Stopped() const { return d.Battle.AttackInProgress == 0; }
};

// One row of a table: the card to Set, what to change on the board, the boxes expected and the
// state to check afterwards. RunCases works through the members in a fixed order that differs from
// the order in which they stand here.
struct AnswerCase {
    const char* name;
    int side;  // the answering side
    int code;
    Params p;
    // Runs once the board and the answering card are in place, so it may change either. Replies it
    // queues itself come ahead of those from yes, which is why the rows that queue their own Yes
    // and No here give yes as 0.
    std::function<void(DefenseTrapsTest&)> arrange;
    int yes;  // Yes answers queued, then one No for anything further
    // The whole list is compared in order, so a box too many fails the row just as a missing one
    // does. An empty list says that the card was not offered or announced at all.
    testing::FieldTest::Lines boxes;
    // May be null where the boxes alone settle the row, as when a card must not be offered.
    std::function<void(DefenseTrapsTest&, int target)> check;
    // Stands last with a default so that rows can leave it out. 0 stands for a direct attack,
    // which has no target zone.
    int target = 3;
};

// Plays each row on a fresh board: the attacker belongs to the side opposite the answering one,
// and the answering card always goes to zone 2, which the checks rely on when they look at that
// zone.
void RunCases(DefenseTrapsTest& t, const std::vector<AnswerCase>& cases) {
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.Board(3 - c.side);
        t.SetTrap(c.side, 2, kAnswer, c.code, c.p);
        // Has to come after SetTrap: the 217 rows overwrite Param1 of the card just placed. It
        // also has to come before the Yes replies below, so that replies queued in a row keep
        // their place at the front.
        if (c.arrange) c.arrange(t);
        t.Yes(c.yes);
        const int target = t.Answer(c.side, c.target);
        // The boxes are compared before the check runs, and a mismatch does not end the row, so a
        // wrong question and a wrong board are both reported.
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        if (c.check) c.check(t, target);
    }
}

// The player's answers to the computer's attack (the computer's monster in zone 1).
TEST_F(DefenseTrapsTest, PlayersAnswersAimedAtTheAttackAndTheAttacker) {
    // Zone 2 is where RunCases puts the answering card; an empty zone reads as card number 0. The
    // rows that use this hold it by reference, which works because RunCases finishes before the
    // test function returns.
    const auto cardGone = [](DefenseTrapsTest& t) { EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0); };
    RunCases(*this, {
                        {"39 wipes the attacking side's monsters",
                         1,
                         39_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [&](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(CountMonsters(2), 0);
                             // The defender's own monster has to survive: the wipe covers the
                             // attacking side alone.
                             EXPECT_EQ(CountMonsters(1), 1);
                             EXPECT_TRUE(t.Stopped());
                             cardGone(t);
                         }},
                        {"615 destroys the attacker",
                         1,
                         615_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [&](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
                             // The attacker is gone and yet the attack flag still stands at 1,
                             // unlike after 39. Code that runs after the answers therefore cannot
                             // take a live flag as proof that there is still an attacker.
                             EXPECT_FALSE(t.Stopped());
                             cardGone(t);
                         }},
                        {"767 returns the attacker to its hand",
                         1,
                         767_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
                             EXPECT_EQ(t.Cards(HandPile(2)), std::vector<int>{kAttacker});
                         }},
                        {"81 deals the attacker's ATK to both and destroys it",
                         1,
                         81_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst, "2000 damage is done to each player! | Effect"},
                         [&](DefenseTrapsTest& t, int) {
                             // Both sides start from 8000 and lose the attacker's 2000 ATK, which
                             // leaves 6000 each. The amount has to be taken from the monster
                             // before it is destroyed.
                             EXPECT_EQ(t.d.PlayerLP, 6000);
                             EXPECT_EQ(t.d.OppLP, 6000);
                             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
                             cardGone(t);
                         }},
                        {"194 turns the attacker's ATK into damage and stops",
                         1,
                         194_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst, "You do 2000 damage to your opponent! | Damage"},
                         [](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(t.d.OppLP, 6000);
                             EXPECT_TRUE(t.Stopped());
                         }},
                        {"800 gains the attacker's ATK and stops",
                         1,
                         800_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [](DefenseTrapsTest& t, int) {
                             // 8000 plus the attacker's 2000 ATK makes 10000; the attacker itself
                             // is not harmed by this answer, it just loses its attack.
                             EXPECT_EQ(t.d.PlayerLP, 10000);
                             EXPECT_TRUE(t.Stopped());
                         }},
                        {"116 ends the computer's Battle Phase",
                         1,
                         116_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [](DefenseTrapsTest& t, int) {
                             // The phase of the attacking side is the one that moves: OppPhase
                             // here, and Phase in the mirrored row where the computer answers the
                             // player.
                             EXPECT_EQ(t.d.OppPhase, 5);
                             EXPECT_TRUE(t.Stopped());
                         }},
                        {"178 binds itself to the attacker and stops",
                         1,
                         178_fx,
                         {},
                         nullptr,
                         1,
                         {kAskFirst},
                         [](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
                             // The binding keeps side and zone in one number. The attacker in zone
                             // 1 of the other side is stored as 7, six more than its zone, while
                             // the 153 row stores its own side's zone 3 as plain 3.
                             EXPECT_EQ(MagicTrapAt(1, 2).Target, 7);
                             EXPECT_TRUE(t.Stopped());
                         }},
                        {"1090 blocks the player's battle damage",
                         1,
                         1090_fx,
                         {},
                         nullptr,
                         1,
                         {kAskThis},
                         [&](DefenseTrapsTest& t, int) {
                             // The flag is set as -1, not 1. The battle goes on, so the block has
                             // to outlast the card, which has already left its zone.
                             EXPECT_EQ(t.d.PlayerBattleDamageBlock, -1);
                             EXPECT_FALSE(t.Stopped());
                             cardGone(t);
                         }},
                        {"542 takes one discard, paged from the first hand card",
                         1,
                         542_fx,
                         {.p1 = 1},
                         [](DefenseTrapsTest& t) {
                             t.DefinePlain(950);
                             t.DefinePlain(951);
                             t.SetHand(1, {950, 951});
                             // The first Yes activates the card. The two No replies pass over 950
                             // and 951, the paging comes round to 950 again, and the last Yes
                             // discards it. Refusing each card once therefore does not get the
                             // player out of the cost.
                             t.Yes();
                             t.No(2);
                             t.Yes();
                         },
                         0,
                         {kAskFirst, "Discard this card? | Confirmation",
                          "Discard this card? | Confirmation", "Discard this card? | Confirmation"},
                         [](DefenseTrapsTest& t, int) {
                             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{951});
                             // The order matters: the discard is paid first and the used card
                             // follows it into the Cemetery, so 950 lies under 990.
                             EXPECT_EQ(t.Cards(CemeteryPile(1)), (std::vector<int>{950, kAnswer}));
                             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
                         }},
                        {"a No keeps the card Set",
                         1,
                         615_fx,
                         {},
                         [](DefenseTrapsTest& t) { t.No(); },
                         0,
                         {kAskFirst},
                         [](DefenseTrapsTest& t, int) {
                             // A refusal must cost nothing: the card is still face down and can be
                             // offered again at a later attack.
                             EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
                             EXPECT_EQ(MonsterAt(2, 1).CardNumber, kAttacker);
                         }},
                    });
}

// The computer's answers to the player's attack (the player's monster in zone 1).
TEST_F(DefenseTrapsTest, ComputersAnswersAreAnnouncedByFixedRules) {
    // The ending is added row by row because it is not the same for all codes: 116 says "Trap
    // Card" where 39, 81, 194 and 111 say "Trap Activation". The computer decides without asking,
    // so the rows of this table queue no replies.
    const std::string named = "Your opponent activates a Card 990! | ";
    RunCases(
        *this,
        {
            {"39 wipes the player's monsters",
             2,
             39_fx,
             {},
             nullptr,
             0,
             {named + "Trap Activation"},
             [](DefenseTrapsTest& t, int) {
                 EXPECT_EQ(CountMonsters(1), 0);
                 EXPECT_TRUE(t.Stopped());
             }},
            {"81 is held back while the attacker's ATK would end the computer",
             2,
             81_fx,
             {},
             [](DefenseTrapsTest& t) { t.d.OppLP = 2000; },
             0,
             {},
             [](DefenseTrapsTest& t, int) { EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 1); }},
            {"81 is used below that",
             2,
             81_fx,
             {},
             [](DefenseTrapsTest& t) { t.d.OppLP = 2001; },
             0,
             {named + "Trap Activation", "2000 damage is done to each player! | Trap Activation"},
             [](DefenseTrapsTest& t, int) {
                 // The limit is exact. With 2000 Life Points the attacker's 2000 ATK would leave
                 // 0, and the row above expects the card to stay Set; with 2001 it leaves 1, and
                 // the card is used.
                 EXPECT_EQ(t.d.OppLP, 1);
                 EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             }},
            {"194 is announced and deals the damage",
             2,
             194_fx,
             {},
             nullptr,
             0,
             {named + "Trap Activation", "Your opponent does 2000 damage to you! | Damage"},
             [](DefenseTrapsTest& t, int) { EXPECT_EQ(t.d.PlayerLP, 6000); }},
            {"116 ends the player's Battle Phase",
             2,
             116_fx,
             {},
             nullptr,
             0,
             {named + "Trap Card"},
             [](DefenseTrapsTest& t, int) {
                 // The player is the attacker here, so it is Phase that changes and not OppPhase.
                 EXPECT_EQ(t.d.Phase, 5);
                 EXPECT_TRUE(t.Stopped());
             }},
            {"111 takes the attacker when it ties for the highest ATK",
             2,
             111_fx,
             {},
             [](DefenseTrapsTest& t) { t.Fighter(1, 2, kOther, 2000); },
             0,
             {named + "Trap Activation", "Your Monster is destroyed! | Effect"},
             [](DefenseTrapsTest& t, int) {
                 // Both monsters have 2000 ATK, so strength does not decide. Just one of them may
                 // go, and it is the attacker in zone 1.
                 EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(1, 2).CardNumber, kOther);
             }},
            {"111 takes a stronger monster than the attacker",
             2,
             111_fx,
             {},
             [](DefenseTrapsTest& t) { t.Fighter(1, 2, kOther, 2500); },
             0,
             {named + "Trap Activation", "Your Monster is destroyed! | Effect"},
             [](DefenseTrapsTest& t, int) {
                 // 2500 beats 2000, so the choice falls on a monster that is not attacking. The
                 // attacker is still there afterwards and can go on with its battle.
                 EXPECT_EQ(MonsterAt(1, 1).CardNumber, kAttacker);
                 EXPECT_EQ(MonsterAt(1, 2).CardNumber, 0);
             }},
            {"1210 answers only when its monster would lose",
             2,
             1210_fx,
             {.p1 = kDefender, .p2 = 300},
             nullptr,
             0,
             {"Your opponent activates this card! | Effect"},
             [](DefenseTrapsTest& t, int) {
                 // The defender would lose with 1000 against 2000, so the card answers. Both
                 // fighters are destroyed, and the 300 given as p2 comes off the player's 8000,
                 // which leaves 7700.
                 EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
                 EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
                 EXPECT_EQ(t.d.PlayerLP, 7700);
                 EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
             }},
            {"217 draws the attack onto its chosen monster",
             2,
             217_fx,
             {},
             [](DefenseTrapsTest& t) {
                 t.Fighter(2, 4, kOther, 500);
                 // The row gives no params and writes the monster's number into the card table
                 // instead. The monster in zone 4 carries that number, so it is the one that can
                 // be chosen; the attacked monster in zone 3 does not.
                 t.g.cards[kAnswer].Param1 = kOther;
             },
             0,
             {"Your opponent activates this card! | Effect",
              "Your opponent chooses this Monster. (Slot4) | Effect"},
             [](DefenseTrapsTest& t, int target) {
                 // The new zone comes back through the reference that Answer passes in. The card
                 // is turned face up and stays, where 137, another answer that moves the attack,
                 // is used up.
                 EXPECT_EQ(target, 4);
                 EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 0);
             }},
            {"1252 takes the summoned card from the deck before the Cemetery",
             2,
             1252_fx,
             {.p1 = 1, .p2 = kOther, .p3 = kNewcomer},
             [](DefenseTrapsTest& t) {
                 t.Fighter(2, 4, kOther, 500);
                 t.DefinePlain(kNewcomer);
                 // A copy lies in both the deck and the Cemetery, so the row can tell which pile
                 // is tried first: the deck must end up empty.
                 t.SetDeck(2, {kNewcomer});
                 t.SetCemetery(2, {kNewcomer});
             },
             0,
             {"Your opponent activates this card! | Card Activation",
              "Your opponent sacrifices this card! | Effect",
              "Your opponent Special Summons this card from his or her deck. | Special Summon"},
             [](DefenseTrapsTest& t, int) {
                 EXPECT_EQ(t.Cards(DeckPile(2)), std::vector<int>{});
                 EXPECT_GT(t.SlotOf(2, kNewcomer), 0);
                 // The zone still reads face down after the summon, so this answer does not use up
                 // its card. The player's row for 1252 expects the same.
                 EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 1);
                 // The flag is -1 when set. The test of the stopped battle further down shows it
                 // together with an attacker whose AttackedThisTurn is still 0.
                 EXPECT_EQ(t.d.Battle.AttackNotCounted, -1);
             }},
        });
}

// The player's answers across the field: positions, redirection, purges and summons.
TEST_F(DefenseTrapsTest, PlayersAnswersAcrossTheField) {
    RunCases(*this,
             {
                 {"153 turns the defending target to attack position and binds to it",
                  1,
                  153_fx,
                  {},
                  [](DefenseTrapsTest& t) { MonsterAt(1, 3).Position = 1; },
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      // Position 0 is attack and 1 is defence; the row put this monster at 1
                      // beforehand, so the 0 is the card's doing.
                      EXPECT_EQ(MonsterAt(1, 3).Position, 0);
                      EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
                      EXPECT_EQ(MagicTrapAt(1, 2).Target, 3);
                  }},
                 {"130 against a direct attack turns the attacker and is used up",
                  1,
                  130_fx,
                  {},
                  nullptr,
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      // The 0 that closes this row is what makes the attack direct; the defender
                      // still stands in zone 3. With no target to bind to, the card leaves its
                      // zone, whereas 153 above stays and keeps its target.
                      EXPECT_EQ(MonsterAt(2, 1).Position, 1);
                      EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
                  },
                  0},
                 {"519 turns the attacker face down in defence position",
                  1,
                  519_fx,
                  {},
                  nullptr,
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      // Both values are needed: the attacker has to be hidden as well as turned,
                      // while 130 and 271 are checked for the position alone.
                      EXPECT_EQ(MonsterAt(2, 1).FaceDown, 1);
                      EXPECT_EQ(MonsterAt(2, 1).Position, 1);
                  }},
                 {"the player's 271 turns the attacker but leaves the attack live",
                  1,
                  271_fx,
                  {},
                  nullptr,
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(MonsterAt(2, 1).Position, 1);
                      // The attacker is in defence position by now, but the flag stays at 1. Later
                      // answers in the same call that need a live attack can therefore still be
                      // offered.
                      EXPECT_FALSE(t.Stopped());
                  }},
                 {"290 weakens every attacking monster and makes them attack",
                  1,
                  290_fx,
                  {.p1 = 300, .text = "Knight"},
                  [](DefenseTrapsTest& t) {
                      // The keyword "Knight" is matched inside a longer name, so the defender
                      // counts without being called exactly that.
                      t.g.cards[kDefender].Name = "Old Knight";
                      t.Fighter(2, 2, kOther, 800);
                      // The second monster starts face down in defence position so that the row
                      // can show it being turned up and into attack position. The attacker alone
                      // would not prove this, as it already attacks.
                      MonsterAt(2, 2).Position = 1;
                      MonsterAt(2, 2).FaceDown = 1;
                  },
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      // p1 is 300 and is stored as a bonus of -300 in a field of its own, for the
                      // attacker and the second monster alike.
                      EXPECT_EQ(MonsterAt(2, 1).TurnAttackBonus, -300);
                      EXPECT_EQ(MonsterAt(2, 2).TurnAttackBonus, -300);
                      EXPECT_EQ(MonsterAt(2, 2).Position, 0);
                      EXPECT_EQ(MonsterAt(2, 2).FaceDown, 0);
                      EXPECT_EQ(t.d.MustAttack, -1);
                  }},
                 {"217 without a legal monster says so and leaves the card",
                  1,
                  217_fx,
                  {},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(1, 4, kOther, 500);
                      // No monster on the field carries this number: zone 3 holds kDefender and
                      // zone 4 holds kOther. The search for a legal monster must come up empty
                      // even though there are two monsters to look at.
                      t.g.cards[kAnswer].Param1 = kNewcomer;
                  },
                  1,
                  {kAskFirst, "You don't have a legal Monster on the Field. | Can't"},
                  [](DefenseTrapsTest& t, int target) {
                      EXPECT_EQ(target, 3);
                      // The card is offered before the field is searched, so the player can say
                      // Yes in vain. The failed try must leave the card Set and the target at 3.
                      EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, kAnswer);
                      EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
                  }},
                 {"217 pages the legal monsters until one is taken",
                  1,
                  217_fx,
                  {},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(1, 4, kOther, 500);
                      t.g.cards[kAnswer].Param1 = kOther;
                      // The replies are Yes to activate, No to the monster, then Yes to it. Only
                      // zone 4 is legal, so the paging comes back to the same monster after the No
                      // and asks the same question again.
                      t.Yes();
                      t.No();
                      t.Yes();
                  },
                  0,
                  {kAskFirst, "Choose this monster? | Confirmation",
                   "Choose this monster? | Confirmation"},
                  [](DefenseTrapsTest& t, int target) {
                      EXPECT_EQ(target, 4);
                      EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
                  }},
                 {"137 moves the attack to another own monster",
                  1,
                  137_fx,
                  {},
                  [](DefenseTrapsTest& t) { t.Fighter(1, 5, kOther, 500); },
                  2,
                  {kAskFirst, "Change to this monster? | Confirmation"},
                  [](DefenseTrapsTest& t, int target) {
                      // A single question is enough to reach zone 5, so the monster in zone 3,
                      // which is already under attack, is not offered as a new target.
                      EXPECT_EQ(target, 5);
                      EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
                  }},
                 {"255 against a defender with DEF above the attacker's ATK costs Life Points only",
                  1,
                  255_fx,
                  {},
                  [](DefenseTrapsTest& t) {
                      // The attacker is made to fight a monster of its own side. 2000 ATK against
                      // 2600 DEF in defence position falls short by 600, so the computer drops
                      // from 8000 to 7400 and neither monster is destroyed.
                      t.Fighter(2, 4, kOther, 100, 2600);
                      MonsterAt(2, 4).Position = 1;
                  },
                  2,
                  {kAskFirst, "Choose this monster? | Effect"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(t.d.OppLP, 7400);
                      EXPECT_EQ(CountMonsters(2), 2);
                      EXPECT_TRUE(t.Stopped());
                  }},
                 {"255 with equal ATK destroys both",
                  1,
                  255_fx,
                  {},
                  [](DefenseTrapsTest& t) { t.Fighter(2, 4, kOther, 2000); },
                  2,
                  {kAskFirst, "Choose this monster? | Effect"},
                  [](DefenseTrapsTest& t, int) { EXPECT_EQ(CountMonsters(2), 0); }},
                 {"248 Sacrifices a weak monster and purges the strong",
                  1,
                  248_fx,
                  {.p1 = 5, .p2 = 1500, .p3 = 0},
                  [](DefenseTrapsTest& t) {
                      // MainType has to equal the card's p1, here 5, for the defender to be
                      // accepted as the Sacrifice.
                      MonsterAt(1, 3).MainType = 5;
                      t.Fighter(2, 2, kOther, 1000);
                      // p2 is 1500, and each place holds one card on either side of it. On the
                      // field the attacker with 2000 goes and the monster with 1000 stays; in the
                      // hand 950 with 1600 goes and 951 with 1200 stays. Both hand cards are shown
                      // before the discard is told.
                      t.Define(950, {.atk = 1600});
                      t.Define(951, {.atk = 1200});
                      t.SetHand(2, {950, 951});
                  },
                  2,
                  {kAskFirst, "Sacrifice this monster? | Confirmation",
                   "Your opponent's Monster is revealed. | Reveal",
                   "Your opponent's Monster is revealed. | Reveal",
                   "Your opponent discards this card. | Effect"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
                      EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
                      EXPECT_EQ(MonsterAt(2, 2).CardNumber, kOther);
                      EXPECT_EQ(t.Cards(HandPile(2)), std::vector<int>{951});
                      // The purge leaves a record behind after the card is gone: its limit of 1500
                      // at index 1 and a 3 at index 2. 997 writes the same pair into DrawVirusC,
                      // so the two cards do not overwrite each other's record.
                      EXPECT_EQ(t.d.DrawVirusB[1], 1500);
                      EXPECT_EQ(t.d.DrawVirusB[2], 3);
                      EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
                  }},
                 {"1252 Sacrifices and Special Summons from the pile the player accepts",
                  1,
                  1252_fx,
                  {.p1 = 1, .p2 = kOther, .p3 = kNewcomer},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(1, 4, kOther, 500);
                      t.DefinePlain(kNewcomer);
                      t.SetHand(1, {kNewcomer});
                      t.SetCemetery(1, {kNewcomer});
                      // The replies follow the boxes one by one: Yes to activate, Yes to the
                      // Sacrifice, No to the copy in the hand, Yes to the one in the Cemetery, Yes
                      // to attack mode. The hand is asked before the Cemetery.
                      t.Yes(2);
                      t.No();
                      t.Yes(2);
                  },
                  0,
                  {kAskThis, "Sacrifice this card? | Confirmation",
                   "Would you like to Special Summon this card from your hand? | Confirmation",
                   "Would you like to Special Summon this card from your Cemetery? | Confirmation",
                   "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                   "Confirmation"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_GT(t.SlotOf(1, kNewcomer), 0);
                      // The summoned copy has left the Cemetery and the Sacrificed monster has
                      // come in. The answering card is not there, which agrees with its zone still
                      // being face down below.
                      EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{kOther});
                      EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{kNewcomer});
                      EXPECT_EQ(t.d.Battle.AttackNotCounted, -1);
                      EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
                  }},
                 {"1252 summons the Cemetery card that counts as the named one",
                  1,
                  1252_fx,
                  {.p1 = 1, .p2 = kOther, .p3 = kNewcomer},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(1, 4, kOther, 500);
                      t.DefinePlain(kNewcomer);
                      // The card has a number of its own and matches p3 only through RulesName, so
                      // a search that compares plain numbers would find nothing here.
                      t.DefinePlain(kAlias).RulesName = kNewcomer;
                      t.SetCemetery(1, {kAlias});
                      // Four replies suffice because the hand is empty and no question about it
                      // appears: activate, Sacrifice, Cemetery, attack mode.
                      t.Yes(4);
                  },
                  0,
                  {kAskThis, "Sacrifice this card? | Confirmation",
                   "Would you like to Special Summon this card from your Cemetery? | Confirmation",
                   "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                   "Confirmation"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_GT(t.SlotOf(1, kAlias), 0);
                      // SlotOf goes by the real card number and gives 0 when that card is not on
                      // the field. The newcomer must keep its own number and not turn into the
                      // card it counts as.
                      EXPECT_EQ(t.SlotOf(1, kNewcomer), 0);
                      EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{kOther});
                  }},
                 {"1256 summons the hand card that counts as the named one",
                  1,
                  1256_fx,
                  {.p1 = 1, .p2 = kOther, .p3 = kNewcomer},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(1, 4, kOther, 500);
                      t.DefinePlain(kNewcomer);
                      t.DefinePlain(kAlias).RulesName = kNewcomer;
                      // The same match by rules name, now against the hand. The replies are again
                      // four: activate, Sacrifice, hand, attack mode.
                      t.SetHand(1, {kAlias});
                      t.Yes(4);
                  },
                  0,
                  {kAskThis, "Sacrifice this card? | Confirmation",
                   "Would you like to Special Summon this card from your hand? | Confirmation",
                   "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
                   "Confirmation"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_GT(t.SlotOf(1, kAlias), 0);
                      EXPECT_EQ(t.SlotOf(1, kNewcomer), 0);
                      EXPECT_EQ(HandCount(1), 0);
                  }},
             });
}

// Conditions that keep a card from being offered at all, and the edges of a few effects.
TEST_F(DefenseTrapsTest, ConditionsAndEdgesOfSingleAnswers) {
    RunCases(*this,
             {
                 {"336 passes over an attacker that was not Sacrifice-summoned",
                  1,
                  336_fx,
                  {.p1 = 500},
                  nullptr,
                  0,
                  {},
                  nullptr},
                 {"336 wipes the field of a Sacrifice-summoned attacker's side and burns",
                  1,
                  336_fx,
                  {.p1 = 500},
                  [](DefenseTrapsTest& t) { MonsterAt(2, 1).SummonKind = 7; },
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(CountMonsters(2), 0);
                      // p1 is 500, taken once from 8000 with a single monster on the attacking
                      // side.
                      EXPECT_EQ(t.d.OppLP, 7500);
                  }},
                 {"1458 never answers a direct attack",
                  1,
                  1458_fx,
                  {.text = "Card"},
                  nullptr,
                  0,
                  {},
                  nullptr,
                  0},
                 {"1458 answers an attack on a face-up monster of its keyword",
                  1,
                  1458_fx,
                  {.text = "Card"},
                  nullptr,
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0); }},
                 {"194 against 0 ATK still tells its 0 damage and stops",
                  1,
                  194_fx,
                  {},
                  [](DefenseTrapsTest& t) {
                      // Both values have to go to 0, as Fighter had set both to 2000. The answer
                      // must not skip its message or leave the attack running just because there
                      // is no damage to deal.
                      MonsterAt(2, 1).BaseAttack = MonsterAt(2, 1).CurrentAttack = 0;
                  },
                  1,
                  {kAskFirst, "You do 0 damage to your opponent! | Damage"},
                  [](DefenseTrapsTest& t, int) { EXPECT_TRUE(t.Stopped()); }},
                 {"912 clears every Magic/Trap zone and lets the attack go on",
                  1,
                  912_fx,
                  {},
                  [](DefenseTrapsTest& t) {
                      // The two extra cards have code 0, so they bring no question of their own
                      // and the single box belongs to zone 2. One lies on each side, because the
                      // effect has to clear the player's own zones too.
                      t.SetTrap(1, 4, kAnswer2, 0);
                      t.SetTrap(2, 1, 992, 0);
                  },
                  1,
                  {kAskFirst},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(CountMagicTraps(1), 0);
                      EXPECT_EQ(CountMagicTraps(2), 0);
                      EXPECT_FALSE(t.Stopped());
                  }},
                 {"the computer's 997 Sacrifices a strong monster and purges weak ones by Param3",
                  2,
                  997_fx,
                  {.p1 = 5, .p2 = 1500, .p3 = 2000},
                  [](DefenseTrapsTest& t) {
                      // The Sacrifice has 1800 ATK and MainType 5, matching p1. The defender in
                      // zone 3 with 1000 ATK is passed over.
                      t.Fighter(2, 4, kOther, 1800);
                      MonsterAt(2, 4).MainType = 5;
                      t.Fighter(1, 2, 903, 2100);
                      t.Define(950, {.atk = 1400});
                      t.Define(951, {.atk = 1600});
                      t.SetHand(1, {950, 951});
                  },
                  0,
                  {"Your opponent activates this card! | Activation",
                   "Your opponent sacrifices this Monster. | Effect",
                   "Your Monster is destroyed. | Reveal", "Your discard this card. | Effect"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(MonsterAt(2, 4).CardNumber, 0);
                      // On the field the limit is p3, and it is inclusive: 2000 goes and 2100
                      // stays. In the hand the cards split around p2, 1500: 950 with 1400 goes and
                      // 951 with 1600 stays.
                      EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
                      EXPECT_EQ(MonsterAt(1, 2).CardNumber, 903);
                      EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{951});
                      EXPECT_EQ(t.d.DrawVirusC[1], 1500);
                      EXPECT_EQ(t.d.DrawVirusC[2], 3);
                  }},
                 {"the computer's 1004 pays, then destroys the face-up attackers and burns",
                  2,
                  1004_fx,
                  {.p1 = kOther, .p2 = 1},
                  [](DefenseTrapsTest& t) {
                      t.Fighter(2, 4, kOther, 100);
                      t.Fighter(1, 2, 903, 700);
                      t.DefinePlain(950);
                      t.SetHand(2, {950});
                  },
                  0,
                  {"Your opponent activates this card! | Card Activation",
                   "Your opponent discards this card. | Discard",
                   "Your opponent chooses this card. | Effect"},
                  [](DefenseTrapsTest& t, int) {
                      EXPECT_EQ(CountMonsters(1), 0);
                      EXPECT_EQ(MonsterAt(2, 4).CardNumber, 0);
                      // The damage is the sum of the ATK of the monsters destroyed: 2000 + 700 =
                      // 2700. It has to be added up before they leave the field.
                      EXPECT_EQ(t.d.PlayerLP, 8000 - 2700);
                      // p2 asks for one discard and p1 names the monster to give up, so both the
                      // hand and zone 4 are empty once the cost is paid.
                      EXPECT_EQ(HandCount(2), 0);
                      EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
                  }},
                 {"the computer's 859 stays face up",
                  2,
                  859_fx,
                  {},
                  nullptr,
                  0,
                  {"Your opponent activates this card! | Card Activation"},
                  [](DefenseTrapsTest& t, int) { EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 0); }},
             });
}

// The player's shields and returns that cost a discard through the discard window.
TEST_F(DefenseTrapsTest, ThePlayersDiscardCostsGoThroughTheDiscardWindow) {
    // The two codes pay the same cost in the same window and differ only in what follows, so the
    // loop shares all but the last checks.
    for (int code : {862_fx, 983_fx}) {
        SCOPED_TRACE(code);
        Board(2);
        SetTrap(1, 2, kAnswer, code, {.p1 = 1});
        DefinePlain(950);
        SetHand(1, {950});
        int armed = 0;
        // The window opens inside the call to Answer, so its handler has to be in place
        // beforehand. The one queued Yes covers the activation question; the discard itself is
        // made by the click and shows no box.
        ui.OnModal("DiscardForm", [&](platform::Form& form) {
            // The code is armed only while the window is up. It has to be read from in here, since
            // it is back at 0 by the time Answer returns.
            armed = d.PendingEffect.ArmedCode;
            ui.Click(static_cast<DiscardForm&>(form).Command3D3);
        });
        Yes();
        Answer(1);
        EXPECT_EQ(TakeBoxes(), Lines{kAskThis});
        EXPECT_EQ(armed, code);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{});
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
        if (code == 862_fx) {
            // 862 sets its shield as -1 and leaves the attacker alone; 983 sends the attacker to
            // the top of its owner's deck, so it would be the next card there.
            EXPECT_EQ(d.PlayerDamageShield, -1);
        } else {
            EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
            EXPECT_EQ(Top(DeckPile(2)), kAttacker);
        }
    }
}

// One call: the lower zone is asked first; an answer that stops the attack silences the
// guarded codes of later zones but not the others.
TEST_F(DefenseTrapsTest, AStoppedAttackSilencesOnlyTheGuardedCodesOfLaterZones) {
    // Zone 1 deals 2000 damage and stops the attack. 800 in zone 2 is then passed over without a
    // question, while 310 in zone 4 is still asked, so the two Yes replies go to zones 1 and 4.
    Board(2);
    SetTrap(1, 1, kAnswer, 194_fx);
    SetTrap(1, 2, kAnswer2, 800_fx);
    SetTrap(1, 4, 992, 310_fx);
    Yes(2);
    Answer(1);
    EXPECT_EQ(TakeBoxes(),
              (Lines{kAskFirst, "You do 2000 damage to your opponent! | Damage",
                     "You have a Set [Card 992].  Would you like to activate it now? | "
                     "Confirmation"}));
    // This check is needed beside the next one: 800 would also bring the player to 10000, so only
    // its still being Set shows that the 2000 gained came from 310.
    EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
    EXPECT_EQ(d.PlayerLP, 10000);
}

TEST_F(DefenseTrapsTest, TheComputersScanEndsAfterAWipe) {
    Board(1);
    SetTrap(2, 1, kAnswer, 39_fx);
    // Stands in a later zone than the wipe. Were the scan to go on, this card could be announced
    // with no attacker left, so the test wants one box and a card still face down.
    SetTrap(2, 2, kAnswer2, 191_fx, {.p1 = 1});
    Answer(2);
    EXPECT_EQ(TakeBoxes(), Lines{"Your opponent activates a Card 990! | Trap Activation"});
    EXPECT_EQ(MagicTrapAt(2, 2).FaceDown, 1);
}

// The lasting card is offered whoever attacks; nothing else answers the own side's attack.
TEST_F(DefenseTrapsTest, TheLastingCardIsOfferedEvenAgainstTheOwnSidesAttack) {
    Board(1);
    SetTrap(1, 1, kAnswer, 149_fx);
    SetTrap(1, 2, kAnswer2, 615_fx);
    Yes();
    int target = 3;
    // Called directly because Answer always names the other side as the attacker. Here the player
    // is both the attacking side and the side whose Set cards are looked through.
    PlayerDefenseTraps(1, 1, target);
    EXPECT_EQ(TakeBoxes(), Lines{kAskFirst});
    EXPECT_EQ(MagicTrapAt(1, 1).FaceDown, 0);
    // 615 would answer an attack by the computer, as the first table shows; with the player
    // attacking it must not even be asked about.
    EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 1);
}

// The hand card answers a live direct attack only, and leaves the hand for the Cemetery.
TEST_F(DefenseTrapsTest, TheHandCardAnswersOnlyALiveDirectAttack) {
    // Each turn holds the DirectAttack value, the live flag and whether a question is due. The
    // second and third each spoil one of the two conditions, so both are shown to be needed.
    for (const auto& [direct, live, asked] :
         {std::tuple{-1, 1, true}, {0, 1, false}, {-1, 0, false}}) {
        SCOPED_TRACE(std::to_string(direct) + " " + std::to_string(live));
        Board(2);
        Define(950, {.cls = kClassMonster, .effect = 671_fx});
        SetHand(1, {950});
        // Overrides what Board has just set, so these two lines must come after it. A direct
        // attack is marked with -1, and the call below passes target 0 to match.
        d.Battle.DirectAttack = direct;
        d.Battle.AttackInProgress = live;
        if (asked) Yes();
        Answer(1, 0);
        const Lines boxes = TakeBoxes();
        if (asked) {
            EXPECT_EQ(boxes,
                      Lines{"Would you like to activate this card's effect? | Confirmation"});
            // The card pays for its effect by leaving the hand, and the flag shows that the direct
            // attack has been stopped.
            EXPECT_EQ(Cards(CemeteryPile(1)), std::vector<int>{950});
            EXPECT_TRUE(Stopped());
        } else {
            EXPECT_EQ(boxes, Lines{});
            EXPECT_EQ(Cards(HandPile(1)), std::vector<int>{950});
        }
    }
}

// A negated answer does nothing but lose its card.
TEST_F(DefenseTrapsTest, ANegatedAnswerOnlyLosesItsCard) {
    Board(1);
    // Placed without SetTrap because this card has to be at work already, not lying Set and
    // waiting to be offered.
    PutNewMagicTrap(1, 5, kLock, 162_fx, {.p1 = 3});
    SetTrap(2, 2, kAnswer, 615_fx);
    Answer(2);
    // The mark is still set after the call returns. The attacker survives and the attack stays
    // live, so the battle would go on as if the card had not been there, except that its zone is
    // now empty.
    EXPECT_EQ(d.EffectNegated, 1);
    EXPECT_EQ(MonsterAt(1, 1).CardNumber, kAttacker);
    EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
    EXPECT_FALSE(Stopped());
}

// On the computer's road, the player's Set card that Sacrifices two monsters for one changes
// the player's monster count: the battle stops there and the attack is not counted.
TEST_F(DefenseTrapsTest, ASummoningAnswerOnTheComputersRoadStopsTheBattle) {
    Board(2);
    NameAttacker(kOpponent, 1);
    Fighter(1, 4, kOther, 500);
    Fighter(1, 5, kOther, 500);
    // p1 asks for two Sacrifices named by p2, which the monsters in zones 4 and 5 provide. The
    // defender has another number and so cannot be used up by mistake.
    SetTrap(1, 2, kAnswer, 1256_fx, {.p1 = 2, .p2 = kOther, .p3 = kNewcomer});
    DefinePlain(kNewcomer);
    SetHand(1, {kNewcomer});
    // One reply for each question: activate, two Sacrifices, summon from the hand, attack mode.
    Yes(5);
    OpponentMonsterAttack(1, 3, 0);
    EXPECT_EQ(TakeBoxes(),
              (Lines{"Your opponent's Card 900 attacks your Card 901! | Attack", kAskThis,
                     "Sacrifice this card? | Confirmation", "Sacrifice this card? | Confirmation",
                     "Would you like to Special Summon this card from your hand? | Confirmation",
                     "Play this Monster in attack mode? (If no, it will be played in defense "
                     "mode) | Confirmation",
                     "The number of Monsters on your Field has changed.  The battle is stopped. "
                     "| Stopped"}));
    // Three monsters less two Sacrificed plus one summoned makes two. It is this changed count
    // that stops the battle, although the attacked monster itself is still in zone 3.
    EXPECT_EQ(CountMonsters(1), 2);
    EXPECT_EQ(MonsterAt(1, 3).CardNumber, kDefender);
    EXPECT_EQ(d.PlayerLP, 8000);
    // The attacker is not marked as having attacked, and the player has lost no Life Points, so
    // the broken-off battle leaves no trace on either.
    EXPECT_EQ(MonsterAt(2, 1).AttackedThisTurn, 0);
    EXPECT_EQ(d.Battle.AttackNotCounted, -1);
}

// On the computer's road, the player's redirection sends the attack to the chosen monster.
TEST_F(DefenseTrapsTest, ARedirectionOnTheComputersRoadFightsTheChosenMonster) {
    Board(2);
    NameAttacker(kOpponent, 1);
    Fighter(1, 4, kOther, 500, 500);
    SetTrap(1, 2, kAnswer, 137_fx);
    // The first Yes activates the card and the second accepts the monster in zone 4.
    Yes(2);
    OpponentMonsterAttack(1, 3, 0);
    EXPECT_EQ(MonsterAt(1, 3).CardNumber, kDefender);
    EXPECT_EQ(MonsterAt(1, 4).CardNumber, 0);
    // 2000 - 500 = 1500, which takes the player from 8000 to 6500. A fight with the first target
    // would have cost 1000 and left 7000, so the number shows which monster was fought.
    EXPECT_EQ(d.PlayerLP, 6500);
}

// On the player's road, the computer's redirection: the player's monster fights the monster the
// computer chose, and the road hands the new zone back.
TEST_F(DefenseTrapsTest, ARedirectionOnThePlayersRoadFightsTheChosenMonster) {
    Board(1);
    NameAttacker(kPlayer, 1);
    Fighter(2, 4, kOther, 500, 500);
    SetTrap(2, 2, kAnswer, 217_fx);
    // 217 looks for the monster by the number in the card table, so it is written here after the
    // card has been placed.
    g.cards[kAnswer].Param1 = kOther;
    const AttackTarget went = PlayerMonsterAttack(1, {.slot = 3});
    EXPECT_EQ(BoxIndex("Your opponent chooses this Monster. (Slot4)"), 2);
    // The caller asked for zone 3 and gets 4 back, so it can go on with the monster that was
    // really fought. The 6500 below follows from 2000 - 500 against that monster.
    EXPECT_EQ(went.slot, 4);
    EXPECT_EQ(MonsterAt(2, 3).CardNumber, kDefender);
    EXPECT_EQ(MonsterAt(2, 4).CardNumber, 0);
    EXPECT_EQ(d.OppLP, 6500);
}

// 217 names its monster by its own card: destroyed in its window and another card Set into its
// zone, it still sends the attack to that monster.
DefenseTrapsTest* gReplacing = nullptr;
// The listener is handed over as a plain function and is given three numbers it does not use, so
// the test and the side to act on reach it through these two globals.
int gReplacingSide = 0;
void ReplaceTheAnswer(int, int, int) {
    // Works once for each arming: the pointer is cleared before anything else is done, so a
    // further window, even one opened by the destruction below, finds nothing to do.
    if (gReplacing == nullptr) return;
    DefenseTrapsTest& t = *gReplacing;
    gReplacing = nullptr;
    DestroyMagicTrap(gReplacingSide, 2);
    // Takes the zone just emptied, so code that went back to zone 2 for its card would find
    // kAnswer2, whose entry does not name the monster to be chosen.
    t.SetTrap(gReplacingSide, 2, kAnswer2, 9999_fx);
}

TEST_F(DefenseTrapsTest, A217DestroyedInItsWindowStillRedirectsToItsOwnMonster) {
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        Board(3 - side);
        Fighter(side, 4, kOther, 500);
        SetTrap(side, 2, kAnswer, 217_fx);
        g.cards[kAnswer].Param1 = kOther;
        // Only the player is asked, once to activate and once for the monster; the computer takes
        // its monster without replies.
        if (side == 1) Yes(2);
        gReplacing = this;
        gReplacingSide = side;
        // Armed only after the board is ready, so that just the windows of the call below can
        // trigger it. It is taken off straight afterwards so that it does not reach into other
        // tests.
        SetResponseWindowListener(&ReplaceTheAnswer);
        const int target = Answer(side);
        SetResponseWindowListener(nullptr);
        // Proves that a window opened and the swap took place. Without it the target of 4 would
        // also come out of an ordinary 217 and the test would show nothing.
        EXPECT_EQ(gReplacing, nullptr);
        EXPECT_EQ(target, 4);
        // The card that came into the zone must still be there: the used answer may not clear away
        // a card that is not its own.
        EXPECT_EQ(MagicTrapAt(side, 2).CardNumber, kAnswer2);
    }
}

}  // namespace
}  // namespace vantor
