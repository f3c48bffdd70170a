// The end of a turn and its last stage, the Set cards and collection cards: one case per
// family of effect codes, on the side whose turn it is and on the other.
#include <functional>

#include "cards/effect_codes.h"
#include "duel/turn_effects/turn_fixture.h"

namespace vantor::testing {
namespace {

// Ends a turn on a small hand-built field and compares the message boxes, slots, piles and Life
// Points with what is expected. A case gives the side whose turn ends (1 the player, 2 the
// opponent), a function that lays the cards, the expected boxes and a check, which is nullptr
// where the boxes tell enough. Run passes it to RunCase with the stage to call: EndTurn by
// default, EndTurnActivations for Set cards and collections. Answers to questions are scripted
// while the cards are laid, because the questions open inside the call. The tests that end the
// duel stand outside the tables and go through RunCommand.
class EndTurnTest : public TurnFixture {
public:
    // The stage is a plain function pointer taking the side, so one table form serves both EndTurn
    // and EndTurnActivations.
    void Run(const Case& c, void (*call)(int) = EndTurn) { RunCase(c, call); }
};

TEST_F(EndTurnTest, ResetsFatesAndTheOwnSidesBlock) {
    const std::vector<Case> cases = {
        {"per-code resets on both sides, whoever's turn it is",
         2,
         [](TurnFixture& t) {
             // The values go in non-zero so that a 0 afterwards proves the reset. The field
             // differs by code: Param1 for 437, Param2 for 560 and 706, Param3 for 1161.
             t.PutNewMagicTrap(1, 1, 500, 437_fx, {.p1 = 5}, kClassMagic, 6);
             t.PutNewMagicTrap(2, 2, 501, 560_fx, {.p1 = 5, .p2 = 6}, kClassMagic, 6);
             t.PutNewMonster(1, 3, 502, 1161_fx, {.p3 = 7});
             t.PutNewMonster(2, 4, 503, 706_fx, {.p2 = 8});
             t.PutNewMonster(1, 5, 504, 120_fx,
                             {.p4 = 9});  // the attack cost resets at its own turn end
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(1, 1).Param1, 0);
             EXPECT_EQ(MagicTrapAt(2, 2).Param2, 0);
             EXPECT_EQ(MonsterAt(1, 3).Param3, 0);
             EXPECT_EQ(MonsterAt(2, 4).Param2, 0);
             // The 9 stays because this monster is the player's and it is the opponent's turn that
             // ends.
             EXPECT_EQ(MonsterAt(1, 5).Param4, 9);
         }},
        {"a God monster summoned by an effect leaves at the end of the other side's turn too",
         1,
         [](TurnFixture& t) {
             MonsterSlot& m = t.PutNewMonster(2, 2, 505, 0);
             // MainType 7 alone is not enough to send a monster away; the one in slot 2 also has
             // SummonKind 3. Both stand on side 2 while side 1's turn ends, so the rule does not
             // wait for the controller's turn.
             m.MainType = 7;
             m.SummonKind = 3;
             t.PutNewMonster(2, 3, 506, 0).MainType = 7;  // Normal Summoned: stays
         },
         {{"Your opponent's Monster is sent to the Cemetery!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 2).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 506);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{505});
         }},
        {"a borrowed monster goes back to its owner",
         1,
         [](TurnFixture& t) { SetOwned(1, t.PutNewMonster(1, 2, 507, 0), -1); },
         {{"Your Card 507 returns to your opponent!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(1, 2).CardNumber, 0);
             // The opponent's field was empty, so the returning monster takes its first slot.
             EXPECT_EQ(SlotOf(2, 507), 1);
         }},
        {"a borrowed monster facing a full zone is destroyed",
         2,
         [](TurnFixture& t) {
             SetOwned(2, t.PutNewMonster(2, 1, 508, 0), -1);
             // Fills the five slots of the owner, so the return finds no room. The first box still
             // announces the return and the second the destruction.
             for (int s = 1; s <= 5; ++s) t.PutNewMonster(1, s, 509, 0);
         },
         {{"Your opponent's Card 508 returns to your control!", "Effect"},
          {"But you already have five monsters, so it is destroyed!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
             // The card ends in the Cemetery of its owner, side 1, although side 2 controlled it.
             EXPECT_EQ(t.Cards(CemeteryPile(1)), std::vector<int>{508});
         }},
        {"sent to the Cemetery at its controller's turn end, with the player's own wording",
         1,
         [](TurnFixture& t) {
             // Both monsters carry the flag, but it is side 1's turn that ends: 510 goes and 511
             // stays on the field.
             t.PutNewMonster(1, 4, 510, 0).SendAtEndTurn = 1;
             t.PutNewMonster(2, 4, 511, 0).SendAtEndTurn = 1;
         },
         {{"Your Monster is send to the Cemetery!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 4).CardNumber, 511);
         }},
        {"removed from the game at the end of its controller's turn",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 1, 512, 0).EndTurnFate = -1; },
         {{"Your opponent's Monster is removed from the game!", "Effect"}},
         [](TurnFixture& t) { EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{512}); }},
        {"the lingering damage falls on its side at its own turn end only",
         1,
         [](TurnFixture& t) {
             t.Define(1516, "Ember Curse", kClassMagic, 4);
             // 8000 Life Points less the stored 300 leave 7700, and the total is then set to 0 so
             // that the same damage is not taken again. The opponent's 400 is not touched at the
             // player's turn end.
             t.d.PlayerAtkTotal[1] = 300;
             t.d.OppAtkTotal[1] = 400;
         },
         {{"This card's lingering effect is triggered!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.PlayerLP, 7700);
             EXPECT_EQ(t.d.PlayerAtkTotal[1], 0);
             EXPECT_EQ(t.d.OppAtkTotal[1], 400);
         }},
        {"1122 goes once the hand holds its count; 895 goes unconditionally",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 513, 1122_fx, {.p3 = 2});
             t.DefinePlain(514);
             // Two cards in hand meet the 2 in the monster's Param3, which is what sends the 1122
             // away.
             t.SetPile(HandPile(2), {514, 514});
             // The last argument places the card face-down, and that does not save it.
             t.PutNewMonster(2, 3, 515, 895_fx, {}, 1);
         },
         {{"Your opponent's Monster is destroyed!", "Effect"},
          {"Your opponent's Card 515 is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 3).CardNumber, 0);
         }},
        {"359 of the other side counts the turns, goes back and takes the marked monster",
         1,
         [](TurnFixture& t) {
             // The trap is on side 2 and acts as side 1's turn ends. It goes back to the
             // opponent's hand, not to the Cemetery, and the player's monster in slot 3 leaves the
             // field in the same step.
             t.PutNewMagicTrap(2, 2, 516, 359_fx, {.p1 = 2, .p2 = 1}, kClassTrap, 8, 0, 9);
             t.PutNewMonster(1, 3, 517, 0);
         },
         {{"Your opponent's card's effect is activated!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 0);
             EXPECT_EQ(t.Cards(HandPile(2)), std::vector<int>{516});
             EXPECT_EQ(MonsterAt(1, 3).CardNumber, 0);
         }},
        {"655 of the opponent's turns only from attack to defence",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 518, 655_fx);
             // Already in defence (Position 1), so it is left as it is; the single expected box
             // belongs to the monster in slot 1.
             t.PutNewMonster(2, 2, 519, 655_fx).Position = 1;
         },
         {{"Your opponent activates this card's effect.", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 1).Position, 1);
             EXPECT_EQ(MonsterAt(2, 2).Position, 1);
         }},
        {"655 of the player's may turn from defence to attack",
         1,
         [](TurnFixture& t) {
             // Starts in defence, and the scripted Yes turns Position from 1 to 0. Unlike the
             // opponent's 655, which acts unasked, the player's opens a question.
             t.PutNewMonster(1, 1, 520, 655_fx).Position = 1;
             t.Yes();
         },
         {{"Would like to activate this card's effect?", "Confirmation"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).Position, 0); }},
        {"273 given away by the opponent when it leads by two and has the Life Points",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 521, 273_fx, {.p2 = 1000});
             t.PutNewMonster(2, 2, 522, 0);
             t.PutNewMonster(2, 3, 522, 0);
             // One monster here against the opponent's three makes the lead of two. It also holds
             // slot 1, which is why the gift arrives in slot 2.
             t.PutNewMonster(1, 1, 523, 0);
             // Param2 is the price the opponent pays: 2001 - 1000 = 1001.
             t.d.OppLP = 2001;
         },
         {{"Your opponent gives control of the monster to you!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
             EXPECT_EQ(SlotOf(1, 521), 2);
             EXPECT_EQ(t.d.OppLP, 1001);
         }},
        {"273 kept by the opponent while the player's field is empty",
         2,
         [](TurnFixture& t) {
             // Three monsters against none is an even larger lead than in the case before, yet the
             // card stays and no box opens: with the player's field empty the gift is ruled out.
             t.PutNewMonster(2, 1, 521, 273_fx, {.p2 = 1000});
             t.PutNewMonster(2, 2, 522, 0);
             t.PutNewMonster(2, 3, 522, 0);
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 1).CardNumber, 521); }},
        {"turn counters: monsters and Traps age, a Set Magic card and 258 do not",
         1,
         [](TurnFixture& t) {
             // Monsters are laid with 0 turns in play and Magic or Trap cards with 1, so a
             // monster's 1 and a card's 2 mean that it aged. The opponent's monster stays at 0
             // because the player's turn ends.
             t.PutNewMonster(1, 1, 524, 0);
             t.PutNewMonster(2, 1, 525, 0);
             t.PutNewMagicTrap(1, 1, 526, 0, {}, kClassMagic, 6, 1);
             // Set like the Magic card in slot 1, but a Trap ages face-down too, from 1 to 2.
             t.PutNewMagicTrap(1, 2, 527, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(1, 3, 528, 258_fx, {}, kClassMagic, 6);
             // The plain face-up Magic card does age, which shows that the 258 in slot 3 stands
             // still because of its code and not its class.
             t.PutNewMagicTrap(1, 4, 529, 0, {}, kClassMagic, 6);
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).TurnsInPlay, 1);
             EXPECT_EQ(MonsterAt(2, 1).TurnsInPlay, 0);
             EXPECT_EQ(MagicTrapAt(1, 1).TurnsInPlay, 1);
             EXPECT_EQ(MagicTrapAt(1, 2).TurnsInPlay, 2);
             EXPECT_EQ(MagicTrapAt(1, 3).TurnsInPlay, 1);
             EXPECT_EQ(MagicTrapAt(1, 4).TurnsInPlay, 2);
         }},
        {"477 grows at its controller's turn end; 499 shrinks",
         1,
         [](TurnFixture& t) {
             // Param2 is the step on a base of 1000: 477 gives 1000 + 300 = 1300 and 499 gives
             // 1000 - 200 = 800. The opponent's 477 keeps its 1000 at the player's turn end.
             t.PutNewMonster(1, 1, 530, 477_fx, {.p2 = 300});
             t.PutNewMonster(1, 2, 531, 499_fx, {.p2 = 200});
             t.PutNewMonster(2, 1, 532, 477_fx, {.p2 = 300});
         },
         {{"Your Monster's effect is activated!", "Effect"},
          {"Your Monster's effect is activated!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1300);
             EXPECT_EQ(MonsterAt(1, 2).BaseAttack, 800);
             EXPECT_EQ(MonsterAt(2, 1).BaseAttack, 1000);
         }},
        {"1555 counts itself when its own name holds its keyword",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 533, 1555_fx, {.text = "ember"});
             // The name is set after the card is laid, in place of the one the helper gave it. The
             // keyword is in lower case and the name is not, so the match must ignore case; no
             // other monster is there to be counted.
             t.g.cards[533].Name = "Ember Wisp";
         },
         {{"Your opponent's card's effect is triggered!", "Triggered Effect"}},
         nullptr},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(EndTurnTest, ClosingBlockAndReturns) {
    const std::vector<Case> cases = {
        {"28 and 260 of the other side expire at the end of this side's turn",
         1,
         [](TurnFixture& t) {
             // TurnsInPlay has reached Param1, 2 of 2, so this card leaves without a box. The 260
             // in the next slot stands at 2 of 3 and stays.
             t.PutNewMagicTrap(2, 1, 540, 28_fx, {.p1 = 2}, kClassTrap, 8, 1).TurnsInPlay = 2;
             t.PutNewMagicTrap(2, 2, 541, 260_fx, {.p1 = 3}, kClassTrap, 8).TurnsInPlay = 2;
             // Its count of 1 is already met, yet it stays, because it belongs to the side whose
             // turn is ending.
             t.PutNewMagicTrap(1, 1, 542, 28_fx, {.p1 = 1}, kClassTrap, 8, 1);
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 541);
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 542);
         }},
        {"492: the opponent with two cards in hand lets it go",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 543, 492_fx, {}, kClassMagic, 6);
             t.DefinePlain(544);
             // Two cards are too few for the opponent to pay a discard, so 492 leaves without a
             // box. The case after this one has three, which is enough.
             t.SetPile(HandPile(2), {544, 544});
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0); }},
        {"492: the opponent with three cards keeps it for a discard",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 543, 492_fx, {}, kClassMagic, 6);
             t.DefinePlain(544);
             t.SetPile(HandPile(2), {544, 544, 544});
         },
         {{"Your opponent keeps this card on the Field!", "Effect"},
          {"Your opponent discards this card.", "Discard"}},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 543);
             // Three cards less the one discarded as the price of keeping 492.
             EXPECT_EQ(HandPile(2).Count(), 2);
         }},
        {"492: the player lets it go",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 543, 492_fx, {}, kClassMagic, 6);
             // The opponent decides by its hand count, but the player is asked, so an answer has
             // to be scripted.
             t.No();
         },
         {{"You would like to keep this card on the Field?", "Confirmation"}},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0); }},
        {"the effects against a side end at that side's own turn end",
         1,
         [](TurnFixture& t) {
             t.Define(552, "Rotting Touch", kClassMagic, 4);
             t.Define(1481, "Pale Touch", kClassMagic, 4);
             t.d.DrawVirusA[1] = 3;
             // Index 2 holds the turns left. A goes from 1 to 0, which ends the effect and clears
             // index 1 as well; C goes from 2 to 1 and keeps its index 1.
             t.d.DrawVirusA[2] = 1;
             t.d.DrawVirusC[1] = 2;
             t.d.DrawVirusC[2] = 2;
             t.d.DrawVirusB[1] = 3;
             t.d.DrawVirusB[2] = 1;
         },
         {{"The [Rotting Touch] effect against you has ended.", "End of Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.DrawVirusA[1], 0);
             EXPECT_EQ(t.d.DrawVirusC[2], 1);
             EXPECT_EQ(t.d.DrawVirusC[1], 2);
             // Not counted down at the player's turn end: had B been treated like A, its last turn
             // would be gone and a second box would have opened.
             EXPECT_EQ(t.d.DrawVirusB[2], 1);
         }},
        {"1481's effect against the opponent ends at the opponent's turn end",
         2,
         [](TurnFixture& t) {
             t.Define(1481, "Pale Touch", kClassMagic, 4);
             t.d.DrawVirusD[1] = 2;
             // The last turn of the effect, so the opponent's turn end brings it to 0 and the box
             // names card 1481, which has to be defined for its name to appear.
             t.d.DrawVirusD[2] = 1;
         },
         {{"The [Pale Touch] effect against your opponent has ended.", "End of Effect"}},
         nullptr},
        {"the opponent's countdown counts at the player's turn end too",
         1,
         [](TurnFixture& t) {
             t.d.OppDelayedEffect[1] = 609_fx;
             // Two turns go to one, and the box reports the number left after counting.
             t.d.OppDelayedEffect[2] = 2;
         },
         {{"There is 1 turn left in your opponent's countdown.", "Effect"}},
         nullptr},
        {"774 of the other side raises its flag when its hand count matches",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 545, 774_fx, {.p1 = 1});
             t.DefinePlain(546);
             // One card in the opponent's hand equals the 1 in Param1, so Param3 is raised to 1
             // although the player's turn is ending.
             t.SetPile(HandPile(2), {546});
         },
         {{"Your opponent's Monster's effect is triggered!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 1).Param3, 1); }},
        {"a monster waiting in the Cemetery comes back at the end of the turn",
         1,
         [](TurnFixture& t) {
             t.DefinePlain(547);
             t.SetPile(CemeteryPile(2), {547});
             // The entry names the card to bring back and the Cemetery pile holds it. After the
             // summon both are cleared, so the same entry cannot call the card a second time.
             t.d.OppSlotCards(3, 1) = 547;
             t.d.OppSlotCards(3, 2) = 1;
         },
         {{"This Monster is Special Summoned to your opponent's Field.", "Special Summon"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 547);
             // The same SummonKind that makes a MainType 7 monster leave at a turn end, so a
             // monster revived here counts as summoned by an effect.
             EXPECT_EQ(MonsterAt(2, 1).SummonKind, 3);
             EXPECT_EQ(t.d.OppSlotCards(3, 1), 0);
             EXPECT_EQ(CemeteryPile(2).Count(), 0);
         }},
        {"Spirits of both sides go home, the own side's first",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 548, 484_fx);
             // Laid after the player's Spirit but expected to go first, because it is side 2's
             // turn that ends. The order follows the turn and not the side number.
             t.PutNewMonster(2, 4, 549, 518_fx);
             t.PutNewMonster(2, 5, 550, 484_fx, {}, 1);  // face-down: stays
         },
         {{"Your opponent's Monster returns to his or her hand!", "Effect"},
          {"Your Monster returns to your hand!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{548});
             EXPECT_EQ(t.Cards(HandPile(2)), std::vector<int>{549});
             EXPECT_EQ(MonsterAt(2, 5).CardNumber, 550);
         }},
        {"the player's face-up 492 holds every Spirit",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 548, 484_fx);
             t.PutNewMonster(2, 4, 549, 518_fx);
             // One face-up 492 of the player's holds the Spirits of both sides. Ending the
             // opponent's turn keeps the question whether to keep 492 out of this case, since that
             // is asked at the player's own turn end.
             t.PutNewMagicTrap(1, 1, 551, 492_fx, {}, kClassMagic, 6);
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 548);
             EXPECT_EQ(MonsterAt(2, 4).CardNumber, 549);
         }},
        {"the opponent's 492 holds nothing",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 548, 484_fx);
             // The mirror of the case before: a 492 on the opponent's side, with the player's turn
             // ending, does not stop the player's Spirit from going home.
             t.PutNewMagicTrap(2, 1, 551, 492_fx, {}, kClassMagic, 6);
         },
         {{"Your Monster returns to your hand!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"fusions that return at the End Phase, unless the field card 1377 holds them",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 553, 1365_fx);
             // Laid second but sent back first, as the player's turn is ending; each card lands in
             // the Fusion Deck of its own side.
             t.PutNewMonster(1, 2, 554, 1366_fx);
         },
         {{"Your Monster returns to your Fusion Deck!", "Effect"},
          {"Your opponent's Monster returns to his or her FusionDeck!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(FusionPile(1)), std::vector<int>{554});
             EXPECT_EQ(t.Cards(FusionPile(2)), std::vector<int>{553});
         }},
        {"a fusion taken for good goes back to its owner's Fusion Deck",
         1,
         [](TurnFixture& t) { testing::SetOwned(1, t.PutNewMonster(1, 2, 554, 1366_fx), 0); },
         {{"Your Monster returns to your Fusion Deck!", "Effect"}},
         [](TurnFixture& t) {
             // The opponent owns the card, so pile 2 receives it even though the player controlled
             // it until now.
             EXPECT_EQ(t.Cards(FusionPile(2)), std::vector<int>{554});
             EXPECT_EQ(t.Cards(FusionPile(1)), std::vector<int>{});
         }},
        {"the fusion hold",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 2, 554, 1366_fx);
             // The field card is written straight into the duel state. With 1377 there the 1366
             // monster stays and no box opens.
             t.d.FieldCard.CardNo = 555;
             t.d.FieldCard.EffectCode = 1377_fx;
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 2).CardNumber, 554); }},
        {"496 leaves after attacking, whoever's turn it is; 181 counts down at its own turn",
         1,
         [](TurnFixture& t) {
             // Having attacked is the condition here, and the owner's turn is not: the opponent's
             // 496 is removed as the player's turn ends.
             t.PutNewMonster(2, 3, 556, 496_fx).AttackedThisTurn = 1;
             // Stays at 2, because the opponent's counter does not move at the player's turn end.
             // The player's 420 in the next line goes from 2 to 1.
             t.PutNewMonster(2, 4, 557, 181_fx, {.p1 = 2});
             t.PutNewMonster(1, 4, 558, 420_fx, {.p1 = 2});
         },
         {{"Your opponent's Monster is removed from the game!", "Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Cards(RemovedPile(2)), std::vector<int>{556});
             EXPECT_EQ(MonsterAt(2, 4).Param1, 2);
             EXPECT_EQ(MonsterAt(1, 4).Param1, 1);
         }},
        {"the opponent's face-down 181 counts down too",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 4, 557, 181_fx, {.p1 = 2}, 1); },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(2, 4).Param1, 1); }},
        {"835: a No of the player's ends the asking",
         2,
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 559, 835_fx, {.p3 = 1, .p4 = 560});
             t.No();
         },
         {{"Activate this card's effect?", "Confirmation"}},
         [](TurnFixture&) {
             // A No clears Param3 as well, so the question does not come up again at the next turn
             // end, and the monster itself stays.
             EXPECT_EQ(MonsterAt(1, 1).Param3, 0);
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 559);
         }},
        {"836: the player's monster goes first, then the card is found missing",
         1,
         [](TurnFixture& t) {
             // Param4 names the card to fetch, and no deck is laid, so the search must fail. By
             // then the monster has already been given up: the player pays before the search.
             t.PutNewMonster(1, 1, 561, 836_fx, {.p3 = 1, .p4 = 562});
             t.Yes();
         },
         {{"Activate this card's effect?", "Confirmation"},
          {"You have no legal cards in your deck.", "Can't"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0); }},
        {"840 of the opponent's summons from its hand",
         1,
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 563, 840_fx, {.p3 = 1, .p4 = 564});
             t.DefinePlain(564);
             t.SetPile(HandPile(2), {564});
         },
         {{"Your opponent activates this card's effect!", "Effect Activation"},
          {"Your opponent Special Summons this Monster from his or her hand.", "Effect"}},
         [](TurnFixture& t) {
             // The new monster gets slot 1, the slot that 563 held, so 563 has to be in the
             // Cemetery before the summon looks for room.
             EXPECT_EQ(SlotOf(2, 564), 1);
             EXPECT_EQ(MonsterAt(2, 1).SummonKind, 6);
             EXPECT_EQ(HandPile(2).Count(), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(2)), std::vector<int>{563});
         }},
        {"843 of the opponent's keeps its monster when nothing can come",
         2,
         [](TurnFixture& t) { t.PutNewMonster(2, 1, 565, 843_fx, {.p3 = 1, .p4 = 566}); },
         {},
         [](TurnFixture&) {
             // The opponent's side checks first that card 566 can come, and here it can not. The
             // monster is therefore kept, unlike the player's 836, but Param3 is cleared all the
             // same.
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 565);
             EXPECT_EQ(MonsterAt(2, 1).Param3, 0);
         }},
        {"837 does not take part",
         2,
         [](TurnFixture& t) { t.PutNewMonster(1, 1, 567, 837_fx, {.p3 = 1, .p4 = 566}); },
         {},
         nullptr},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(EndTurnTest, MonsterCountdownWinsForItsSideOnly) {
    // One turn short of the 2 in Param2; the opponent's own turn end supplies the missing one and
    // decides the duel.
    PutNewMonster(2, 1, 570, 1033_fx, {.p2 = 2}).TurnsInPlay = 1;
    platform::ui().RunCommand(
        [&] { EndTurn(1); });  // the player's turn: the opponent's monster does not count
    // Nothing has been decided and no box has opened, so a turn end of the player's neither wins
    // nor announces a countdown on the other side.
    EXPECT_EQ(d.DuelResult, 0);
    EXPECT_TRUE(ui.Boxes.empty());
    platform::ui().RunCommand([&] { EndTurn(2); });
    const Boxes want = {{"Your opponent's card's effect is triggered!", "Effect"},
                        {"Your opponent wins!", "Victory!"}};
    Boxes got;
    for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
    // Taking the smaller size matters: resizing to a fixed two would pad a list that is too short
    // with empty pairs.
    got.resize(std::min(got.size(), want.size()));  // the payout boxes of the duel's end follow
    EXPECT_EQ(got, want);
    EXPECT_EQ(g.profile.LossCount, 1);
}

