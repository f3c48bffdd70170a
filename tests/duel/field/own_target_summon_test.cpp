// The player's own clicked monster given up for another monster: the searches and their
// questions, the pick windows, the Tokens and the Fusion monster's materials.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/own_target_fixture.h"
#include "duel/responses/responses.h"
#include "platform/ui.h"
#include "state/summon_kinds.h"
#include "support/answer_chains.h"

namespace vantor {
namespace {

using testing::CardDef;
using testing::kKept;
using testing::kPlayed;
using testing::OwnClickCase;
using testing::OwnTargetTest;
using Lines = std::vector<std::string>;

// A box is compared as its text and its title joined by a bar, so both parts must match to the
// letter. Yes leaves the monster at Position 0 and No at Position 1; the Token test below gets one
// of each from a Yes followed by a No.
constexpr const char* kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | Confirmation";

// Looks through the player's Cemetery by card number alone, so another copy of the card would
// satisfy it too. Tests that must tell two copies apart compare Ids instead, and rows where the
// order of the pile matters compare the whole list of cards.
bool InCemetery(int card) {
    const auto cards = OwnTargetTest::Cards(CemeteryPile(kPlayer));
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A row lays out the board, clicks a zone, and then compares the boxes shown and the code still
// armed before its own check runs. An armed code of 0 means the effect is over; a code left armed
// still waits for a click. Answers are queued in the order the questions come, so one question
// more or less shifts the answers behind it.
TEST_F(OwnTargetTest, SummonsInPlaceOfTheClickedMonster) {
    testing::RunOwnClickCases(
        *this, {
                   {"855 with no called card anywhere: the monster is still given up",
                    [](OwnTargetTest& t) {
                        // The monster names the card it calls in its p4. No pile holds 930 here,
                        // so the legality test on the clicked monster passes and the search then
                        // finds nothing.
                        t.PutNewMonster(kPlayer, 2, 901, 0, {.p4 = 930});
                        t.ArmFromHand(855_fx);
                        t.d.Summoning.PlayKeyword = "card";
                    },
                    {2},
                    {"You don't have a legal card in your hand or deck. | Can't"},
                    0,
                    [](OwnTargetTest& t) {
                        // The price is paid before the search: zone 2 is empty and both 901 and
                        // the played card lie in the Cemetery, although nothing was summoned.
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                        EXPECT_TRUE(InCemetery(901) && InCemetery(kPlayed));
                    }},
                   {"855 takes the called card from the deck",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0, {.p4 = 930});
                        t.DefinePlain(930);
                        t.SetDeck(kPlayer, {930});
                        t.ArmFromHand(855_fx);
                        t.d.Summoning.PlayKeyword = "card";
                        // The first Yes takes 930 from the deck, the second answers the attack
                        // mode question.
                        t.Yes(2);
                    },
                    {2},
                    {"Special Summon this card from your deck? | Confirmation", kAttackMode},
                    0,
                    [](OwnTargetTest& t) {
                        // The newcomer stands in zone 1, the lowest free one, and not in the
                        // clicked zone 2.
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                        EXPECT_EQ(t.d.PlayerDeckCount, 0);
                    }},
                   {"855 on a monster that calls nothing",
                    [](OwnTargetTest& t) {
                        // With no p4 the monster calls nothing, so it is refused before any price
                        // is paid and 855 stays armed for another click.
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.ArmFromHand(855_fx);
                        t.d.Summoning.PlayKeyword = "card";
                    },
                    {2},
                    {"That card is invalid. | Can't"},
                    855_fx,
                    nullptr},
                   {"761 takes the card from Cemetery position 4",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.DefinePlainCards(1100, 3);
                        t.DefinePlain(930);
                        // The card sought lies fourth, behind three others, so taking it from the
                        // wrong position would show in the pile compared below. Deck and hand hold
                        // other cards, which must not move.
                        t.SetCemetery(kPlayer, {1100, 1101, 1102, 930});
                        t.DefinePlain(931);
                        t.SetDeck(kPlayer, {931});
                        t.ArmFromHand(761_fx);
                        // For 761 the monster that may be given up is named by PickResult2 and the
                        // card to be summoned by EffectAmount.
                        t.g.effects.PickResult2 = 901;
                        t.d.EffectAmount = 930;
                        t.Yes(2);
                    },
                    {2},
                    {"Special Summon this card from your Cemetery? | Confirmation", kAttackMode},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                        // 930 has left position 4 and the three cards ahead of it keep their
                        // order. Behind them come first the given-up monster, then the played
                        // card, which shows the order in which the two go to the Cemetery.
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)),
                                  (std::vector<int>{1100, 1101, 1102, 901, kPlayed}));
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{931});
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kKept});
                    }},
                   {"761 on another monster ends",
                    [](OwnTargetTest& t) {
                        // The clicked monster is 902 while PickResult2 asks for 901. Unlike 855
                        // above, this refusal also ends the effect: the armed code goes to 0 and
                        // the monster stays.
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                        t.ArmFromHand(761_fx);
                        t.g.effects.PickResult2 = 901;
                    },
                    {2},
                    {"You can't choose that Monster. | Can't"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 902); }},
                   {"475: a No to the hand and the deck starts again from the hand",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.DefinePlain(930);
                        t.SetDeck(kPlayer, {930});
                        t.ArmFromHand(475_fx, {.p1 = 901, .p2 = 930});
                        // The hand laid anew: the card shown is the one played.
                        t.SetHand(kPlayer, {kKept, kPlayed, 930});
                        // Laying the hand anew replaces the one ArmFromHand dealt, so the played
                        // card has to be marked again, now at place 2.
                        HoldPlayedCard(2);
                        // Two No answers turn down the hand copy and then the deck copy. The
                        // search starts over at the hand, where the third answer accepts, and the
                        // fourth chooses attack mode.
                        t.No(2);
                        t.Yes(2);
                    },
                    {2},
                    {"Special Summon this card from your hand? | Confirmation",
                     "Special Summon this card from your deck? | Confirmation",
                     "Special Summon this card from your hand? | Confirmation", kAttackMode},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                        // The accepted copy came from the hand, so 930 and the played card are
                        // both gone from it, while the deck still holds its own 930.
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{kKept});
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{930});
                        EXPECT_TRUE(InCemetery(kPlayed));
                    }},
                   {"475 from the Cemetery: its 215 card draws once it stands",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.DefinePlain(930);
                        t.SetCemetery(kPlayer, {930});
                        t.DefinePlain(931);
                        t.SetDeck(kPlayer, {931});
                        // A card already in play with code 215 and p1 of 1. It answers the summon,
                        // so its box follows the position question, and the one card drawn is 931.
                        t.PutNewMagicTrap(kPlayer, 3, 940, 215_fx, {.p1 = 1}, kClassMagic, 6);
                        t.ArmFromHand(475_fx, {.p1 = 901, .p2 = 930});
                        t.Yes(2);
                    },
                    {2},
                    {"Special Summon this card from your Cemetery? | Confirmation", kAttackMode,
                     "Your card is activated! | Effect"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, 931}));
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{901, kPlayed}));
                    }},
                   {"1558 from the deck: kind 6, the shown hand place kept",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.DefinePlain(930);
                        t.DefinePlain(931);
                        t.SetDeck(kPlayer, {930});
                        t.ArmFromHand(1558_fx, {.p1 = 901, .p2 = 930});
                        // The played card sits at place 2 with 931 behind it. When it leaves, 931
                        // moves up to place 2.
                        t.SetHand(kPlayer, {kKept, kPlayed, 931});
                        HoldPlayedCard(2);
                        t.Yes(2);
                    },
                    {2},
                    {"Special Summon this Monster from your deck?\" | Confirmation", kAttackMode},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                        EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, kSummonOther);
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, 931}));
                        // The index stays at 2 although the card it stood for has gone; it now
                        // falls on 931. The next row expects the same when no summon takes place.
                        EXPECT_EQ(t.d.CurrentIndex, 2);
                        EXPECT_TRUE(InCemetery(kPlayed));
                    }},
                   {"1558 with the card nowhere: the shown hand place kept",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.DefinePlain(931);
                        t.ArmFromHand(1558_fx, {.p1 = 901, .p2 = 930});
                        t.SetHand(kPlayer, {kKept, kPlayed, 931});
                        HoldPlayedCard(2);
                    },
                    {2},
                    {"You don't have any legal targets available. | Can't"},
                    0,
                    [](OwnTargetTest& t) {
                        // As with 855, the monster is gone and the played card is in the Cemetery
                        // even though 930 is in no pile.
                        EXPECT_EQ(CountMonsters(kPlayer), 0);
                        EXPECT_EQ(t.d.CurrentIndex, 2);
                        EXPECT_TRUE(InCemetery(kPlayed));
                    }},
                   {"475 on another monster does nothing",
                    [](OwnTargetTest& t) {
                        // 475 wants 901 and the click is on 902: no box is shown and the code
                        // stays armed, where 761 shows a refusal and ends.
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                        t.ArmFromHand(475_fx, {.p1 = 901, .p2 = 930});
                    },
                    {2},
                    {},
                    475_fx,
                    nullptr},
                   {"276 accepts the Sub-Type up to one Level above the given-up monster",
                    [](OwnTargetTest& t) {
                        // The limit is the given-up monster's Level plus one, 4 + 1 = 5. Of the
                        // deck, 931 fails at Level 6, 933 fails on its Sub-Type, and 932 alone
                        // fits, so one question is asked.
                        t.PutNewMonster(kPlayer, 2, 901, 0).Level = 4;
                        t.Define(931, CardDef{.subType = 3, .level = 6});
                        t.Define(932, CardDef{.subType = 3, .level = 5});
                        t.Define(933, CardDef{.subType = 2, .level = 5});
                        t.SetDeck(kPlayer, {931, 932, 933});
                        t.ArmFromHand(276_fx);
                        t.g.effects.PickResult1 = 3;
                        t.Yes();
                    },
                    {2},
                    {"Would you like to play this monster to the field? | Confirmation"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 932);
                        // The monster arrives in attack position without the usual question, which
                        // is why a single Yes is queued.
                        EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (std::vector<int>{931, 933}));
                        EXPECT_TRUE(InCemetery(kPlayed));
                    }},
                   {"276 cancelled: the card stays and the code waits",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0).Level = 4;
                        t.Define(932, CardDef{.subType = 3, .level = 5});
                        t.SetDeck(kPlayer, {932});
                        t.ArmFromHand(276_fx);
                        t.g.effects.PickResult1 = 3;
                        // Cancel is a third answer beside Yes and No. It backs out of the choice:
                        // the played card is still in the hand, the deck is untouched and 276
                        // stays armed.
                        t.ui.QueueAnswer(platform::vbCancel);
                    },
                    {2},
                    {"Would you like to play this monster to the field? | Confirmation"},
                    276_fx,
                    [](OwnTargetTest& t) {
                        EXPECT_TRUE(t.PlayedInHand());
                        EXPECT_EQ(t.Cards(DeckPile(kPlayer)), std::vector<int>{932});
                    }},
                   {"323 with a material missing returns the Fusion monster and revives nothing",
                    [](OwnTargetTest& t) {
                        t.DefinePlain(907);
                        t.DefinePlain(908);
                        CardRecord& fusion = t.Define(920, "Fused", kClassMonster, 2);
                        fusion.MaterialCount = 2;
                        // Materials are counted from 1. Both 907 and 908 are needed, but the
                        // Cemetery below holds 907 only, so the Fusion monster goes back to its
                        // own pile and 907 stays where it is.
                        fusion.Material[1] = 907;
                        fusion.Material[2] = 908;
                        t.PutMonster(kPlayer, 3, 920);
                        t.SetCemetery(kPlayer, {907});
                        t.ArmFromHand(323_fx);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
                        EXPECT_EQ(t.Cards(FusionPile(kPlayer)), std::vector<int>{920});
                        EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{907, kPlayed}));
                    }},
                   {"1300 refuses its own source",
                    [](OwnTargetTest& t) { t.ArmFromMonster(1300_fx, 2); },
                    {2},
                    {"You can't choose that Monster. | Can't"},
                    1300_fx,
                    nullptr},
               });
}

