// The computer's on-summon effects by code, through its whole pass: every box in order, what
// each code leaves on the board, and the second stages recorded with their arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/on_summon_opp_fixture.h"

namespace vantor::testing {
namespace {

using T = OnSummonOppTest;
// The expected strings have the form "text | caption" and are compared whole, so a changed word,
// capital or punctuation mark in a box fails the case. A new wording has to be changed in the code
// and here together.
const std::string kActivated = "Your opponent's Monster's effect is activated! | Effect";
const std::string kActivatedFx =
    "Your opponent's Monster's effect is activated! | Effect Activation";
// Differs from kActivated in the verb as well as the caption: codes with a "triggered" box and
// codes with an "activated" box are told apart by the text alone.
const std::string kTriggered = "Your opponent's Monster's effect is triggered! | Triggered Effect";
const std::string kCardFx = "Your opponent activates this card's effect! | Effect Activation";
const std::string kSpecial = "Your opponent Special Summons this card! | Special Summon";
// Has the same text as kCardFx and differs in the caption alone, so the two can't stand in for
// each other.
const std::string k1222 = "Your opponent activates this card's effect! | Triggered Effect";
const std::string kMonsterSpecial = "Your opponent Special Summons this Monster! | Special Summon";

// A monster record of a Sub-Type, Level and ATK.
int Monster(T& t, int number, int subType, int level, int atk) {
    // The name, main type and effect code stay at CardDef's defaults, so a case built on this
    // helper can tell its cards apart by Sub-Type, Level and ATK alone.
    return t.Define(number, CardDef{.atk = atk, .subType = subType, .level = level});
}

// Each case holds a name, a step that lays out the board, the boxes expected in order and a check
// of the result. The recorded line carries the code, the new monster's card number and its zone as
// its third to fifth numbers; the sixth is the zone or pile position handed on, or 0. With
// "resolve 2 1 1310 800 1 4 0", code 1310 of card 800 in zone 1 chose zone 4.
TEST_F(OnSummonOppTest, SecondStagesAreCalledWithTheirArguments) {
    Run({
        {"218 with the card in the deck",
         [](T& t) {
             t.Summoned(218_fx, {.p1 = 970});
             t.DefinePlain(970);
             t.SetDeck(kOpponent, {970});
         },
         {kCardFx},
         [](T&) {
             // Comparing the whole vector also proves that the second stage was called once: a
             // repeated call would add a second line and fail.
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 2 218 800 1 0 0"}));
         }},
        {"381 after the alternative summon rule",
         [](T& t) {
             t.Summoned(381_fx, {}, kSummonSacrifice);
             t.d.Summoning.AltSummonFlag = -1;
         },
         {kTriggered},
         [](T&) {
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 1 381 800 1 0 0"}));
         }},
        {"507 names its own zone",
         [](T& t) { t.Summoned(507_fx, {}, kSummonNormal, 3); },
         {kTriggered},
         [](T&) {
             // The monster was summoned into zone 3, so 3 appears twice: first as the zone of the
             // new monster, then as the zone handed on as the target.
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 0 507 800 3 3 0"}));
         }},
        {"1310 takes the player's strongest targetable monster",
         [](T& t) {
             t.Summoned(1310_fx, {}, kSummonByEffect);
             t.Plain(kPlayer, 2, 950, 1200, 0);
             // The stronger monster stands in the later zone, so a search that stopped at the
             // first targetable one would hand on 2 instead of 4.
             t.Plain(kPlayer, 4, 951, 1800, 0);
             t.DefinePlain(952);
             t.SetCemetery(kPlayer, {952});
         },
         {kTriggered, "Your opponent chooses this card of yours. | Effect"},
         [](T&) {
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 1 1310 800 1 4 0"}));
         }},
        {"1310 with every targetable monster at 0 ATK chooses none",
         [](T& t) {
             t.Summoned(1310_fx, {}, kSummonByEffect);
             // The player's Cemetery is filled as in the case before, which leaves the ATK of 0 as
             // the reason for the empty result. A monster must beat 0 to be chosen, and without a
             // choice there is neither a box nor a second stage.
             t.Plain(kPlayer, 2, 950, 0, 0);
             t.DefinePlain(952);
             t.SetCemetery(kPlayer, {952});
         },
         {},
         [](T&) { EXPECT_TRUE(gOnSummonResolved.empty()); }},
        {"1403 on a Reverse summon",
         [](T& t) { t.Summoned(1403_fx, {}, kSummonReverse); },
         {kTriggered},
         [](T&) {
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 0 1403 800 1 0 0"}));
         }},
        {"1430 picks the Cemetery's strongest fitting card, never one of 0 ATK",
         [](T& t) {
             t.Summoned(1430_fx, {.p1 = 4, .p2 = 6}, 4);
             // Fitting means Sub-Type 6 (Param2) and a Level of at most 4 (Param1). 970 fits but
             // has 0 ATK, and 972 is the strongest but has Level 5. 971 and 973 tie at 1200, and
             // the earlier one wins, which gives position 2 in the expected line.
             Monster(t, 970, 6, 4, 0);
             Monster(t, 971, 6, 3, 1200);
             Monster(t, 972, 6, 5, 2000);
             Monster(t, 973, 6, 4, 1200);
             t.SetCemetery(kOpponent, {970, 971, 972, 973});
         },
         {kTriggered, "Your opponent chooses this card. | Effect"},
         [](T&) {
             EXPECT_EQ(gOnSummonResolved, (std::vector<std::string>{"resolve 2 2 1430 800 1 2 0"}));
         }},
    });
}

TEST_F(OnSummonOppTest, CemeteryAndHandSummons) {
    Run({
        {"459 counts and draws only monsters of 1400 ATK or more",
         [](T& t) {
             t.Summoned(459_fx, {.p1 = 500, .p2 = 2, .p3 = 6}, kSummonSacrifice);
             // 1399 and 1400 lie on either side of the limit, so the case fails if the comparison
             // is off by one.
             Monster(t, 970, 6, 4, 1399);
             Monster(t, 971, 6, 4, 1400);
             Monster(t, 972, 6, 4, 1500);
             // The two copies of 970 stand around 971. Taking a card out moves the later ones up,
             // so this order would show a search that went on with an outdated position.
             t.SetCemetery(kOpponent, {970, 971, 970, 972});
         },
         {"Your opponent activates this Monster's effect! | Effect", kMonsterSpecial,
          kMonsterSpecial},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{970, 970}));
             // SlotOf gives 0 when the card is not on that side's field, so a nonzero result means
             // it was summoned. The zone itself is left open here.
             EXPECT_NE(T::SlotOf(kOpponent, 971), 0);
             EXPECT_NE(T::SlotOf(kOpponent, 972), 0);
             // The revived monster enters with its attack for this turn already counted as used.
             EXPECT_EQ(MonsterAt(kOpponent, T::SlotOf(kOpponent, 971)).AttackedThisTurn, 1);
             // The cost of 500 (Param1) is paid once for the whole effect and not per monster:
             // 8000 - 500 = 7500, though two monsters came back.
             EXPECT_EQ(t.d.OppLP, 7500);
             // The pass has to leave nothing armed behind it, or a later step could take the
             // finished effect for one still waiting.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"459 with one monster of 1399 ATK short does nothing",
         [](T& t) {
             t.Summoned(459_fx, {.p1 = 500, .p2 = 2, .p3 = 6}, kSummonSacrifice);
             // 970 misses the limit by one point, so one monster counts where Param2 asks for two.
             // The count comes before the announcement, which is why not even the first box
             // appears.
             Monster(t, 970, 6, 4, 1399);
             Monster(t, 971, 6, 4, 1400);
             t.SetCemetery(kOpponent, {970, 971});
         },
         {}},
        {"459 stops once the computer's zones are full",
         [](T& t) {
             t.Summoned(459_fx, {.p1 = 500, .p2 = 2, .p3 = 6}, kSummonSacrifice);
             // With the new monster in zone 1, these three leave a single free zone. Two monsters
             // qualify, so the first takes zone 5 and the second has to stay in the Cemetery
             // without a box.
             for (int z = 2; z <= 4; ++z) t.Plain(kOpponent, z, 960 + z, 100, 100);
             Monster(t, 971, 6, 4, 1400);
             Monster(t, 972, 6, 4, 1500);
             t.SetCemetery(kOpponent, {971, 972});
         },
         {"Your opponent activates this Monster's effect! | Effect", kMonsterSpecial},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 5);
             EXPECT_EQ(CemeteryPile(kOpponent).Count(), 1);
         }},
        {"554 takes the copy at the higher hand position, in defence",
         [](T& t) {
             t.Summoned(554_fx, {.p1 = 970});
             t.DefinePlain(970);
             t.DefinePlain(971);
             // Two copies of 970 at positions 1 and 3 make the choice visible: taking position 3
             // leaves 970, 971, 971, while taking position 1 would leave 971, 970, 971.
             t.SetHand(kOpponent, {970, 971, 970, 971});
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent Special Summons this Monster! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{970, 971, 971}));
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             // Position 1 is defence, as the case name says; the card is summoned face-up by
             // message but not into attack.
             EXPECT_EQ(MonsterAt(kOpponent, 2).Position, 1);
         }},
        {"707 with Levels 8, 4 and 6 and a limit of 2 summons 8, then 6",
         [](T& t) {
             t.Summoned(707_fx, {.p1 = 2, .p2 = 6}, kSummonSacrifice);
             Monster(t, 970, 6, 8, 2500);
             Monster(t, 971, 6, 4, 1500);
             Monster(t, 972, 6, 6, 2000);
             // The hand starts with the Level-4 card and holds Level 8 before Level 6, so the
             // result shows a choice by Level and not by hand order. Two summons use up the limit
             // in Param1, and 971 stays although it has the right Sub-Type and there is room.
             t.SetHand(kOpponent, {971, 970, 972});
         },
         {kCardFx, kSpecial, kSpecial},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 972);
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{971}));
         }},
        {"707 with only a Level-1 monster left ends there",
         [](T& t) {
             t.Summoned(707_fx, {.p1 = 2, .p2 = 6}, kSummonSacrifice);
             // The announcement comes before the search for a monster, so its box appears even
             // though the Level-1 card is then refused and stays in the hand.
             Monster(t, 970, 6, 1, 500);
             t.SetHand(kOpponent, {970});
         },
         {kCardFx},
         [](T& t) { EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{970})); }},
        {"1072 with equal ATK in both Cemeteries takes the computer's own",
         [](T& t) {
             t.Summoned(1072_fx, {.p1 = 6});
             Monster(t, 970, 6, 4, 1500);
             Monster(t, 971, 6, 4, 1500);
             // Both candidates have 1500 ATK. The player's card would have to be strictly stronger
             // to be taken, so the computer's 970 wins the tie.
             t.SetCemetery(kOpponent, {970});
             t.SetCemetery(kPlayer, {971});
         },
         {kCardFx, "Your opponent chooses this card from his or her Cemetery. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{971}));
         }},
        {"530 and 707 place nothing into a full field and keep their cards",
         [](T& t) {
             t.Summoned(530_fx, {.text = "Dragon"}, kSummonSacrifice);
             // Zones 2 to 5 together with the new monster fill the field. The effect is still
             // announced, but no card is chosen, and 970 must not be taken out of the Cemetery
             // before a zone is known to be free.
             for (int z = 2; z <= 5; ++z) t.Plain(kOpponent, z, 960 + z, 100, 100);
             t.Define(970, CardDef{.name = "Red Dragon"});
             t.SetCemetery(kOpponent, {970});
         },
         {"Your opponent activates this card's effect! | Effect"},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{970})); }},
        {"530 summons the first Cemetery monster named with its keyword",
         [](T& t) {
             // The keyword is in lower case and the name is "Red Dragon", so the match ignores
             // case. 971 lies first in the Cemetery and is passed over for want of the keyword.
             t.Summoned(530_fx, {.text = "dragon"}, kSummonSacrifice);
             t.DefinePlain(971);
             t.Define(970, CardDef{.name = "Red Dragon"});
             t.SetCemetery(kOpponent, {971, 970});
         },
         {"Your opponent activates this card's effect! | Effect",
          "Your opponent chooses this card. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{971}));
         }},
        {"1077 after a negated monster revives the strongest of its Cemetery",
         [](T& t) {
             t.Summoned(1077_fx, {}, kSummonOther);
             // ResponseEvent picks the branch: 1 stands for a negated monster and leads to a
             // revival, while 3, used further down for a negated Trap, leads to the destruction of
             // a player's monster.
             t.d.ResponseEvent = 1;
             Monster(t, 970, 6, 4, 1200);
             Monster(t, 971, 6, 4, 1900);
             t.SetCemetery(kOpponent, {970, 971});
         },
         {kCardFx, "Your opponent Special Summon this card! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 971);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{970}));
         }},
        {"1281 keeps only its named monsters and revives named ones",
         [](T& t) {
             t.Summoned(1281_fx, {.p2 = 1, .text = "Wolf"}, kSummonOther);
             // The new monster is tested against its own keyword as well, so it needs a name with
             // "Wolf" in it to stay on the field.
             t.g.cards[800].Name = "Grey Wolf";
             // The keyword and Param2 are written into the slot as well as passed to Summoned, so
             // the case holds whichever of the two the effect reads.
             MonsterAt(kOpponent, 1).TextParam1 = "Wolf";
             MonsterAt(kOpponent, 1).Param2 = 1;
             // 961 doesn't carry the keyword and has to go first: zone 2, which it held, is where
             // the revived 970 is expected. Its removal shows no box.
             t.Plain(kOpponent, 2, 961, 100, 100);
             t.Define(970, CardDef{.name = "Wolf Cub"});
             t.SetCemetery(kOpponent, {970});
         },
         {"Your opponent Special Summons this card from his or her Cemetery! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 800);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             // The keyword also stays behind in the duel state after the pass, outside the
             // monster's own slot.
             EXPECT_EQ(t.d.OppSummonKeyword, "Wolf");
         }},
        {"1124 summons the hand copy, then finds none in the deck",
         [](T& t) {
             t.Summoned(1124_fx, {.p1 = 970, .p2 = 971}, kSummonSacrifice);
             t.DefinePlain(970);
             t.DefinePlain(971);
             t.SetHand(kOpponent, {970});
             // Param2 names the card counted in the Cemetery and Param1 the card to summon. One
             // 971 is enough to start the effect, which then looks in the hand and after that in
             // the deck; the empty deck brings the closing Can't box.
             t.SetCemetery(kOpponent, {971});
         },
         {kTriggered,
          "Your opponent Special Summons this card from his or her hand! | Special Summon",
          "Your opponent has no legal cards in his or her hand and/or deck. | Can't"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 970);
             EXPECT_EQ(HandPile(kOpponent).Count(), 0);
         }},
        {"1124 places the card it found by the rules name",
         [](T& t) {
             t.Summoned(1124_fx, {.p1 = 970, .p2 = 971}, kSummonSacrifice);
             t.DefinePlain(970);
             t.DefinePlain(971);
             // 972 counts as 970 through its rules name. The search matches on that name, but the
             // zone must receive 972, the card really held, or the duel would gain a card that was
             // not in the hand.
             t.DefinePlain(972).RulesName = 970;
             t.SetHand(kOpponent, {972});
             t.SetCemetery(kOpponent, {971});
         },
         {kTriggered,
          "Your opponent Special Summons this card from his or her hand! | Special Summon",
          "Your opponent has no legal cards in his or her hand and/or deck. | Can't"},
         [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 972); }},
        {"1124 stops without a word once the hand copy fills the field",
         [](T& t) {
             t.Summoned(1124_fx, {.p1 = 970, .p2 = 971}, kSummonSacrifice);
             // One zone is left for two possible summons. The hand copy takes zone 5, and the full
             // field then ends the effect before the deck is searched, so there is no Can't box
             // and the deck keeps its 970.
             for (int zone = 2; zone <= 4; ++zone) t.Plain(kOpponent, zone, 960 + zone, 100, 100);
             t.DefinePlain(970);
             t.DefinePlain(971);
             t.SetHand(kOpponent, {970});
             t.SetDeck(kOpponent, {970});
             t.SetCemetery(kOpponent, {971});
         },
         {kTriggered,
          "Your opponent Special Summons this card from his or her hand! | Special Summon"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 5).CardNumber, 970);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{970}));
         }},
        {"1124 with no counted card in the Cemetery",
         [](T& t) {
             t.Summoned(1124_fx, {.p1 = 970, .p2 = 971}, kSummonSacrifice);
             t.DefinePlain(970);
             // A copy of 970 is ready in the hand, so the Can't box comes from the Cemetery count
             // alone. Without a 971 there the effect ends before any summon.
             t.SetHand(kOpponent, {970});
         },
         {kTriggered, "You opponet has no legal cards in his or her Cemetery. | Can't"}},
        // Each copy runs its own pass, whose 1222 goes on with the copies still in the deck.
        {"1222 with three deck copies and room summons all three, one message each",
         [](T& t) {
             t.Summoned(0, {}, kSummonByEffect);
             // The code goes into the card record while the slot's own code is 0, and 1222 still
             // runs, so it is the record that counts here. The copies in the deck share record 800
             // and therefore carry the effect too.
             t.g.cards[800].EffectCode = 1222_fx;
             MonsterAt(kOpponent, 1).EffectCode = 0;
             t.DefinePlain(970);
             // The boxes come in pairs because every copy is announced and summoned by the pass
             // before it. The last copy finds no other 800 and ends the chain with one Can't box;
             // 970 stays in the deck, and one zone is still free.
             t.SetDeck(kOpponent, {800, 970, 800, 800});
         },
         {k1222, kSpecial, k1222, kSpecial, k1222, kSpecial,
          "You have no legal cards in your deck. | Can't"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 4);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{970}));
         }},
        {"1222 summons the deck card that counts as it",
         [](T& t) {
             t.Summoned(0, {}, kSummonByEffect);
             t.g.cards[800].EffectCode = 1222_fx;
             MonsterAt(kOpponent, 1).EffectCode = 0;
             // 972 is found because it counts as 800, but its own record is not given code 1222.
             // The chain stops with its summon, so the Can't box of the previous case does not
             // appear although the deck is now empty.
             t.DefinePlain(972).RulesName = 800;
             t.SetDeck(kOpponent, {972});
         },
         {k1222, kSpecial},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 972);
             EXPECT_EQ(DeckPile(kOpponent).Count(), 0);
         }},
    });
}

