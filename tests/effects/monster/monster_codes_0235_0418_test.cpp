// The monster effects of codes 235-418: burns, mills and discards, position changes, summons
// from hand or deck, Union equips and discard-to-destroy, both sides where both have an arm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_arm_fixture.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "support/answer_chains.h"
#include "support/duel_invariants.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// Checks monster effects by the message boxes, Life Points, piles and zones they leave behind.
// Four of the six tests hand Run a table of cases: a setup that places cards and either fires the
// effect through Activates or stores a call in act, the boxes expected, a check of the end state,
// a number that is 1 in the player's cases and 2 or left out in the computer's, then answers and
// form handlers. Answers meet the questions in the order they are asked, so reordering an effect's
// questions breaks its case. The other two tests call MonsterEffect directly and end with
// ExpectNoCardLost.
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// Hands back the number Define returns, so a Magic card can be defined right inside a SetDeck
// list, next to Plain cards.
int MagicCard(T& t, int number) {
    return t.Define(number, {.cls = kClassMagic});
}

TEST_F(MonsterArmTest, ACalledFusionMonsterComesFromOutsideAndUsesTheNormalSummon) {
    // P1 is what the player pays: 8000 - 2000 leaves the 6000 Life Points checked below.
    Monster(kPlayer, 1, 700, 235_fx, {.p1 = 2000, .p2 = 2, .p3 = 12});
    // Card 900 is defined but put in no hand, deck or other pile, so the effect itself has to
    // bring it into the duel.
    Define(900, {.atk = 2500, .name = "Chimera", .subKind = 2});
    Note();
    MonsterEffect(kPlayer, 235_fx, 1, 1, 700);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"This card is Special Summoned! | Special Summon"});
    // Zone 1 was the calling monster's own. It is free again because card 700 goes to the removed
    // pile as part of the effect.
    EXPECT_EQ(SlotOf(kPlayer, 900), 1);
    EXPECT_EQ(d.PlayerNormalSummoned, 1);
    EXPECT_EQ(Cards(RemovedPile(kPlayer)), V{700});
    EXPECT_EQ(d.PlayerLP, 6000);
    // The summoned card came from no pile, and its number is recorded in CalledCards.
    EXPECT_EQ(d.MonsterEffects.CalledCards, V{900});
    ExpectNoCardLost();
}

