// Pins the player's arms of play_codes_0106_0263.cpp: an arm added there adds its code here,
// one per line, so a row lost or filed in another range shows.
#include <gtest/gtest.h>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arm_fixture.h"
#include "effects/play/play_tables.h"
#include "support/fx_pins.h"

namespace vantor::play_effects {
namespace {

TEST(PlayCodes0106To0263Test, HoldsItsPinnedArms) {
    testing::ExpectPinnedCodes({
        {"play effects 106-263",
         [] { return testing::HandledInRange(PlayTable(), 1, 106_fx); },
         {
             // clang-format off
             108_fx,
             110_fx,
             115_fx,
             118_fx,
             123_fx,
             124_fx,
             132_fx,
             133_fx,
             135_fx,
             136_fx,
             148_fx,
             152_fx,
             154_fx,
             155_fx,
             160_fx,
             161_fx,
             170_fx,
             172_fx,
             174_fx,
             176_fx,
             180_fx,
             183_fx,
             192_fx,
             193_fx,
             195_fx,
             200_fx,
             203_fx,
             204_fx,
             205_fx,
             206_fx,
             228_fx,
             231_fx,
             232_fx,
             233_fx,
             236_fx,
             237_fx,
             244_fx,
             248_fx,
             256_fx,
             257_fx,
             262_fx,
             // clang-format on
         }},
    });
}

using testing::PlayArmTest;
using testing::PlayCase;
using V = std::vector<int>;
constexpr int kYes = platform::vbYes, kNo = platform::vbNo;

class PlayArms106To263 : public PlayArmTest {};

const char* const kSpins =
    "The Roulette spins around and around.  Where it stops, nobody knows! | Effect";

// The wheel card in the hand after `before`, with the outcome drawn next.
void Wheel(PlayArmTest& t, int outcome, const V& before = {}, int second = 0) {
    V hand = before;
    hand.push_back(t.Magic(300, 108_fx, {}, "Roulette"));
    t.Hand(hand, static_cast<int>(hand.size()));
    std::vector<std::pair<int, int>> picks = {{10, outcome}};
    if (second > 0) picks.emplace_back(static_cast<int>(before.size()), second);
    t.NextPicks(picks);
}

TEST_F(PlayArms106To263, TheWheelsTenOutcomes) {
    Run({
        {"1 gains 2000",
         [](PlayArmTest& t) { Wheel(t, 1); },
         {kSpins, "(1) You gain 2000 Life Points! | Life Gain"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 10000);
             EXPECT_EQ(t.armedAfter, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         }},
        {"2 takes 4000 from 7999",
         [](PlayArmTest& t) {
             Wheel(t, 2);
             t.d.PlayerLP = 7999;
         },
         {kSpins, "(2) You lose half of your Life Points! | Life Loss"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerLP, 3999); }},
        {"3 draws two",
         [](PlayArmTest& t) {
             Wheel(t, 3);
             t.SetDeck(kPlayer,
                       {t.Monster(311, "Elk"), t.Monster(312, "Yak"), t.Monster(313, "Gnu")});
         },
         {kSpins, "(3) You draw 2 cards! | Draw"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerHandCount, 2); }},
        {"4 with one card left discards it",
         [](PlayArmTest& t) { Wheel(t, 4, {t.Monster(310, "Ox")}, 1); },
         {kSpins, "(4) You discard 1 card at random! | Discard"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300, 310}));
         }},
        {"4 on an empty hand",
         [](PlayArmTest& t) { Wheel(t, 4); },
         {kSpins, "(4) You discard 1 card at random! | Discard",
          "You have no cards in your hand.  The effect is cancelled. | Can't"}},
        {"5 deals 1000",
         [](PlayArmTest& t) { Wheel(t, 5); },
         {kSpins, "(5) You do 1000 damage to your opponent! | Damage"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7000); }},
        {"6 takes 4000 from the opponent's 7999",
         [](PlayArmTest& t) {
             Wheel(t, 6);
             t.d.OppLP = 7999;
         },
         {kSpins, "(6) Your opponent loses half of his or her Life Points! | Life Loss"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 3999); }},
        {"7 on an empty opposing hand",
         [](PlayArmTest& t) { Wheel(t, 7); },
         {kSpins, "(7) Your opponent discards his or her hand! | Discard",
          "Your opponent has no cards in his or her hand. | Can't"}},
        {"7 empties the opposing hand",
         [](PlayArmTest& t) {
             Wheel(t, 7);
             t.SetHand(kOpponent, {t.Monster(320, "A"), t.Monster(321, "B")});
         },
         {kSpins, "(7) Your opponent discards his or her hand! | Discard"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{320, 321}));
         }},
        {"8 on an empty hand",
         [](PlayArmTest& t) { Wheel(t, 8); },
         {kSpins, "(8) You discard your hand! | Discard",
          "You have no cards in your hand. | Can't"}},
        {"9 takes 2000",
         [](PlayArmTest& t) { Wheel(t, 9); },
         {kSpins, "(9) You lose 2000 Life Points! | Life Loss"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerLP, 6000); }},
        {"10 does nothing, and the next Magic card plays at once",
         [](PlayArmTest& t) { Wheel(t, 10); },
         {kSpins, "(10) Nothing happens! | Nothing"},
         [](PlayArmTest& t) {
             t.Magic(399, 1_fx, {.p1 = 100});
             t.Hand({399});
             PlayCardClick();
             EXPECT_EQ(t.d.PlayerLP, 8100);
         }},
    });
}

