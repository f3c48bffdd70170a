// The computer's cards that take the player's monsters, its deck searches and its cards with a
// choice of two effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/turn_effects/turn_effects.h"
#include "opponent/cards/card_plays.h"
#include "opponent/late_steps_fixture.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

using testing::LateStepsTest;
using Case = testing::ArmCase<LateStepsTest>;

// Checks how the computer takes the player's monsters, searches its deck and picks between a
// card's two effects, by running oppControlCards or oppChoiceCards on a prepared board. The tables
// go through RunArmCases, which compares the boxes in order before the board is checked. Tests
// about what happens inside a window or after the step drive it by hand: a listener, copier or
// watch is installed first, the step runs, and the hook is removed before the results are judged.
const std::string kPlays = "Your opponent plays this card! | Magic Card";
// Shown when the player has a monster of effect 872, which may answer the play. It comes up once
// for every check that meets the monster, so the number of these boxes shows how often the step
// looked.
const std::string kAsked = "Would you like to negate the effect just played? | Confirmation";

// A Magic card whose effect reads a part of a card name.
int Keyworded(LateStepsTest& t, int number, int code, const std::string& keyword) {
    // The keyword travels in text1, where 606 and 1313 look for it inside card names. Case does
    // not matter: "dragon" finds "Dragon Whelp" and "ember" finds "Ember Wolf".
    return t.Define(number, {.cls = kClassMagic, .effect = code, .text1 = keyword});
}

// Gives the whole expected entry, text and title. A card defined without a name is called "Card"
// and its number, hence arguments such as "Card 711".
std::string Gains(const std::string& name) {
    return "Your opponent gains control of your " + name + "! | Control";
}

class ControlCardsTest : public LateStepsTest {};

