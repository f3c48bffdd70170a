// The Standby Phase steps of Magic/Trap cards, the field card, the Cemetery and the records
// other routines leave for the next Standby Phase.
#include <functional>
#include <set>

#include "cards/effect_codes.h"
#include "duel/turn_effects/turn_fixture.h"

namespace vantor::testing {
namespace {

class StandbyCardTest : public TurnFixture {
public:
    void Run(const Case& c) { RunCase(c, StandbyEffects); }
};

TEST_F(StandbyCardTest, CountersGainsDamageAndHalving) {
    const std::vector<Case> cases = {
        {"counting cards grow only face-up and only on the Standby side",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 400, 258_fx);
             t.PutNewMagicTrap(1, 2, 401, 442_fx);
             t.PutNewMagicTrap(1, 3, 402, 306_fx, {}, kClassMagic, 6, 1);
             t.PutNewMagicTrap(2, 1, 403, 258_fx);
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(1, 1).TurnsInPlay, 2);
             EXPECT_EQ(MagicTrapAt(1, 2).Param2, 1);
             EXPECT_EQ(MagicTrapAt(1, 3).TurnsInPlay, 1);
             EXPECT_EQ(MagicTrapAt(2, 1).TurnsInPlay, 1);
         }},
        {"the other side's 300 gives the Standby side Life Points",
         1,
         [](TurnFixture& t) { t.PutNewMagicTrap(2, 4, 404, 300_fx, {.p1 = 200}); },
         {{"You gain 200 Life Points!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 8200); }},
        {"a Set 390 activated at step 12 pays out at step 13 of the same Standby Phase",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 2, 405, 390_fx, {.p1 = 100}, kClassTrap, 8, 1);
             t.Yes();
         },
         {{"You have a face-down Card 405. Would you like to activate it now?", "Confirmation"},
          {"You gain 100 Life Points!", "Gain Life"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(1, 2).FaceDown, 0);
             EXPECT_EQ(t.d.PlayerLP, 8100);
         }},
        {"the opponent activates its Set 390 by itself",
         2,
         [](TurnFixture& t) { t.PutNewMagicTrap(2, 2, 406, 390_fx, {.p1 = 50}, kClassTrap, 8, 1); },
         {{"Your opponent activates this card!", "Card Activation"},
          {"Your opponent gains 50 Life Points!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 8050); }},
        {"212 pays from the Cemetery",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(407, "", 212_fx, {.p1 = 120});
             t.SetPile(CemeteryPile(2), {407});
         },
         {{"Your opponent gains 120 Life Points!", "Gain Life"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 8120); }},
        {"427 of the player's hurts the opponent",
         1,
         [](TurnFixture& t) { t.PutNewMagicTrap(1, 1, 408, 427_fx, {.p1 = 300}); },
         {{"Your Card 408 does 300 damage to your opponent!", "Trap Reaction"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7700); }},
        {"606 of the other side hurts its own controller",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 419, 0);
             t.PutNewMagicTrap(2, 1, 409, 606_fx, {.p1 = 200}, kClassMagic, 5, 0, 1);
         },
         {{"Your opponent's card does 200 damage to your opponent!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 7800);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"246 of the player's hurts the opponent in the opponent's Standby, by Param2",
         2,
         [](TurnFixture& t) { t.PutNewMagicTrap(1, 1, 410, 246_fx, {.p1 = 999, .p2 = 150}); },
         {{"Your Card 410 does 150 damage to your opponent!", "Trap Reaction"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7850); }},
        {"170 of the player's, without the word damage",
         2,
         [](TurnFixture& t) { t.PutNewMagicTrap(1, 3, 411, 170_fx, {.p1 = 100}); },
         {{"Your Card 411 does 100 to your opponent!", "Damage"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7900); }},
        {"164 shows the half with .5 and gains it rounded to the even neighbour",
         1,
         [](TurnFixture& t) {
             MonsterSlot& m = t.PutNewMonster(1, 2, 412, 0);
             m.BaseAttack = m.CurrentAttack = 1555;
             t.PutNewMagicTrap(2, 1, 413, 164_fx, {}, kClassTrap, 9, 0, 8);
         },
         {{"Your opponent gains 777.5 Life Points!", "Life Gain"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 8778); }},
        {"164 for the player from an even strength",
         2,
         [](TurnFixture& t) {
             MonsterSlot& m = t.PutNewMonster(2, 1, 414, 0);
             m.BaseAttack = m.CurrentAttack = 1550;
             t.PutNewMagicTrap(1, 1, 415, 164_fx, {}, kClassTrap, 9, 0, 7);
         },
         {{"You gain 775 Life Points!", "Life Gain"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerLP, 8775); }},
        {"the noted card halves the Life Points, a half to the even neighbour, once",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(416);
             t.d.OppStandbyCard = 416;
             t.d.PlayerLP = 7001;
         },
         {{"This card's effect is resolved!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.PlayerLP, 3500);
             EXPECT_EQ(t.d.OppStandbyCard, 0);
         }},
        {"the note of the player's waits for the opponent's Standby",
         1,
         [](TurnFixture& t) { t.d.PlayerStandbyCard = 416; },
         {},
         [](TurnFixture& t) { EXPECT_EQ(t.d.PlayerStandbyCard, 416); }},
        {"270 attached to the Standby side's monster destroys it and deals its strength",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 417, 0);
             t.PutNewMagicTrap(2, 3, 418, 270_fx, {}, kClassTrap, 9, 1, 7);
         },
         {{"Your opponent's card's effect is triggered!", "Triggered Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 3).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 7000);
         }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyCardTest, UpkeepCosts) {
    const std::vector<Case> cases = {
        {"149: the player declines and the card goes",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 420, 149_fx, {.p1 = 500}, kClassMagic, 6);
             t.No();
         },
         {{"You must pay 500 Life Points to keep this card on the Field.  Do you want to?",
           "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"698: the player pays Param2",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 421, 698_fx, {.p1 = 1, .p2 = 300}, kClassMagic, 6);
             t.Yes();
         },
         {{"You must pay 300 Life Points to keep this card on the Field.  Do you want to?",
           "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 421);
             EXPECT_EQ(t.d.PlayerLP, 7700);
         }},
        {"167: the opponent one point short of twice the cost lets it go silently",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 422, 167_fx, {.p1 = 500}, kClassMagic, 6);
             t.d.OppLP = 999;
         },
         {},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 999);
         }},
        {"234: the opponent pays at twice the cost",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 423, 234_fx, {.p1 = 500}, kClassMagic, 6);
             t.d.OppLP = 1000;
         },
         {{"Your opponent pays 500 Life Points to keep Card 423 in play!", "Life Payment"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 423);
             EXPECT_EQ(t.d.OppLP, 500);
         }},
        {"200: the opponent refuses with its own message, cost Param3",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 2, 424, 200_fx, {.p1 = 1, .p2 = 1, .p3 = 800}, kClassMagic, 6);
             t.d.OppLP = 1599;
         },
         {{"Your opponent doesn't pay the Life Points to keep this card on the Field!", "Payment"}},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0); }},
        {"200: the opponent pays",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 2, 424, 200_fx, {.p1 = 1, .p2 = 1, .p3 = 800}, kClassMagic, 6);
         },
         {{"Your opponent pays the Life Points to keep this card on the Field!", "Payment"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.OppLP, 7200); }},
        {"162: the opponent declines while it holds a card of the named class",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 3, 425, 162_fx, {.p1 = kClassTrap, .p2 = 100}, kClassMagic, 6);
             t.Define(426, "Held", kClassTrap, 8);
             t.SetPile(HandPile(2), {426});
         },
         {{"Your opponent doesn't pay the maintenance cost for this card.", "Maintenance"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(2, 3).CardNumber, 0);
             EXPECT_EQ(t.d.OppLP, 8000);
         }},
        {"162 at no cost asks nothing",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 3, 425, 162_fx, {.p1 = kClassTrap}, kClassMagic, 6);
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 3).CardNumber, 425); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyCardTest, DelayedReturns) {
    const std::vector<Case> cases = {
        {"the revival records in the order AtStandby, A, C, D, B with their kinds",
         1,
         [](TurnFixture& t) {
             for (int n : {430, 431, 432, 433, 434}) t.DefinePlain(n);
             t.SetPile(CemeteryPile(1), {430, 431, 432, 433, 434});
             t.d.PlayerReviveAtStandby[1] = 1;
             t.d.PlayerReviveAtStandby[2] = 430;
             t.d.PlayerReviveA[1] = 1;
             t.d.PlayerReviveA[2] = 431;
             t.d.PlayerReviveB[1] = 1;
             t.d.PlayerReviveB[2] = 434;
             t.d.PlayerReviveC[1] = 1;
             t.d.PlayerReviveC[2] = 432;
             t.d.PlayerReviveD[1] = 1;
             t.d.PlayerReviveD[2] = 433;
             t.Yes(4);  // attack position for A, C, D, B
         },
         {{"Your Monster is Special Summoned to the Field!", "Special Summon"},
          {"Your Monster is Special Summoned to the Field!", "Special Summon"},
          {"Play this Monster in attack mode? (If no, it will be played in defense mode)",
           "Confirmation"},
          {"Your Monster is Special Summoned to the Field!", "Special Summon"},
          {"Play this Monster in attack mode? (If no, it will be played in defense mode)",
           "Confirmation"},
          {"Your Monster is Special Summoned to the Field!", "Special Summon"},
          {"Play this Monster in attack mode? (If no, it will be played in defense mode)",
           "Confirmation"},
          {"Your Monster is Special Summoned to the Field!", "Special Summon"},
          {"Play this Monster in attack mode? (If no, it will be played in defense mode)",
           "Confirmation"}},
         [](TurnFixture& t) {
             const int want[6][3] = {{},          {430, 1, 3}, {431, 0, 3},
                                     {432, 0, 6}, {433, 0, 6}, {434, 0, 3}};
             for (int s = 1; s <= 5; ++s) {
                 EXPECT_EQ(MonsterAt(1, s).CardNumber, want[s][0]) << s;
                 EXPECT_EQ(MonsterAt(1, s).Position, want[s][1]) << s;
                 EXPECT_EQ(MonsterAt(1, s).SummonKind, want[s][2]) << s;
             }
             EXPECT_EQ(CemeteryPile(1).Count(), 0);
             EXPECT_EQ(t.d.PlayerReviveB[1], 0);
         }},
        {"the opponent's record returns in attack position; a full zone only counts down",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(435);
             t.SetPile(CemeteryPile(2), {435, 435});
             t.d.OppReviveC[1] = 2;
             t.d.OppReviveC[2] = 435;
             for (int s = 2; s <= 5; ++s) t.PutNewMonster(2, s, 436, 0);
         },
         {{"Your opponent's Monster is Special Summoned to the Field!", "Special Summon"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 435);
             EXPECT_EQ(MonsterAt(2, 1).Position, 0);
             EXPECT_EQ(t.d.OppReviveC[1], 0);
             EXPECT_EQ(CemeteryPile(2).Count(), 1);
         }},
        {"a removed monster of the opponent's comes back at the player's next Standby",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(437);
             t.SetPile(RemovedPile(2), {437});
             t.d.PlayerSlotMarks(2, 1) = 437;
             t.d.PlayerSlotMarks(2, 2) = 1;
         },
         {{"Your opponent's Monsters returns to the Field!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 437);
             EXPECT_EQ(MonsterAt(2, 1).Position, 0);
             EXPECT_EQ(MonsterAt(2, 1).SummonKind, 0);
             EXPECT_EQ(RemovedPile(2).Count(), 0);
             EXPECT_EQ(t.d.PlayerSlotMarks(2, 1), 0);
         }},
        {"the mark counts down at its own side's Standby only",
         2,
         [](TurnFixture& t) {
             t.d.PlayerSlotMarks(1, 1) = 437;
             t.d.PlayerSlotMarks(1, 2) = 1;
             t.d.OppSlotMarks(1, 1) = 438;
             t.d.OppSlotMarks(1, 2) = 2;
         },
         {},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.PlayerSlotMarks(1, 2), 1);
             EXPECT_EQ(t.d.OppSlotMarks(1, 2), 1);
             EXPECT_EQ(t.d.OppSlotMarks(1, 1), 438);
         }},
        {"a removed card of the player's comes to the hand when its count reaches 0",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(439);
             t.SetPile(RemovedPile(1), {439});
             t.d.SlotMarksC(3, 1) = 439;
             t.d.SlotMarksC(3, 2) = 1;
             t.d.SlotMarksC(4, 1) = 439;
             t.d.SlotMarksC(4, 2) = 2;
         },
         {{"This card is put into your hand.", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{439});
             EXPECT_EQ(t.d.SlotMarksC(3, 1), 0);
             EXPECT_EQ(t.d.SlotMarksC(4, 2), 1);
         }},
        {"85 of the opponent's puts its monster into play, that monster shown",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(441);
             t.PutNewMagicTrap(2, 1, 440, 85_fx, {.p1 = 441}, kClassMagic, 6);
         },
         {{"Your opponent's Card 440 puts a Card 441 into play!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 441);
             EXPECT_EQ(t.d.DisplayCard, 441);
         }},
        {"1021 counts to its mark, goes, and fetches its card from the Removed pile",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(443);
             t.SetPile(RemovedPile(1), {443});
             t.PutNewMagicTrap(1, 2, 442, 1021_fx, {.p1 = 2, .p2 = 443, .p3 = 1}, kClassMagic, 6);
         },
         {{"Your card's effect is triggered!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(1, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{443});
         }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(StandbyCardTest, CemeteryCards) {
    const std::vector<Case> cases = {
        {"two 68 cards side by side: the second moves into the passed position and waits",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(450);
             t.DefinePlain(451, "Returner", 68_fx);
             t.SetPile(CemeteryPile(1), {450, 450, 451, 451});
             t.Yes();
         },
         {{"You have a Returner in your Cemetery.  Would you like to return it to your hand?",
           "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{451});
             EXPECT_EQ(t.Cards(CemeteryPile(1)), (std::vector<int>{450, 450, 451}));
         }},
        {"two 669 cards in a row of the player's: both offered at once, and done, nothing armed",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(452, "", 669_fx);
             t.SetPile(CemeteryPile(1), {452, 452});
             t.Yes(2);
         },
         {{"Would you like to activate this card's effect?", "Confirmation"},
          {"Would you like to activate this card's effect?", "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(HandPile(1).Count(), 2);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0) << "a later click would find 669 armed";
         }},
        {"669 of the computer's back in its hand leaves nothing armed for its card plays",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(452, "", 669_fx, {.p1 = 0, .p2 = 1});
             t.DefinePlain(453);
             t.SetPile(CemeteryPile(2), {452});
             t.SetPile(HandPile(2), {453, 453, 453, 453});
             t.SetPile(DeckPile(2), {453});
         },
         {{"Your opponent activates this card's effect from the Cemetery.", "Effect"},
          {"Your opponent discards this card.", "Discard"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(CemeteryPile(2)).size(), 1u) << "one discard";
             EXPECT_EQ(HandPile(2).Count(), 4);
             EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
         }},
        {"661 returns with the exact hand count, the player paying",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(453, "", 661_fx, {.p1 = 1, .p2 = 500});
             t.DefinePlain(454);
             t.SetPile(HandPile(1), {454});
             t.SetPile(CemeteryPile(1), {453});
         },
         {{"This card is returned to your hand from your Cemetery.", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.PlayerLP, 7500);
             EXPECT_EQ(HandPile(1).Count(), 2);
         }},
        {"661 stays with another hand count",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(453, "", 661_fx, {.p1 = 1, .p2 = 500});
             t.SetPile(CemeteryPile(2), {453});
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(CemeteryPile(2).Count(), 1); }},
        {"914 of the opponent's comes back in attack position",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(455, "", 914_fx);
             t.SetPile(CemeteryPile(2), {455});
         },
         {{"Your opponent Special Summons this card!", "Special Summon"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 455);
             EXPECT_EQ(MonsterAt(2, 1).Position, 0);
         }},
        {"1236 only while the Magic/Trap zones are empty",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(456, "", 1236_fx);
             t.SetPile(CemeteryPile(2), {456});
             t.PutNewMagicTrap(2, 5, 457, 0);
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(CemeteryPile(2).Count(), 1); }},
        {"1236 of the opponent's with empty zones",
         2,
         [](TurnFixture& t) {
             t.DefinePlain(456, "", 1236_fx);
             t.SetPile(CemeteryPile(2), {456});
         },
         {{"Your opponent Special Summons this card from the Cemetery!", "Special Summon"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 456); }},
        {"976 goes in its second turn",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 458, 976_fx).TurnsInPlay = 2;
             t.PutNewMagicTrap(2, 2, 459, 976_fx).TurnsInPlay = 1;
         },
         {{"Your opponent's card is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 459);
         }},
        {"1322 counts only at the Standby of the side that does not own the field card",
         1,
         [](TurnFixture& t) {
             t.Define(460, "Field", kClassMagic, 11, 1322_fx);
             t.d.FieldCard.CardNo = 460;
             t.d.FieldCard.EffectCode = 1322_fx;
             t.d.FieldCard.Owner = 1;
         },
         {},
         [](TurnFixture& t) { EXPECT_EQ(t.d.FieldCard.Counters, 0); }},
        {"1322 of the player's in the opponent's Standby",
         2,
         [](TurnFixture& t) {
             t.Define(460, "Field", kClassMagic, 11, 1322_fx);
             t.d.FieldCard.CardNo = 460;
             t.d.FieldCard.EffectCode = 1322_fx;
             t.d.FieldCard.Owner = 1;
         },
         {{"A counter is put on your Field card!", "Triggered Effect"}},
         [](TurnFixture& t) { EXPECT_EQ(t.d.FieldCard.Counters, 1); }},
    };
    for (const Case& c : cases) Run(c);
}

