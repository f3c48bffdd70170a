// The standing conditions of the board, run through a redraw as the game runs them.
#include <functional>

#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/turn_effects/turn_fixture.h"

namespace vantor::testing {
namespace {

// Lays cards on a cleared board, redraws it with RefreshBoard and checks what the standing
// conditions did: which cards left, which fields changed and which message boxes came up. Each
// Case goes through Run: arrange fills the board, boxes lists the expected messages in order, and
// check looks at state the messages can't show. The later tests call RefreshBoard themselves, for
// boards where several conditions act in one redraw or a pending effect holds a rule back. They
// share the fixture's board, card table and message record.
struct Case {
    const char* name;
    std::function<void(TurnFixture&)> arrange;
    Boxes boxes;
    std::function<void(TurnFixture&)> check;
};

class FieldConditionTest : public TurnFixture {
public:
    // The check runs between the two redraws, so it sees the result of exactly one. It may be null
    // where the messages already prove the outcome.
    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        c.arrange(*this);
        RefreshBoard();
        Boxes got;
        for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
        EXPECT_EQ(got, c.boxes);
        if (c.check) c.check(*this);
        // A second redraw finds nothing more to do.
        ui.ClearRecords();
        RefreshBoard();
        EXPECT_TRUE(ui.Boxes.empty());
    }
};

TEST_F(FieldConditionTest, EachConditionOnItsSide) {
    // Cards are put down by side (1 the player, 2 the opponent), zone, card number and effect
    // code. For Magic and Trap cards the last three numbers are the kind, the face-down flag and
    // the target zone. A target on the card's own side is the plain zone number; across the field
    // it is the zone plus 6.
    const std::vector<Case> cases = {
        {"606 stays beside a face-up card of its keyword and goes without one",
         [](TurnFixture& t) {
             // The keyword is lower case and the name below is not, so the match must ignore case.
             t.PutNewMagicTrap(1, 1, 600, 606_fx, {.text = "knight"}, kClassMagic, 5, 0, 1);
             t.PutNewMonster(1, 1, 601, 0);
             t.g.cards[601].Name = "Black Knight";
         },
         {},
         nullptr},
        {"606 of the opponent's whose named card is face-down",
         [](TurnFixture& t) {
             // The player's monster it has taken.
             SetOwned(2, t.PutNewMonster(2, 1, 603, 0), 0);
             t.PutNewMagicTrap(2, 1, 602, 606_fx, {.text = "knight"}, kClassMagic, 5, 0, 1);
             // The closing 1 lays the monster face-down, so its fitting name does not count. The
             // 606 card itself equips the taken monster in zone 1.
             t.PutNewMonster(2, 2, 601, 0, {}, 1);
             t.g.cards[601].Name = "Black Knight";
         },
         // Its leaving hands the monster it holds in zone 1 over.
         {{"This card of your opponent's is destroyed!", "Effect"},
          {"You regain control of the Monster!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0); }},
        {"692 goes when its owner's hand reaches Param2",
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 2, 604, 692_fx, {.p2 = 2}, kClassMagic, 5, 0, 1);
             // The equipped zone is filled so that the hand count alone sends the card away;
             // equipment on an empty zone goes anyway.
             t.PutNewMonster(1, 1, 605, 0);
             // Two cards against a Param2 of 2: reaching the number is enough.
             t.SetPile(HandPile(1), {605, 605});
         },
         {{"Your card is destroyed!", "Effect"}},
         nullptr},
        {"122 sheds every Equipment Magic card on it, from both sides",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 3, 606, 122_fx);
             t.PutNewMagicTrap(1, 1, 607, 0, {}, kClassMagic, 5, 0, 3);
             // Target 9 is 3 plus 6, the 122 monster's zone seen from the opponent's side.
             t.PutNewMagicTrap(2, 4, 608, 0, {}, kClassMagic, 5, 0, 9);
             t.PutNewMagicTrap(2, 5, 609, 0, {}, kClassTrap, 9, 0, 9);  // an Equipment Trap stays
         },
         {{"Your card is destroyed!", "Effect"}, {"Your opponent's card is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MagicTrapAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 4).CardNumber, 0);
             EXPECT_EQ(MagicTrapAt(2, 5).CardNumber, 609);
         }},
        {"378 drops its mark once the target's zone is empty",
         [](TurnFixture& t) { t.PutNewMonster(2, 1, 610, 378_fx, {.p1 = 2, .p2 = 4}); },
         {},
         [](TurnFixture&) {
             // Nothing but the 378 monster is on the board, so the zone it points to is empty.
             // Both halves of the mark return to 0 without a message.
             EXPECT_EQ(MonsterAt(2, 1).Param1, 0);
             EXPECT_EQ(MonsterAt(2, 1).Param2, 0);
         }},
        {"501 needs five distinct pieces in its Cemetery",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 611, 501_fx);
             // Five cards but only four different ones, as 10 is there twice, so counting the pile
             // would not do.
             t.SetPile(CemeteryPile(1), {7, 8, 9, 10, 10});
             t.PutNewMonster(2, 1, 612, 501_fx);
             t.SetPile(CemeteryPile(2), {7, 8, 9, 10, 11});
         },
         {{"Your Monster is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 0);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 612);
         }},
        {"505 needs its card face-up among its own Magic/Trap cards",
         [](TurnFixture& t) {
             t.PutNewMonster(2, 2, 613, 505_fx, {.p1 = 614});
             // The named card is on the right side, but the closing 1 sets it face-down.
             t.PutNewMagicTrap(2, 1, 614, 0, {}, kClassMagic, 6, 1);
         },
         {{"Your opponent's card is destroyed!", "Effect"}},
         nullptr},
        {"515 goes beside a monster of another Main-Type, counting itself",
         [](TurnFixture& t) {
             // The scan includes the 515 monster itself, so its MainType must equal p1; otherwise
             // it would go by its own type and 616 would prove nothing.
             t.PutNewMonster(1, 1, 615, 515_fx, {.p1 = 3}).MainType = 3;
             t.PutNewMonster(1, 2, 616, 0).MainType = 2;
         },
         {{"Your card is destroyed!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 2).CardNumber, 616); }},
        {"526 copies its partner's strength, and goes when the partner does",
         [](TurnFixture& t) {
             // The partner's zone is p2, on the same side: zone 3 holds 618 here, while the
             // opponent's zone 4 is left empty for 619.
             t.PutNewMonster(1, 1, 617, 526_fx, {.p2 = 3});
             MonsterSlot& p = t.PutNewMonster(1, 3, 618, 0);
             p.BaseAttack = 1700;
             p.BaseDefense = 900;
             t.PutNewMonster(2, 1, 619, 526_fx, {.p2 = 4});
         },
         {{"Your opponent's card is destroyed!", "Effect"}},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(1, 1).BaseAttack, 1700);
             EXPECT_EQ(MonsterAt(1, 1).BaseDefense, 900);
             EXPECT_EQ(MonsterAt(2, 1).CardNumber, 0);
         }},
        {"552 forgets an emptied slot",
         [](TurnFixture& t) { t.PutNewMonster(1, 1, 620, 552_fx, {.p1 = 5}); },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).Param1, 0); }},
        {"751 stands the other side's monsters of its Sub-Type in attack position",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 621, 751_fx, {.p1 = 12});
             // Position 1 is defence and 0 attack. Both of the opponent's monsters start in
             // defence, so only the Sub-Type tells them apart.
             t.PutNewMonster(2, 1, 622, 0).Position = 1;
             t.g.cards[622].SubType = 12;  // the redraw takes Sub-Types from the card table
             t.PutNewMonster(2, 2, 623, 0).Position = 1;
             t.g.cards[623].SubType = 4;
         },
         {},
         [](TurnFixture&) {
             EXPECT_EQ(MonsterAt(2, 1).Position, 0);
             EXPECT_EQ(MonsterAt(2, 2).Position, 1);
         }},
        {"850 marks itself while a monster of its Main-Type is face-up",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 624, 850_fx, {.p3 = 5});
             t.PutNewMonster(2, 3, 625, 0).MainType = 5;
         },
         {},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).EffectUsed, 2); }},
        {"924 needs a Set card of its own side",
         [](TurnFixture& t) {
             t.PutNewMonster(2, 1, 626, 924_fx);
             t.PutNewMagicTrap(1, 1, 627, 0, {}, kClassTrap, 8, 1);  // the player's: no help
         },
         {{"Your opponent's Monster is destroyed!", "Effect"}},
         nullptr},
        {"930 needs its partner in a zone of its own, face-down will do",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 628, 930_fx, {.p1 = 629});
             t.PutNewMonster(1, 2, 629, 0, {}, 1);
             // This monster's 931 asks for the same partner, but the only 629 lies on the player's
             // side.
             t.PutNewMonster(2, 1, 630, 931_fx, {.p1 = 629});
         },
         {{"Your opponent's Monster is destroyed!", "Effect"}},
         [](TurnFixture&) { EXPECT_EQ(MonsterAt(1, 1).CardNumber, 628); }},
        {"1123 needs its card face-up on either side",
         [](TurnFixture& t) {
             t.PutNewMonster(1, 1, 631, 1123_fx, {.p1 = 632});
             t.PutNewMonster(2, 5, 632, 0);
             t.PutNewMonster(2, 1, 633, 1123_fx, {.p1 = 634});
         },
         // Gone face-up, the computer's 1123 burns its own side by its ATK.
         {{"Your opponent's card is destroyed!", "Triggered Effect"},
          {"Your opponent's card's effect is activated!", "Triggered Effect"}},
         [](TurnFixture& t) {
             EXPECT_EQ(MonsterAt(1, 1).CardNumber, 631);
             // The fixture's monsters have 1000 ATK, so the burn takes the opponent from 8000 to
             // 7000.
             EXPECT_EQ(t.d.OppLP, 7000);
         }},
        {"292 stays with its field card or a card counting as it",
         [](TurnFixture& t) {
             t.PutNewMagicTrap(1, 1, 635, 292_fx, {.p1 = 636}, kClassMagic, 6);
             // The card that is up has number 637, not the 636 that 292 names; its RulesName makes
             // it count as 636.
             t.Define(637, "Other Field", kClassMagic, 11).RulesName = 636;
             t.d.FieldCard.CardNo = 637;
         },
         {},
         nullptr},
        {"292 goes when another field card is up, even beside a 523 monster",
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 635, 292_fx, {.p1 = 636}, kClassMagic, 6);
             // A 523 monster stands in for the field card it names only while none is up, and here
             // 639 is.
             t.PutNewMonster(2, 1, 638, 523_fx, {.p1 = 636});
             t.Define(639, "Third Field", kClassMagic, 11);
             t.d.FieldCard.CardNo = 639;
         },
         {{"Your opponent's card is destroyed!", "Effect"}},
         nullptr},
        {"292 with no field card stays beside a 523 monster naming the same card",
         [](TurnFixture& t) {
             t.PutNewMagicTrap(2, 1, 635, 292_fx, {.p1 = 636}, kClassMagic, 6);
             t.PutNewMonster(1, 1, 638, 523_fx, {.p1 = 636});
         },
         {},
         nullptr},
        {"812: the third copy draws and sends all three away",
         [](TurnFixture& t) {
             for (int s = 1; s <= 3; ++s)
                 t.PutNewMagicTrap(1, s, 640, 812_fx, {.p1 = 3, .p2 = 2}, kClassMagic, 6);
             t.DefinePlain(641);
             // With three cards in the deck and a p2 of 2, the hand count can tell one draw of two
             // from a draw by each copy.
             t.SetPile(DeckPile(1), {641, 641, 641});
         },
         // Each copy announces its own leave-field gain as it goes.
         {{"Your card's effect is activated!", "Effect"},
          {"Your card's effect is activated!", "Effect"},
          {"Your card's effect is activated!", "Effect"},
          {"Your card's effect is activated!", "Effect"}},
         [](TurnFixture&) {
             for (int s = 1; s <= 3; ++s) EXPECT_EQ(MagicTrapAt(1, s).CardNumber, 0);
             EXPECT_EQ(HandPile(1).Count(), 2);
             EXPECT_EQ(CemeteryPile(1).Count(), 3);
         }},
        {"812: two copies do nothing",
         [](TurnFixture& t) {
             // One short of the three that p1 asks for. The empty message list also shows that no
             // copy left, since a leaving copy announces its gain.
             for (int s = 1; s <= 2; ++s)
                 t.PutNewMagicTrap(2, s, 640, 812_fx, {.p1 = 3, .p2 = 2}, kClassMagic, 6);
         },
         {},
         nullptr},
    };
    for (const Case& c : cases) Run(c);
}