TEST_F(ControlCardsTest, TakingThePlayersMonsters) {
    // ATK is equal at 2000, so DEF decides. With 1500 in zone 4, 711 beats 710 and its 1000; with
    // 1000 in both, the tie falls to zone 2.
    const auto twoOfEqualAttack = [](LateStepsTest& t, int defInFour) {
        t.SetHand(kOpponent, {t.Magic(700, 300_fx)});
        t.Monster(kPlayer, 2, t.Beast(710, 2000, 1000));
        t.Monster(kPlayer, 4, t.Beast(711, 2000, defInFour));
    };
    const std::vector<Case> cases = {
        {"300 takes the higher DEF among equal ATK and stays bound to it",
         [twoOfEqualAttack](LateStepsTest& t) { twoOfEqualAttack(t, 1500); },
         {kPlays, Gains("Card 711")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 711);
             // Owned tells how a monster is held: 1 for a side's own monster, 0 for one held
             // through a card that stays on the field, and -1 for one borrowed until the end of
             // the turn.
             EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700);
             // Target is the monster zone on the taker's side where the monster now stands, which
             // ties the card to it.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 1);
             EXPECT_EQ(t.d.OppHandCount, 0);
             // The slot being worked on must be cleared again once the play is finished.
             EXPECT_EQ(t.d.CurrentMTSlot, 0);
         }},
        {"300 takes the lower zone among equal ATK and DEF",
         [twoOfEqualAttack](LateStepsTest& t) { twoOfEqualAttack(t, 1000); },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710); }},
        {"300 is not played against a face-down monster",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 300_fx)});
             // This is the player's sole monster, so refusing face-down targets leaves 300 with
             // nothing to take. 93 has no such limit, as a later case shows.
             t.Monster(kPlayer, 3, t.Beast(710, 2000, 1000), {.position = 1, .faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"300 waits in the hand while its five Magic/Trap zones are full",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 300_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 2000, 1000));
             // 300 stays on the field after its play and so needs a zone of its own. The face-up
             // monster in zone 2 would otherwise be a good target.
             for (int z = 1; z <= 5; ++z) t.PutMagicTrap(kOpponent, z, t.Magic(720 + z, 1_fx));
         },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 710);
         }},
        {"93 takes a face-down monster until the end of the turn",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 93_fx)});
             t.Monster(kPlayer, 3, t.Beast(710, 2000, 1000), {.position = 1, .faceDown = 1});
         },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710);
             EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), -1);
             // 93 is spent at once, unlike 300, so no card on the field holds the monster and its
             // return depends on the -1 mark.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"93 against a face-down 514: turned up, and control stays",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 93_fx)});
             // A weaker monster that could be taken. It must stay as well: when 514 refuses the
             // change of control, the step does not turn to a second choice.
             t.Monster(kPlayer, 1, t.Beast(709, 500, 500));
             t.Monster(kPlayer, 3, t.Beast(710, 2000, 1000, 0, 4, 514_fx),
                       {.position = 1, .faceDown = 1});
         },
         {kPlays, "Your Monster's effect is activated! | Can't"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 710);
             EXPECT_EQ(MonsterAt(kPlayer, 3).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        // The 1299's count belongs to its arrival by the row's destruction: a pick the 93
        // play left behind destroys nothing.
        {"93 takes a 1299, whose change of sides destroys none of the player's cards",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 93_fx)});
             t.Monster(kPlayer, 1, t.Beast(710, 2000, 1000, 0, 4, 1299_fx), {.turnsInPlay = 1});
             t.Monster(kPlayer, 2, t.Beast(711, 500, 500));
         },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             // The bystander that would be lost if the change of sides counted as an arrival that
             // destroys.
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 711);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{});
         }},
        {"93 asks a monster that may answer at every check, then takes it",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 93_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 0, 0, 4, 872_fx));
             // One No for each of the three checks. All three questions come before kPlays, so the
             // player is asked before the card is even announced.
             t.No(3);
         },
         {kAsked, kAsked, kAsked, kPlays, Gains("Card 710")},
         [](LateStepsTest& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710); }},
        {"93 whose choice finds no zone after the check found one is spent unannounced",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 93_fx)});
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 0, 0, 4, 872_fx));
             // The No lets the first check find a target and commits the card; the Yes then takes
             // that target away from the actual choice. The card goes to the Cemetery with neither
             // the play nor a change of control announced.
             t.No();
             t.Yes();
         },
         {kAsked, kAsked},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 710);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"606 is not played without a face-up card of its keyword",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {Keyworded(t, 700, 606_fx, "Dragon")});
             t.Monster(kPlayer, 2, t.Beast(710, 2000, 1000));
             // Two near misses: this one has the keyword in its name but is face-down, and the
             // next is face-up but lacks the keyword.
             t.Monster(kOpponent, 1, t.Define(720, {.atk = 100, .name = "Dragon Whelp"}),
                       {.faceDown = 1});
             t.Monster(kOpponent, 2, t.Define(721, {.atk = 100, .name = "Stone Wall"}));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"606 beside a face-up card of its keyword takes and stays bound",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {Keyworded(t, 700, 606_fx, "dragon")});
             t.Monster(kPlayer, 2, t.Beast(710, 2000, 1000));
             t.Monster(kOpponent, 1, t.Define(720, {.atk = 100, .name = "Dragon Whelp"}));
         },
         {kPlays, Gains("Card 710")},
         [](LateStepsTest& t) {
             // Zone 1 holds the computer's own 720, so the monster arrives in zone 2 and Target
             // below must say 2, not the zone it came from.
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 710);
             EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 2)), 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 700);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 2);
         }},
        {"1490 is discarded to take the stronger of its two Sub-Types",
         [](LateStepsTest& t) {
             // Param1 and Param2 are the two Sub-Types it may take, 3 and 7. Among the matches
             // 1800 beats 1200; the 2500 monster is stronger but of Sub-Type 5, so it is passed
             // over.
             t.SetHand(kOpponent, {t.Beast(700, 1000, 1000, 0, 4, 1490_fx, {.p1 = 3, .p2 = 7})});
             t.Monster(kPlayer, 1, t.Beast(710, 1200, 1000, 3));
             t.Monster(kPlayer, 2, t.Beast(711, 1800, 1000, 7));
             t.Monster(kPlayer, 3, t.Beast(712, 2500, 1000, 5));
         },
         {"Your opponent discards this card to activate its effect! | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 711);
             EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), -1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"1490 does nothing with five monsters of its own",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Beast(700, 1000, 1000, 0, 4, 1490_fx, {.p1 = 3, .p2 = 7})});
             t.Monster(kPlayer, 2, t.Beast(711, 1800, 1000, 7));
             // The full row leaves no place for a taken monster, so the card must not be discarded
             // for nothing although 711 matches.
             for (int z = 1; z <= 5; ++z) t.Monster(kOpponent, z, t.Beast(720 + z, 100, 100));
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
    };
    RunArmCases(cases, oppControlCards);
}