TEST_F(MonsterArmTest, BurnsMillsAndDiscards) {
    Run({
        {"the computer's 240 asks Yes or No and burns either way",
         [](T& t) {
             // The answer given to this case is No and the 500 damage is dealt all the same: 8000
             // - 500 = 7500. The reply must not become a condition for the burn.
             t.Monster(kOpponent, 1, 700, 240_fx, {.p1 = 500});
             t.Activates(kOpponent, 240_fx, 1);
         },
         {"Your opponent's monster does 500 damage to you! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.PlayerLP, 7500); },
         2,
         {platform::vbNo}},
        {"243 of the player",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 243_fx, {.p1 = 500});
             t.Activates(kPlayer, 243_fx, 1);
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppLP, 7500); },
         1},
        {"the computer's 241 lays the player's top card on the Cemetery",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 241_fx, {.p1 = 1});
             // DefinePlainCards numbers upwards from its first argument, here 780 and 781, and the
             // first card of the list is the top of the deck. So 780 is milled and 781 stays.
             t.SetDeck(kPlayer, t.DefinePlainCards(780, 2));
             t.Activates(kOpponent, 241_fx, 1);
         },
         {"Your opponent's monster discards 1 card from your deck! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{781});
         }},
        {"263 with one card and Param1 2 discards that one",
         [](T& t) {
             // P1 asks for two discards and the hand holds one. The effect stops when the hand is
             // empty instead of failing or announcing a second card.
             t.Monster(kPlayer, 1, 700, 263_fx, {.p1 = 2});
             t.SetHand(kOpponent, {t.Plain(780)});
             t.Activates(kPlayer, 263_fx, 1);
         },
         {"Your Monster's effect is triggered! | Triggered Effect",
          "Your opponent discards this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780});
         },
         1},
        {"263 against an empty hand announces nothing",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 263_fx, {.p1 = 2});
             t.Activates(kPlayer, 263_fx, 1);
         },
         {},
         nullptr,
         1},
        {"the computer's 418 sends one random card without triggers",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 418_fx, {.p1 = 1});
             // Either of the two cards may be picked, so the check counts the hand and the
             // Cemetery and names no card.
             t.SetHand(kPlayer, t.DefinePlainCards(780, 2));
             t.Activates(kOpponent, 418_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Triggered Effect",
          "You discard this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 1);
         }},
        {"398 against an empty hand takes the deck without a question",
         [](T& t) {
             // P1 belongs to the hand effect and P2 to the deck effect. With no hand card there is
             // nothing to choose between, so P2 = 2 cards go from the top, 780 and 781, and 782
             // remains.
             t.Monster(kPlayer, 1, 700, 398_fx, {.p1 = 1, .p2 = 2});
             t.SetDeck(kOpponent, t.DefinePlainCards(780, 3));
             t.Activates(kPlayer, 398_fx, 1);
         },
         {"Your opponent discards this card from his or her deck. | Effect",
          "Your opponent discards this card from his or her deck. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 781}));
         },
         1},
        {"398 against nothing opens the window only",
         [](T& t) {
             // Hand and deck are both empty here. ResponseEvent still becomes 1, so the response
             // window opens even though no card can be moved and no box is shown.
             t.Monster(kPlayer, 1, 700, 398_fx, {.p1 = 1, .p2 = 2});
             t.Activates(kPlayer, 398_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.ResponseEvent, 1); },
         1},
        {"the computer's 398 takes its first effect when both hold cards",
         [](T& t) {
             // Both effects are possible here and the computer does not weigh them: it takes the
             // hand effect, and the single deck card stays where it is.
             t.Monster(kOpponent, 1, 700, 398_fx, {.p1 = 1, .p2 = 2});
             t.SetHand(kPlayer, {t.Plain(780)});
             t.SetDeck(kPlayer, {t.Plain(781)});
             t.Activates(kOpponent, 398_fx, 1);
         },
         {"Your opponent's Monsters's first effect is activated! | Effect Activation",
          "Your discard this card from your hand. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
             EXPECT_EQ(t.d.PlayerDeckCount, 1);
         }},
    });
}

