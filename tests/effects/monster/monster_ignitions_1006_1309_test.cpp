// The ignition effects of codes 1006-1309 started from a Main Phase, both sides, with their
// second stages and the completing clicks that have landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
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

// Expected texts join a message and its window title with " | ", and both halves have to match.
// The wordings are close but not interchangeable: 1006 and 1007 say "this Monster's effect", 1224
// uses the title "Effect", and 1278 has "activate", so those cases spell their own text out
// instead of using this constant.
const std::string kComputerActivatesCard =
    "Your opponent activates this card's effect! | Effect Activation";
// Shared by the 1006, 1007, 1224 and 1309 cases. 1278 announces its choice as "this Monster of
// yours" and so cannot use it.
const std::string kChoosesYours = "Your opponent chooses this card of yours. | Effect";
// Asked of the player once for each Special Summon. The cases that expect it answer vbYes once per
// question, so their reply lists must grow with the number of summons.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// The window's first card that it accepts is taken.
void DiscardFirst(platform::Form& f) {
    // The cast is unchecked, so this handler may only be registered under "DiscardForm".
    // Command3D3 tries the card on show and Command3D2 moves on to the next. With a hand of 780
    // and 781 where only 781 is legal, the first try is refused, the window moves on and the
    // second try takes 781. Visible is read again between the clicks because an accepted card may
    // close the window, and the limit of ten passes keeps a window that stays open from hanging
    // the test.
    auto& w = static_cast<DiscardForm&>(f);
    for (int i = 0; i < 10 && w.Visible(); ++i) {
        w.Command3D3_Click();
        if (w.Visible()) w.Command3D2_Click();
    }
}
// A Main Phase of the player's, for the clicks that complete an armed code.
void PlayersMainPhase(T& t) {
    // Both fields are set before the effect is started, because the follow-up click runs in the
    // same act and finds the duel in this state.
    t.d.Phase = Phase::Main1;
    t.d.TurnSide = kPlayer;
}

