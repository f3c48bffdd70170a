// The Standby Phase steps of monsters, one case per family of effect codes, on both sides
// where the two halves differ.
#include <functional>

#include "board/queries.h"
#include "cards/effect_codes.h"
#include "duel/turn_effects/turn_fixture.h"

namespace vantor::testing {
namespace {

class StandbyMonsterTest : public TurnFixture {
public:
    void Run(const Case& c) { RunCase(c, StandbyEffects); }
};

TEST_F(StandbyMonsterTest, GrowthGainsAndDamage) {
    const std::vector<Case> cases = {
        {"724 grows only in attack position",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 301, 724_fx, {.p1 = 200});
             t.PutNewMonster(1, 2, 302, 724_fx, {.p1 = 200}).Position = 1;
         },
         {{"Your Monster's effect is activated!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1200);
             EXPECT_EQ(MonsterAt(1, 1).GrowthCount, 1);
             EXPECT_EQ(MonsterAt(1, 2).BaseAttack, 1000);
         }},
        {"501 grows by Param2 on the opponent's side",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 3, 303, 501_fx, {.p2 = 150});
             t.SetPile(CemeteryPile(2), {7, 8, 9, 10, 11});  // or the upkeep takes it
         },
         {{"Your opponent's Monster's effect is activated!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 3).BaseAttack, 1150); }},
        {"114 of the player's gives the opponent Life Points in the opponent's Standby",
         2,
         [](TurnFixture& t) { t.PutNewMonster(1, 1, 304, 114_fx, {.p1 = 300}); },
         {{"Your opponent gains 300 Life Points!", "Gain Life"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 8300);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"229 needs attack position, 286 defence position",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 305, 229_fx, {.p1 = 100}).Position = 1;
             t.PutNewMonster(1, 2, 306, 286_fx, {.p1 = 40}).Position = 1;
             t.PutNewMonster(1, 3, 307, 229_fx, {.p1 = 7});
         },
         {{"You gain 40 Life Points!", "Gain Life"}, {"You gain 7 Life Points!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 8047); }},
        {"785 gains per own monster",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 308, 785_fx, {.p1 = 50});
             t.PutNewMonster(2, 4, 309, 0, {}, 1);
             t.PutNewMonster(1, 1, 310, 0);
         },
         {{"Your opponent gains 100 Life Points!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 8100); }},
        {"1023 counts the pieces in the Cemetery, two boxes with their own titles",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 311, 1023_fx, {.p1 = 100});
             t.SetPile(CemeteryPile(1), {7, 8, 8});
         },
         {{"Your Monster's effect is triggered!", "Triggered Effect"},
          {"You gain 200 Life Points!", "Effect"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 8200); }},
        {"1023 without pieces does nothing",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 1, 311, 1023_fx, {.p1 = 100}); },
         {},
         nullptr},
        {"273 hurts its own controller, 379 by Param2",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 312, 273_fx, {.p1 = 500});
             t.PutNewMonster(2, 2, 313, 379_fx, {.p2 = 400});
         },
         {{"Your opponent's Card 312 does 500 damage to your opponent!", "Effect"},
          {"Your opponent's Card 313 does 400 damage to your opponent!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 7100);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"374 hurts the other side",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 5, 314, 374_fx, {.p1 = 300}); },
         {{"Your opponent's Card 314 does 300 damage to you!", "Triggered Effect"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 7700); }},
        {"623 of the player's",
         1,
         [](TurnFixture& t) { t.PutNewMonster(1, 5, 315, 623_fx, {.p1 = 250}); },
         {{"Your Card 315 does 250 damage to your opponent!", "Triggered Effect"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7750); }},
        {"1129 hurts per monster of the other side",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 316, 1129_fx, {.p1 = 100});
             t.PutNewMonster(2, 2, 317, 0);
             t.PutNewMonster(2, 3, 318, 0, {}, 1);
         },
         {{"Your card's effect is triggered!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7800); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyMonsterTest, CountdownsUpkeepAndDraws) {
    const std::vector<Case> cases = {
        {"378 at 1: countdown, trigger and the marked monster goes",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 320, 378_fx, {.p1 = 1, .p2 = 3});
             t.PutNewMonster(2, 3, 321, 0);
         },
         {{"Your Monster's countdown continues.", "Effect"},
          {"Your Monster's effect is triggered!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{321});
         }},
        {"378 of the opponent's counting on",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 322, 378_fx, {.p1 = 2, .p2 = 3});
             t.PutNewMonster(1, 3, 323, 0);
         },
         {{"Your opponent's Monster's countdown continues.", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 1).Param1, 1);
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 323);
         }},
        {"597 spared by the field card 611 naming it",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 324, 597_fx, {.p1 = 1000});
             t.g.cards[324].Name = "Old Drake Lord";
             t.d.FieldCard.CardNo = 325;
             t.d.FieldCard.EffectCode = 611_fx;
             t.d.FieldCard.TextParam1 = "drake";
         },
         {},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
        {"603 of the opponent's paid automatically",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 2, 326, 603_fx, {.p1 = 700}); },
         {{"Your opponent automatically pays the maintenance cost for this card.",
           "Triggered Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 7300);
             EXPECT_EQ(MonsterAt(2, 2).CardNumber, 326);
         }},
        {"600 of the opponent's it cannot pay",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 327, 600_fx, {.p1 = 700});
             t.d.OppLP = 699;
         },
         {{"This card of your opponent's is destroyed.", "Triggered Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 699);
             EXPECT_EQ(MonsterAt(2, 2).CardNumber, 0);
         }},
        {"480: the player declines and loses the monster",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 328, 480_fx, {.p1 = 500});
             t.No();
         },
         {{"You must pay 500 Life Points to keep this card on the Field.  Do you want to?",
           "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"480: the opponent pays at exactly twice the cost",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 329, 480_fx, {.p1 = 500});
             t.d.OppLP = 1000;
         },
         {{"Your opponent pays 500 Life Points to keep Card 329 in play!", "Life Payment"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 500);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 329);
         }},
        {"774 draws once its flag is up, then lowers it",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 330, 774_fx, {.p2 = 2, .p3 = 1});
             t.PutNewMonster(1, 2, 331, 774_fx, {.p2 = 2});
             t.DefinePlain(332);
             t.SetPile(DeckPile(1), {332, 332, 332});
         },
         {{"Your Monster's effect is activated!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(HandPile(1).Count(), 2);
             EXPECT_EQ(MonsterAt(1, 1).Param3, 0);
         }},
        {"1340: the opponent draws only from a deck larger than the count",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 333, 1340_fx, {.p1 = 2}).Position = 1;
             t.DefinePlain(334);
             t.SetPile(DeckPile(2), {334, 334});
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(HandPile(2).Count(), 0); }},
        {"1340: the player is asked",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 335, 1340_fx, {.p1 = 1}).Position = 1;
             t.DefinePlain(336);
             t.SetPile(DeckPile(1), {336, 336});
             t.Yes();
         },
         {{"Would you like to draw a card by this card's effect?", "Confirmation"}},
         [](TurnFixture&) { EXPECT_EQ(HandPile(1).Count(), 1); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyMonsterTest, ChoicesExchangesAndRevivals) {
    const std::vector<Case> cases = {
        {"601 of the opponent's in the player's Standby: it picks its first named monster",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 340, 601_fx, {.p4 = 300, .text = "wolf"});
             t.PutNewMonster(2, 1, 341, 0);
             t.PutNewMonster(2, 4, 342, 0);
             t.g.cards[342].Name = "Grey Wolf";
         },
         {{"Your opponent's Monster's effect is activated!", "Effect"},
          {"Your opponent chooses this Monster.", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 4).TurnAttackBonus, 300);
             EXPECT_EQ(MonsterAt(2, 1).TurnAttackBonus, 0);
         }},
        {"705 of the player's: a forced choice that repeats until a monster is taken",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 343, 705_fx, {.p1 = 400});
             t.PutNewMonster(1, 3, 344, 0);
             t.Yes();  // activate
             t.No(2);  // neither candidate in the first round
             t.No();   // slot 1 again
             t.Yes();  // slot 3
         },
         {{"Would you like to activate this card's effect?", "Confirmation"},
          {"Choose this Monster?", "Confirmation"},
          {"Choose this Monster?", "Confirmation"},
          {"Choose this Monster?", "Confirmation"},
          {"Choose this Monster?", "Confirmation"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 3).TurnAttackBonus, 400);
             EXPECT_EQ(MonsterAt(1, 1).TurnAttackBonus, 0);
         }},
        {"838: the player says No and the monster's mark is cleared",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 345, 838_fx, {.p4 = 346}).EffectUsed = 1;
             t.No();
         },
         {{"Would you like to activate this card's effect?", "Confirmation"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 345);
             EXPECT_EQ(MonsterAt(1, 1).EffectUsed, 0);
         }},
        {"842: the player's exchange with nothing to summon still loses the monster",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 347, 842_fx, {.p4 = 348});
             t.DefinePlain(348);
             t.Yes();
         },
         {{"Would you like to activate this card's effect?", "Confirmation"},
          {"You have no legal Monsters in your hand or deck.", "Can't"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"883: the opponent exchanges from its deck, in attack position",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 349, 883_fx, {.p4 = 350});
             t.DefinePlain(350);
             t.SetPile(DeckPile(2), {334, 350});
         },
         {{"Your opponent activates this card's effect!", "Effect"},
          {"Your opponent Special Summons this card from his or her deck.", "Effect"}},
         [](TurnFixture& t) {
             int at = 0;
             for (int s = 1; s <= 5; ++s)
                 if (MonsterAt(2, s).CardNumber == 350) at = s;
             ASSERT_GT(at, 0);
             EXPECT_EQ(MonsterAt(2, at).Position, 0);
             EXPECT_EQ(t.Cards(DeckPile(2)), std::vector<int>{334});
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{349});
         }},
        {"953: the opponent keeps its monster when the card is nowhere",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 2, 351, 953_fx, {.p4 = 352}); },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 2).CardNumber, 351); }},
        {"954 takes part only once its effect was earned",
         1,
         [](TurnFixture& t) { t.PutNewMonster(1, 2, 353, 954_fx, {.p4 = 352}); },
         {},
         nullptr},
        {"667 brings its card in defence position",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 354, 667_fx, {.p1 = 355});
             t.DefinePlain(355);
         },
         {{"Your opponent's Monster's effect is activated!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 2).CardNumber, 355);
             EXPECT_EQ(MonsterAt(2, 2).Position, 1);
             EXPECT_EQ(MonsterAt(2, 2).SummonKind, 3);
         }},
        {"673 gives way to the card it names",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 356, 673_fx, {.p1 = 357});
             t.DefinePlain(357);
         },
         {{"Your opponent's Monster's effect is activated!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 357);
             EXPECT_EQ(MonsterAt(2, 1).Position, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{356});
         }},
        {"202 revives a monster of the Cemetery",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 358, 202_fx, {.p1 = 5});  // a Sub-Type no Magic card has
             t.DefinePlain(359);
             t.Define(360, "Spell", kClassMagic, 4);
             t.SetPile(CemeteryPile(1), {360, 359, 360});
             t.Yes();  // attack position
         },
         {{"This card is Special Summoned!", "Effect"},
          {"Play this Monster in attack mode? (If no, it will be played in defense mode)",
           "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(1, 2).CardNumber, 359);
             EXPECT_EQ(t.Cards(CemeteryPile(1)), (std::vector<int>{360, 360}));
         }},
        {"two 202 of the opponent's with one zone free: the second leaves its pick",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 358, 202_fx, {.p1 = 5});
             t.PutNewMonster(2, 2, 365, 202_fx, {.p1 = 5});
             t.PutNewMonster(2, 3, 366, 0);
             t.PutNewMonster(2, 4, 367, 0);
             t.DefinePlain(359);
             t.DefinePlain(368);
             t.SetPile(CemeteryPile(2), {359, 368});
             t.Note();
         },
         {},
         [](TurnFixture& t) {
             t.ExpectNoCardLost();
             EXPECT_EQ(CountMonsters(2), 5);
             EXPECT_EQ(t.d.OppCemeteryCount, 1);
         }},
        {"940: the player destroys a face-down monster of the opponent",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 361, 940_fx);
             t.PutNewMonster(2, 2, 362, 0, {}, 1);
             t.Yes(2);
         },
         {{"Would you like to activate this card's effect?", "Confirmation"},
          {"Destroy this card? (Opponent's Monster Slot 2)", "Confirmation"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 2).CardNumber, 0); }},
        {"940 asks nothing while the opponent hides nothing",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 361, 940_fx);
             t.PutNewMonster(2, 2, 362, 0);
         },
         {},
         nullptr},
        {"1551: the opponent acts only when its card is in the Cemetery or deck",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 1, 363, 1551_fx, {.p1 = 364}); },
         {},
         nullptr},
        {"1551: a No of the player's does nothing",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 363, 1551_fx, {.p1 = 364});
             t.No();
         },
         {{"Would you like to activate this card's effect?", "Confirmation"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 363); }},
        {"107 strengthens every monster of its Sub-Type on both sides, itself included",
         1,
         [](TurnFixture& t) {
             MonsterSlot& m = t.PutNewMonster(1, 1, 365, 107_fx, {.p1 = 9, .p2 = 100, .p3 = 2});
             m.EffectUsed = 1;
             m.TurnsInPlay = 2;
             m.SubType = 9;
             t.PutNewMonster(2, 4, 366, 0).SubType = 9;
             t.PutNewMonster(2, 5, 367, 0).SubType = 3;
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1100);
             EXPECT_EQ(MonsterAt(1, 1).BaseDefense, 100);
             EXPECT_EQ(MonsterAt(2, 4).BaseAttack, 1100);
             EXPECT_EQ(MonsterAt(2, 5).BaseAttack, 1000);
         }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyMonsterTest, SacrificeUpkeepAndTheFinalStep) {
    const std::vector<Case> cases = {
        {"211 alone is destroyed without a question",
         1,
         [](TurnFixture& t) { t.PutNewMonster(1, 2, 370, 211_fx); },
         {{"Your Card 370 is destroyed!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 2).CardNumber, 0); }},
        {"211 face-down takes part too; the opponent sacrifices its weakest other monster",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 3, 371, 211_fx, {}, 1);
             t.PutNewMonster(2, 1, 372, 0).BaseAttack = 900;  // the redraw of step 47 sets the
             t.PutNewMonster(2, 5, 373, 0).BaseAttack = 800;  // current strengths from these
         },
         {{"Your chooses to keep this card on the Field!", "Effect"},
          {"Your opponent sacrifices this Monster.", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 371);
             EXPECT_EQ(MonsterAt(2, 5).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 372);
         }},
        {"a face-up 168 card forbids every Sacrifice",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 374, 211_fx);
             t.PutNewMonster(1, 2, 375, 0);
             t.PutNewMagicTrap(2, 1, 376, 168_fx);
         },
         {{"Your Card 374 is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(1, 2).CardNumber, 375);
         }},
        {"1032 hurts only the side short of pieces, the Standby side first",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 377, 1032_fx, {.p2 = 2, .p3 = 300});
             t.SetPile(CemeteryPile(1), {7, 8});
             t.SetPile(CemeteryPile(2), {9});
         },
         {{"Your card's effect is activated!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 7700);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"1032 hurts as its owner's card: the player's shield does not stop the player's own",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 377, 1032_fx, {.p2 = 2, .p3 = 300});
             SetOwned(2, MonsterAt(2, 1), 0);
             t.SetPile(CemeteryPile(2), {7, 8});
             t.d.PlayerDamageShield = -1;
         },
         {{"Your opponent's card's effect is activated!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 8000);
             EXPECT_EQ(t.d.PlayerLP, 7700);
         }},
    };
    for (const Case& c : cases) Run(c);
}

}  // namespace
}  // namespace vantor::testing