TEST_F(PlayArms106To263, LifePointsAndDestruction) {
    Run({
        {"152 without copies in the Cemeteries deals Param1",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 152_fx, {.p1 = 500, .p2 = 200})}); },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7500); }},
        {"152 counts copies in both Cemeteries",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 152_fx, {.p1 = 500, .p2 = 200})});
             t.SetCemetery(kPlayer, {300});
             t.SetCemetery(kOpponent, {300});
         },
         {},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.OppLP, 7100); }},
        {"132 rolling 6 raises the face-up monsters by 600 for the turn",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 132_fx, {.p1 = 100}, "", 4)});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(311, "Elk"), {.faceDown = 1});
             t.NextRolls({6});
         },
         {"The roll is a 6! | Die Roll"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnAttackBonus, 600);
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnDefenseBonus, 600);
             EXPECT_EQ(t.d.PlayerMonsters[2].TurnAttackBonus, 0);
         }},
        {"133, a Trap, lowers the opposing face-up monsters",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Define(300, {.cls = kClassTrap, .effect = 133_fx, .p1 = 100}));
             t.PutMonster(kOpponent, 3, t.Monster(320, "Boar"));
             t.NextRolls({2});
         },
         {"The roll is a 2! | Die Roll"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppMonsters[3].TurnAttackBonus, -200);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
         }},
        {"206 answered No spares a face-down Trap",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 206_fx)});
             const int trap = t.Define(330, {.cls = kClassTrap, .name = "Pit"});
             t.PutMagicTrap(kOpponent, 1, trap, {.faceDown = 1});
             t.PutMagicTrap(kOpponent, 2, trap);
             t.PutMagicTrap(kPlayer, 1, t.Magic(331, 0, {}, "Sun"));
         },
         {"Would you like to destroy all Magic Cards? (If no, all Trap cards will be destroyed). "
          "| Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.OppMagicTraps[1].CardNumber, 330);
             EXPECT_EQ(t.d.OppMagicTraps[2].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 331);
         },
         1,
         {kNo}},
        {"206 answered Yes destroys a Magic Field card with every zone empty",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 206_fx)});
             t.d.FieldCard.CardNo = t.Magic(331, 0, {}, "Mire", 11);
             t.d.FieldCard.Owner = 0;
         },
         {"Would you like to destroy all Magic Cards? (If no, all Trap cards will be destroyed). "
          "| Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{331}));
         },
         1,
         {kYes}},
        {"206 answered Yes takes the Field card at the first face-up zone, before the next zone",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 206_fx)});
             t.PutMagicTrap(kPlayer, 1, t.Magic(331, 0, {}, "Sun"));
             t.PutMagicTrap(kPlayer, 2, t.Magic(332, 0, {}, "Moon"));
             t.d.FieldCard.CardNo = t.Magic(333, 0, {}, "Mire", 11);
             t.d.FieldCard.Owner = 1;
         },
         {"Would you like to destroy all Magic Cards? (If no, all Trap cards will be destroyed). "
          "| Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{331, 333, 332, 300}));
         },
         1,
         {kYes}},
    });
}