// Each case gives a title, a setup, the messages expected in order, and usually a check of the
// state afterwards. Cases that need them add the replies to the confirmation questions and the
// handlers for modal windows. An effect is started either through Activates or, when a click must
// follow, through an act that makes both calls.
TEST_F(MonsterArmTest, PositionRemovalAndLookingEffects) {
    Run({
        {"the player's 1006 with only face-down targets: refused, nothing discarded",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1006_fx);
             // The last argument puts the monster face down. As it is the only opposing monster,
             // no face-up target is left.
             t.Monster(kOpponent, 2, 701, 0, {}, 1000, 1000, 1);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 1006_fx, 1);
         },
         {"There are no legal targets. | Can't"},
         [](T& t) {
             // The hand is intact and no code is armed, so the target check has to come before
             // both the discard and the arming.
             EXPECT_EQ(HandCount(kPlayer), 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"the player's 1006 discards, then a click turns the face-up target over",
         [](T& t) {
             PlayersMainPhase(t);
             t.Monster(kPlayer, 1, 900, 1006_fx);
             t.Monster(kOpponent, 2, 701, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             // The first call pays the cost and leaves 1006 waiting for a target, and the second
             // supplies it. They have to run in this order within one act, since the click gets
             // its meaning from the armed code.
             t.act = [] {
                 MonsterEffect(kPlayer, 1006_fx, 1, 1, 900);
                 OppMonsterClick(2);
             };
         },
         {"Choose a target. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             // Position 0 is attack and 1 is defence. The monster was placed with the default 0,
             // so a 1 here proves that the click did the turning.
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"the computer's 1006 takes the last face-up monster whose ATK and DEF differ",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1006_fx);
             // Slots 1 (1500/1000) and 3 (1800/1200) both qualify. Slot 4 drops out because 1000
             // equals 1000, and slot 5 because it is face down although 2000 and 1000 differ. The
             // last slot that passes is 3, and the check on slot 1 shows that earlier candidates
             // are left alone.
             t.Monster(kPlayer, 1, 701, 0, {}, 1500, 1000);
             t.Monster(kPlayer, 3, 702, 0, {}, 1800, 1200);
             t.Monster(kPlayer, 4, 703, 0, {}, 1000, 1000);
             t.Monster(kPlayer, 5, 704, 0, {}, 2000, 1000, 1);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 1006_fx, 1);
         },
         {"Your opponent activates this Monster's effect! | Effect",
          "Your opponent discards this card. | Discard", kChoosesYours},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 0);
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
         }},
        {"the computer's 1007 takes the monster in slot 4 over slot 2 and the Magic card",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1007_fx);
             // Three candidates stand ready so that the order of preference shows: monsters in
             // slots 2 and 4 and a face-up Magic card in slot 1. Only the monster in slot 4 may
             // go.
             t.Monster(kPlayer, 2, 701, 0);
             t.Monster(kPlayer, 4, 702, 0);
             t.PutNewMagicTrap(kPlayer, 1, 720, 0, {}, kClassMagic, 0);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 1007_fx, 1);
         },
         {"Your opponent activates this Monster's effect! | Effect", kChoosesYours},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             // The target goes to the Removed pile rather than the Cemetery, so this is a removal
             // and not a destruction.
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), V{702});
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 701);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 720);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
             // The hand keeps its one card. 1007 needs a card there to start, as the next case
             // shows, but this path does not spend it.
             EXPECT_EQ(HandCount(kOpponent), 1);
         }},
        {"the computer's 1007 with an empty hand does nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1007_fx);
             t.Monster(kPlayer, 2, 701, 0);
             // The empty message list below matters as much as the check: the effect has to stop
             // before it announces itself.
             t.Activates(kOpponent, 1007_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 701); }},
        {"1013 shows each Set card, monsters first, and leaves them Set",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1013_fx);
             // The Set cards are in Monster Slot 3 and Magic/Trap Slot 2, with a face-up monster
             // in slot 4 between them. The two messages expected show that the face-up card is
             // skipped and that the monster row is gone through first, even though the trap has
             // the lower slot number.
             t.Monster(kOpponent, 3, 701, 0, {}, 1000, 1000, 1);
             t.Monster(kOpponent, 4, 702, 0);
             t.PutNewMagicTrap(kOpponent, 2, 720, 0, {}, kClassTrap, 8, 1);
             t.Activates(kPlayer, 1013_fx, 1);
         },
         {"This is the card in your opponent's Monster Slot 3. | Effect",
          "This is the card in your opponent's Magic/Trap Slot 2. | Effect"},
         [](T& t) {
             // Looking must not flip the card. The effect still counts as used, although nothing
             // on the opposing side has changed.
             EXPECT_EQ(MonsterAt(kOpponent, 3).FaceDown, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         }},
        {"1014 clicked on a defence-position monster: refused and the code cleared",
         [](T& t) {
             PlayersMainPhase(t);
             t.Monster(kPlayer, 1, 900, 1014_fx);
             // This attacking monster is needed only to get past the activation check. With
             // nothing but defence monsters the effect is refused at once, as the last case of
             // this test shows, and the click on slot 2 would not be put to the test.
             t.Monster(kOpponent, 1, 701, 0);
             t.PutMonster(kOpponent, 2, t.Plain(702), {.position = 1});
             t.act = [] {
                 MonsterEffect(kPlayer, 1014_fx, 1, 1, 900);
                 OppMonsterClick(2);
             };
         },
         {"Choose an opponent's Monster on the Field. | Effect",
          "You can't choose that card. | Can't"},
         [](T& t) {
             // A wrong click drops the armed code instead of waiting for a better one. EffectUsed
             // stays 0, so the failed attempt does not use up the source.
             EXPECT_EQ(t.armed, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
         }},
        {"1014 clicked on an attacking monster turns it to defence and uses the source",
         [](T& t) {
             PlayersMainPhase(t);
             t.Monster(kPlayer, 1, 900, 1014_fx);
             t.Monster(kOpponent, 1, 701, 0);
             t.act = [] {
                 MonsterEffect(kPlayer, 1014_fx, 1, 1, 900);
                 OppMonsterClick(1);
             };
         },
         {"Choose an opponent's Monster on the Field. | Effect"},
         [](T& t) {
             // The source is marked as used only here, when a legal target has been turned, and
             // the armed code is cleared at the same time so that a later click cannot apply it
             // again.
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"1014 with every opposing monster in defence",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1014_fx);
             t.PutMonster(kOpponent, 2, t.Plain(702), {.position = 1});
             t.Activates(kPlayer, 1014_fx, 1);
         },
         {"Your opponent has no legal targets on the Field. | Can't"}},
    });
}