// 764: the Tokens are made for the field, one position question each.
// The copy accepted is the copy that comes: the played card leaving the hand before the summon
// moves it, and the other copy of the card is another card, which stays in the hand.
TEST_F(OwnTargetTest, TheAcceptedHandCopyIsTheOneSummoned) {
    // Static, so that the two lambdas can share them without capturing: the first stores the Ids
    // and the check reads them after the click.
    static int first = 0, second = 0;
    testing::RunOwnClickCases(
        *this, {{"761: No to the first copy in the hand, Yes to the second",
                 [](OwnTargetTest& t) {
                     t.PutNewMonster(kPlayer, 2, 901, 0);
                     t.DefinePlain(930);
                     t.ArmFromHand(761_fx);
                     // The copies lie at places 3 and 4. Once the played card leaves place 2 they
                     // move to 2 and 3, so a summon that remembered place 4, or looked for the
                     // first 930, would miss the accepted copy.
                     t.SetHand(kPlayer, {kKept, kPlayed, 930, 930});
                     HoldPlayedCard(2);
                     // Identities must be given out before they are read on the next two lines,
                     // and after the hand has been laid anew.
                     IdentifyCards();
                     first = HandPile(kPlayer).Id(3);
                     second = HandPile(kPlayer).Id(4);
                     t.g.effects.PickResult2 = 901;
                     t.d.EffectAmount = 930;
                     t.No();
                     t.Yes(2);
                 },
                 {2},
                 {"Special Summon this card from your hand? | Confirmation",
                  "Special Summon this card from your hand? | Confirmation", kAttackMode},
                 0,
                 [](OwnTargetTest& t) {
                     EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 930);
                     EXPECT_EQ(MonsterAt(kPlayer, 1).Id, second);
                     EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{kKept, 930}));
                     // The refused copy is the one left, moved up from place 3 to place 2.
                     EXPECT_EQ(HandPile(kPlayer).Id(2), first);
                 }}});
}

