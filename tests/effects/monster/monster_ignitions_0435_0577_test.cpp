// The ignition effects of codes 435-577 started from a Main Phase: the Union equips, the Magic
// Counter effects, the costs with their fetches and summons, the die and the Sub-Type sweep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;
using testing::MonsterArmTest;
using T = MonsterArmTest;
using V = std::vector<int>;

// The expected boxes in the cases are written as the box text, then " | ", then the title. A box
// watch sees the text alone, without the title.
const std::string kChooseTarget = "Choose a target. | Choose";
const std::string kFewCounters = "You don't have enough Magic Counters on that card. | Can't";
// Yes to this question gives attack position and No gives defence, which the cases read back as
// Position 1.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// The window's first card that it accepts is taken.
void DiscardFirst(platform::Form& f) {
    // The cast is unchecked, so this handler may only be registered under the "DiscardForm" name.
    auto& w = static_cast<DiscardForm&>(f);
    // Ten tries are the limit, so a window that accepts none of its cards ends the handler instead
    // of hanging the test.
    for (int i = 0; i < 10 && w.Visible(); ++i) {
        // The first click tries the card on show. If the window is still open afterwards, the
        // second click moves on before the next try.
        w.Command3D3_Click();
        if (w.Visible()) w.Command3D2_Click();
    }
}
void ChooseInCemetery(platform::Form& f) {
    auto& w = static_cast<ShowDiscardForm&>(f);
    for (int i = 0; i < 10 && w.Visible(); ++i) {
        // The buttons differ from those in DiscardFirst: here CloseButton_Click makes the try, and
        // Command3D3_Click is the step after a try that left the window open. Swapping the two
        // handlers' clicks would break both.
        w.CloseButton_Click();
        if (w.Visible()) w.Command3D3_Click();
    }
}
// The type window answers the Sub-Types in turn (1-based), one a showing.
void AnswerTypes(T& t, std::vector<int> types) {
    // The ui calls a copy of the handler: the count lives outside it.
    auto next = std::make_shared<size_t>(0);
    // The list is captured by value because the handler runs after this function has returned. The
    // fixture is captured by reference and must outlive the handler.
    t.ui.OnModal("frmChooseType", [&t, types, next](platform::Form& f) {
        auto& w = static_cast<frmChooseType&>(f);
        // Sub-Types count from 1 and list rows from 0, so the answers {21, 3} pick row 20 at the
        // first showing and row 2 at the second. A showing beyond the last answer makes at()
        // throw, so an unexpected extra question can't pass unnoticed.
        t.ui.ChooseItem(w.lstType, types.at((*next)++) - 1);
        t.ui.Click(w.cmdChoose);
    });
}

// A monster of the Sub-Type; 570's source takes one discard.
void Typed(T& t, int side, int slot, int number, int code, int subType, int faceDown = 0) {
    // Only a 570 card gets a P1 of 1, its number of discards; the other monsters here are plain
    // bodies with P1 at 0. Attack and defence are equal for all, so the Sub-Type and the facing
    // are what tell the monsters apart.
    t.Define(number, testing::CardDef{.effect = code,
                                      .atk = 1000,
                                      .def = 1000,
                                      .p1 = code == 570_fx ? 1 : 0,
                                      .subType = subType});
    t.PutMonster(side, slot, number, {.faceDown = faceDown});
}

