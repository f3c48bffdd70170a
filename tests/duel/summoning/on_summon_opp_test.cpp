// The computer's on-summon pass: the player's answering cards in their order, the computer's
// hand card 734 and the field card 900, the counters and damage after the dispatch, and what
// the pass leaves behind on every way out.
#include <gtest/gtest.h>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/on_summon_opp_fixture.h"

namespace vantor::testing {
namespace {

using T = OnSummonOppTest;
// The text before the bar is the prompt and the part after it is the box's caption; expected
// messages are written in this joined form throughout.
const std::string kActivate = "Would you like to activate this card? | Confirmation";
const std::string kAttackMode =
    "Play this Monster in attack mode? (If no, it will be played in defense mode) | "
    "Confirmation";

// A case reads as title, board setup, expected messages in order, checks afterwards, and at the
// end the answers to the prompts. Announcements take no answer, so a case can list more messages
// than answers: 109 below shows four messages but needs a single Yes.
TEST_F(OnSummonOppTest, ThePlayersSetCardsAnswerByTheirRows) {
    Run({
        {"a set monster meets only 147, which turns it face-up in attack position",
         [](T& t) {
             // The monster is face-down in defense position (Position 1), so both values have to
             // change for the checks to pass. The traps 214 and 109 stand on either side of 147,
             // and the single expected prompt shows that neither is asked about.
             t.Summoned(0, {}, kSummonSet).FaceDown = 1;
             MonsterAt(kOpponent, 1).Position = 1;
             t.SetTrap(1, 901, 214_fx);
             t.SetTrap(2, 902, 147_fx);
             t.SetTrap(3, 903, 109_fx, {.p1 = 5000});
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 0);
             // The used trap leaves its zone for the Cemetery, while the 214 that was not offered
             // keeps its place.
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{902}));
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 901);
         },
         2,
         {kYes}},
        // A card turned face-up by an effect is offered as a Set one is; 376 only while Set.
        {"a face-up 147 is offered and turns the set monster face-up",
         [](T& t) {
             t.Summoned(0, {}, kSummonSet).FaceDown = 1;
             MonsterAt(kOpponent, 1).Position = 1;
             // SetTrap hands back the slot it filled, so the trap can be turned face-up in the
             // same statement.
             t.SetTrap(2, 902, 147_fx).FaceDown = 0;
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).FaceDown, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{902}));
         },
         2,
         {kYes}},
        {"a face-up 376 is not offered",
         [](T& t) {
             t.Summoned(0);
             // The hand card fits the trap's parameters (level 3 within the limit of 4, Main-Type
             // 3), so the face-up state is what keeps 376 from being offered, not the lack of a
             // card to summon.
             t.Define(971, CardDef{.mainType = 3, .level = 3});
             t.SetHand(kPlayer, {971});
             t.SetTrap(1, 901, 376_fx, {.p1 = 4, .p2 = 3}).FaceDown = 0;
         },
         {},
         [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 901); }},
        {"254 is not offered while the player has as many monsters",
         [](T& t) {
             t.Summoned(0);
             // One monster on each side: the computer has no lead, so no prompt appears and no LP
             // are paid.
             t.Plain(kPlayer, 1, 950, 100, 100);
             t.SetTrap(1, 901, 254_fx, {.p1 = 500});
         },
         {}},
        {"254 with the computer two ahead after the cost takes its two weakest by ATK + DEF",
         [](T& t) {
             // The computer has three monsters against one, a lead of two, so two must go. The
             // sums are 1000 + 0 = 1000 in zone 1, 500 + 500 = 1000 in zone 2 and 300 + 300 = 600
             // in zone 3. Zone 3 goes first, and the tie at 1000 decides the second.
             t.Summoned(0).CurrentDefense = 0;
             t.Plain(kOpponent, 2, 951, 500, 500);
             t.Plain(kOpponent, 3, 952, 300, 300);
             t.Plain(kPlayer, 1, 950, 100, 100);
             t.SetTrap(1, 901, 254_fx, {.p1 = 500});
         },
         {kActivate},
         [](T& t) {
             // The activation costs p1: 8000 - 500 = 7500.
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
             // 1000 + 0 ties 500 + 500: the first zone in order goes.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 951);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
         },
         2,
         {kYes}},
        {"a No ends the row: a second 214 in a later zone is not offered",
         [](T& t) {
             t.Summoned(0);
             // Both traps carry the same code and would both fit the summon, so the single
             // expected prompt proves that the refusal stops the search and not some condition of
             // the second card.
             t.SetTrap(1, 901, 214_fx);
             t.SetTrap(2, 902, 214_fx);
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 901);
             EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 902);
         },
         2,
         {kNo}},
        {"662 goes on after a No: every such card is offered",
         [](T& t) {
             t.Define(800, CardDef{.effect = 484_fx});
             // The monster is placed with PutMonster instead of Summoned, so the summon record is
             // filled by hand; RunPass reads the slot, card and kind from it. Keep it in step with
             // the monster placed on the next line.
             t.summon = {1, 800, kSummonNormal};
             t.PutMonster(kOpponent, 1, 800);
             // Two equal cards again, as in the 214 case, but here two prompts and two refusals
             // are expected, so the loop for this code must not stop at the first No.
             t.SetTrap(1, 901, 662_fx, {.p2 = 1});
             t.SetTrap(2, 902, 662_fx, {.p2 = 1});
         },
         {"Would you like to activate this card's second effect? | Confirmation",
          "Would you like to activate this card's second effect? | Confirmation"},
         {},
         2,
         {kNo, kNo}},
        {"259 answered becomes a monster copying the summoned card, its zone emptied",
         [](T& t) {
             t.Summoned(0);
             t.SetTrap(1, 901, 259_fx, {.p1 = 300});
         },
         {kActivate},
         [](T& t) {
             // The trap card itself moves to the monster zone: it keeps its own number 901 and
             // records the copied card 800 in ClonedCard. That is why the Cemetery stays empty
             // even though the trap's zone is cleared.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 901);
             EXPECT_EQ(MonsterAt(kPlayer, 1).ClonedCard, 800);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(CemeteryPile(kPlayer).Count(), 0);
             // The cost is p1: 8000 - 300 = 7700.
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         },
         2,
         {kYes}},
        {"549 places its Token with the summoned monster's values and is not left armed",
         [](T& t) {
             t.Summoned(0).CurrentAttack = 1700;
             t.DefinePlain(960, "Token");
             t.SetTrap(1, 901, 549_fx, {.p1 = 960});
         },
         {kActivate},
         [](T& t) {
             // Unlike 259, the trap does not become the monster. The Token named by p1 takes the
             // monster zone and the trap goes to the Cemetery like any used card.
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 960);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (std::vector<int>{901}));
             // The effect is complete once the Token stands, so no armed code may remain for a
             // later step to act on.
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         },
         2,
         {kYes},
         {},
         {{960, 1}}},
        {"366 destroys a face-up monster strong enough",
         [](T& t) {
             t.Summoned(0);
             // The new monster's ATK of 1000 equals p1 exactly, and it is still destroyed.
             t.SetTrap(1, 901, 366_fx, {.p1 = 1000});
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
             EXPECT_EQ(t.d.ActingSide, 2);
         },
         2,
         {kYes}},
        {"109 sends every copy in the computer's hand and deck to its Cemetery",
         [](T& t) {
             t.Summoned(0);
             t.DefinePlain(970);
             // Two copies of 800 lie in the hand and one in the deck, mixed with a different card,
             // 970. Each copy gets its own message, the hand's before the deck's, and the 970s
             // must survive in both piles.
             t.SetHand(kOpponent, {800, 970, 800});
             t.SetDeck(kOpponent, {970, 800});
             t.SetTrap(1, 901, 109_fx, {.p1 = 1000});
         },
         {kActivate, "A copy of the card is removed from your opponent's hand! | Effect",
          "A copy of the card is removed from your opponent's hand! | Effect",
          "A copy of the card is removed from your opponent's deck! | Effect"},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), (std::vector<int>{970}));
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), (std::vector<int>{970}));
             // Three copies, not four: the summoned 800 on the field is not sent along with those
             // from the hand and deck.
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (std::vector<int>{800, 800, 800}));
         },
         2,
         {kYes}},
        {"376 offers each fitting hand card until one is taken and summons it",
         [](T& t) {
             t.Summoned(0);
             t.Define(971, CardDef{.mainType = 3, .level = 3});
             t.Define(972, CardDef{.mainType = 3, .level = 6});
             t.Define(973, CardDef{.mainType = 3, .level = 2});
             // With p1 = 4 as the level limit and p2 = 3 as the Main-Type, 971 (level 3) and 973
             // (level 2) fit, while 972 (level 6) is passed over without a prompt. The answers are
             // Yes to the trap, No to 971, Yes to 973 and No to attack mode.
             t.SetHand(kPlayer, {971, 972, 973});
             t.SetTrap(1, 901, 376_fx, {.p1 = 4, .p2 = 3});
         },
         {kActivate, "Choose this card? | Confirmation", "Choose this card? | Confirmation",
          kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 973);
             // Position 1 is defense, the result of the No to the attack mode question.
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), (std::vector<int>{971, 972}));
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
         },
         2,
         {kYes, kNo, kYes, platform::vbNo}},
    });
}