// Each lapsed card is destroyed once, with one message, though every destruction redraws the
// board inside the upkeep.
TEST_F(FieldConditionTest, LapsedCardsGoOnceEachThroughNestedRedraws) {
    PutNewMonster(1, 1, 650, 619_fx).Position = 1;
    PutNewMonster(1, 2, 651, 619_fx).Position = 1;
    PutNewMonster(2, 4, 652, 924_fx);
    PutNewMagicTrap(1, 3, 653, 0, {}, kClassMagic, 5, 0, 4);  // equips an empty zone
    RefreshBoard();
    // The order is part of the expectation: the equipment falls before the monsters, and the
    // player's monsters before the opponent's.
    const std::vector<std::string> want = {"Your card is destroyed!", "Your Monster is destroyed!",
                                           "Your Monster is destroyed!",
                                           "Your opponent's Monster is destroyed!"};
    EXPECT_EQ(Texts(), want);
    // Cards 650, 651 and 653 land here and 652 in the other pile; a card destroyed twice would
    // push a count up.
    EXPECT_EQ(CemeteryPile(1).Count(), 3);
    EXPECT_EQ(CemeteryPile(2).Count(), 1);
    EXPECT_EQ(g.screen.RefreshState[0], 0);  // the guard is down after the redraw
}