TEST_F(PlayArms106To263, TokensAndTheDeckMonster) {
    Run({
        {"154 with four monsters places one Token",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 154_fx, {.p3 = 360})});
             t.Monster(360, "Sheep Token", 0);
             for (int s = 1; s <= 4; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 360);
             EXPECT_NE(t.d.PlayerMonsters[5].Position, 0);
         },
         1,
         {},
         {},
         {{360, 1}}},
        {"154's Tokens are counted summons: the turn's Normal Summon is spent",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 154_fx, {.p3 = 360})});
             t.Monster(360, "Sheep Token", 0);
             for (int s = 1; s <= 3; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
             t.d.PlayerNormalSummoned = 0;
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 360);
             EXPECT_EQ(t.d.PlayerNormalSummoned, 1);
         },
         1,
         {},
         {},
         {{360, 2}}},
        {"154 tries each free zone once: a negated Token is not placed again",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 154_fx, {.p3 = 360})});
             t.Monster(360, "Sheep Token", 0);
             for (int s = 1; s <= 4; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
             t.PutMagicTrap(kOpponent, 1,
                            t.Define(391, {.cls = kClassTrap, .effect = 188_fx, .p1 = 100}),
                            {.faceDown = 1});
         },
         {"Your opponent activates a Card 391! | Trap Card"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 7900);
         },
         1,
         {},
         {},
         {{360, 1}}},
        {"155 asks for Param2 open slots",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 155_fx, {.p2 = 4, .p3 = 360})});
             t.PutMonster(kPlayer, 1, t.Monster(310, "Ox"));
             t.PutMonster(kPlayer, 2, t.Monster(310, "Ox"));
         },
         {"You must have 4 open Monster slots to activate this card. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(HandPile(kPlayer)), (V{300})); }},
        {"192 at 7999 Life Points",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 192_fx, {.p1 = 370})});
             t.d.PlayerLP = 7999;
             t.SetDeck(kPlayer, {t.Monster(370, "Drake"), t.Monster(311, "Elk")});
         },
         {"You must pay half of your Life Points to play this card.  Do you wish to? | "
          "Confirmation",
          "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
          "Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 370);
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{311}));
         },
         1,
         {kYes, kYes}},
        {"192 at 1 Life Point ends the duel",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 192_fx, {.p1 = 370})});
             t.d.PlayerLP = 1;
             t.SetDeck(kPlayer, {t.Monster(370, "Drake")});
         },
         {"You must pay half of your Life Points to play this card.  Do you wish to? | "
          "Confirmation",
          "You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](PlayArmTest& t) { EXPECT_TRUE(DuelIsOver()); },
         1,
         {kYes}},
    });
}

// The monster is chosen before its Cemetery leave sets off what draws: a drawn monster that
// summons itself may take the last zone, and the chosen one then stays where it lies.
TEST_F(PlayArms106To263, TheRandomCemeteryRevival) {
    const char* const kPay =
        "You must pay 100 Life Points in order to play this card.  Would you like to? | "
        "Confirmation";
    const char* const kStance =
        "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
        "Confirmation";
    Run({
        {"203 revives a monster of the Cemetery",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 203_fx, {.p1 = 100})});
             t.SetCemetery(kPlayer, {t.Magic(321, 0), t.Monster(311, "Elk")});
         },
         {kPay, kStance},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 311);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{321, 300}));
         },
         1,
         {kYes, kYes}},
        {"203 after the draw of its Cemetery leave filled the last zone",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 203_fx, {.p1 = 100})});
             for (int s = 1; s <= 4; ++s) t.PutMonster(kPlayer, s, t.Monster(310, "Ox"));
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk")});
             t.PutMagicTrap(kPlayer, 2, t.Magic(330, 215_fx, {.p1 = 1}));
             t.SetDeck(kPlayer, {t.Define(312, {.effect = 873_fx, .atk = 1000, .name = "Eager"})});
         },
         {kPay, "Your card is activated! | Effect", "Special Summon this card? | Confirmation",
          kStance, kStance},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[5].CardNumber, 312);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 300}));
             EXPECT_EQ(t.d.PlayerHandCount, 0);
         },
         1,
         {kYes, kYes, kYes, kYes}},
    });
}