TEST_F(MonsterArmTest, TheClassDiscardOf404) {
    const auto deck = [](T& t) {
        // Two Magic cards with a Monster between them and no Trap, so one deck serves a class with
        // a choice, a class with one card and a class with none.
        t.SetDeck(kPlayer, {MagicCard(t, 780), t.Plain(781), MagicCard(t, 782)});
    };
    const auto die = [](int wanted) {
        return [wanted](T& t) {
            // The clock is chosen by a test on the random generator: the first RandomInt(6) must
            // give the wanted face. This fixes the computer's die without replacing the generator,
            // but it relies on the effect drawing its die first.
            t.ClockForDraws([wanted](platform::Random& r) { return r.RandomInt(6) == wanted; });
        };
    };
    // The cases capture by copy because they call the deck and die helpers from inside their own
    // lambdas.
    Run({
        {"the computer's die 3 chooses Magic; the player says which go",
         [=](T& t) {
             // The two Magic cards are offered in deck order and the Monster between them is
             // skipped. No keeps 780 and Yes sends 782, which meets P1 = 1.
             t.Monster(kOpponent, 1, 700, 404_fx, {.p1 = 1});
             deck(t);
             die(3)(t);
             t.Activates(kOpponent, 404_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "Your opponent chooses Magic. | Effect", "Put this card into your Cemetery? | Effect",
          "Put this card into your Cemetery? | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{782}); },
         2,
         {platform::vbNo, platform::vbYes}},
        {"die 5 chooses Trap, and none is in the deck",
         [=](T& t) {
             t.Monster(kOpponent, 1, 700, 404_fx, {.p1 = 1});
             deck(t);
             die(5)(t);
             t.Activates(kOpponent, 404_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "Your opponent chooses Trap. | Effect",
          "You have no legal cards left in your deck. | Can't"},
         [](T& t) { EXPECT_EQ(t.d.PlayerDeckCount, 3); }},
        {"die 6 chooses Monster; Param1 above the class count takes the one there is",
         [=](T& t) {
             // P1 is 3 but only 781 is a Monster, so there is one question and one discard.
             t.Monster(kOpponent, 1, 700, 404_fx, {.p1 = 3});
             deck(t);
             die(6)(t);
             t.Activates(kOpponent, 404_fx, 1);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "Your opponent chooses Monster. | Effect", "Put this card into your Cemetery? | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{781}); },
         2,
         {platform::vbYes}},
        {"the player's 404 discards a card of the chosen class",
         [](T& t) {
             // P1 is 2 and the deck holds a single Magic card, so one card is discarded and the
             // plain card 781 is left alone.
             t.Monster(kPlayer, 1, 700, 404_fx, {.p1 = 2});
             t.SetDeck(kOpponent, {MagicCard(t, 780), t.Plain(781)});
             t.Activates(kPlayer, 404_fx, 1);
         },
         {"Your Monster's effect is activated! | Effect",
          "Your opponent discards this card to the Cemetery. | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{780}); },
         1,
         {},
         {{"frmSelect",
           [](platform::Form& f) {
               auto& select = static_cast<frmSelect&>(f);
               // The row is set before the button's handler runs, since the handler reads the
               // selection. This row stands for Magic, as the 780 in the Cemetery shows.
               select.lstSelect.ListIndex = 1;
               select.cmdChoose_Click();
           }}}},
        {"the player's 404 closed without a choice ends, whatever was chosen before",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 404_fx, {.p1 = 1});
             t.SetDeck(kOpponent, {MagicCard(t, 780)});
             // A value left over from an earlier pick. Closing the form without choosing must not
             // let the effect act on it, so the Magic card has to stay in the deck.
             t.g.effects.PickResult2 = 2;
             t.Activates(kPlayer, 404_fx, 1);
         },
         {"Your Monster's effect is activated! | Effect"},
         [](T& t) { EXPECT_EQ(t.d.OppDeckCount, 1); },
         1,
         {},
         {{"frmSelect", [](platform::Form& f) { f.Unload(); }}}},
    });
}

TEST_F(MonsterArmTest, PositionsSummonsAndEquips) {
    Run({
        {"340 through the end of the opponent's turn turns a monster to defence",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 340_fx);
             t.Monster(kOpponent, 2, 760, 0);
             // The effect is not fired directly. Ending the opponent's turn has to find the 340
             // monster and ask its two questions.
             t.act = [] { EndTurn(kOpponent); };
         },
         {"Would you like to activate this Monster's effect? | Confirmation",
          "Will you choose this Monster of your opponent's? | Confirmation"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
         },
         1,
         {platform::vbYes, platform::vbYes}},
        {"339 with no face-up opposing monster left ends",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 339_fx);
             // The last argument lays the monster face down, which rules it out as a target. The
             // effect ends before EffectUsed is set, so the monster has not spent its use.
             t.Monster(kOpponent, 2, 760, 0, {}, 1000, 1000, 1);
             t.Activates(kPlayer, 339_fx, 1);
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0); },
         1},
        {"399 accepted for the hand only summons the hand copy",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 399_fx, {.p1 = 845});
             t.DefinePlain(845, "Heir");
             // The same card number lies in hand and deck, so the end state tells which copy was
             // summoned. The answers are Yes for the hand, No for the deck and Yes for attack
             // mode.
             t.SetHand(kPlayer, {845});
             t.SetDeck(kPlayer, {845});
             t.Activates(kPlayer, 399_fx, 1, 1);
         },
         {"Special Summon this card from your hand? | Confirmation",
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             // The summoned card takes zone 1 because the 399 monster has already left it for the
             // Cemetery.
             EXPECT_EQ(T::SlotOf(kPlayer, 845), 1);
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{845});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{700});
         },
         1,
         {platform::vbYes, platform::vbNo, platform::vbYes}},
        {"399 accepted for both takes the deck copy",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 399_fx, {.p1 = 845});
             t.DefinePlain(845, "Heir");
             // Same setup as the case before, but with Yes to both places. The later Yes wins: the
             // deck copy is summoned and the hand copy stays.
             t.SetHand(kPlayer, {845});
             t.SetDeck(kPlayer, {845});
             t.Activates(kPlayer, 399_fx, 1, 1);
         },
         {"Special Summon this card from your hand? | Confirmation",
          "Special Summon this card from your deck? | Confirmation", kAttackMode},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kPlayer, 845), 1);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{845});
             EXPECT_EQ(t.d.PlayerDeckCount, 0);
         },
         1,
         {platform::vbYes, platform::vbYes, platform::vbYes}},
        {"412 with five Magic/Trap cards is refused before any target test",
         [](T& t) {
             // Card 860 is nowhere on the field, yet the box speaks of the full zone. The room
             // check therefore comes before the search for a target.
             t.Monster(kPlayer, 1, 700, 412_fx, {.p1 = 860});
             for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kPlayer, z, 770 + z, 0);
             t.Activates(kPlayer, 412_fx, 1, 1);
         },
         {"Your Magic/Trap Zone is full. | Can't"},
         nullptr,
         1},
        {"413 with five Magic/Trap cards too",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 413_fx, {.p1 = 860, .p2 = 861});
             // Here a fitting monster is on the field, so the five occupied zones alone cause the
             // refusal.
             t.Monster(kPlayer, 2, 860, 0);
             for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kPlayer, z, 770 + z, 0);
             t.Activates(kPlayer, 413_fx, 1, 1);
         },
         {"Your Magic/Trap Zone is full. | Can't"},
         nullptr,
         1},
        {"413 arms the click on one of its two monsters",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 413_fx, {.p1 = 860, .p2 = 861});
             t.Define(860, {.name = "Left"});
             t.Define(861, {.name = "Right"});
             // Only one of the two named monsters is on the field, and that is enough to arm the
             // click. The prompt still names both.
             t.PutMonster(kPlayer, 2, 861);
             t.Activates(kPlayer, 413_fx, 1, 1);
         },
         {"Choose 1 of your [Left] or [Right] on the Field. | Choose"},
         [](T& t) {
             EXPECT_EQ(t.armed, 413);
             // The click is handled later, so the zone of the monster that asked has to be kept
             // until then.
             EXPECT_EQ(t.d.PendingEffect.SourceSlot, 1);
         },
         1},
    });
}

