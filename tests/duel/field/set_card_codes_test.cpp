// The player's clicks on the player's own Magic/Trap cards with nothing pending: a Set card
// activated (after Yes to the question), and a face-up card used again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"
#include "platform/form.h"
#include "platform/ui.h"

namespace vantor {
namespace {

using Pile = std::vector<int>;
using platform::vbNo;
using platform::vbYes;

constexpr int kCard = 950;   // the clicked card, in the player's zone 2
constexpr int kOther = 951;  // a monster card in a pile or the hand
// A second card, so a pile can hold something other than kOther: the 315 that names kOther finds
// only this one in the deck, and the 517 has two monsters of its type to offer.
constexpr int kOther2 = 952;
constexpr int kMonster = 900;  // the player's monster in zone 1

// Expected boxes are written as the text, then " | ", then the title, and are compared letter for
// letter. This question heads the list of every Set-card case, even where the card is refused
// afterwards, since the refusal comes only after Yes.
const char* const kActivate = "Would you like to activate the placed card? | Confirmation";
// Yes brings the monster out with Position 0, No with Position 1. The 329 answers No to it; the
// 315 and the 517 answer Yes.
const char* const kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// Puts the card under test in the player's zone 2, either Set or face-up, so that RunClickCases
// can click the same zone in each case. Both helpers return the slot itself, which lets a case
// change a field, such as Param2 or UnionEquipped, before the click.
class SetCardTest : public testing::FieldTest {
public:
    // The clicked card in zone 2: Set, in play since the last turn.
    MagicTrapSlot& SetCard(int code, testing::Params p = {}, int cls = kClassTrap) {
        // The closing 1 lays the card face-down, which is what StillSet looks for; FaceUpCard
        // passes 0 in that place.
        return PutNewMagicTrap(kPlayer, 2, kCard, code, p, cls, 0, 1);
    }
    // The clicked card face-up in zone 2, attached to the player's monster in zone 1.
    MagicTrapSlot& FaceUpCard(int code, testing::Params p = {}, int cls = kClassMagic) {
        // The monster is part of the arrangement: the 315 destroys it, the 684 strengthens it, the
        // 209 may name it by its number 900. It also occupies zone 1, so a case that needs an
        // empty monster field must place its card without this helper.
        PutNewMonster(kPlayer, 1, kMonster, 0);
        // The final 1 is the monster zone the card is attached to, so it has to agree with the
        // zone filled just above.
        return PutNewMagicTrap(kPlayer, 2, kCard, code, p, cls, 0, 0, 1);
    }
    // Fills all five zones with cards 911 to 915, numbers that clash with none of the constants
    // above. It is for the Set cards that come out as monsters and must be refused when no zone is
    // free.
    void FillMonsterZones() {
        for (int z = 1; z <= 5; ++z) PutNewMonster(kPlayer, z, 910 + z, 0);
    }
    // Both tests are needed: the number alone would also accept the card turned up in its zone,
    // and the face-down flag alone would accept another card there.
    bool StillSet() const {
        return MagicTrapAt(kPlayer, 2).CardNumber == kCard && MagicTrapAt(kPlayer, 2).FaceDown == 1;
    }
};

// One click on zone 2 and everything expected of it. The fields are filled by position in the
// tables below, so a new field or a change of order shifts the meaning of every row.
struct ClickCase {
    const char* name;
    // The phase handed to Fresh: the 442 cases use 4 for the Battle Phase and 5 for Main Phase 2.
    // The cases that click a Set card run in 3.
    int phase;
    // Lays out the cards after the board is fresh and before the click; boxes it causes are thrown
    // away.
    std::function<void(SetCardTest&)> arrange;
    std::vector<int> answers;  // to the Yes/No questions, in order
    // Every box the click brings up, questions and notices alike, in order. An empty list is a
    // claim too: the click must say nothing.
    std::vector<std::string> boxes;
    // 0 means that the click finished its work or was refused. Any other value means that the card
    // now waits for a further click, on a target for example.
    int codeAfter;  // the code armed afterwards
    // May be nullptr where the boxes and the armed code already tell the whole result.
    std::function<void(SetCardTest&)> check;
};

// Each case clicks the player's zone 2.
void RunClickCases(SetCardTest& t, const std::vector<ClickCase>& cases) {
    for (const auto& c : cases) {
        // The checks name no case of their own, so this trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        t.Fresh(c.phase);
        c.arrange(t);
        // The result is dropped on purpose: boxes raised while arranging must not be counted among
        // those of the click.
        t.TakeBoxes();
        // Called when the arranged cards lie in place and before the click moves any of them;
        // ExpectNoCardLost follows once the click is over.
        t.Note();
        // The questions come up while the click is still running, so the answers have to be
        // waiting beforehand, first question first. For the 436, No goes to the removal and Yes to
        // the sacrifice.
        for (int answer : c.answers) t.ui.QueueAnswer(answer);
        // A Cemetery window is taken away without a choice.
        t.ui.OnModal("ShowDiscardForm", [](platform::Form& f) { f.Unload(); });
        // The whole effect, with its questions and windows, runs inside this call, so the board
        // can be judged as soon as it returns.
        t.ui.RunCommand([] { OwnMagicTrapClick(2); });
        // Takes the handler away again, so it does not outlive the row that needed it.
        t.ui.OnModal("ShowDiscardForm", nullptr);
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        EXPECT_EQ(t.d.PendingEffect.ArmedCode, c.codeAfter);
        // The 127 paid with too few Life Points ends the duel, and the count of cards is not
        // checked then.
        if (!DuelIsOver()) t.ExpectNoCardLost();
        // Calling an empty std::function throws, hence the test. An ASSERT that fails inside a
        // check leaves only that lambda, so the remaining rows still run.
        if (c.check) c.check(t);
    }
}

// Set cards that stay in zone 2 after Yes: they are turned up at once, wait face-down with their
// code armed, or are refused and remain Set. The second question, or its absence, tells these
// outcomes apart.
TEST_F(SetCardTest, SetCardsTurnedUpOrArmed) {
    using T = SetCardTest;
    RunClickCases(*this, {
                             {"64 turns up and stays, with no answer asked of the opponent",
                              3,
                              [](T& t) { t.SetCard(64_fx); },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) {
                                  // The flag alone would also be 0 in an emptied zone, so the
                                  // number is checked as well: the 64 stays on the field.
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0);
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard);
                              }},
                             {"answered No: still Set",
                              3,
                              [](T& t) { t.SetCard(64_fx); },
                              {vbNo},
                              {kActivate},
                              0,
                              [](T& t) { EXPECT_TRUE(t.StillSet()); }},
                             {"54 waits face-down for its monster",
                              3,
                              [](T& t) { t.SetCard(54_fx, {}, kClassMagic); },
                              {vbYes},
                              {kActivate, "Choose a target for the attachment. | Choose"},
                              54_fx,
                              [](T& t) {
                                  // Arming does not turn the card up. It lies Set until the
                                  // monster is chosen, and CurrentMTSlot keeps its zone, 2, for
                                  // that later click.
                                  EXPECT_TRUE(t.StillSet());
                                  EXPECT_EQ(t.d.PlaySource, 0);
                                  EXPECT_EQ(t.d.CurrentMTSlot, 2);
                              }},
                             {"625 keeps its name keyword for the attachment",
                              3,
                              [](T& t) { t.SetCard(625_fx, {.text = "Dragon"}, kClassMagic); },
                              {vbYes},
                              {kActivate, "Choose a target for the attachment. | Choose"},
                              625_fx,
                              [](T& t) { EXPECT_EQ(t.d.Summoning.PlayKeyword, "Dragon"); }},
                             {"767 asks for a target",
                              3,
                              [](T& t) { t.SetCard(767_fx); },
                              {vbYes},
                              {kActivate, "Choose a target. | Choose"},
                              767_fx,
                              [](T& t) { EXPECT_TRUE(t.StillSet()); }},
                             {"246 refused while the opponent has more Life Points than it names",
                              3,
                              [](T& t) { t.SetCard(246_fx, {.p1 = 1000}); },
                              {vbYes},
                              {kActivate, "You can't activate that card. | Can't"},
                              0,
                              [](T& t) { EXPECT_TRUE(t.StillSet()); }},
                             {"246 turns up once the opponent is low",
                              3,
                              [](T& t) {
                                  // The opponent still has 8000 Life Points in the case before
                                  // this one, above the 1000 named here, and the card was refused.
                                  t.SetCard(246_fx, {.p1 = 1000});
                                  // Exactly the number named, which tests the border: 1000 is not
                                  // more than 1000, so the card may turn up.
                                  t.d.OppLP = 1000;
                              },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0); }},
                             {"292 with no field card and a matching 523 monster: turned up",
                              3,
                              [](T& t) {
                                  // The 77 is what ties the two cards together: the 292 looks for
                                  // a 523 monster that carries the same first parameter.
                                  t.SetCard(292_fx, {.p1 = 77});
                                  t.PutNewMonster(kOpponent, 4, 901, 523_fx, {.p1 = 77});
                              },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0); }},
                             {"292 with nothing it names: nothing happens, nothing is said",
                              3,
                              [](T& t) {
                                  t.SetCard(292_fx, {.p1 = 77});
                                  // 78 against 77: a 523 monster is there, but not the one named.
                                  // The question is still asked, then the click ends without a
                                  // refusal box, so the unchanged card is the only sign of it.
                                  t.PutNewMonster(kOpponent, 4, 901, 523_fx, {.p1 = 78});
                              },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) { EXPECT_TRUE(t.StillSet()); }},
                             {"28 turns the opponent's face-down monsters up",
                              3,
                              [](T& t) {
                                  t.SetCard(28_fx);
                                  // The closing 1 lays this monster face-down, so there is
                                  // something for the 28 to turn up.
                                  t.PutNewMonster(kOpponent, 1, 901, 0, {}, 1);
                              },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) {
                                  // Both sides of the field change: the opponent's monster and the
                                  // 28 itself are face-up afterwards.
                                  EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0);
                              }},
                             {"976 turns the opponent's face-up monsters down in defence",
                              3,
                              [](T& t) {
                                  t.SetCard(976_fx);
                                  // Face-up and in attack, so both the face-down flag and the
                                  // position have to change.
                                  t.PutNewMonster(kOpponent, 1, 901, 0);
                              },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) {
                                  EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 1);
                                  // Position 1 is defence. Turning the monster down without moving
                                  // it from 0 would leave it face-down in attack.
                                  EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
                                  EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0);
                              }},
                             {"272 turns up when the opponent lets it",
                              3,
                              [](T& t) { t.SetCard(272_fx); },
                              {vbYes},
                              {kActivate},
                              0,
                              [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0); }},
                         });
}