TEST_F(PlayArms106To263, PilesAndHands) {
    Run({
        {"176 takes one of five into the hand and four to the Cemetery",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 176_fx, {.p1 = 5})});
             V deck;
             for (int n = 311; n <= 317; ++n) deck.push_back(t.Monster(n, "M" + std::to_string(n)));
             t.SetDeck(kPlayer, deck);
             t.NextPicks({{5, 2}});
         },
         {"Choose the cards from your deck. | Choose", "Chosen. | Chosen", "Chosen. | Chosen",
          "Chosen. | Chosen", "Chosen. | Chosen", "Chosen. | Chosen",
          "Your opponent chooses this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 1);
             EXPECT_EQ(t.d.PlayerCemeteryCount, 5);
             EXPECT_EQ(t.d.PlayerDeckCount, 2);
             EXPECT_EQ(testing::PileProblems(), "");
         },
         1,
         {},
         {{"ShowDeckForm",
           [](platform::Form& f) {
               auto& w = static_cast<ShowDeckForm&>(f);
               for (int i = 0; i < 5 && w.Visible(); ++i) {
                   w.CloseButton_Click();
                   if (w.Visible()) w.Command3D3_Click();
               }
           }}}},
        {"176 sends the four left to the Cemetery in the order they were chosen",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 176_fx, {.p1 = 5})});
             V deck;
             for (int n = 311; n <= 317; ++n) deck.push_back(t.Monster(n, "M" + std::to_string(n)));
             t.SetDeck(kPlayer, deck);
             t.NextPicks({{5, 2}});
         },
         {"Choose the cards from your deck. | Choose", "Chosen. | Chosen", "Chosen. | Chosen",
          "Chosen. | Chosen", "Chosen. | Chosen", "Chosen. | Chosen",
          "Your opponent chooses this card. | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{312}));
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 313, 314, 315, 300}));
             EXPECT_EQ(Cards(DeckPile(kPlayer)), (V{316, 317}));
         },
         1,
         {},
         {{"ShowDeckForm",
           [](platform::Form& f) {
               auto& w = static_cast<ShowDeckForm&>(f);
               for (int i = 0; i < 5 && w.Visible(); ++i) {
                   w.CloseButton_Click();
                   if (w.Visible()) w.Command3D3_Click();
               }
           }}}},
        {"176 is refused when the deck holds exactly Param1",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 176_fx, {.p1 = 5})});
             V deck;
             for (int n = 311; n <= 315; ++n) deck.push_back(t.Monster(n, "M"));
             t.SetDeck(kPlayer, deck);
         },
         {"You don't have enough cards in your deck. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(t.d.PlayerDeckCount, 5); }},
        {"135 negated pays nothing",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 135_fx, {.p1 = 2000})});
             t.SetDeck(kPlayer, {t.Monster(311, "Elk")});
             t.NegateMagic();
         },
         {"You must pay 2000 Life Points to play this card.  Do you wish to? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         },
         1,
         {kYes}},
        {"136 negated pays nothing",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 136_fx, {.p1 = 1500})});
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk")});
             t.NegateMagic();
         },
         {"You must pay 1500 Life Points to play this card.  Do you wish to? | Confirmation"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{311, 300}));
         },
         1,
         {kYes}},
        {"174 on an empty hand is spent",
         [](PlayArmTest& t) { t.Hand({t.Magic(300, 174_fx)}); },
         {"Your opponent has no cards in hand. | Can't"},
         [](PlayArmTest& t) { EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300})); }},
        {"180 counts the monsters its window takes",
         [](PlayArmTest& t) {
             t.SetInZone(1, t.Define(300, {.cls = kClassTrap,
                                           .effect = 180_fx,
                                           .p1 = 2,
                                           .p2 = 2,
                                           .p3 = 1500,
                                           .subKind = 8}));
             t.SetCemetery(kPlayer, {t.Monster(311, "Elk", 1000), t.Monster(312, "Yak", 1200)});
         },
         {"Selected | Okay", "Selected | Okay"},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(HandPile(kPlayer)).size(), 2u);
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{300}));
         },
         1,
         {},
         {{"ShowDiscardForm",
           [](platform::Form& f) {
               auto& w = static_cast<ShowDiscardForm&>(f);
               w.DiscardPicBox_MouseDown(platform::kLeftButton);
               w.Command3D3_Click();
               if (w.Visible()) w.DiscardPicBox_MouseDown(platform::kLeftButton);
           }}}},
    });
}