// The Union cases cover two refusals and one success. A refusal must leave armed at 0, while a
// success leaves the effect's code armed and waiting for a click on the field.
TEST_F(MonsterArmTest, UnionsArmTheClickOnTheMonsterTheyName) {
    Run({
        {"five Magic/Trap cards: the zone is full, the named monster there or not",
         [](T& t) {
             // P1 holds the card number of the monster that this Union may equip. That monster,
             // 886, stands face-up in slot 2, so the full zone is the only thing left to refuse
             // the effect.
             t.Monster(kPlayer, 1, 887, 435_fx, {.p1 = 886});
             t.Monster(kPlayer, 2, 886, 0);
             for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kPlayer, z, 900 + z, 0);
             t.Activates(kPlayer, 435_fx, 1);
         },
         {"Your Magic/Trap Zone is full. | Can't"},
         [](T& t) { EXPECT_EQ(t.armed, 0); }},
        {"the named monster only face-down",
         [](T& t) {
             t.Monster(kPlayer, 1, 989, 555_fx, {.p1 = 988});
             // The trailing arguments are attack, defence and face-down. The named monster is on
             // the field, but a face-down one doesn't count as a target.
             t.Monster(kPlayer, 2, 988, 0, {}, 1000, 1000, 1);
             t.Activates(kPlayer, 555_fx, 1);
         },
         {"You don't have a legal target on the Field. | Can't"},
         [](T& t) { EXPECT_EQ(t.armed, 0); }},
        {"572 names its own monster through its first value and waits for the click",
         [](T& t) {
             t.Monster(kPlayer, 3, 1630, 572_fx, {.p1 = 1616});
             // Card 1004 is a bystander in the first slot: the question must name card 1616, taken
             // from P1, and not simply the first monster found.
             t.Monster(kPlayer, 1, 1004, 0);
             t.Monster(kPlayer, 2, 1616, 0);
             t.Activates(kPlayer, 572_fx, 3);
         },
         {"Choose 1 of your [Card 1616] on the Field. | Choose"},
         [](T& t) {
             // The code and the source slot are stored for the later click. Until that click
             // comes, the Union is still a monster in slot 3 and nothing has been equipped.
             EXPECT_EQ(t.armed, 572);
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 3);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 1630);
         }},
    });
}

TEST_F(MonsterArmTest, MagicCountersPayForTheirEffects) {
    Run({
        {"467 spends its counter when the target is asked, before any click",
         [](T& t) {
             t.Monster(kPlayer, 1, 460, 467_fx);
             // Counters belong to the monster in the slot and not to its card definition, so they
             // are written after the monster has been placed.
             MonsterAt(kPlayer, 1).MagicCounters = 1;
             t.Activates(kPlayer, 467_fx, 1);
         },
         {kChooseTarget},
         [](T& t) {
             // The counter is already gone while code 467 is still armed, so payment comes with
             // the question and not with the click that answers it.
             EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 0);
             EXPECT_EQ(t.armed, 467);
         }},
        {"568 with exactly P2 counters",
         [](T& t) {
             t.Monster(kPlayer, 1, 1008, 568_fx, {.p2 = 2});
             // Two counters against a P2 of 2 is the lowest amount that works: 2 - 2 leaves 0. The
             // next case, with 1, falls just short.
             MonsterAt(kPlayer, 1).MagicCounters = 2;
             t.Activates(kPlayer, 568_fx, 1);
         },
         {kChooseTarget},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 0);
             EXPECT_EQ(t.armed, 568);
         }},
        {"568 with P2 - 1 counters is refused and keeps them",
         [](T& t) {
             t.Monster(kPlayer, 1, 1008, 568_fx, {.p2 = 2});
             MonsterAt(kPlayer, 1).MagicCounters = 1;
             t.Activates(kPlayer, 568_fx, 1);
         },
         {kFewCounters},
         [](T& t) {
             // The price is checked before anything is taken, so a refused activation leaves the
             // single counter in place and arms nothing.
             EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"513 destroys every monster but the source, the player's first",
         [](T& t) {
             // The source stands in slot 2, between the other two monsters of its side, so the
             // sweep has to step over it and carry on to slot 4.
             t.Monster(kPlayer, 2, 945, 513_fx, {.p2 = 3});
             MonsterAt(kPlayer, 2).MagicCounters = 3;
             t.Monster(kPlayer, 1, 701, 0);
             t.Monster(kPlayer, 4, 702, 0);
             t.Monster(kOpponent, 1, 703, 0);
             // This one is face-down, which doesn't protect it from the sweep.
             t.Monster(kOpponent, 3, 704, 0, {}, 1000, 1000, 1);
             t.Activates(kPlayer, 513_fx, 2);
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 945);
             EXPECT_EQ(MonsterAt(kPlayer, 2).MagicCounters, 0);
             // The one monster left on both sides together is the source. The other four lie in
             // the Cemetery of their own side, in slot order.
             EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{701, 702}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{703, 704}));
         }},
        {"the computer's 507 destroys the player's first Magic/Trap card and spends a counter",
         [](T& t) {
             t.Monster(kOpponent, 1, 936, 507_fx);
             // Two counters, so that the 1 left at the end tells spending one apart from clearing
             // them all.
             MonsterAt(kOpponent, 1).MagicCounters = 2;
             // Slots 2 and 4 are filled and slot 1 is empty: the computer takes the lowest
             // occupied slot, and card 904 must survive.
             t.PutNewMagicTrap(kPlayer, 2, 902, 0);
             t.PutNewMagicTrap(kPlayer, 4, 904, 0);
             t.Activates(kOpponent, 507_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect",
          "Your opponent destroys this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 904);
             EXPECT_EQ(MonsterAt(kOpponent, 1).MagicCounters, 1);
         }},
        {"the computer's 569 draws one card and removes P1 counters",
         [](T& t) {
             t.Monster(kOpponent, 1, 1009, 569_fx, {.p1 = 3});
             MonsterAt(kOpponent, 1).MagicCounters = 3;
             // The deck holds two cards, so the single card in the hand afterwards shows that one
             // was drawn and the deck wasn't emptied.
             t.SetDeck(kOpponent, t.DefinePlainCards(790, 2));
             t.Activates(kOpponent, 569_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(HandCount(kOpponent), 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).MagicCounters, 0);
         }},
    });
}