// Set cards whose effect is carried out during the click itself. Those that pay out or switch
// monsters go to the Cemetery, and those that become monsters leave zone 2 for a monster zone, or
// stay Set when there is none free.
TEST_F(SetCardTest, SetCardsResolvedOnTheSpot) {
    using T = SetCardTest;
    RunClickCases(
        *this,
        {
            {"67 with three and two monsters gains 1500 and is destroyed",
             3,
             [](T& t) {
                 // 300 for each monster on either side: three of the player's and two of the
                 // opponent's give 5 x 300 = 1500. The unequal numbers show that both sides are
                 // counted.
                 t.SetCard(67_fx, {.p1 = 300}, kClassMagic);
                 for (int z = 1; z <= 3; ++z) t.PutNewMonster(kPlayer, z, 910 + z, 0);
                 for (int z = 1; z <= 2; ++z) t.PutNewMonster(kOpponent, z, 920 + z, 0);
             },
             {vbYes},
             {kActivate, "You gain 1500 Life Points! | Effect"},
             0,
             [](T& t) {
                 // The player starts from 8000, so 8000 + 1500 = 9500.
                 EXPECT_EQ(t.d.PlayerLP, 9500);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kCard});
             }},
            {"127 paid beyond the Life Points",
             3,
             [](T& t) {
                 t.SetCard(127_fx, {.p1 = 1000});
                 // 600 cannot cover the 1000 asked. The payment is still offered, and Yes to it
                 // loses the duel instead of being refused.
                 t.d.PlayerLP = 600;
             },
             {vbYes, vbYes},
             {kActivate,
              "You must pay 1000 Life Points to turn this card face up. Would you like to? | "
              "Confirmation",
              "You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
             0,
             [](T&) { EXPECT_TRUE(DuelIsOver()); }},
            {"127 answered No changes nothing",
             3,
             [](T& t) { t.SetCard(127_fx, {.p1 = 1000}); },
             {vbYes, vbNo},
             {kActivate,
              "You must pay 1000 Life Points to turn this card face up. Would you like to? | "
              "Confirmation"},
             0,
             [](T& t) {
                 // The first Yes only agreed to activate. No to the payment must leave the card
                 // face-down and the Life Points at their full 8000.
                 EXPECT_TRUE(t.StillSet());
                 EXPECT_EQ(t.d.PlayerLP, 8000);
             }},
            {"271 switches face-up monsters and leaves face-down ones alone",
             3,
             [](T& t) {
                 t.SetCard(271_fx);
                 // The three monsters cover the three situations: face-up in attack, face-up in
                 // defence, and face-down in defence.
                 t.PutNewMonster(kOpponent, 1, 901, 0);
                 t.PutNewMonster(kOpponent, 2, 902, 0).Position = 1;
                 t.PutNewMonster(kOpponent, 3, 903, 0, {}, 1).Position = 1;
             },
             {vbYes},
             {kActivate},
             0,
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
                 // The switch goes both ways: zone 1 went from 0 to 1, this one from 1 to 0.
                 // Setting every monster to one position would fail here.
                 EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 0);
                 // Zone 3 began at 1 as well, but face-down, so it keeps its position and is not
                 // turned up.
                 EXPECT_EQ(MonsterAt(kOpponent, 3).Position, 1);
                 EXPECT_EQ(MonsterAt(kOpponent, 3).FaceDown, 1);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kCard});
             }},
            {"329 answered No comes out in defence",
             3,
             [](T& t) { t.SetCard(329_fx); },
             {vbYes, vbNo},
             {kActivate, kAttackMode},
             0,
             [](T& t) {
                 // The card itself becomes the monster: the same number moves from Magic/Trap zone
                 // 2 to the first monster zone, which is free here.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kCard);
                 EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
                 // Without this, a card copied into the monster zone and left behind in its old
                 // one would go unnoticed.
                 EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             }},
            {"329 with five monsters refused, still Set",
             3,
             [](T& t) {
                 t.SetCard(329_fx);
                 // With no zone for it to enter, the card must be refused before it is turned up
                 // or taken out of zone 2. The attack-or-defence question is not reached either.
                 t.FillMonsterZones();
             },
             {vbYes},
             {kActivate, "You already have five monsters on the Field. | Can't"},
             0,
             [](T& t) { EXPECT_TRUE(t.StillSet()); }},
            {"942 with five monsters refused, still Set",
             3,
             [](T& t) {
                 t.SetCard(942_fx);
                 // The 942 shares the refusal of the 329: same box, and the card remains Set.
                 t.FillMonsterZones();
             },
             {vbYes},
             {kActivate, "You already have five monsters on the Field. | Can't"},
             0,
             [](T& t) { EXPECT_TRUE(t.StillSet()); }},
            {"481 comes out in defence without a question",
             3,
             [](T& t) { t.SetCard(481_fx); },
             {vbYes},
             {kActivate},
             0,
             [](T& t) {
                 EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kCard);
                 // Unlike the 329, the 481 leaves the player no choice of position, so defence has
                 // to come without any answer queued for it.
                 EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
                 EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             }},
            {"442 Set: turned up",
             3,
             [](T& t) { t.SetCard(442_fx, {}, kClassMagic); },
             {vbYes},
             {kActivate},
             0,
             [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0); }},
            {"a code without a row plays its effect from the zone",
             3,
             [](T& t) { t.SetCard(1_fx, {.p1 = 500}, kClassMagic); },
             {vbYes},
             {kActivate},
             0,
             [](T& t) {
                 // 8000 + 500 = 8500, the 500 being the card's first parameter.
                 EXPECT_EQ(t.d.PlayerLP, 8500);
                 EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kCard});
             }},
        });
}