TEST_F(PlayArms106To263, TheDiscardOfHandMonsters) {
    static int shown = 0;
    Run({
        {"257 opens three times although Done is pressed at once",
         [](PlayArmTest& t) {
             shown = 0;
             const int ox = t.Monster(310, "Ox");
             t.Hand({ox, ox, ox, t.Magic(300, 257_fx, {.p1 = 3})}, 4);
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(shown, 3);
             EXPECT_EQ(t.d.PlayerHandCount, 3);
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) {
               ++shown;
               static_cast<DiscardForm&>(f).cmdCancel_Click();
           }}}},
        {"257 from position 4 after the monsters at 1 and 2 are discarded",
         [](PlayArmTest& t) {
             t.Hand({t.Monster(310, "Ox"), t.Monster(311, "Elk"), t.Magic(301, 0, {}, "Other"),
                     t.Magic(300, 257_fx, {.p1 = 2}), t.Monster(312, "Yak")},
                    4);
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(Cards(CemeteryPile(kPlayer)), (V{310, 311, 300}));
             EXPECT_EQ(Cards(HandPile(kPlayer)), (V{301, 312}));
         },
         1,
         {},
         {{"DiscardForm",
           [](platform::Form& f) { static_cast<DiscardForm&>(f).Command3D3_Click(); }}}},
    });
}

// The Trap of 248: sacrifices a monster of Main-Type 3 with at most 1500 ATK, wipes 2000 ATK up.
int SacrificeTrap(PlayArmTest& t) {
    return t.Define(300, {.cls = kClassTrap, .effect = 248_fx, .p1 = 3, .p2 = 1500, .p3 = 2000});
}

// The opponent's Set Trap that negates a Trap for 100 Life Points.
void NegateTrap(PlayArmTest& t) {
    t.PutMagicTrap(kOpponent, 5, t.Define(391, {.cls = kClassTrap, .effect = 138_fx, .p1 = 100}),
                   {.faceDown = 1});
}