TEST_F(ControlCardsTest, ABorrowedMonsterGoesBackAtTheEndOfTheTurn) {
    SetHand(kOpponent, {Magic(700, 93_fx)});
    Monster(kPlayer, 3, Beast(710, 2000, 1000));
    oppControlCards();
    // Stops here if the monster was not taken, as the checks on its return would then pass or fail
    // for the wrong reason.
    ASSERT_EQ(MonsterAt(kOpponent, 1).CardNumber, 710);
    // Taken after the play, so that the card count at the end covers the return alone.
    Note();
    EndTurn(kOpponent);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
    // It left zone 3 but comes back to zone 1: a returning monster goes to the lowest free zone,
    // not to its old place.
    EXPECT_EQ(SlotOf(kPlayer, 710), 1);
    EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 1)), 1);
    ExpectNoCardLost();
}

// The player's answer to the taken monster's placement destroys the 300 card and brings a copy
// of it into its zone: the copy never took the monster and is not bound to anything; the
// monster, which the card gone takes no longer, stays with the player.
TEST_F(ControlCardsTest, A300CopyBroughtIntoTheTakersZoneIsNotBound) {
    SetHand(kOpponent, {Magic(700, 300_fx)});
    Monster(kPlayer, 2, Beast(710, 2000, 1000));
    // Must be in place before the step runs, since the copying happens in a window that opens
    // during it. StopCopying ends it and reports what was made.
    testing::CopySetCardInWindows(*this, kOpponent, 1);
    oppControlCards();
    const testing::CopiesMade made = testing::StopCopying();
    // Without a copy the checks below would prove nothing about one, so the test fails here
    // instead.
    ASSERT_NE(made.copyId, 0) << "no window met the placed card";
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 710);
    EXPECT_EQ(SlotOf(kOpponent, 710), 0);
    const MagicTrapSlot& z = MagicTrapAt(kOpponent, 1);
    // The copy has the same card number as the original, so it is told apart by Id. The check
    // allows the copy to be there, but not with a target.
    EXPECT_FALSE(z.Id == made.copyId && HolderTarget(z, kOpponent) != 0);
    EXPECT_EQ(d.CurrentMTSlot, 0);
}

// The player's answer to the taken monster's placement destroys the card that takes it: gone
// before it binds, the card takes nothing, and the monster stays where it stood.
int gTakerZone = 0;
// A plain function, as the listener is set by its address and cannot capture; the zone therefore
// comes from gTakerZone.
void DestroyTakerInWindow(int, int, int) {
    // Windows may open before the card is in its zone and again after it is gone. The check makes
    // those calls do nothing, so the card is destroyed once.
    if (MagicTrapAt(kOpponent, gTakerZone).CardNumber > 0) DestroyMagicTrap(kOpponent, gTakerZone);
}

TEST_F(ControlCardsTest, ATakerDestroyedInItsMonstersWindowTakesNothing) {
    for (const int code : {300, 606}) {
        SCOPED_TRACE(code);
        NewCaseBoard();
        SetHand(kOpponent, {Keyworded(*this, 700, code, "dragon")});
        // Lets 606 find its keyword; 300 can be played without it, so one board serves both codes.
        Monster(kOpponent, 1, Define(720, {.atk = 100, .name = "Dragon Whelp"}));
        Monster(kPlayer, 2, Beast(710, 2000, 1000));
        // Kept to show afterwards that the very same monster stayed put. The card number alone
        // would also match one that had left and come back.
        const int id = MonsterAt(kPlayer, 2).Id;
        Note();
        gTakerZone = 1;
        SetResponseWindowListener(&DestroyTakerInWindow);
        oppControlCards();
        // Removed straight after the step, so that a failing ASSERT cannot leave it active for
        // later tests.
        SetResponseWindowListener(nullptr);
        // Both codes normally stay on the field, so finding 700 in the Cemetery shows that the
        // listener did strike.
        ASSERT_EQ(Cards(CemeteryPile(kOpponent)), std::vector<int>{700}) << "the card never left";
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 710);
        EXPECT_EQ(MonsterAt(kPlayer, 2).Id, id);
        EXPECT_EQ(Owned(kPlayer, MonsterAt(kPlayer, 2)), 1);
        EXPECT_EQ(SlotOf(kOpponent, 710), 0);
        EXPECT_EQ(d.CurrentMTSlot, 0);
        ExpectNoCardLost();
    }
}

class ChoiceCardsTest : public LateStepsTest {};