// A face-up card is clicked again, so the question about activating a placed card does not appear.
// Each code has its own conditions, such as the phase, a monster on the field or one use in a
// turn, and when one fails the click either says why or does nothing.
TEST_F(SetCardTest, FaceUpCardsUsedAgain) {
    using T = SetCardTest;
    RunClickCases(
        *this, {
                   {"442 in the Battle Phase does nothing",
                    4,
                    [](T& t) { t.FaceUpCard(442_fx); },
                    {},
                    {},
                    0,
                    [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard); }},
                   {"442 in Main Phase 2 answered No stays",
                    5,
                    [](T& t) { t.FaceUpCard(442_fx); },
                    {vbNo},
                    {"Would you like to place this card in your Cemetery? | Confirmation"},
                    0,
                    [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard); }},
                   {"442 in Main Phase 2 answered Yes hands the card to its play",
                    5,
                    [](T& t) {
                        // The first parameter is the damage for each counter.
                        MagicTrapSlot& z = t.FaceUpCard(442_fx, {.p1 = 100});
                        // Set on the slot that the helper returned, so it must come before the
                        // click. Three counters at 100 make the 300 damage in the expected box.
                        z.Param2 = 3;  // its counters
                    },
                    {vbYes},
                    {"Would you like to place this card in your Cemetery? | Confirmation",
                     "You do 300 damage to your opponent! | Effect"},
                    0,
                    [](T& t) {
                        // 8000 - 300 = 7700. The card is in the Cemetery as well, so its counters
                        // cannot be spent twice.
                        EXPECT_EQ(t.d.OppLP, 7700);
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kCard});
                    }},
                   {"209 in the Battle Phase does nothing",
                    4,
                    [](T& t) { t.FaceUpCard(209_fx, {.p1 = kMonster}); },
                    {},
                    {},
                    0,
                    nullptr},
                   {"209 without the named monster refused",
                    3,
                    [](T& t) { t.FaceUpCard(209_fx, {.p1 = kOther}); },
                    {},
                    {"You don't have the required Monster on the Field. | Can't"},
                    0,
                    nullptr},
                   {"209 with the named monster waits for it",
                    5,
                    [](T& t) { t.FaceUpCard(209_fx, {.p1 = kMonster}); },
                    {},
                    {"Choose one of your [Card 900] on the Field. | Choose"},
                    209_fx,
                    [](T& t) { EXPECT_EQ(t.d.CurrentMTSlot, 2); }},
                   {"560 already used this turn does nothing",
                    3,
                    [](T& t) { t.FaceUpCard(560_fx, {.p2 = 1}); },
                    {},
                    {},
                    0,
                    nullptr},
                   {"876 in the player's own zone does nothing",
                    3,
                    [](T& t) {
                        t.FaceUpCard(876_fx, {.p1 = 1}, kClassMonster);
                        // Gives the opponent a card in the zone of the same number, so that a
                        // click that reached across to the other side would show.
                        t.PutNewMagicTrap(kOpponent, 2, 960, 0, {}, kClassMagic, 0, 0);
                    },
                    {},
                    {},
                    0,
                    [](T& t) {
                        EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 960);
                        EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard);
                    }},
                   {"315 destroys its monster even when the deck lacks the card",
                    3,
                    [](T& t) {
                        // The second parameter names the card to be called from the deck, here
                        // kOther.
                        t.FaceUpCard(315_fx, {.p2 = kOther});
                        t.DefinePlain(kOther2);
                        // The deck is not empty but lacks the card named, so the search has
                        // something to pass over and still finds nothing.
                        t.SetDeck(kPlayer, {kOther2});
                    },
                    {vbYes},
                    {"Would you like to activate this card's effect? | Confirmation",
                     "You have no legal cards in your deck. | Can't"},
                    0,
                    [](T& t) {
                        // The monster is given up first and the deck searched afterwards; a search
                        // that fails does not bring it back.
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
                        // The card that was not named stays where it was.
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), Pile{kOther2});
                    }},
                   {"315 calls the card from the deck in its place",
                    3,
                    [](T& t) {
                        t.FaceUpCard(315_fx, {.p2 = kOther});
                        t.DefinePlain(kOther);
                        // Now the named card is there. The second Yes queued for this case answers
                        // the question about attack mode.
                        t.SetDeck(kPlayer, {kOther});
                    },
                    {vbYes, vbYes},
                    {"Would you like to activate this card's effect? | Confirmation", kAttackMode},
                    0,
                    [](T& t) {
                        // Zone 1 was held by the player's 900 until the effect destroyed it. The
                        // new monster standing there shows that the old one left before the other
                        // was placed.
                        EXPECT_EQ(t.SlotOf(kPlayer, kOther), 1);
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), Pile{});
                        // Stops the check before front() is called on an empty pile, which would
                        // be undefined.
                        ASSERT_FALSE(t.Cards(CemeteryPile(kPlayer)).empty());
                        // Only the first entry is compared, so this says nothing about what else
                        // may lie in the Cemetery.
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)).front(), kMonster);
                    }},
               });
}