TEST_F(OnSummonOppTest, ChoicesAmongThePlayersCards) {
    Run({
        {"462 with only face-down player monsters lowers the new monster itself",
         [](T& t) {
             t.Summoned(462_fx, {.p1 = 300});
             // The last argument, 1, puts the monster face-down. It can't be chosen for the loss,
             // so the new monster takes it: 1000 - 300 (Param1) = 700.
             t.Plain(kPlayer, 1, 950, 1500, 0, 1);
         },
         {kActivatedFx, "Your opponent's Monster is affected! | Effect"},
         [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 700); }},
        {"893 damages only for the monsters discarded",
         [](T& t) {
             t.Summoned(893_fx, {.p1 = 2, .p2 = 100}, kSummonSacrifice);
             // Damage is Level times Param2 for a discarded monster. The Level-3 monster gives 3 x
             // 100 = 300, the Magic card adds nothing, and the player goes from 8000 to 7700.
             t.Define(970, "Magic", kClassMagic, 4);
             t.Define(971, CardDef{.level = 3});
             t.SetHand(kPlayer, {970, 971});
             // Fixes the random picks: 1 out of two cards, then 1 out of the one that is left, so
             // 970 is discarded before 971. The second draw has a smaller range because the hand
             // has shrunk.
             t.ClockForDraws(
                 [](platform::Random& r) { return r.RandomInt(2) == 1 && r.RandomInt(1) == 1; });
         },
         {"Your opponent's card's effect is activated! | Effect", "You discard this card! | Effect",
          "You discard this card! | Effect", "You receive 300 damage. | Damage"},
         [](T& t) {
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(HandPile(kPlayer).Count(), 0);
         }},
        {"955 prefers the player's face-down monster to any face-down card",
         [](T& t) {
             t.Summoned(955_fx, {}, kSummonSacrifice);
             // All three kinds of target are on the board, and both traps stand in lower slots
             // than the monster, so the choice must come from the order of preference and not from
             // the slot number.
             t.SetTrap(1, 901, 0);
             t.PutNewMagicTrap(kOpponent, 1, 902, 0, {}, kClassTrap, 8, 1);
             t.Plain(kPlayer, 3, 950, 100, 100, 1);
         },
         {"Your opponent's Monster's effect is activated! | Effect Activation",
          "Your opponent destroys this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 901);
         }},
        {"955 prefers any card of the player's to its own",
         [](T& t) {
             t.Summoned(955_fx, {}, kSummonSacrifice);
             t.PutNewMagicTrap(kOpponent, 1, 902, 0, {}, kClassTrap, 8, 1);
             // The player's card stands in slot 4 and the computer's in slot 1, so a search that
             // went by slot before side would destroy the wrong one.
             t.SetTrap(4, 901, 0);
         },
         {"Your opponent's Monster's effect is activated! | Effect Activation",
          "Your opponent destroys this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 902);
         }},
        {"1061 with four monsters, a limit of 5 and two player cards removes two, destroys both",
         [](T& t) {
             t.Summoned(1061_fx, {.p1 = 3, .p2 = 5}, kSummonSacrifice);
             // Main type 3 is the value in Param1, so all four monsters can be removed. The number
             // is the smallest of monsters (4), limit (5) and player's cards (2). The two at the
             // front of the Cemetery go, and both removals come before the first destruction.
             for (int n = 970; n <= 973; ++n) t.Define(n, CardDef{.mainType = 3});
             t.SetCemetery(kOpponent, {970, 971, 972, 973});
             t.SetTrap(1, 901, 0);
             t.SetTrap(3, 903, 0);
         },
         {kCardFx, "Your opponent removes this card from the game! | Effect",
          "Your opponent removes this card from the game! | Effect",
          "Your opponent destroys this card of yours! | Effect",
          "Your opponent destroys this card of yours! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{972, 973}));
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), (std::vector<int>{970, 971}));
             EXPECT_EQ(CountMagicTraps(kPlayer), 0);
         }},
        {"1299 destroys every card of the player's and no more",
         [](T& t) {
             t.Summoned(1299_fx);
             // Five cards may be destroyed but the player has two. The loop has to end when
             // nothing is left to choose, and the last pick then stands at 0.
             t.d.Summoning.RowCleared1299 = 5;
             t.Plain(kPlayer, 2, 950, 100, 100);
             t.SetTrap(1, 901, 0);
         },
         {kTriggered, "Your opponent chooses this card of yours. | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(CountMagicTraps(kPlayer), 0);
             EXPECT_EQ(t.g.effects.PickResult2, 0);
         }},
        {"378 with no monster it may target marks none", [](T& t) { t.Summoned(378_fx); }, {}},
        {"780 with no monster it may target destroys none",
         [](T& t) {
             // The pass gets its slot, card and kind directly, and no monster is put on the field.
             // 780 turns to the computer's own monsters when the player has none, so the new
             // monster has to be absent as well for the effect to find nothing.
             t.summon = {1, 800, kSummonSacrifice};
             t.Define(800, CardDef{.effect = 780_fx});
         },
         {}},
        {"849 stops when the player has nothing left",
         [](T& t) {
             // Param1 allows three cards but the player has one, so one choice box appears and the
             // rest of the count is dropped without a message.
             t.Summoned(849_fx, {.p1 = 3}, kSummonSacrifice);
             t.SetTrap(2, 901, 0);
         },
         {"Your opponent's card's effect is activated! | Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) { EXPECT_EQ(CountMagicTraps(kPlayer), 0); }},
    });
}