TEST_F(PlayArms106To263, SwapsHalvingsAndTheWipe) {
    Run({
        {"237 swaps ATK and DEF of face-up monsters on both sides",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 237_fx)});
             t.PutMonster(kPlayer, 1, t.Define(310, {.atk = 1000, .def = 1800}));
             t.PutMonster(kPlayer, 2, t.Define(311, {.atk = 500, .def = 0}), {.faceDown = 1});
             t.PutMonster(kOpponent, 3, t.Define(320, {.atk = 2000, .def = 400}));
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnAttackBonus, 800);
             EXPECT_EQ(t.d.PlayerMonsters[1].TurnDefenseBonus, -800);
             EXPECT_EQ(t.d.PlayerMonsters[2].TurnAttackBonus, 0);
             EXPECT_EQ(t.d.OppMonsters[3].TurnAttackBonus, -1600);
             EXPECT_EQ(t.d.OppMonsters[3].TurnDefenseBonus, 1600);
         }},
        {"244 pays half of 7999 (4000) and discards two at random",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 244_fx, {.p1 = 2})});
             t.d.PlayerLP = 7999;
             t.SetHand(kOpponent,
                       {t.Monster(320, "Boar"), t.Monster(321, "Wolf"), t.Monster(322, "Hare")});
             t.NextPicks({{3, 2}, {2, 2}});
         },
         {"Your opponent's Wolf is discarded! | Effect",
          "Your opponent's Hare is discarded! | Effect"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 3999);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{320}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{321, 322}));
         }},
        {"244 negated keeps the cost paid",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 244_fx, {.p1 = 2})});
             t.SetHand(kOpponent, {t.Monster(320, "Boar")});
             t.NegateMagic();
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{320}));
         }},
        {"244 negated: the opponent's hand card still answers the forced discard",
         [](PlayArmTest& t) {
             t.Hand({t.Magic(300, 244_fx, {.p1 = 2})});
             t.DiscardAnswerInHand();
             t.NegateMagic();
         },
         {PlayArmTest::kDiscardAnswer},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerLP, 4000);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{993}));
             EXPECT_EQ(Cards(CemeteryPile(kOpponent)), (V{992}));
         }},
        {"248 without a legal Sacrifice stays Set",
         [](PlayArmTest& t) {
             t.SetInZone(1, SacrificeTrap(t));
             t.PutMonster(kPlayer, 1, t.Define(310, {.atk = 1600, .mainType = 3}));
             RecalculateMonsterStats();
         },
         {"You don't have a legal target on the Field. | Can't"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 300);
             EXPECT_EQ(t.d.DrawVirusB[2], 0);
         }},
        {"248 reveals, destroys the strong and discards strong hand cards, the last included",
         [](PlayArmTest& t) {
             t.SetInZone(1, SacrificeTrap(t));
             t.PutMonster(kPlayer, 1, t.Define(310, {.atk = 1000, .mainType = 2}));
             t.PutMonster(kPlayer, 2, t.Define(311, {.atk = 1500, .mainType = 3}));
             t.PutMonster(kOpponent, 1, t.Define(320, {.atk = 2000}), {.faceDown = 1});
             t.PutMonster(kOpponent, 2, t.Define(321, {.atk = 1999}));
             t.SetHand(kOpponent, {t.Define(322, {.atk = 2500}), t.Define(323, {.atk = 2100}),
                                   t.Magic(324, 0), t.Define(325, {.atk = 3000})});
             RecalculateMonsterStats();
         },
         {"Would you like to sacrifice this Monster? | Confirmation",
          "This card is revealed. | Effect", "This card is revealed. | Effect",
          "Your opponent discards this card. | Discard",
          "Your opponent discards this card. | Discard",
          "Your opponent discards this card. | Discard"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.PlayerMonsters[1].CardNumber, 310);
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[2].CardNumber, 321);
             EXPECT_EQ(Cards(HandPile(kOpponent)), (V{324}));
             EXPECT_EQ(t.d.DrawVirusB[1], 2000);
             EXPECT_EQ(t.d.DrawVirusB[2], 3);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes}},
        {"248 negated: the Sacrifice is gone, the watch set, the Trap gone",
         [](PlayArmTest& t) {
             t.SetInZone(1, SacrificeTrap(t));
             t.PutMonster(kPlayer, 2, t.Define(311, {.atk = 1500, .mainType = 3}));
             t.PutMonster(kOpponent, 1, t.Define(320, {.atk = 2000}));
             NegateTrap(t);
             RecalculateMonsterStats();
         },
         {"Would you like to sacrifice this Monster? | Confirmation",
          "Your opponent activates a Card 391! | Trap Card"},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerMonsters[2].CardNumber, 0);
             EXPECT_EQ(t.d.OppMonsters[1].CardNumber, 320);
             EXPECT_EQ(t.d.DrawVirusB[2], 3);
             EXPECT_EQ(t.d.PlayerMagicTraps[1].CardNumber, 0);
             EXPECT_EQ(t.armedAfter, 0);
         },
         1,
         {kYes}},
    });
}

// Effects that draw plainly: a Set card that answers draws is not offered.
TEST_F(PlayArms106To263, DrawsAnswerNoSetCard) {
    Run({
        {"123 draws Param1 cards for half the Life Points",
         [](PlayArmTest& t) {
             t.SetDrawAnswers();
             t.Hand({t.Magic(300, 123_fx, {.p1 = 2})});
         },
         {},
         [](PlayArmTest& t) {
             EXPECT_EQ(t.d.PlayerHandCount, 2);
             EXPECT_EQ(t.d.OppHandCount, 0);
             EXPECT_EQ(t.d.PlayerLP, 4000);
         }},
    });
}

}  // namespace
}  // namespace vantor::play_effects