TEST_F(EndTurnTest, EndTurnFateOfTheOpponentNamesTheCard) {
    // A fate of 2 destroys the monster, where -1 in the table of the first test removes it from
    // the game, and the message gives the card's name instead of the word Monster.
    PutNewMonster(2, 2, 571, 0).EndTurnFate = 2;
    EndTurn(2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Your opponent's Card 571 is destroyed!"});
    EXPECT_EQ(MonsterAt(2, 2).CardNumber, 0);
}

TEST_F(EndTurnTest, SetCardsAndCollections) {
    const std::vector<Case> cases = {
        {"a face-up 62 anywhere silences the whole stage",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 580, 67_fx, {.p1 = 100}, kClassTrap, 8, 1);
             t.PutNewMonster(2, 1, 581, 62_fx);
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 580); }},
        {"the player's 67 on an empty field gains nothing and still goes",
         2,
         [](TurnFixture& t) {
             // The gain is Param1 for each monster on the field: 100 times 0 leaves the Life
             // Points at 8000, and the trap is used up anyway.
             t.PutNewMagicTrap(1, 1, 580, 67_fx, {.p1 = 100}, kClassTrap, 8, 1);
             t.Yes();
         },
         {{"You have a Card 580 placed.  Would you like to activate it now?", "Confirmation"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0);
             EXPECT_EQ(t.d.PlayerLP, 8000);
         }},
        {"the player's 67 just Set has no turn in play yet",
         2,
         [](TurnFixture& t) {
             // Overrides the one turn in play that the helper gives. With 0 the trap is passed
             // over before the question, so no answer needs to be scripted.
             t.PutNewMagicTrap(1, 1, 580, 67_fx, {.p1 = 100}, kClassTrap, 8, 1).TurnsInPlay = 0;
         },
         {},
         nullptr},
        {"the opponent's 67 with two monsters on the field waits",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 582, 67_fx, {.p1 = 100}, kClassTrap, 8, 1);
             t.PutNewMonster(1, 1, 583, 0);
             // Monsters of both sides count together: one and one make two, and the opponent's
             // trap stays Set. The case after this one has three and fires.
             t.PutNewMonster(2, 1, 583, 0);
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 582); }},
        {"the opponent's 67 with three monsters",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 582, 67_fx, {.p1 = 100}, kClassTrap, 8, 1);
             t.PutNewMonster(1, 1, 583, 0);
             t.PutNewMonster(2, 1, 583, 0);
             // The third monster on the field. The first box names the sum, 3 x 100 = 300, and
             // then each 100 is paid with a box of its own, giving 8000 + 300 = 8300.
             t.PutNewMonster(2, 2, 583, 0);
         },
         {{"Your opponent activates a Card 582 and gains 300 Life Points!", "Life Gains"},
          {"Your opponent gains 100 Life Points!", "Life Gain"},
          {"Your opponent gains 100 Life Points!", "Life Gain"},
          {"Your opponent gains 100 Life Points!", "Life Gain"}},
         [](TurnFixture& t) {
             EXPECT_EQ(t.d.OppLP, 8300);
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);
         }},
        {"the opponent turns its Set 327 face-up",
         2,
         [](TurnFixture& t) { t.PutNewMagicTrap(2, 3, 584, 327_fx, {}, kClassTrap, 8, 1); },
         {{"Your opponent activates a Card 584!", "Trap Activate"}},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 3).FaceDown, 0); }},
        {"the next piece counts pieces 1-3 only; a No to the hand copy still gets the deck's",
         2,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 585, 327_fx);
             t.PutNewMagicTrap(1, 2, 586, 328_fx, {.p1 = 1}, kClassMagic, 6);
             // Two pieces lie on the field, so the next one wanted is number 2 + 1 = 3. It goes by
             // how many there are and not by which: number 3 is already here and number 2 is not,
             // and 3 is still fetched.
             t.PutNewMagicTrap(1, 3, 587, 328_fx, {.p1 = 3}, kClassMagic, 6);
             CardRecord& wanted = t.Define(588, "Third Verse", kClassMagic, 6, 328_fx);
             wanted.Param1 = 3;
             CardRecord& other = t.Define(589, "Second Verse", kClassMagic, 6, 328_fx);
             other.Param1 = 2;
             t.SetPile(HandPile(1), {588});
             // The wanted card lies between two others, so the search has to go by the piece
             // number in Param1 and not simply take the top card.
             t.SetPile(DeckPile(1), {589, 588, 589});
             // Refuses the copy in the hand. The deck is searched next without a further question,
             // and the refused copy stays in the hand.
             t.No();
         },
         {{"Your card is activated!", "Effect"},
          {"Would you like to play this card from your hand?", "Confirmation"},
          {"Third Verse was played from your deck!", "Card Effect"}},
         [](TurnFixture& t) {
             // Slots 1 to 3 are taken by the base and the two pieces, so the new one goes to slot
             // 4.
             EXPECT_EQ(MagicTrapAt(1, 4).CardNumber, 588);
             EXPECT_EQ(MagicTrapAt(1, 4).Param1, 3);
             EXPECT_EQ(t.Cards(DeckPile(1)), (std::vector<int>{589, 589}));
             EXPECT_EQ(t.Cards(HandPile(1)), std::vector<int>{588});
         }},
        {"no piece at the end of the player's own turn",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 585, 327_fx);
             t.Define(590, "First Verse", kClassMagic, 6, 328_fx).Param1 = 1;
             // The piece that would come next is in the deck, so nothing but the side keeps it
             // there: the player's collection grows when the opponent's turn ends.
             t.SetPile(DeckPile(1), {590});
         },
         {},
         nullptr},
        {"the opponent's collection of three trades for its monster",
         1,
         [](TurnFixture& t) {
             // Param3 of the base names the monster that the finished collection is traded for,
             // here card 593 in the opponent's hand.
             t.PutNewMagicTrap(2, 1, 591, 820_fx, {.p3 = 593}, kClassTrap, 8);
             t.PutNewMagicTrap(2, 2, 592, 817_fx, {.p1 = 1}, kClassMagic, 6);
             // One part is on the field, so number 2 is wanted and comes from the deck. With the
             // base that makes three cards, and the trade follows in the same call.
             t.Define(594, "Second Part", kClassMagic, 6, 817_fx).Param1 = 2;
             t.SetPile(DeckPile(2), {594});
             t.DefinePlain(593);
             t.SetPile(HandPile(2), {593});
         },
         {{"Your opponent activates a Card 591!", "Trap Activate"},
          {"Second Part was played from your opponent's deck!", "Card Effect"},
          {"Your opponent Special Summons this card!", "Special Summon"}},
         [](TurnFixture& t) {
             for (int s = 1; s <= 5; ++s) EXPECT_EQ(MagicTrapAt(2, s).CardNumber, 0) << s;
             EXPECT_EQ(SlotOf(2, 593), 1);
             // The base and both parts, the one just played included, pay for the summon.
             EXPECT_EQ(CemeteryPile(2).Count(), 3);
         }},
        {"a base with one part does not trade yet",
         1,
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 591, 820_fx, {.p3 = 593}, kClassTrap, 8);
             t.Define(594, "First Part", kClassMagic, 6, 817_fx).Param1 = 1;
             // With the base alone, part 1 is wanted and played. That makes two cards, one short
             // of the trade, so they stay and wait for the next turn end.
             t.SetPile(DeckPile(2), {594});
         },
         {{"Your opponent activates a Card 591!", "Trap Activate"},
          {"First Part was played from your opponent's deck!", "Card Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 591);
             EXPECT_EQ(MagicTrapAt(2, 2).CardNumber, 594);
         }},
    };
    for (const Case& c : cases) Run(c, EndTurnActivations);
}

TEST_F(EndTurnTest, TheFifthPieceWinsTheBoardForThePlayer) {
    PutNewMagicTrap(1, 1, 595, 327_fx);
    // Pieces 1 to 3 go to slots 2 to 4 beside the base. One slot is left, which the winning piece
    // needs.
    for (int n = 1; n <= 3; ++n)
        PutNewMagicTrap(1, n + 1, 595 + n, 328_fx, {.p1 = n}, kClassMagic, 6);
    // Three pieces lie on the field, so number 3 + 1 = 4 is fetched. With the base it is the fifth
    // card, and the win is booked at once.
    Define(599, "Last Verse", kClassMagic, 6, 328_fx).Param1 = 4;
    SetPile(DeckPile(1), {599});
    // Side 2, because the player's collection gets its next piece when the opponent's turn ends.
    ui.RunCommand([] { EndTurnActivations(2); });
    EXPECT_EQ(CountBoxes("Last Verse was played from your deck!"), 1);
    EXPECT_EQ(g.profile.WinCount, 1);
}

}  // namespace
}  // namespace vantor::testing