TEST_F(OwnTargetTest, TokensInPlaceOfTheClickedMonster) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 2, 901, 0).SubType = 4;
    DefinePlain(960);
    ArmFromHand(764_fx);
    // 764 takes the Sub-Type of the monster to be given up from PickResult2, the number of Tokens
    // from EffectAmount and the Token's card from SummonScratch: two copies of 960 for one monster
    // of Sub-Type 4.
    g.effects.PickResult2 = 4;
    d.EffectAmount = 2;
    d.Summoning.SummonScratch = 960;
    Yes();
    No();
    TakeBoxes();
    OwnMonsterClick(2);
    EXPECT_EQ(TakeBoxes(), (Lines{kAttackMode, kAttackMode}));
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 960);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
    // The second Token stands in the clicked zone, which is free because 901 left before the
    // Tokens were placed. The queued No gives it Position 1.
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 960);
    EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 1);
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (std::vector<int>{901, kPlayed}));
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kKept});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
}

// 540: the window closed without a choice places nothing, whatever an earlier pick left behind.
TEST_F(OwnTargetTest, FusionOfTheSameLevelClosedUnchosen) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 2, 901, 0).Level = 4;
    Define(921, CardDef{.level = 4, .subKind = 2});
    SetPile(FusionPile(kPlayer), {921});
    ArmFromHand(540_fx);
    // Stands for a pick left over from earlier. The window is hidden without a choice, so this
    // value must not be taken for one.
    g.effects.PickResult1 = 1;
    ui.OnModal("frmFusionDeck", [](platform::Form& f) { f.Hide(); });
    TakeBoxes();
    Note();
    OwnMonsterClick(2);
    ui.OnModal("frmFusionDeck", nullptr);
    EXPECT_EQ(TakeBoxes(), Lines{});
    EXPECT_EQ(Cards(FusionPile(kPlayer)), std::vector<int>{921});
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
    // The monster was given up before the window opened, so it is gone even though nothing came
    // for it.
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_TRUE(InCemetery(kPlayed));
    ExpectNoCardLost();
}