// For 506, P2 is the number of counters needed and P3 the card to summon. The places are asked
// about in the order hand, deck, Cemetery, and a place without the card raises no question.
TEST_F(MonsterArmTest, The506SacrificeSummonsTheNamedCardFromWhereItIsChosen) {
    Run({
        {"only in the Cemetery: one question, the source destroyed, the copy summoned",
         [](T& t) {
             t.Monster(kPlayer, 1, 934, 506_fx, {.p2 = 3, .p3 = 3});
             MonsterAt(kPlayer, 1).MagicCounters = 3;
             t.SetCemetery(kPlayer, {t.Plain(780), t.Plain(3)});
             t.Activates(kPlayer, 506_fx, 1);
         },
         {"Special Summon this card from your Cemetery? | Confirmation", kAttackMode},
         [](T& t) {
             // The source leaves slot 1 before the summon, so the new monster can take the same
             // slot. In the Cemetery, card 3 has been taken out from behind 780 and the source 934
             // has been added at the end.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 3);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{780, 934}));
         },
         1,
         {vbYes, vbYes}},
        {"No to the first of two hand copies goes on to the deck",
         [](T& t) {
             t.Monster(kPlayer, 1, 934, 506_fx, {.p2 = 3, .p3 = 3});
             MonsterAt(kPlayer, 1).MagicCounters = 3;
             // The hand is asked about once, not once for each copy. After the No, the next
             // question is about the deck, and both copies stay in the hand.
             t.SetHand(kPlayer, {t.Plain(3), t.Plain(3)});
             t.SetDeck(kPlayer, {t.Plain(781), 3});
             t.Activates(kPlayer, 506_fx, 1);
         },
         {"Special Summon this card from your hand? | Confirmation",
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 3);
             // The third answer, No to attack mode, is what puts the monster in defence.
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(HandCount(kPlayer), 2);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{781});
         },
         1,
         {vbNo, vbYes, vbNo}},
        {"the named card nowhere: refused and the source stays",
         [](T& t) {
             // P3 names card 272, which this case puts in no pile. The search comes before the
             // payment, so the source stays with all 3 counters.
             t.Monster(kPlayer, 1, 935, 506_fx, {.p2 = 3, .p3 = 272});
             MonsterAt(kPlayer, 1).MagicCounters = 3;
             t.Activates(kPlayer, 506_fx, 1);
         },
         {"You don't have any legal targets to Special Summon. | Can't"},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 3); }},
    });
}