TEST_F(ChoiceCardsTest, DeckSearches) {
    const std::string chooses = "Your opponent chooses this card. | Effect";
    const std::string cardPlay = "Your opponent plays this card! | Card Play";
    const std::vector<Case> cases = {
        {"429 without a match stays in the hand; the deck is shuffled all the same",
         [](LateStepsTest& t) {
             // Param1 is the Sub-Type wanted and Param2 the highest level. 710 has Sub-Type 3 but
             // Level 5, and 711 has Level 4 but Sub-Type 2, so each fails on one count.
             t.SetHand(kOpponent, {t.Magic(700, 429_fx, {.p1 = 3, .p2 = 4})});
             t.SetDeck(kOpponent, {t.Beast(710, 0, 0, 3, 5), t.Beast(711, 0, 0, 2, 4)});
         },
         {},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppHandCount, 1);
             EXPECT_EQ(t.d.OppDeckCount, 2);
         }},
        {"429 takes the match at position 3 before the one at 7",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 429_fx, {.p1 = 3, .p2 = 4})});
             std::vector<int> deck = t.DefinePlainCards(720, 7);
             // The vector counts from 0, so index 2 is position 3 and index 6 is position 7. Both
             // cards match, 711 with a level below the limit, so position decides and not level.
             deck[2] = t.Beast(710, 0, 0, 3, 4);
             deck[6] = t.Beast(711, 0, 0, 3, 2);
             t.SetDeck(kOpponent, deck);
         },
         {cardPlay, chooses},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{710});
             EXPECT_EQ(t.d.OppDeckCount, 6);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{700});
         }},
        {"429's second pass finds the card that moved up in the first",
         [](LateStepsTest& t) {
             const int c = t.Magic(700, 429_fx, {.p1 = 3, .p2 = 4});
             // After the first copy is played the second moves up in the hand, and the same call
             // still reaches it. Each copy fetches one card, which empties the deck and leaves 710
             // and 711 in the hand.
             t.SetHand(kOpponent, {c, c});
             t.SetDeck(kOpponent, {t.Beast(710, 0, 0, 3, 4), t.Beast(711, 0, 0, 3, 4)});
         },
         {cardPlay, chooses, cardPlay, chooses},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.OppDeckCount, 0);
             EXPECT_EQ(t.d.OppHandCount, 2);
         }},
        {"1313 fetches a card by a part of its name",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {Keyworded(t, 700, 1313_fx, "ember")});
             t.DefinePlain(710, "Stone Wall");
             t.DefinePlain(711, "Ember Wolf");
             // 710 comes first but lacks the keyword, so the search has to go past it.
             t.SetDeck(kOpponent, {710, 711});
         },
         {cardPlay, chooses},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{711});
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{710});
         }},
    };
    RunArmCases(cases, oppChoiceCards);
}

TEST_F(ChoiceCardsTest, TwoEffects) {
    const std::string plays = "Your opponent plays this card! | Card Activation";
    const std::string first = "The first effect is chosen. | Card Activation";
    const std::string second = "The second effect is chosen. | Card Activation";
    const std::vector<Case> cases = {
        {"717 with its card in deck and hand: no first effect; from the Cemetery the second",
         [](LateStepsTest& t) {
             // Param1 names the card that 717 looks for. A copy already in the hand rules out
             // fetching another from the deck, and the one in the Cemetery opens the second effect
             // instead.
             t.SetHand(kOpponent, {t.Magic(700, 717_fx, {.p1 = 1153}), t.Beast(1153, 0, 0)});
             t.SetDeck(kOpponent, {1153});
             t.SetCemetery(kOpponent, {1153});
             // Face-down and so passed over, although it has the lowest zone. 711 and 712 are
             // equal in strength, and zone 4 goes before zone 5.
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 1000), {.position = 1, .faceDown = 1});
             t.Monster(kPlayer, 4, t.Beast(711, 1000, 1000));
             t.Monster(kPlayer, 5, t.Beast(712, 1000, 1000));
         },
         {plays, second, "Your opponent chooses this Monster of yours. | Choice"},
         [](LateStepsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, 712);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{711});
         }},
        {"717 takes its card from the deck as the first effect",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 717_fx, {.p1 = 1153})});
             t.SetDeck(kOpponent, {t.Beast(1153, 0, 0), t.Beast(720, 0, 0)});
         },
         {plays, first},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), std::vector<int>{1153});
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), std::vector<int>{720});
         }},
        {"717's second effect is not offered without a face-up monster",
         [](LateStepsTest& t) {
             t.SetHand(kOpponent, {t.Magic(700, 717_fx, {.p1 = 1153})});
             t.SetCemetery(kOpponent, {t.Beast(1153, 0, 0)});
             // The wanted card is in the Cemetery, but there is no face-up monster to destroy;
             // with none in the deck either, neither effect is open and the card is kept.
             t.Monster(kPlayer, 2, t.Beast(710, 1000, 1000), {.position = 1, .faceDown = 1});
         },
         {},
         [](LateStepsTest& t) { EXPECT_EQ(t.d.OppHandCount, 1); }},
        {"718 against a single card discards exactly that one",
         [](LateStepsTest& t) {
             // Param2 asks for two discards while the player holds one card. The discard must stop
             // at the empty hand, with one box and not two.
             t.SetHand(kOpponent, {t.Magic(700, 718_fx, {.p1 = 1154, .p2 = 2})});
             t.SetCemetery(kOpponent, {t.Beast(1154, 0, 0)});
             t.SetHand(kPlayer, {t.Beast(750, 0, 0)});
         },
         {plays, second, "You discard this card from your hand. | Effect"},
         [](LateStepsTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{750});
         }},
    };
    RunArmCases(cases, oppChoiceCards);
}