// The computer's choice among the player's monsters shows the player's own Set monster as the
// card it is; only a Set monster of the computer's is shown by its back.
TEST_F(OnSummonOppTest, AChoiceShowsThePlayersSetMonsterAndHidesOnlyTheComputers) {
    constexpr int kMine = 950, kTheirs = 960;
    const std::string kOfYours = "Your opponent chooses this card of yours. | Effect";
    const struct {
        const char* name;
        std::function<void(T&)> arrange;
        std::vector<std::string> boxes;
        // Counts from zero, so 1 means the second box, the one after the announcement.
        int shownAt;  // the box of the choice
        int shown;    // the card the card window shows at it
    } cases[] = {
        {"378 marks the player's Set monster",
         [](T& t) { t.Summoned(378_fx); },
         {kActivatedFx, "Your opponent chooses this Monster. | Effect"},
         1,
         kMine},
        {"780 destroys the player's Set monster",
         [](T& t) { t.Summoned(780_fx, {}, kSummonSacrifice); },
         {kActivatedFx, kOfYours},
         1,
         kMine},
        {"967 returns the player's Set monster",
         [](T& t) { t.Summoned(967_fx, {.p1 = 1}, kSummonReverse); },
         {kTriggered, kOfYours},
         1,
         kMine},
        {"1077 after a negated Trap destroys the player's Set monster",
         [](T& t) {
             t.Summoned(1077_fx, {}, kSummonOther);
             t.d.ResponseEvent = 3;
         },
         {kTriggered, "Your opponent chooses this Monster of yours. | Effect"},
         1,
         kMine},
        {"1299 destroys the player's Set monster",
         [](T& t) {
             t.Summoned(1299_fx);
             t.d.Summoning.RowCleared1299 = 1;
         },
         {kTriggered, kOfYours},
         1,
         kMine},
        {"1310 chooses the player's Set monster",
         [](T& t) {
             t.Summoned(1310_fx, {}, kSummonByEffect);
             t.DefinePlain(952);
             t.SetCemetery(kPlayer, {952});
         },
         {kTriggered, kOfYours},
         1,
         kMine},
        {"780 with none of the player's destroys the computer's Set monster, shown by its back",
         [](T& t) {
             t.Summoned(780_fx, {}, kSummonSacrifice, 2);
             // Clears the player's Set monster, which the loop places before this step, so that
             // 780 has to turn to the computer's side. The new monster is in zone 2, and the Set
             // one in zone 1 is chosen; the -1 expected at its box is the card back.
             MonsterAt(kPlayer, 1) = MonsterSlot{};
             t.Plain(kOpponent, 1, kTheirs, 100, 100, 1);
         },
         {kActivatedFx, "Your opponent chooses this card. | Effect"},
         1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCaseBoard();
        Plain(kPlayer, 1, kMine, 1000, 1000, 1);
        c.arrange(*this);
        // Comes after the setup so that the comparison below sees just the boxes of the pass.
        ui.ClearRecords();
        std::vector<int> shown;
        // The watch holds a reference to shown, which lives for one turn of the loop. It has to be
        // taken off before the turn ends, or the next box would write to a vector that is gone.
        ui.SetBoxWatch([&](const platform::MessageBoxRecord&) { shown.push_back(d.DisplayCard); });
        ui.RunCommand([&] { RunPass(); });
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Guards the index below. A failed ASSERT leaves the whole test, so the cases after it are
        // not run.
        ASSERT_GT(shown.size(), static_cast<size_t>(c.shownAt));
        EXPECT_EQ(shown[c.shownAt], c.shown);
    }
}

// 1029 pays a piece of its hand for its ATK. The piece is found in the hand as it stands after
// the announcement and held through its own box: one that left there is not paid for, and
// another card that slid into its place is not taken for it.
TEST_F(OnSummonOppTest, A1029PaysOnlyThePieceItShows) {
    constexpr int kOther = 970;
    const struct {
        const char* name;
        std::vector<int> hand;
        std::string at;  // the box at which piece 7 leaves the hand
        std::vector<int> paid;
        std::vector<int> kept;
        int atk;
    } cases[] = {
        {"the first piece gone at the announcement: the next piece is paid",
         {7, kOther, 8},
         "activates this card's effect",
         {8},
         {kOther},
         1500},
        {"the shown piece gone at its own box: nothing is paid or gained",
         {kOther, 7, 8},
         "discards this card",
         {},
         {kOther, 8},
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCaseBoard();
        Summoned(1029_fx, {.p1 = 500}).BaseAttack = 1000;
        DefinePlain(kOther);
        DefinePlain(7);
        DefinePlain(8);
        SetHand(kOpponent, c.hand);
        // The watch keeps its own copy of the search text and a done flag, which is why the lambda
        // is mutable. The flag limits it to one removal, even if a later box contains the same
        // words.
        ui.SetBoxWatch([at = c.at, done = false](const platform::MessageBoxRecord& box) mutable {
            if (done || box.Text.find(at) == std::string::npos) return;
            done = true;
            // The position is looked up when the box opens, since the hand may have moved by then;
            // 0 or less means card 7 is no longer there. In the second case it is at 2, and after
            // it leaves, card 8 slides into position 2 and must not be discarded in its place.
            const int seen = WhereNow({kOpponent, PileKind::Hand, 1}, 7);
            if (seen > 0) TakeOutNow(HoldCopy(7, {kOpponent, PileKind::Hand, seen}));
        });
        RunPass();
        ui.SetBoxWatch(nullptr);
        EXPECT_EQ(Cards(CemeteryPile(kOpponent)), c.paid);
        EXPECT_EQ(Cards(HandPile(kOpponent)), c.kept);
        EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, c.atk);
    }
}

TEST_F(OnSummonOppTest, DeckAndValueCodes) {
    Run({
        {"737 with no copy in the deck says Can't and shuffles",
         [](T& t) {
             t.Summoned(737_fx, {.p1 = 970});
             t.DefinePlain(971);
             t.SetDeck(kOpponent, {971});
         },
         {kCardFx, "Your opponent has no legal cards in his or her deck. | Can't"}},
        {"757 takes a Ritual/Effect Monster",
         [](T& t) {
             t.Summoned(757_fx, {.p1 = 3, .p2 = 7, .p3 = 10});
             t.DefinePlain(970);
             t.Define(971, "Ritual", kClassMonster, 10);
             // 971 is accepted for its main type 10, the value in Param3. The plain 970 lies
             // before it in the deck and is passed over.
             t.SetDeck(kOpponent, {970, 971});
         },
         {kActivatedFx, "Your opponent puts this card into his or her hand. | effect"},
         [](T& t) { EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{971})); }},
        {"675 with as many Magic as Trap cards does nothing",
         [](T& t) {
             t.Summoned(675_fx, {.p1 = 500, .p2 = 300});
             t.Define(970, "Magic", kClassMagic, 4);
             t.Define(971, "Trap", kClassTrap, 8);
             // One Magic and one Trap card balance out, so neither Param1 nor Param2 is applied
             // and the effect isn't announced.
             t.SetCemetery(kOpponent, {970, 971});
         },
         {}},
        {"645 rolls and adds the roll times Param1, kept within the 16-bit cell",
         [](T& t) {
             // 20000 + 6 x 10000 = 80000 is far above what a signed 16-bit cell holds, so the sum
             // must be limited to 32767 before it is stored; a plain conversion would wrap to
             // another value.
             t.Summoned(645_fx, {.p1 = 10000}, kSummonSacrifice).BaseAttack = 20000;
             MonsterAt(kOpponent, 1).Param1 = 10000;
             t.NextRolls({6});
         },
         {kTriggered, "The roll is a 6! | Die Roll"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 32767); }},
        {"1205 removes five of seven and adds five times Param3",
         [](T& t) {
             t.Summoned(1205_fx, {.p1 = 5, .p2 = 2, .p3 = 100});
             // Seven cards against a limit of five (Param1) show that the removal stops in time:
             // 970 to 974 go from the front, and 975 and 976 stay. The gain is 5 x 100, which
             // takes the ATK from 1000 to 1500.
             for (int n = 970; n <= 976; ++n) t.Define(n, "Magic", kClassMagic, 4);
             t.SetCemetery(kPlayer, {970, 971, 972, 973, 974, 975, 976});
         },
         {"Your opponent activates this card's effect! | Triggered Effect",
          "Your opponent removes this card in your Cemetery from the game! | Effect",
          "Your opponent removes this card in your Cemetery from the game! | Effect",
          "Your opponent removes this card in your Cemetery from the game! | Effect",
          "Your opponent removes this card in your Cemetery from the game! | Effect",
          "Your opponent removes this card in your Cemetery from the game! | Effect"},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).BaseAttack, 1500);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{975, 976}));
         }},
        {"1290 sends the monster away at the end of the turn, silently",
         [](T& t) { t.Summoned(1290_fx, {}, kSummonSet); },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).SendAtEndTurn, 1); }},
    });
}

}  // namespace
}  // namespace vantor::testing