TEST_F(MonsterArmTest, CostsPaidForFetchesSweepsAndSummons) {
    Run({
        {"464 takes the later of two copies",
         [](T& t) {
             // For 464, P1 is the price in Life Points and P2 the card to fetch.
             t.Monster(kPlayer, 1, 532, 464_fx, {.p1 = 1000, .p2 = 41});
             // The copies stand first and last. Taking the last leaves {41, 780}; taking the first
             // would leave {780, 41}, so the order checked below shows which one moved. The price
             // takes the Life Points from 8000 to 7000.
             t.SetCemetery(kPlayer, {t.Plain(41), t.Plain(780), 41});
             t.Activates(kPlayer, 464_fx, 1);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{41});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{41, 780}));
             EXPECT_EQ(t.d.PlayerLP, 7000);
         }},
        {"464 paying to 0 ends the duel and moves no card",
         [](T& t) {
             t.Monster(kPlayer, 1, 532, 464_fx, {.p1 = 1000, .p2 = 41});
             t.SetCemetery(kPlayer, {t.Plain(41)});
             // The Life Points equal the price exactly, so paying is allowed but brings them to 0
             // and ends the duel before the fetch.
             t.d.PlayerLP = 1000;
             // The piles as the duel ends, before its board is cleared.
             t.ui.SetBoxWatch([](const platform::MessageBoxRecord& box) {
                 if (box.Text != "You have lost the duel!") return;
                 EXPECT_EQ(T::Cards(CemeteryPile(kPlayer)), V{41});
                 EXPECT_EQ(HandCount(kPlayer), 0);
             });
             t.Activates(kPlayer, 464_fx, 1);
         },
         {"You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T&) { EXPECT_TRUE(DuelIsOver()); }},
        {"464 without the card in the Cemetery",
         [](T& t) {
             t.Monster(kPlayer, 1, 532, 464_fx, {.p1 = 1000, .p2 = 41});
             t.Activates(kPlayer, 464_fx, 1);
         },
         {"You have no legal targets in your Cemetery. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"470 with two picks places the Token and leaves the Normal Summon free",
         [](T& t) {
             // The values ask for two monsters of Main-Type 2 from the Cemetery and name card 1495
             // as the Token.
             t.Monster(kPlayer, 1, 800, 470_fx, {.p1 = 2, .p2 = 2, .p3 = 1495});
             t.Define(1495, testing::CardDef{.name = "Token"});
             t.Define(781, testing::CardDef{.mainType = 2});
             t.Define(782, testing::CardDef{.mainType = 2});
             t.SetCemetery(kPlayer, {781, 782});
             t.Activates(kPlayer, 470_fx, 1);
         },
         {},
         [](T& t) {
             // The source keeps slot 1, so the Token goes to slot 2, the next free one, face-up in
             // attack position.
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 1495);
             EXPECT_EQ(MonsterAt(kPlayer, 2).Position, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).FaceDown, 0);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 0);
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), (V{781, 782}));
         },
         1,
         {},
         {{"ShowDiscardForm", &ChooseInCemetery}},
         {{1495, 1}}},
        {"470 with one monster of the Main-Type",
         [](T& t) {
             t.Monster(kPlayer, 1, 800, 470_fx, {.p1 = 2, .p2 = 2, .p3 = 1495});
             t.Define(781, testing::CardDef{.mainType = 2});
             // Only 781 has the wanted Main-Type. Card 782 is of type 3, which leaves one legal
             // monster where two are needed.
             t.Define(782, testing::CardDef{.mainType = 3});
             t.SetCemetery(kPlayer, {781, 782});
             t.Activates(kPlayer, 470_fx, 1);
         },
         {"You don't have enough legal Monsters in your Cemetery. | Can't"}},
        {"483 at exactly P1 Life Points does nothing and says nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 913, 483_fx, {.p1 = 1000, .p2 = 300});
             // Unlike 464, this effect won't pay its user down to 0: the Life Points must be above
             // P1, and equal is not enough.
             t.d.PlayerLP = 1000;
             t.Activates(kPlayer, 483_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 913); }},
        {"483 counts 20 cards: both fields, both hands and the Field card",
         [](T& t) {
             // The damage is P2 for each card counted, the source included. Monsters give 3 + 3,
             // Magic/Trap cards 2 + 2, the hands 4 + 5 and the Field card 1, which makes 20; 20 x
             // 300 = 6000. The opponent drops from 8000 to 2000, and the user pays 1000 and stands
             // at 7000.
             t.Monster(kPlayer, 1, 913, 483_fx, {.p1 = 1000, .p2 = 300});
             for (int z = 2; z <= 3; ++z) t.Monster(kPlayer, z, 700 + z, 0);
             for (int z = 1; z <= 3; ++z) t.Monster(kOpponent, z, 710 + z, 0);
             for (int z = 1; z <= 2; ++z) {
                 t.PutNewMagicTrap(kPlayer, z, 720 + z, 0);
                 t.PutNewMagicTrap(kOpponent, z, 730 + z, 0);
             }
             t.SetHand(kPlayer, t.DefinePlainCards(740, 4));
             t.SetHand(kOpponent, t.DefinePlainCards(750, 5));
             t.Define(760, "Field", kClassMagic, 4);
             t.d.FieldCard.CardNo = 760;
             t.d.FieldCard.Owner = 1;
             t.Activates(kPlayer, 483_fx, 1);
         },
         {"You do 6000 damage to your opponent! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(CountMonsters(kPlayer) + CountMonsters(kOpponent), 0);
             EXPECT_EQ(HandCount(kPlayer) + HandCount(kOpponent), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
         }},
        {"559 from the deck: the new monster may not attack, the deck closes up",
         [](T& t) {
             t.Monster(kPlayer, 1, 995, 559_fx, {.p3 = 1});
             // The wanted card lies between two others, so its removal has to close a gap: {780,
             // 1, 781} becomes {780, 781}.
             t.SetDeck(kPlayer, {t.Plain(780), t.Plain(1), t.Plain(781)});
             t.Activates(kPlayer, 559_fx, 1);
         },
         {"Special Summon this Monster from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 1);
             // The new monster is marked as having attacked already, which is how it's kept from
             // attacking this turn.
             EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 1);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (V{780, 781}));
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{995});
         },
         1,
         {vbYes, vbYes}},
        {"559 with its card nowhere: the source is gone and the refusal follows",
         [](T& t) {
             // The order differs from 506: here the source is given up first and the search
             // follows, so it lies in the Cemetery even though nothing can be summoned.
             t.Monster(kPlayer, 1, 995, 559_fx, {.p3 = 1});
             t.Activates(kPlayer, 559_fx, 1);
         },
         {"You don't have a legal cards in your hand or deck. | Can't"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{995}); }},
        {"559 with only a card counting as its card in the hand: the refusal follows",
         [](T& t) {
             t.Monster(kPlayer, 1, 995, 559_fx, {.p3 = 1});
             // Card 705 counts as card 1 through its RulesName but keeps its own number. 559 looks
             // for the number itself, so this card doesn't serve and stays in the hand.
             t.Define(705, "Double").RulesName = 1;
             t.SetHand(kPlayer, {705});
             t.Activates(kPlayer, 559_fx, 1);
         },
         {"You don't have a legal cards in your hand or deck. | Can't"},
         [](T& t) { EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{705}); }},
        {"577 with an Equipment Trap only is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 1019, 577_fx);
             // The opponent has a monster to destroy, so the refusal can only come from the lack
             // of an Equipment Magic card. The Trap of the Equipment kind doesn't pay the cost and
             // stays where it is.
             t.Monster(kOpponent, 1, 701, 0);
             t.PutNewMagicTrap(kPlayer, 1, 720, 0, {}, kClassTrap, 8, 0, 1);
             t.Activates(kPlayer, 577_fx, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 720); }},
        {"577 gives up its Equipment Magic card for a face-down monster",
         [](T& t) {
             t.Monster(kPlayer, 1, 1019, 577_fx);
             t.Monster(kOpponent, 2, 701, 0);
             // The face-down monster is offered like the face-up one. The three answers accept the
             // Equipment card, pass over slot 2 and take slot 4.
             t.Monster(kOpponent, 4, 702, 0, {}, 1000, 1000, 1);
             t.PutNewMagicTrap(kPlayer, 3, 720, 0, {}, kClassMagic, 5, 0, 1);
             t.Activates(kPlayer, 577_fx, 1);
         },
         {"Choose this card? | Confirmation",
          "Choose this card? (Opponent's Slot 2) | Confirmation",
          "Choose this card? (Opponent's Slot 4) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{720});
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 701);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{702});
         },
         1,
         {vbYes, vbNo, vbYes}},
        {"577 gives up an Equipment Magic card of the opponent's to the opponent's Cemetery",
         [](T& t) {
             t.Monster(kPlayer, 1, 1019, 577_fx);
             t.Monster(kOpponent, 2, 702, 0);
             t.Define(720, "Card 720", kClassMagic, 5);
             // With owned at 0 the card lies on the player's side but belongs to the opponent, and
             // a card given up goes to its owner's Cemetery.
             t.PutMagicTrap(kPlayer, 3, 720, {.owned = 0, .target = 1});
             t.Activates(kPlayer, 577_fx, 1);
         },
         {"Choose this card? | Confirmation",
          "Choose this card? (Opponent's Slot 2) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{});
             // The order shows the sequence: the Equipment card 720 is given up first, and only
             // then is monster 702 destroyed.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{720, 702}));
         },
         1,
         {vbYes, vbYes}},
    });
}