// These effects pay by discarding, so the cases look closely at what has been paid when an effect
// fails. Some refusals come before the discard and leave the hand whole, while others come after
// it and the card stays in the Cemetery.
TEST_F(MonsterArmTest, DiscardCostsForBurnsCemeteriesAndSummons) {
    Run({
        {"1037 with P3 2 and no Magic card in the hand is refused",
         [](T& t) {
             // P2 is the number of cards to discard, P3 their class and P4 the damage. Here one
             // Magic card would be needed, and the hand holds only a plain monster.
             t.Monster(kPlayer, 1, 900, 1037_fx, {.p2 = 1, .p3 = 2, .p4 = 500});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 1037_fx, 1);
         },
         {"You can't use that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"1037 with one Magic card discards it and burns P4",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1037_fx, {.p2 = 1, .p3 = 2, .p4 = 500});
             t.Define(781, "Magic", kClassMagic, 0);
             // The plain monster is put first on purpose. The window refuses it, which gives the
             // one expected message, and DiscardFirst then moves on to 781.
             t.SetHand(kPlayer, {t.Plain(780), 781});
             t.Activates(kPlayer, 1037_fx, 1);
         },
         {"You can't choose that card. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
             // 8000 less the P4 of 500 gives 7500. The refused try on 780 costs nothing.
             EXPECT_EQ(t.d.OppLP, 7500);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"the computer's 1037 discards its first cards of the class",
         [](T& t) {
             // P3 is 3 here and asks for a Trap card, where the player's cases used 2 for Magic.
             // The computer passes over 780, discards 781 and burns 400, which takes the player
             // from 8000 to 7600.
             t.Monster(kOpponent, 1, 900, 1037_fx, {.p2 = 1, .p3 = 3, .p4 = 400});
             t.Define(781, "Trap", kClassTrap, 8);
             t.SetHand(kOpponent, {t.Plain(780), 781});
             t.Activates(kOpponent, 1037_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(t.d.PlayerLP, 7600);
         }},
        {"the computer's 1038 removes the player's Cemetery of eight",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1038_fx, {.p2 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             // Eight cards are the smallest Cemetery for which the computer spends this effect.
             // The next case holds seven, and there it neither discards nor removes anything.
             t.SetCemetery(kPlayer, t.DefinePlainCards(790, 8));
             t.Activates(kOpponent, 1038_fx, 1);
         },
         {"Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(CemeteryCount(kPlayer), 0);
             // The whole Cemetery moves across in one go, while the discarded card goes to the
             // computer's own Cemetery and is not part of the count.
             EXPECT_EQ(RemovedPile(kPlayer).Count(), 8);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
         }},
        {"the computer's 1038 leaves a Cemetery of seven alone",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1038_fx, {.p2 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.SetCemetery(kPlayer, t.DefinePlainCards(790, 7));
             t.Activates(kOpponent, 1038_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(CemeteryCount(kPlayer), 7); }},
        {"the computer's 1038 stops when the player's Removed pile has no room left",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1038_fx, {.p2 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.SetCemetery(kPlayer, t.DefinePlainCards(790, 8));
             // A full Removed pile leaves no room for even one more card. The Cemetery still has
             // eight, so the computer goes ahead and pays, and the lack of room is met only after
             // that.
             t.SetRemoved(kPlayer, t.DefinePlainCards(800, kRemovedSize));
             t.Activates(kOpponent, 1038_fx, 1);
         },
         {"Your opponent discards this card. | Discard"},
         [](T& t) {
             // None of the eight cards may be lost or moved when the pile is full. The discard is
             // not given back, as the last check shows.
             EXPECT_EQ(CemeteryCount(kPlayer), 8);
             EXPECT_EQ(RemovedPile(kPlayer).Count(), kRemovedSize);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
         }},
        {"the computer's 1149 takes the 2100 monster over the 1800 one and keeps the deck order",
         [](T& t) {
             // P1 is the number of cards to discard, P2 their class and P3 the Sub-Type of the
             // monster to fetch. Of the deck, 791 (1800) and 792 (2100) have Sub-Type 7. 793 is
             // the strongest with 2500 but has Sub-Type 3, so 792 is the one taken.
             t.Monster(kOpponent, 1, 900, 1149_fx, {.p1 = 1, .p2 = 2, .p3 = 7});
             t.Define(781, "Magic", kClassMagic, 0);
             t.SetHand(kOpponent, {781});
             t.Define(791, testing::CardDef{.atk = 1800, .subType = 7});
             t.Define(792, testing::CardDef{.atk = 2100, .subType = 7});
             t.Define(793, testing::CardDef{.atk = 2500, .subType = 3});
             t.SetDeck(kOpponent, {t.Plain(790), 791, 792, 793, t.Plain(794)});
             t.Activates(kOpponent, 1149_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard",
          "Your opponent Special Summon this card! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 792);
             // The chosen card comes out of the middle of the deck, and the cards behind it must
             // close the gap in their old order without a shuffle.
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (V{790, 791, 793, 794}));
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"the computer's 1130 with only a monster without ATK removed pays and summons nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1130_fx, {.p1 = 1, .p2 = 2});
             t.Define(781, "Magic", kClassMagic, 0);
             t.SetHand(kOpponent, {781, t.Plain(782)});
             // An ATK of 0 is the whole point of this case: the computer finds no monster worth
             // summoning in a pile that is not empty.
             t.Define(791, testing::CardDef{.atk = 0});
             t.SetRemoved(kOpponent, {791});
             t.Activates(kOpponent, 1130_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{782});
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), V{791});
             EXPECT_EQ(CountMonsters(kOpponent), 1);
             // The cost is paid and the source counts as used although nothing was summoned.
             // Nothing stays armed either, so the effect ends here and does not wait for a choice.
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
             EXPECT_EQ(t.armed, 0);
         }},
        {"the player's 1149 with no deck card of the Sub-Type (one of that Level): refused after "
         "the discard",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1149_fx, {.p1 = 1, .p2 = 2, .p3 = 7});
             t.Define(781, "Magic", kClassMagic, 0);
             t.SetHand(kPlayer, {781});
             // The 7 is given as the Level while the Sub-Type is 3. If P3 were compared with the
             // Level, this card would wrongly count as legal and the refusal would not come.
             t.Define(791, testing::CardDef{.atk = 1800, .subType = 3, .level = 7});
             t.SetDeck(kPlayer, {791});
             t.Activates(kPlayer, 1149_fx, 1);
         },
         {"You have no legal cards in your deck. | Can't"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{791});
             // Only the discard window was opened. With no legal card the effect ends before it
             // offers the player anything to choose from the deck.
             EXPECT_EQ(t.ui.ModalShown, (std::vector<std::string>{"DiscardForm"}));
         },
         1,
         {},
         {{"DiscardForm", &DiscardFirst}}},
        {"1130 without enough cards of the class in the hand",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1130_fx, {.p1 = 1, .p2 = 2});
             // The plain monster is not of class 2, so the hand is one card short and the refusal
             // comes before any discard window is needed.
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Activates(kPlayer, 1130_fx, 1);
         },
         {"You don't have enough legal cards in your hand. | Can't"}},
    });
}