// Monsters lying as equipment in the Magic/Trap zone, clicked to come back. The question comes
// first and the obstacles are looked at after Yes: a full Monster Zone, or a union made in this
// same turn.
TEST_F(SetCardTest, UnionMonstersReturnToTheMonsterZone) {
    using T = SetCardTest;
    const std::string remove = "Would you like to remove this Monster? | Confirmation";
    RunClickCases(*this,
                  {
                      {"refused with five monsters",
                       3,
                       [](T& t) {
                           t.FaceUpCard(412_fx, {}, kClassMonster);
                           // Starts at 2 because the helper has already put the 900 in zone 1;
                           // together that makes five.
                           for (int z = 2; z <= 5; ++z) t.PutNewMonster(kPlayer, z, 910 + z, 0);
                       },
                       {vbYes},
                       {remove, "Your Monster Zone is full. | Can't"},
                       0,
                       [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard); }},
                      {"refused in the turn it was equipped",
                       3,
                       [](T& t) { t.FaceUpCard(412_fx, {}, kClassMonster).UnionEquipped = 1; },
                       {vbYes},
                       {remove, "That Monster was Unioned during this turn. | Can't"},
                       0,
                       [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, kCard); }},
                      {"returned, its equipping effect spent for the turn",
                       3,
                       [](T& t) { t.FaceUpCard(412_fx, {}, kClassMonster); },
                       {vbYes},
                       {remove},
                       0,
                       [](T& t) {
                           EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
                           // The monster is looked up by its number, as zone 1 still holds the one
                           // it was attached to and the zone it returns to is not what is tested.
                           const int slot = t.SlotOf(kPlayer, kCard);
                           // SlotOf gives 0 for a card that is not there, and 0 is no zone to read
                           // in the lines below.
                           ASSERT_NE(slot, 0);
                           // The return uses up the effect, so the monster cannot be equipped
                           // again in the same turn.
                           EXPECT_EQ(MonsterAt(kPlayer, slot).EffectUsed, 1);
                           EXPECT_EQ(MonsterAt(kPlayer, slot).Position, 0);
                       }},
                      {"436 kept, then given up for its monster",
                       3,
                       [](T& t) { t.FaceUpCard(436_fx, {}, kClassMonster); },
                       {vbNo, vbYes},
                       {remove, "Would you like to sacrifice this card? | Confirmation"},
                       0,
                       [](T& t) {
                           // No to the removal leads on to the second offer, and Yes to that one
                           // sends the card to the Cemetery instead of the Monster Zone.
                           EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
                           // The flag lands on the monster in zone 1, the one the 436 was attached
                           // to: that is what the sacrifice pays for.
                           EXPECT_EQ(MonsterAt(kPlayer, 1).EffectFlag, 1);
                           EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), Pile{kCard});
                       }},
                  });
}