TEST_F(MonsterArmTest, AbilitiesDieAndSubTypeSweep) {
    Run({
        {"482 answered No: activated, used up; a second activation does nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 912, 482_fx);
             // The effect is called twice directly, with a single answer supplied. The second call
             // must stop before its question, so the expected list holds one question and one
             // "Activated." box.
             t.act = [] {
                 MonsterEffect(kPlayer, 482_fx, 1, 1, 912);
                 MonsterEffect(kPlayer, 482_fx, 1, 1, 912);
             };
         },
         {"Would you like to use this Monster's first ability? (If no, the second one will be "
          "used) | Confirmation",
          "Activated. | Effect"},
         [](T& t) {
             // After the second ability EffectUsed stands at 2, and this is the state in which the
             // repeated call does nothing.
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 2);
             EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 0);
             EXPECT_EQ(t.armed, 0);
         },
         1,
         {vbNo}},
        {"482 answered Yes waits for the target",
         [](T& t) {
             t.Monster(kPlayer, 2, 912, 482_fx);
             t.Activates(kPlayer, 482_fx, 2);
         },
         {"Would you like to use this Monster's first ability? (If no, the second one will be "
          "used) | Confirmation",
          kChooseTarget},
         [](T& t) {
             EXPECT_EQ(t.armed, 482);
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 2);
         },
         1,
         {vbYes}},
        {"the player's 512 rolling 6 destroys its own monsters, the source too",
         [](T& t) {
             // Rolls are fixed in advance by NextRolls. A 6 turns the effect on its user's own
             // side, and the source isn't spared; the opponent's monster is untouched.
             t.Monster(kPlayer, 1, 943, 512_fx);
             t.Monster(kPlayer, 3, 701, 0);
             t.Monster(kOpponent, 1, 702, 0);
             t.NextRolls({6});
             t.Activates(kPlayer, 512_fx, 1);
         },
         {"Your Monster's effect is activated! | Triggered Effect", "The roll is a 6! | Die Roll",
          "All of your Monsters are destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 702);
         }},
        {"the player's 512 rolling 3 with no opposing monster destroys nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 943, 512_fx);
             t.NextRolls({3});
             t.Activates(kPlayer, 512_fx, 1);
         },
         {"Your Monster's effect is activated! | Triggered Effect", "The roll is a 3! | Die Roll",
          "One of your opponent's Monsters is destroyed! | Effect"},
         [](T& t) {
             // The box for a 3 comes up even with no monster to destroy. The effect doesn't fall
             // back on the user's side, and the activation still counts as used.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 943);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         }},
        {"the computer's 512 rolling 1 destroys every monster of the player",
         [](T& t) {
             t.Monster(kOpponent, 1, 943, 512_fx);
             t.Monster(kPlayer, 2, 701, 0);
             // A 1 clears the whole opposing side, which for the computer is the player's, and
             // this face-down monster goes with it.
             t.Monster(kPlayer, 5, 702, 0, {}, 1000, 1000, 1);
             t.NextRolls({1});
             t.Activates(kOpponent, 512_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect",
          "The roll is a 1! | Die Roll", "All of your Monsters are destroyed! | Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 943);
         }},
        {"the computer's 512 rolling 4 destroys the player's first monster",
         [](T& t) {
             t.Monster(kOpponent, 1, 943, 512_fx);
             // A 4 costs the player a single monster. The computer takes the lowest occupied slot,
             // so slot 2 falls and slot 5 survives.
             t.Monster(kPlayer, 2, 701, 0);
             t.Monster(kPlayer, 5, 702, 0);
             t.NextRolls({4});
             t.Activates(kOpponent, 512_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect",
          "The roll is a 4! | Die Roll", "One of your Monsters is destroyed! | Effect",
          "Your opponent chooses this Monster. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 5).CardNumber, 702);
         }},
        {"524 turns itself face-down in defence",
         [](T& t) {
             t.Monster(kPlayer, 1, 955, 524_fx);
             t.Activates(kPlayer, 524_fx, 1);
         },
         {},
         [](T&) {
             // The change happens without any box, and it counts as the monster's use of its
             // effect.
             EXPECT_EQ(MonsterAt(kPlayer, 1).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         }},
    });
}

TEST_F(MonsterArmTest, The570SweepTakesEveryFaceUpMonsterOfTheSubType) {
    Run({
        {"the player names a Sub-Type only the opponent has: its own monsters stay",
         [](T& t) {
             // The three monsters have Sub-Types 3, 21 and 4. Naming 21 must take only 701,
             // leaving the source and the opponent's 702.
             Typed(t, 1, 1, 1010, 570_fx, 3);
             Typed(t, 2, 2, 701, 0, 21);
             Typed(t, 2, 3, 702, 0, 4);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.act = [&t] {
                 // Answered from the call: the case's start clears the answers set before it.
                 AnswerTypes(t, {21});
                 MonsterEffect(kPlayer, 570_fx, 1, 1, 1010);
             };
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 1010);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 702);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"a Sub-Type absent from the field is refused and asked again",
         [](T& t) {
             Typed(t, 1, 1, 1010, 570_fx, 3);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.act = [&t] {
                 // Answered from the call: the case's start clears the answers set before it.
                 AnswerTypes(t, {21, 3});
                 MonsterEffect(kPlayer, 570_fx, 1, 1, 1010);
             };
         },
         {"That Sub-Type is not on the Field. | Can't"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             // The discard 780 lies below the source, since it was paid before the sweep.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{780, 1010}));
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"no face-up monster of a Sub-Type the list can name: no question after the discard",
         [](T& t) {
             // The list starts at Sub-Type 1, so a monster with 0 can't be named from it. With no
             // other monster on the field the window never opens, but the discard has been paid by
             // then.
             Typed(t, 1, 1, 1010, 570_fx, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.act = [] { MonsterEffect(kPlayer, 570_fx, 1, 1, 1010); };
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 1010);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"the list closed without a choice gives the effect up, the discard paid",
         [](T& t) {
             Typed(t, 1, 1, 1010, 570_fx, 3);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.act = [&t] {
                 // Unloading the form closes it with no row chosen. The effect ends there, and
                 // card 780 stays discarded.
                 t.ui.OnModal("frmChooseType", [](platform::Form& f) { f.Unload(); });
                 MonsterEffect(kPlayer, 570_fx, 1, 1, 1010);
             };
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 1010);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"a hand too small for the discards",
         [](T& t) {
             // The hand is left empty against a P1 of 1, so the effect is refused before any
             // discard window opens.
             t.Monster(kPlayer, 1, 1010, 570_fx, {.p1 = 1});
             t.Activates(kPlayer, 570_fx, 1);
         },
         {"You don't have enough cards in your hand. | Can't"}},
        {"the computer names the player's first face-up Sub-Type, its own monsters first",
         [](T& t) {
             Typed(t, 2, 1, 1010, 570_fx, 3);
             Typed(t, 2, 2, 703, 0, 5);
             // The face-down 701 is passed over when the computer looks for a Sub-Type. Reading it
             // would give 3, the source's own; the first face-up monster, 702, gives 5 instead.
             Typed(t, 1, 1, 701, 0, 3, 1);
             Typed(t, 1, 2, 702, 0, 5);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 570_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent discards this card. | Discard",
          "Your opponent chooses " + MainOrSubTypeName(2, 5) + ". | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 1010);
             // P1 still holds the discard count after the discard has been paid.
             EXPECT_EQ(MonsterAt(kOpponent, 1).Param1, 1);
             // The computer's own 703 shares Sub-Type 5 and is lost along with the player's 702,
             // while the face-down 701 stays.
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 701);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
         }},
        {"the computer's first face-up monster shares the Sub-Type: nothing",
         [](T& t) {
             // Source and target both have Sub-Type 5, so the sweep would take the source as well.
             // The computer then holds back before paying, and its hand keeps the card.
             Typed(t, 2, 1, 1010, 570_fx, 5);
             Typed(t, 1, 2, 702, 0, 5);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 570_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kOpponent), 1); }},
        {"the computer's 570 with no face-up monster of the player: nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 1010, 570_fx, {.p1 = 1});
             // The player's only monster is face-down, so there's no Sub-Type to name and no
             // discard is made.
             t.Monster(kPlayer, 2, 702, 0, {}, 1000, 1000, 1);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 570_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(HandCount(kOpponent), 1); }},
    });
}

TEST_F(MonsterArmTest, The467ClickOnTheFieldCardIsRefused) {
    Run({
        {"the Field card is a Magic card: refused, the code kept",
         [](T& t) {
             t.Define(760, "Field", kClassMagic, 4);
             t.d.FieldCard.CardNo = 760;
             t.d.FieldCard.Owner = 2;
             t.act = [&t] {
                 // The code is armed by hand, which skips the activation and its counter; only the
                 // click's own handling is tested here.
                 t.d.PendingEffect.ArmedCode = 467_fx;
                 FormOf<BattleForm>().FieldCardPic_MouseDown(platform::kLeftButton);
             };
         },
         {"That card is illegal. | Can't"},
         [](T& t) {
             // A refused click doesn't disarm the effect, so it still waits for a legal target.
             EXPECT_EQ(t.armed, 467);
             EXPECT_EQ(t.d.FieldCard.CardNo, 760);
         }},
    });
}

}  // namespace
}  // namespace vantor