// 719 takes ATK from every face-up monster, 720 gives it to the computer's; near the ends of
// 16 bits the value stops there.
TEST_F(ChoiceCardsTest, AttackChangesStopAtTheSixteenBitLimits) {
    struct Row {
        const char* name;
        int code, change, before, after;
    };
    const std::vector<Row> rows = {
        {"719 below the lowest", 719_fx, 800, -32500, -32768},
        {"719 an ordinary loss", 719_fx, 800, 1800, 1000},
        {"720 above the highest", 720_fx, 1000, 32000, 32767},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // The card whose place decides the effect. Put in the Cemetery below, it opens the second
        // one, which changes ATK.
        const int wanted = row.code == 719_fx ? 1155 : 1156;
        SetHand(kOpponent, {Magic(700, row.code, {.p1 = wanted, .p2 = row.change})});
        SetCemetery(kOpponent, {Beast(wanted, 0, 0)});
        SetHand(kPlayer, {Beast(750, 0, 0)});
        // Written into the slot itself, so the step starts from exactly this value on both sides
        // of the field.
        Monster(kOpponent, 1, Beast(720, 0, 0)).BaseAttack = row.before;
        Monster(kPlayer, 1, Beast(721, 0, 0)).BaseAttack = row.before;
        oppChoiceCards();
        EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, row.after);
        // 719 lowers the player's monster as well, while 720 must leave it at its starting value.
        EXPECT_EQ(MonsterAt(kPlayer, 1).BaseAttack, row.code == 719_fx ? row.after : row.before);
        // The order matters: the wanted card was there first, and the played card is added after
        // it once its effect is done.
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (std::vector<int>{wanted, 700}));
    }
}

// The card stays in the card window from its play through the choice of its effect, and
// closes once after both boxes.
TEST_F(ChoiceCardsTest, TheCardWindowStaysOpenThroughTheChoiceOfItsEffect) {
    for (const bool firstEffect : {true, false}) {
        SCOPED_TRACE(firstEffect ? "first effect" : "second effect");
        Fresh();
        SetHand(kOpponent, {Magic(700, 720_fx, {.p1 = 1156, .p2 = 100})});
        Monster(kOpponent, 1, Beast(720, 1000, 0));
        // The place of 1156 picks the branch: in the deck it gives the first effect, in the
        // Cemetery the second.
        if (firstEffect)
            SetDeck(kOpponent, {Beast(1156, 0, 0)});
        else
            SetCemetery(kOpponent, {Beast(1156, 0, 0)});
        std::vector<std::string> seen;
        ui.SetBoxWatch(
            [&seen](const platform::MessageBoxRecord& box) { seen.push_back(box.Text); });
        // Other forms may close during the step, so the name is checked and just the card window
        // is noted.
        ui.SetHideWatch([&seen](platform::Form& f) {
            if (f.Name() == "DisplayForm") seen.push_back("(card window closed)");
        });
        oppChoiceCards();
        // The watches refer to seen, which belongs to this pass of the loop, so they are cleared
        // before the ASSERT can return.
        ui.SetBoxWatch(nullptr);
        ui.SetHideWatch(nullptr);
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen[0], "Your opponent plays this card!");
        EXPECT_EQ(seen[1],
                  firstEffect ? "The first effect is chosen." : "The second effect is chosen.");
        // Being third also shows that the window did not close between the two boxes.
        EXPECT_EQ(seen[2], "(card window closed)");
    }
}

}  // namespace
}  // namespace vantor