// These cases fix which cards a destruction spares, in what order the others fall, and how the
// target is found: by a sweep, by a list of questions or by the computer's own rule.
TEST_F(MonsterArmTest, DestructionEffectsOfTheSecondRange) {
    Run({
        {"1076 destroys the Field card and its own side before the other, never the source",
         [](T& t) {
             // P2 names the Field card that has to be out, here 760. The source stands in slot 2
             // with another monster in slot 1, so the sweep has to pass over it by slot and not
             // simply leave out the first one.
             t.Monster(kPlayer, 2, 900, 1076_fx, {.p2 = 760});
             t.Monster(kPlayer, 1, 701, 0);
             t.PutNewMagicTrap(kPlayer, 3, 720, 0);
             t.SetHand(kPlayer, {t.Plain(780)});
             t.Monster(kOpponent, 1, 702, 0);
             t.PutNewMagicTrap(kOpponent, 1, 721, 0);
             t.SetHand(kOpponent, {t.Plain(781)});
             t.Define(760, "Field", kClassMagic, 4);
             t.d.FieldCard.CardNo = 760;
             // Owner 1 is the player and 0 the opponent. It decides both whether 1076 may start
             // and whose Cemetery the Field card goes to.
             t.d.FieldCard.Owner = 1;
             t.Activates(kPlayer, 1076_fx, 2);
         },
         {},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 900);
             // A Cemetery keeps the order of arrival, so these lists check the sequence: the Field
             // card, then the monsters, the Magic/Trap cards and the hand.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{760, 701, 720, 780}));
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{702, 721, 781}));
         },
         1},
        {"1076 under the opponent's Field card is refused",
         [](T& t) {
             t.Monster(kPlayer, 2, 900, 1076_fx, {.p2 = 760});
             t.Define(760, "Field", kClassMagic, 4);
             t.d.FieldCard.CardNo = 760;
             // The card number matches P2, so the owner alone causes this refusal.
             t.d.FieldCard.Owner = 0;
             t.Activates(kPlayer, 1076_fx, 2);
         },
         {"You can't activate that effect. | Can't"}},
        {"the computer's 1211 discards and destroys the player's face-up monsters",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1211_fx, {.p2 = 1});
             t.Monster(kPlayer, 1, 701, 0);
             // This monster is face down and has to survive, which the last check confirms.
             t.Monster(kPlayer, 2, 702, 0, {}, 1000, 1000, 1);
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kOpponent, 1211_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 702);
         }},
        {"the player's 1218 passes until a Set card is accepted",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1218_fx);
             // Slots 2 and 4 hold Set cards and slot 5 a face-up one, which is not offered. After
             // No to 2 and No to 4 the questions start again at 2, so turning every card down does
             // not end the effect.
             t.PutNewMagicTrap(kOpponent, 2, 720, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kOpponent, 4, 721, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kOpponent, 5, 722, 0);
             t.Activates(kPlayer, 1218_fx, 1);
         },
         {"Destroy this card? (Opponent's M/T Slot 2) | Confirmation",
          "Destroy this card? (Opponent's M/T Slot 4) | Confirmation",
          "Destroy this card? (Opponent's M/T Slot 2) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, 721);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {vbNo, vbNo, vbYes}},
        {"1224 with the source as its only candidate waits for the click",
         [](T& t) {
             // The source has 2000 ATK and the opposing monster reaches only 1500 in either value,
             // so only the source measures up to itself. That is enough to arm the effect instead
             // of refusing it.
             t.Monster(kPlayer, 1, 900, 1224_fx, {}, 2000, 1000);
             t.Monster(kOpponent, 1, 701, 0, {}, 1500, 1500);
             t.Activates(kPlayer, 1224_fx, 1);
         },
         {"Choose a Monster on the Field. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.armed, 1224);
             // The slot is kept with the armed code, so that the click that comes later can tell
             // which monster started the effect.
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 1);
         }},
        {"the computer's 1224 destroys the first player monster at least as strong",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1224_fx, {}, 1500, 1000);
             // The bar is the source's ATK of 1500. Slot 1 fails with 1000/1000, slot 2 passes
             // through its DEF of 1600 even though its ATK is only 1000, and slot 3 would pass
             // with 1700. The search stops at the first match, so the stronger attacker in slot 3
             // stays.
             t.Monster(kPlayer, 1, 701, 0, {}, 1000, 1000);
             t.Monster(kPlayer, 2, 702, 0, {}, 1000, 1600);
             t.Monster(kPlayer, 3, 703, 0, {}, 1700, 1000);
             t.Activates(kOpponent, 1224_fx, 1);
         },
         {"Your opponent activates this card's effect! | Effect", kChoosesYours},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 703);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"1243 at exactly P2 Life Points is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1243_fx, {.p2 = 1000});
             t.Monster(kOpponent, 1, 701, 0);
             // Paying 1000 out of 1000 would leave nothing, so the player needs more Life Points
             // than P2, not just as many.
             t.d.PlayerLP = 1000;
             t.Activates(kPlayer, 1243_fx, 1);
         },
         {"You can't activate that effect. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 1000); }},
        {"1243 pays and destroys every other card, the Field card last",
         [](T& t) {
             t.Monster(kPlayer, 2, 900, 1243_fx, {.p2 = 1000});
             t.Monster(kPlayer, 1, 701, 0);
             t.Monster(kOpponent, 1, 702, 0);
             t.PutNewMagicTrap(kPlayer, 1, 720, 0);
             t.PutNewMagicTrap(kOpponent, 1, 721, 0);
             t.Define(760, "Field", kClassMagic, 4);
             t.d.FieldCard.CardNo = 760;
             // The Field card belongs to the opponent here, and 1243 starts all the same. It ends
             // up in the opponent's Cemetery.
             t.d.FieldCard.Owner = 0;
             t.Activates(kPlayer, 1243_fx, 2);
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7000);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 900);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{701, 720}));
             // 760 stands last in this list. 1076 treats the Field card the other way round and
             // destroys it first, so the two sweeps cannot share one order.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{702, 721, 760}));
         },
         1},
        {"1289 chooses the opponent's Magic/Trap card in slot 4",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1289_fx);
             // The questions go through the monsters first and then the Magic/Trap slots, passing
             // over empty ones. The replies No, No and Yes therefore land on slot 4 of the second
             // row, and both cards turned down must still be there.
             t.Monster(kOpponent, 2, 701, 0);
             t.PutNewMagicTrap(kOpponent, 1, 720, 0);
             t.PutNewMagicTrap(kOpponent, 4, 721, 0);
             t.Activates(kPlayer, 1289_fx, 1);
         },
         {"Choose this card? (Opponent's Monster Slot 2) | Confirmation",
          "Choose this card? (Opponent's Magic/Trap Slot 1) | Confirmation",
          "Choose this card? (Opponent's Magic/Trap Slot 4) | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 720);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 701);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {vbNo, vbNo, vbYes}},
        {"the computer's 1309 discards without a target and destroys nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1309_fx, {.p1 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             // The only Magic/Trap card on the Field is the computer's own. It must not be taken
             // as a target just because the player has none.
             t.PutNewMagicTrap(kOpponent, 1, 720, 0);
             t.Activates(kOpponent, 1309_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard"},
         [](T& t) {
             // The computer pays before it looks for a target, so the discard is lost even when
             // there is nothing to destroy.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 720);
         }},
        {"the computer's 1309 destroys the player's first Magic/Trap card",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1309_fx, {.p1 = 1});
             t.SetHand(kOpponent, {t.Plain(780)});
             // The slots in front are left empty so that "first" means the first occupied slot.
             // Slot 3 is taken and slot 5 stays.
             t.PutNewMagicTrap(kPlayer, 3, 720, 0);
             t.PutNewMagicTrap(kPlayer, 5, 721, 0);
             t.Activates(kOpponent, 1309_fx, 1);
         },
         {kComputerActivatesCard, "Your opponent discards this card. | Discard", kChoosesYours},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 5).CardNumber, 721);
         }},
    });
}