// The die decides; the test reads the roll from its box and checks what followed it.
TEST_F(StandbyCardTest, DieRollDestroysTheRolledLevelOnBothSidesOpponentFirst) {
    std::set<int> seen;
    for (int round = 0; round < 60 && seen.size() < 6; ++round) {
        ClearBoard();
        for (int lv = 1; lv <= 5; ++lv) {
            // The redraw takes Levels from the card table.
            PutNewMonster(1, lv, 460 + lv, 0);
            g.cards[460 + lv].Level = lv;
            PutNewMonster(2, lv, 470 + lv, 0);
            g.cards[470 + lv].Level = lv + 1;  // the opponent's levels 2..6
        }
        PutNewMagicTrap(1, 1, 480, 365_fx, {}, kClassTrap, 8, 1);
        ui.Advance(1234 + round * 977);
        Yes();  // activate the Set card
        StandbyEffects(1);
        int roll = 0;
        for (const auto& t : Texts())
            if (t.rfind("The roll is a ", 0) == 0) roll = std::stoi(t.substr(14));
        ASSERT_GE(roll, 1);
        seen.insert(roll);
        SCOPED_TRACE("roll " + std::to_string(roll));
        EXPECT_BOX("Would you like to activate this card now?", "Confirmaion");
        EXPECT_BOX("This card is activated!", "Activation");
        for (int lv = 1; lv <= 5; ++lv) {
            EXPECT_EQ(MonsterAt(1, lv).CardNumber == 0, lv == roll) << "player level " << lv;
            const int oppLevel = lv + 1;
            const bool hit = roll == 6 ? oppLevel >= 6 : oppLevel == roll;
            EXPECT_EQ(MonsterAt(2, lv).CardNumber == 0, hit) << "opponent level " << oppLevel;
        }
        if (roll >= 2 && roll <= 5) {
            // Same slot index on both sides? The opponent's monster of that level is in slot
            // roll - 1, the player's in slot roll: the opponent's slot comes first.
            const int opp = BoxIndex("Your opponent's Monster is destroyed!");
            const int mine = BoxIndex("Your Monster is destroyed!");
            EXPECT_GE(opp, 0);
            EXPECT_GT(mine, opp);
        }
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(StandbyCardTest, DieRollOutcomesOfThe646Card) {
    std::set<int> seen;
    ui.OnModal("DiscardForm", [](platform::Form& f) { f.Unload(); });
    for (int round = 0; round < 80 && seen.size() < 6; ++round) {
        ClearBoard();
        DefinePlain(490);
        SetPile(DeckPile(1), {490, 490});
        SetPile(DeckPile(2), {490, 490});
        SetPile(HandPile(2), {490});
        PutNewMagicTrap(1, 2, 491, 646_fx, {}, kClassMagic, 6);
        ui.Advance(1000 + round * 1313);
        StandbyEffects(1);
        int roll = 0;
        for (const auto& t : Texts())
            if (t.rfind("The roll is a ", 0) == 0) roll = std::stoi(t.substr(14));
        ASSERT_GE(roll, 1);
        seen.insert(roll);
        SCOPED_TRACE("roll " + std::to_string(roll));
        static const char* kTexts[7] = {"",
                                        "(1) Discard 1 card from your hand.",
                                        "(2) Your opponent discards 1 card from his or her hand.",
                                        "(3) Draw 1 card.",
                                        "(4) Your opponent draws 1 card.",
                                        "(5) Destroy 1 Monster on your opponent's Field.",
                                        "(6) Destroy this card."};
        EXPECT_EQ(BoxIndex("Your card is activated!"), 0);
        EXPECT_BOX(kTexts[roll], "Effect");
        EXPECT_EQ(HandPile(1).Count(), roll == 3 ? 1 : 0);
        EXPECT_EQ(HandPile(2).Count(), roll == 4 ? 2 : roll == 2 ? 0 : 1);
        EXPECT_EQ(MagicTrapAt(1, 2).CardNumber == 0, roll == 6);
        if (roll == 5) EXPECT_BOX("Your opponent has no Monsters on the Field.", "Can't");
    }
    EXPECT_GE(seen.size(), 4u);
}

// The player's looks at the opponent's cards: 388 moves the top card of a full deck to the
// bottom, 64 shows a random hand card in the viewer and forgets it afterwards.
TEST_F(StandbyCardTest, LookingAtTheOpponentsCards) {
    DefinePlain(495);
    DefinePlain(496);
    SetPile(DeckPile(2), {});
    DeckPile(2).Append(495);
    for (int i = 2; i <= 40; ++i) DeckPile(2).Append(496);
    PutNewMagicTrap(1, 1, 497, 388_fx, {.p1 = 100}, kClassTrap, 8);
    Yes(2);
    StandbyEffects(1);
    EXPECT_BOX("Would you like to activate this card?", "Confirmation");
    EXPECT_BOX("Put this card at the bottom of your opponent's deck?", "Confirmation");
    EXPECT_EQ(d.PlayerLP, 7900);
    ASSERT_EQ(DeckPile(2).Count(), 40);
    EXPECT_EQ(DeckPile(2)[40], 495);
    EXPECT_EQ(DeckPile(2)[1], 496);

    ClearBoard();
    DefinePlain(498);
    SetPile(HandPile(2), {498});
    PutNewMagicTrap(1, 1, 499, 64_fx, {.p1 = 300}, kClassMagic, 6);
    int shown = -1;
    ui.OnModal("DisplayForm", [&](platform::Form& f) {
        shown = d.DisplayCard;
        f.Unload();
    });
    Yes();
    StandbyEffects(1);
    EXPECT_BOX(
        "Would you like to pay 300 Life Points to look at a random card from your opponent's "
        "hand?",
        "Confirmation");
    EXPECT_EQ(shown, 498);
    EXPECT_EQ(d.DisplayCard, 0);
    EXPECT_EQ(d.PlayerLP, 7700);
}

// The answer of code 710 repeats the whole Standby Phase, the final step of 1032 included.
TEST_F(StandbyCardTest, RepeatingTheStandbyPhase) {
    // The player paid an upkeep cost: the opponent's 710 answers with one discard.
    PutNewMagicTrap(1, 1, 500, 149_fx, {.p1 = 100}, kClassMagic, 6);
    PutNewMagicTrap(2, 1, 501, 710_fx, {.p1 = 1});
    PutNewMonster(2, 2, 502, 1032_fx, {.p2 = 1, .p3 = 200});
    DefinePlain(503);
    SetPile(HandPile(2), {503});
    Yes(2);  // pay in both runs
    StandbyEffects(1);
    EXPECT_EQ(CountBoxes("Your opponent activates this card!"), 1);
    EXPECT_EQ(CountBoxes("Your opponent's card's effect is activated!"), 2);
    EXPECT_EQ(d.PlayerLP, 8000 - 2 * 100 - 2 * 200);
    EXPECT_EQ(d.OppLP, 8000 - 2 * 200);
    EXPECT_EQ(HandPile(2).Count(), 0);
    EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);

    // A face-up 769 monster of the Standby side keeps the answer away.
    ClearBoard();
    PutNewMagicTrap(1, 1, 500, 149_fx, {.p1 = 100}, kClassMagic, 6);
    PutNewMagicTrap(2, 1, 501, 710_fx, {.p1 = 1});
    PutNewMonster(1, 3, 504, 769_fx);
    SetPile(HandPile(2), {503});
    Yes();
    StandbyEffects(1);
    EXPECT_EQ(CountBoxes("Your opponent activates this card!"), 0);
    EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 501);

    // The player may decline its own 710 card in the opponent's Standby.
    ClearBoard();
    PutNewMagicTrap(1, 1, 501, 710_fx, {});
    No();
    StandbyEffects(2);
    EXPECT_BOX("Would you like to activate this card?", "Confirmation");
    EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 501);
}

}  // namespace
}  // namespace vantor::testing