TEST_F(OnSummonOppTest, AFullFieldOfThePlayersOffersNoPlacingAnswer) {
    // Fills all five monster zones, since these answers each need a free one for the monster they
    // bring.
    const auto fullField = [](T& t) {
        for (int z = 1; z <= 5; ++z) t.Plain(kPlayer, z, 940 + z, 100, 100);
    };
    Run({
        {"259, 549 and 376 stay in their zones",
         [fullField](T& t) {
             t.Summoned(0);
             fullField(t);
             t.DefinePlain(960, "Token");
             t.SetTrap(1, 901, 259_fx);
             t.SetTrap(2, 902, 549_fx, {.p1 = 960});
             t.SetTrap(3, 903, 376_fx, {.p1 = 4, .p2 = 0});
             // The hand holds a level 3 card, within 376's limit of 4, so the full field is the
             // reason it stays unoffered.
             t.Define(971, CardDef{.level = 3});
             t.SetHand(kPlayer, {971});
         },
         {},
         [](T& t) {
             // The cards must still be in their zones, and the empty message list adds that the
             // player was not even asked.
             for (int z = 1; z <= 3; ++z) EXPECT_NE(MagicTrapAt(kPlayer, z).CardNumber, 0);
         }},
        {"1220 places no Token",
         [fullField](T& t) {
             t.Summoned(0);
             fullField(t);
             // Replaces the plain monster in zone 5, so the field stays full and the monster with
             // the effect is itself one of the five.
             t.PutNewMonster(kPlayer, 5, 945, 1220_fx, {.p3 = 960});
             t.DefinePlain(960, "Token");
         },
         {}},
    });
}