// The 517 summons a monster of its type from the hand, once in a turn and only with no monster on
// the player's field. The 684 strengthens the monster it is attached to if the Cemetery holds an
// Equipment card.
TEST_F(SetCardTest, SummonsAndPicksOfFaceUpCards) {
    using T = SetCardTest;
    const std::string offer = "Special Summon this card? | Confirmation";
    RunClickCases(
        *this, {
                   {"517 offers again after two refusals",
                    3,
                    [](T& t) {
                        // Placed directly and not through FaceUpCard, whose monster in zone 1
                        // would have the 517 refused.
                        t.PutNewMagicTrap(kPlayer, 2, kCard, 517_fx, {.p1 = 7}, kClassMagic, 0, 0);
                        t.Define(kOther, {.subType = 7});
                        t.Define(kOther2, {.subType = 7});
                        t.DefinePlain(953);
                        // The 953 comes first and was not given subtype 7. It must be passed over,
                        // so the offers go to kOther, kOther2 and then kOther again.
                        t.SetHand(kPlayer, {953, kOther, kOther2});
                    },
                    {vbNo, vbNo, vbYes, vbYes},
                    {offer, offer, offer, kAttackMode},
                    0,
                    [](T& t) {
                        // The third offer was the one accepted. That kOther stands here, and not
                        // kOther2, proves that the round began again from the front of the hand.
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, kOther);
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), (Pile{953, kOther2}));
                        // The mark that the effect is used for this turn. The next case starts
                        // with it already at 1 and is refused.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 2).Param2, 1);
                    }},
                   {"517 used this turn",
                    3,
                    [](T& t) {
                        t.PutNewMagicTrap(kPlayer, 2, kCard, 517_fx, {.p1 = 7, .p2 = 1},
                                          kClassMagic, 0, 0);
                    },
                    {},
                    {"You've already used that effect during this turn. | Can't"},
                    0,
                    nullptr},
                   {"517 with no monster of its type in the hand",
                    3,
                    [](T& t) {
                        t.PutNewMagicTrap(kPlayer, 2, kCard, 517_fx, {.p1 = 7}, kClassMagic, 0, 0);
                        // Subtype 6 against the 7 that the card asks for, so the hand is not empty
                        // and yet offers nothing.
                        t.Define(kOther, {.subType = 6});
                        t.SetHand(kPlayer, {kOther});
                    },
                    {},
                    {"You don't have any legal Monsters in your hand. | Can't"},
                    0,
                    nullptr},
                   {"517 with a monster on the field",
                    3,
                    [](T& t) {
                        t.FaceUpCard(517_fx, {.p1 = 7});
                        t.Define(kOther, {.subType = 7});
                        // A monster of the right type is in the hand, so the 900 on the field is
                        // the only thing in the way.
                        t.SetHand(kPlayer, {kOther});
                    },
                    {},
                    {"You have a Monster on the Field. | Can't"},
                    0,
                    nullptr},
                   {"684 raises the attack even when the window closes without a choice",
                    3,
                    [](T& t) {
                        // The first parameter is the attack gained, which turns up as 300 in
                        // TurnAttackBonus of the monster in zone 1.
                        t.FaceUpCard(684_fx, {.p1 = 300});
                        t.Define(kOther, "Equipment", kClassMagic, 5);
                        // One Equipment card is enough for the window to open. RunClickCases
                        // closes it with nothing chosen, and the bonus is expected all the same;
                        // in the next case the Cemetery has no such card, and the bonus stays 0.
                        t.SetCemetery(kPlayer, {kOther});
                    },
                    {vbYes},
                    {"Would you like to use this card's effect? | Confirmation"},
                    0,
                    [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 300); }},
                   {"684 with no Equipment card in the Cemetery",
                    3,
                    [](T& t) { t.FaceUpCard(684_fx, {.p1 = 300}); },
                    {vbYes},
                    {"Would you like to use this card's effect? | Confirmation",
                     "You have no legal cards in your Cemetery. | Can't"},
                    0,
                    [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).TurnAttackBonus, 0); }},
               });
}

}  // namespace
}  // namespace vantor