// 540's window: the computer's answer is negated by the player's 138, and the player's 1299
// clears the row, the clicked monster with it, and comes into its zone. The newcomer is another
// copy of the clicked card; it is not the price, and nothing comes from the Fusion Deck.
TEST_F(OwnTargetTest, AMonsterThatCameIntoTheClickedZoneIsNotGivenUpForTheFusion) {
    Fresh(Phase::Main1);
    const int taker = testing::RowTaker(*this, 901);
    PutMonster(kPlayer, 1, taker);
    Define(921, CardDef{.level = 4, .subKind = 2});
    SetPile(FusionPile(kPlayer), {921});
    ArmFromHand(540_fx);
    SetHand(kPlayer, {kKept, taker, kPlayed});
    d.CurrentIndex = 3;
    HoldPlayedCard(3);
    // Read before the click, while the copy still lies at hand place 2. The monster in zone 1 has
    // the same card number, so only the Id can tell the newcomer from the one clicked.
    const int newcomer = HandPile(kPlayer).Id(2);
    testing::ComputerAnswerThePlayerNegates(*this, kRespondToMagic);
    ui.OnModal("frmFusionDeck",
               [](platform::Form& f) { static_cast<frmFusionDeck&>(f).cmdClose_Click(); });
    Yes(3);  // the 138; the 1299, in attack position
    Note();
    OwnMonsterClick(1);
    ui.OnModal("frmFusionDeck", nullptr);
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, taker);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Id, newcomer);
    EXPECT_EQ(Cards(FusionPile(kPlayer)), std::vector<int>{921});
    EXPECT_EQ(Cards(HandPile(kPlayer)), std::vector<int>{kKept});
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectNoCardLost();
}