// Two monsters that redraw the board inside the upkeep must not start it over and over.
TEST_F(FieldConditionTest, TwoMonstersThatRedrawDoNotRecurseWithoutEnd) {
    PutNewMonster(1, 1, 655, 751_fx, {.p1 = 12});
    PutNewMonster(2, 1, 656, 751_fx, {.p1 = 12});
    // This gives the player's 751 monster something to turn, so the test shows that stopping the
    // recursion does not stop the work itself.
    PutNewMonster(2, 3, 657, 0).Position = 1;
    g.cards[657].SubType = 12;
    RefreshBoard();
    EXPECT_EQ(MonsterAt(2, 3).Position, 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

// Equipment aimed at an empty zone normally goes at the redraw. Target 7 is the player's zone 1,
// which is empty here, yet the card stays while one of these codes is armed.
TEST_F(FieldConditionTest, EquipmentSparedWhileAnEffectMovesIt) {
    for (int armed : {266_fx, 267_fx, 300_fx, 970_fx, 980_fx, 981_fx}) {
        ClearBoard();
        PutNewMagicTrap(2, 1, 660, 0, {}, kClassTrap, 9, 0, 7);
        d.PendingEffect.ArmedCode = armed;
        RefreshBoard();
        EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 660) << armed;
    }
    // The card left by the last round is used again: changing only the armed code to one outside
    // the list sends it away.
    d.PendingEffect.ArmedCode = 93_fx;
    RefreshBoard();
    EXPECT_EQ(MagicTrapAt(2, 1).CardNumber, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Your opponent's card is destroyed!"});
}

}  // namespace
}  // namespace vantor::testing