// 399's own window: the computer's answer is negated by the player's 138, and the 1077 in
// front of the named card summons itself out of the hand. The copy the player chose is the one
// summoned, not the card that slid into its old position.
TEST_F(MonsterArmTest, TheNamedCardChosenIsSummonedThoughTheHandMovedInTheWindow) {
    Monster(kPlayer, 1, 700, 399_fx, {.p1 = 845});
    DefinePlain(845, "Heir");
    DefinePlain(847, "Keep");
    // The named card is second in the hand. Once 846 leaves, 845 slides to position 1 and 847 to
    // position 2, so an effect that remembered the position would summon 847.
    SetHand(kPlayer, {testing::HandJumper(*this, 846), 845, 847});
    // Taken before anything moves, because the card's Id stays with it while its position changes.
    const int heir = HandPile(kPlayer).Id(2);
    PutMonster(kOpponent, 1, Plain(760));  // what the 1077 destroys on its arrival
    MagicTrapSlot& answer = testing::ComputerAnswerThePlayerNegates(*this, kRespondToMonster);
    // Ready for 399's own window only, not for the activation's.
    answer.FaceDown = 0;
    // The watch turns the answer face down when the hand question appears, which falls between the
    // activation's window and 399's own.
    ui.SetBoxWatch([&answer](const platform::MessageBoxRecord& box) {
        if (box.Text == "Special Summon this card from your hand?") answer.FaceDown = 1;
    });
    // The hand copy; the 138; the 1077 in attack position, destroying the computer's monster;
    // the named card in attack position.
    Yes(6);
    Note();
    MonsterEffect(kPlayer, 399_fx, 1, 1, 700);
    // The watch holds a reference to this test's local, so it is removed before the test goes on
    // and ends.
    ui.SetBoxWatch(nullptr);
    // If 846 had not been summoned, the hand would have kept its order and the checks below would
    // prove nothing, so the test stops here.
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, 846) << "the hand did not move";
    const int zone = SlotOf(kPlayer, 845);
    // Zone 0 means the card was not found, and the zone is used as an index on the next line.
    ASSERT_GT(zone, 0);
    EXPECT_EQ(MonsterAt(kPlayer, zone).Id, heir);
    EXPECT_EQ(Cards(HandPile(kPlayer)), V{847});
    ExpectNoCardLost();
}