// Several of these effects look for cards by name, and another card may count as that name. The
// cases therefore check that exactly the card shown or placed leaves its pile, and that the piles
// keep their order and size.
TEST_F(MonsterArmTest, NamedMonstersTheDeckTopAndRemovalsForAWhile) {
    Run({
        {"the computer's 1264 with the fourth only in its hand summons it from there",
         [](T& t) {
             // P1 to P3 are the monsters that must be on the Field and P4 is the one they bring
             // out. The source uses up none of the three, so it stands in slot 4, clear of the
             // slots they fill.
             t.DefinePlain(1264, "Source", 1264_fx, {.p1 = 701, .p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kOpponent, 4, 1264);
             // This puts 701, 702 and 703 into slots 1, 2 and 3, matching P1 to P3.
             for (int z = 1; z <= 3; ++z) t.Monster(kOpponent, z, 700 + z, 0);
             t.SetHand(kOpponent, {t.Plain(704)});
             t.Activates(kOpponent, 1264_fx, 4);
         },
         {kComputerActivatesCard, "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent Special Summons this card from his or her hand! | Special Summon"},
         [](T& t) {
             // Sending the three away frees slots 1 to 3 before the summon, so 704 lands in the
             // first of them. The source is not sent along, and the Cemetery holds just the three.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 704);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{701, 702, 703}));
             EXPECT_EQ(HandCount(kOpponent), 0);
         }},
        {"the computer's 1264 with the fourth in hand and deck takes the deck copy",
         [](T& t) {
             t.DefinePlain(1264, "Source", 1264_fx, {.p1 = 701, .p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kOpponent, 4, 1264);
             for (int z = 1; z <= 3; ++z) t.Monster(kOpponent, z, 700 + z, 0);
             t.SetHand(kOpponent, {t.Plain(704)});
             t.SetDeck(kOpponent, {704});
             t.Activates(kOpponent, 1264_fx, 4);
         },
         {kComputerActivatesCard, "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent Special Summons this card from his or her deck! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 704);
             // The deck is preferred when both places have the card. The hand still has its copy
             // and the deck is empty, so exactly one 704 was used.
             EXPECT_EQ(HandCount(kOpponent), 1);
             EXPECT_EQ(DeckCount(kOpponent), 0);
         }},
        {"the computer's 1264 takes out of its hand the card it places, not a double of it",
         [](T& t) {
             t.DefinePlain(1264, "Source", 1264_fx, {.p1 = 701, .p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kOpponent, 4, 1264);
             for (int z = 1; z <= 3; ++z) t.Monster(kOpponent, z, 700 + z, 0);
             // Card 705 now counts as 704 by its rules name while keeping its own number. A
             // removal that went by rules name could take out 705 and leave a second 704 behind,
             // so the check reads the numbers left in the hand.
             t.Define(705, "Double").RulesName = 704;
             t.SetHand(kOpponent, {t.Plain(704), 705});
             t.Activates(kOpponent, 1264_fx, 4);
         },
         {kComputerActivatesCard, "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent sends this card to the Cemetery! | Effect",
          "Your opponent Special Summons this card from his or her hand! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 704);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{705});
         }},
        {"the player's 1264 takes out of the deck the card it places, not a double of it",
         [](T& t) {
             t.DefinePlain(1264, "Source", 1264_fx, {.p1 = 701, .p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kPlayer, 4, 1264);
             for (int z = 1; z <= 3; ++z) t.Monster(kPlayer, z, 700 + z, 0);
             t.Define(705, "Double").RulesName = 704;
             // The same trap on the player's side, with the deck as the source. The five replies
             // answer three sends, the summon and its position, in that order.
             t.SetDeck(kPlayer, {t.Plain(704), 705});
             t.Activates(kPlayer, 1264_fx, 4);
         },
         {"Send this card to the Cemetery? | Confirmation",
          "Send this card to the Cemetery? | Confirmation",
          "Send this card to the Cemetery? | Confirmation",
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 704);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{705});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{701, 702, 703}));
         },
         1,
         {vbYes, vbYes, vbYes, vbYes, vbYes}},
        {"1268 sends the source away and brings the three back, not a card counting as one, "
         "each on show while its position is asked",
         [](T& t) {
             t.DefinePlain(1268, "Source", 1268_fx, {.p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kPlayer, 1, 1268);
             t.Define(705, "Double").RulesName = 704;
             // All four cards could answer to the names in P2 to P4, as 705 counts as 704. Only
             // the three real ones may come back.
             t.SetCemetery(kPlayer, {t.Plain(702), t.Plain(703), t.Plain(704), 705});
             // Watching has to start before the activation, because each card is on display only
             // while its position is being asked.
             t.WatchShown();
             t.Activates(kPlayer, 1268_fx, 1);
         },
         {kAttackMode, kAttackMode, kAttackMode},
         [](T& t) {
             EXPECT_EQ(t.shown, (V{702, 703, 704}));
             EXPECT_FALSE(FormOf<DisplayForm>().Loaded());
             // The first monster takes slot 1, which the source held. The source must therefore
             // leave the Field before the summons begin.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 702);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 703);
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 704);
             // 705 was there from the start and 1268 arrives behind it, while the three summoned
             // cards are gone from the pile.
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{705, 1268}));
         },
         1,
         {vbYes, vbYes, vbYes}},
        {"1268 with three monsters out already is refused",
         [](T& t) {
             t.DefinePlain(1268, "Source", 1268_fx, {.p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kPlayer, 1, 1268);
             // With these two and the source, slots 1 to 3 are taken, and the room left over is
             // too little for three summons. The source is still in place afterwards, so the room
             // is checked before it is sent away.
             t.Monster(kPlayer, 2, 710, 0);
             t.Monster(kPlayer, 3, 711, 0);
             t.SetCemetery(kPlayer, {t.Plain(702), t.Plain(703), t.Plain(704)});
             t.Activates(kPlayer, 1268_fx, 1);
         },
         {"You don't have enough open Monster Slots. | Can't"},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 1268); },
         1},
        {"the player's 1264 without the three named monsters",
         [](T& t) {
             t.DefinePlain(1264, "Source", 1264_fx, {.p1 = 701, .p2 = 702, .p3 = 703, .p4 = 704});
             t.PutMonster(kPlayer, 4, 1264);
             // One of the three named monsters is not enough, and the refusal comes before any
             // question about sending a card away.
             t.Monster(kPlayer, 1, 701, 0);
             t.Activates(kPlayer, 1264_fx, 4);
         },
         {"You do not have the required Monsters on the Field. | Can't"}},
        {"1280 on a one-card deck of a monster leaves the deck as it was",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1280_fx);
             // The top card is also the bottom card here. Moving it must neither lose it nor leave
             // it in the deck twice.
             t.SetDeck(kPlayer, {t.Plain(790)});
             t.Activates(kPlayer, 1280_fx, 1);
         },
         {"This is the top card of your deck. | Effect",
          "It is put at the bottom of your deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{790});
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         }},
        {"1280 sends a normal Magic card to the Cemetery and records it",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1280_fx);
             t.Define(791, "Magic", kClassMagic, 0);
             t.SetDeck(kPlayer, {791, t.Plain(790)});
             // The first entry is already taken, so the new card has to be recorded in entry 2
             // without overwriting this one.
             t.d.CemeteryEffectCards[1] = 555;
             t.Activates(kPlayer, 1280_fx, 1);
         },
         {"This is the top card of your deck. | Effect", "It is sent to the Cemetery. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{791});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{790});
             EXPECT_EQ(t.d.CemeteryEffectCards[2], 791);
         }},
        {"1280 puts any other top card under the deck",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1280_fx);
             // The first card listed is the top. 790 moves behind the others, and 791 and 792 each
             // move up one place, giving 791, 792, 790.
             t.SetDeck(kPlayer, {t.Plain(790), t.Plain(791), t.Plain(792)});
             t.Activates(kPlayer, 1280_fx, 1);
         },
         {"This is the top card of your deck. | Effect",
          "It is put at the bottom of your deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), (V{791, 792, 790}));
         }},
        {"1280 against an empty deck",
         [](T& t) {
             t.Monster(kPlayer, 1, 900, 1280_fx);
             t.Activates(kPlayer, 1280_fx, 1);
         },
         {"You have no cards in your deck. | Can't"}},
        {"the computer's 1278 removes the strongest face-up monster under a mark",
         [](T& t) {
             t.Monster(kOpponent, 1, 900, 1278_fx, {.p1 = 2}, 500, 500);
             t.Monster(kPlayer, 1, 701, 0, {}, 1800, 1000);
             t.Monster(kPlayer, 2, 702, 0, {}, 2200, 1000);
             // The first row of marks is occupied, so the effect has to find the next free one.
             // The checks below look for the removed card's number in row 2.
             t.d.OppSlotMarks(1, 1) = 555;
             t.Activates(kOpponent, 1278_fx, 1);
         },
         {"Your opponent activate this card's effect! | Effect Activation",
          "Your opponent chooses this Monster of yours. | Effect"},
         [](T& t) {
             // Of the two face-up monsters, 702 wins with 2200 ATK against 1800. It goes to the
             // Removed pile, and its number in the marks is what records which card left.
             EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), V{702});
             EXPECT_EQ(t.d.OppSlotMarks(2, 1), 702);
             EXPECT_EQ(t.d.OppSlotMarks(2, 2), 2);
             EXPECT_EQ(t.d.OppBattleSkips, 1);
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"1300 names the Main-Type it needs",
         [](T& t) {
             // P1 is the Main-Type wanted for the sacrifice. The full definition is used because
             // the Main-Type has to be set on the source, on the other monster and on the card in
             // the hand, all to 2.
             t.Define(900, testing::CardDef{.effect = 1300_fx, .p1 = 2, .mainType = 2});
             t.PutMonster(kPlayer, 1, 900);
             t.Define(701, testing::CardDef{.mainType = 2});
             t.PutMonster(kPlayer, 2, 701);
             t.Define(781, testing::CardDef{.mainType = 2});
             t.SetHand(kPlayer, {781});
             t.Activates(kPlayer, 1300_fx, 1);
         },
         {"Choose a(n) " + MainOrSubTypeName(1, 2) + " Main-Type Monster to sacrifice. | Choose"},
         [](T& t) {
             // The effect stops at the request and waits for the player's choice, with the
             // source's slot kept for the step that completes it.
             EXPECT_EQ(t.armed, 1300);
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 1);
         }},
    });
}

}  // namespace
}  // namespace vantor