TEST_F(OnSummonOppTest, FaceUpMonstersHandAndFieldCards) {
    Run({
        {"60 destroys a new monster of low DEF, announced",
         [](T& t) {
             t.Summoned(0);
             // This effect is forced: it is announced, but there is no question to answer and the
             // case supplies no answers.
             t.PutNewMonster(kPlayer, 2, 945, 60_fx, {.p1 = 500});
         },
         {"Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) { EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0); }},
        {"1220 places its Token in the position the player picks",
         [](T& t) {
             t.Summoned(0);
             // The monster stands in zone 2, leaving zone 1 as the first free zone for the Token
             // named by p3.
             t.PutNewMonster(kPlayer, 2, 945, 1220_fx, {.p3 = 960});
             t.DefinePlain(960, "Token");
         },
         {"Your Monster's effect is triggered! | Triggered Effect", kAttackMode},
         [](T& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 960);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
         },
         2,
         {kNo},
         {},
         {{960, 1}}},
        {"734 in the computer's turn sacrifices the new monster for the named card",
         [](T& t) {
             // SubType 7 is what the hand card's p1 asks for, so this monster qualifies as the
             // sacrifice.
             t.Summoned(0, {}, kSummonByEffect).SubType = 7;
             t.DefinePlain(975);
             // The card passes through a zone just to receive its code and parameters. Clearing
             // the zone then leaves it in the hand alone, which is where the pass must find it.
             t.PutNewMagicTrap(kOpponent, 5, 974, 734_fx, {.p1 = 7, .p2 = 975}, kClassMagic, 4);
             ClearMagicTrapSlot(kOpponent, 5);
             t.SetHand(kOpponent, {974});
             t.SetDeck(kOpponent, {975});
         },
         {"Your opponent activates this card! | Card Activation",
          "Your opponent Special Summons this card from his or her deck! | Special Summon"},
         [](T& t) {
             // The named card takes the zone the sacrificed monster has left. The sum of 1000 is
             // that monster's ATK, and the empty hand shows that 734 was spent.
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 975);
             EXPECT_EQ(MonsterAt(kOpponent, 1).SummonKind, kSummonOther);
             EXPECT_EQ(t.d.Summoning.SacrificeAtkSum, 1000);
             EXPECT_EQ(HandPile(kOpponent).Count(), 0);
         }},
        {"734 whose named card lies in no pile ends with nothing summoned",
         [](T& t) {
             t.Summoned(0, {}, kSummonByEffect).SubType = 7;
             t.DefinePlain(975);
             t.PutNewMagicTrap(kOpponent, 5, 974, 734_fx, {.p1 = 7, .p2 = 975}, kClassMagic, 4);
             ClearMagicTrapSlot(kOpponent, 5);
             // No deck is set up, so 975 cannot be found. The sacrifice has already been made by
             // then and is not undone, which leaves the computer without a monster.
             t.SetHand(kOpponent, {974});
         },
         {"Your opponent activates this card! | Card Activation"},
         [](T& t) { EXPECT_EQ(CountMonsters(kOpponent), 0); }},
        {"734 is not used in the player's turn",
         [](T& t) {
             // Overrides the computer's turn that NewCaseBoard sets. The deck is left without 975,
             // but that is not what stops the card: the case above still announces the activation
             // in that state, while here no message is expected.
             t.d.TurnSide = kPlayer;
             t.Summoned(0, {}, kSummonByEffect).SubType = 7;
             t.PutNewMagicTrap(kOpponent, 5, 974, 734_fx, {.p1 = 7, .p2 = 975}, kClassMagic, 4);
             ClearMagicTrapSlot(kOpponent, 5);
             t.SetHand(kOpponent, {974});
         },
         {}},
        {"734 is not used against the player's face-up 769",
         [](T& t) {
             t.Summoned(0, {}, kSummonByEffect).SubType = 7;
             // The rest of the board matches the cases where 734 is activated, so the player's 769
             // is what holds it back.
             t.PutNewMonster(kPlayer, 3, 946, 769_fx);
             t.PutNewMagicTrap(kOpponent, 5, 974, 734_fx, {.p1 = 7, .p2 = 975}, kClassMagic, 4);
             ClearMagicTrapSlot(kOpponent, 5);
             t.SetHand(kOpponent, {974});
         },
         {}},
        {"900 reacts to a card counted by its rules name and destroys the player's card",
         [](T& t) {
             t.Summoned(0);
             // The card number stays 800 while its rules name becomes 777, the value in the field
             // card's Param2. A comparison by card number alone would miss it.
             t.g.cards[800].RulesName = 777;
             t.PutNewMagicTrap(kPlayer, 2, 903, 0, {}, kClassMagic, 6);
             t.Define(980, "Field", kClassMagic, kFieldMagic, 900_fx);
             t.d.FieldCard.CardNo = 980;
             t.d.FieldCard.EffectCode = 900_fx;
             t.d.FieldCard.Param2 = 777;
         },
         {"This card's effect is triggered! | Triggered Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T& t) { EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 0); }},
        {"900 with no Magic/Trap card destroys itself",
         [](T& t) {
             t.Summoned(0);
             t.Define(980, "Field", kClassMagic, kFieldMagic, 900_fx);
             t.d.FieldCard.CardNo = 980;
             t.d.FieldCard.EffectCode = 900_fx;
             // Here Param1 names the card by its own number, 800. The player has no Magic or Trap
             // card to destroy, so the field card becomes the target and its slot ends up empty.
             t.d.FieldCard.Param1 = 800;
         },
         {"This card's effect is triggered! | Triggered Effect",
          "Your opponent chooses this Field card. | Effect"},
         [](T& t) { EXPECT_EQ(t.d.FieldCard.CardNo, 0); }},
    });
}

TEST_F(OnSummonOppTest, AfterTheDispatch) {
    Run({
        {"a normal summon adds a counter to each face-up 1254, the computer's first per zone",
         [](T& t) {
             t.Summoned(0);
             // The player's card is placed first, yet the computer's is announced first, so the
             // order comes from the pass and not from the order of placing.
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
             t.PutNewMagicTrap(kOpponent, 1, 991, 1254_fx, {}, kClassMagic, 6);
         },
         {"Your opponent's card's effect is triggered! | Triggered Effect",
          "Your card's effect is triggered! | Triggered Effect"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 1);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Counters, 1);
         }},
        {"a Reverse summon sets off 1215 of the same Main-Type, the computer's first",
         [](T& t) {
             t.Summoned(0, {}, kSummonReverse);
             // Must equal p1 of the 1215 monsters for them to react: 993 and 994 ask for 4 and do,
             // 995 asks for 5 and stays silent.
             t.g.cards[800].MainType = 4;
             t.PutNewMonster(kOpponent, 2, 993, 1215_fx, {.p1 = 4, .p2 = 300});
             t.PutNewMonster(kPlayer, 2, 994, 1215_fx, {.p1 = 4, .p2 = 200});
             t.PutNewMonster(kPlayer, 3, 995, 1215_fx, {.p1 = 5, .p2 = 200});
         },
         {"Your opponent's Monster's effect is triggered! | Triggered Effect",
          "Your Monster's effect is triggered! | Triggered Effect"},
         [](T& t) {
             // Each 1215 damages the other side by its p2: the computer's takes 300 from the
             // player (8000 to 7700), the player's takes 200 from the computer (8000 to 7800). Had
             // 995 joined in, the computer would stand at 7600.
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.d.OppLP, 7800);
         }},
        {"a negated effect meets neither the dispatch nor 1254, and its monster is destroyed",
         [](T& t) {
             // Effect 534 would deal the player 500 damage, so unchanged LP of 8000 prove that the
             // dispatch was skipped. The 1254 card is there to show that the counters are skipped
             // too.
             t.Summoned(534_fx, {.p1 = 500});
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
             t.SetTrap(2, 902, 1089_fx);
         },
         {kActivate},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 0);
             EXPECT_EQ(t.d.PlayerLP, 8000);
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
         },
         2,
         {kYes}},
        {"a decided duel ends the pass: no counters after the winning damage",
         [](T& t) {
             // Damage of 9000 exceeds the player's 8000 LP, so the duel is decided inside the
             // dispatch, before the counters are reached.
             t.Summoned(534_fx, {.p1 = 9000});
             t.PutNewMagicTrap(kPlayer, 1, 990, 1254_fx, {}, kClassMagic, 6);
         },
         {"Your opponent's Monster's effect is activated! | Effect",
          "You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Counters, 0);
             // The flag has to be cleared on this early way out as well, not just at the normal
             // end of the pass.
             EXPECT_EQ(t.d.Summoning.AltSummonFlag, 0);
         }},
        {"the markers 1291 and 1292 are used up, the flag cleared",
         [](T& t) {
             t.Summoned(1291_fx);
             // The armed code and the flag start out set, so the zeros checked below come from the
             // pass and not from a fresh board.
             t.d.PendingEffect.ArmedCode = 1291_fx;
             t.d.Summoning.AltSummonFlag = -1;
         },
         {},
         [](T& t) {
             // The marker's lasting trace is on the monster itself, while the armed code that
             // carried it is cleared.
             EXPECT_EQ(MonsterAt(kOpponent, 1).SendAtEndTurn, 1);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
             EXPECT_EQ(t.d.Summoning.AltSummonFlag, 0);
         }},
    });
}

}  // namespace
}  // namespace vantor::testing