TEST_F(MonsterArmTest, DiscardToDestroy) {
    Run({
        {"414 discards, then arms the click",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 414_fx);
             t.PutNewMagicTrap(kOpponent, 1, 770, 0);
             t.SetHand(kPlayer, {t.Plain(790)});
             t.Activates(kPlayer, 414_fx, 1, 1);
         },
         {"Choose a target. | Effect"},
         [](T& t) {
             // Card 790 is already in the Cemetery while the click is still only armed, so the
             // discard is paid before a target is chosen.
             EXPECT_EQ(t.armed, 414);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{790});
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) { static_cast<DiscardForm&>(f).Command3D3_Click(); }}}},
        {"415 without a face-down card is refused",
         [](T& t) {
             t.Monster(kPlayer, 1, 700, 415_fx);
             // The opponent's only Magic/Trap card is face up, so 415 has no target although a
             // hand card is there to pay with.
             t.PutNewMagicTrap(kOpponent, 1, 770, 0);
             t.SetHand(kPlayer, {t.Plain(790)});
             t.Activates(kPlayer, 415_fx, 1, 1);
         },
         {"There are no legal targets. | Can't"},
         nullptr,
         1},
        {"the computer's 417 prefers a monster, the highest zone",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 417_fx);
             t.Monster(kPlayer, 2, 760, 0);
             // Zones 2 and 4 both hold a monster and zone 1 a Magic/Trap card. The computer takes
             // zone 4, and the used flag turns to -1.
             t.Monster(kPlayer, 4, 761, 0);
             t.PutNewMagicTrap(kPlayer, 1, 770, 0);
             t.SetHand(kOpponent, {t.Plain(790)});
             t.Activates(kOpponent, 417_fx, 1);
         },
         {"Your opponent activates this Monster's effect! | Effect",
          "Your opponent discards this card. | Discard",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 760);
             EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, -1);
         }},
        {"the computer's 415 without a hand card does nothing",
         [](T& t) {
             t.Monster(kOpponent, 1, 700, 415_fx);
             // The face-down card would be a legal target, so only the missing discard stops the
             // effect. The used flag has to stay 0.
             t.PutNewMagicTrap(kPlayer, 1, 770, 0, {}, kClassTrap, 8, 1);
             t.Activates(kOpponent, 415_fx, 1);
         },
         {},
         [](T& t) { EXPECT_EQ(t.d.MonsterEffects.OppEffectUsedFlag, 0); }},
    });
}

}  // namespace
}  // namespace vantor