// 1300's monster is attached to its source itself, wherever that stands: the link names the
// source's identity, and the source leaving takes the attached monster along.
TEST_F(OwnTargetTest, The1300MonsterIsAttachedToItsSourceItself) {
    static int sourceId = 0;
    testing::RunOwnClickCases(*this, {{"1300 gives up zone 3 and summons from the hand",
                                       [](OwnTargetTest& t) {
                                           sourceId = t.ArmFromMonster(1300_fx, 2).Id;
                                           t.PutNewMonster(kPlayer, 3, 901, 0);
                                           t.Define(930, CardDef{.atk = 700});
                                           t.SetHand(kPlayer, {930});
                                           t.g.effects.PickResult2 = 0;
                                           t.ui.OnModal("frmHand", [&t](platform::Form& f) {
                                               // Clicks the window's own button, then closes the
                                               // window if it is still open, so that the modal loop
                                               // ends either way.
                                               t.ui.Click(static_cast<frmHand&>(f).cmdChoose);
                                               if (f.Visible()) f.Unload();
                                           });
                                           t.Yes();
                                       },
                                       {3},
                                       {kAttackMode},
                                       0,
                                       [](OwnTargetTest& t) {
                                           // The handler holds a reference to the fixture and
                                           // would go on answering the hand window, so it is taken
                                           // off before the checks.
                                           t.ui.OnModal("frmHand", nullptr);
                                           const int zone = OwnTargetTest::SlotOf(kPlayer, 930);
                                           ASSERT_NE(zone, 0);
                                           const MonsterSlot& attached = MonsterAt(kPlayer, zone);
                                           EXPECT_EQ(attached.LinkedId, sourceId);
                                           // The link stores an identity, and LinkedZone turns it
                                           // back into the zone where the source stands now, here
                                           // 2. Destroying that zone then has to take the attached
                                           // monster to the Cemetery too.
                                           EXPECT_EQ(LinkedZone(attached, kPlayer), 2);
                                           DestroyMonster(kPlayer, 2);
                                           EXPECT_EQ(MonsterAt(kPlayer, zone).CardNumber, 0);
                                           EXPECT_TRUE(InCemetery(930));
                                       }}});
}

}  // namespace
}  // namespace vantor
