// Battle damage: the cards that cancel or reduce it before it is dealt, the dealing monster's
// own rules, and the blocks that zero it while the damage is still dealt. The two monsters of
// the battle are held by identity across the windows of the damage step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_fixture.h"
#include "duel/responses/responses.h"
#include "effects/play/pick_windows.h"
#include "support/window_copy.h"

namespace vantor {
namespace {

class BattleDamageTest : public testing::FieldTest {
public:
    // A field card that keeps battle damage off monsters of one Sub-Type.
    void FieldCard792(int subType) {
        d.FieldCard.CardNo = 995;
        d.FieldCard.EffectCode = 792_fx;
        d.FieldCard.Param1 = subType;
    }
    // The player's monster in zone 1 and the computer's in zone 3, 8000 Life Points each.
    void Board() {
        Fresh(4);
        discardWindows = 0;
        PutNewMonster(1, 1, 900, 0);
        PutNewMonster(2, 3, 901, 0);
    }
    MagicTrapSlot& SetCard(int side, int zone, int number, int code, testing::Params p = {}) {
        return PutNewMagicTrap(side, zone, number, code, p, kClassTrap, 8, 1);
    }
    // The discard window takes the card on show each time it opens.
    void DiscardEachTime() {
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ++discardWindows;
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
    }
    int discardWindows = 0;
};

TEST_F(BattleDamageTest, HalvingRoundsToTheEvenNeighbour) {
    for (const auto& [amount, dealt] : {std::pair{1, 0}, {3, 2}, {5, 2}, {1500, 750}}) {
        SCOPED_TRACE(amount);
        Fresh(4);
        PutNewMonster(1, 1, 900, 491_fx);
        BattleDamageTriggers(1, 1, amount, 1, 0);
        EXPECT_EQ(d.OppLP, 8000 - dealt);
    }
}

TEST_F(BattleDamageTest, CancellingAndReducingCards) {
    const struct {
        const char* name;
        std::function<void(BattleDamageTest&)> arrange;
        int target;
        Lines boxes;
        int oppLP;
    } cases[] = {
        {"a face-up cancelling card",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 292_fx); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         8000},
        {"a reducing card",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 703_fx, {.p1 = 400}); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         7400},
        {"a reducing card below nothing",
         [](BattleDamageTest& t) { t.PutNewMagicTrap(2, 2, 990, 703_fx, {.p1 = 1500}); },
         3,
         {"Your opponent's card is triggered! | Effect"},
         8000},
        {"the field card guarding the defender's type",
         [](BattleDamageTest& t) {
             t.FieldCard792(4);
             MonsterAt(2, 3).SubType = 4;
         },
         3,
         {"The Field card is activated! | Effect"},
         8000},
        {"a direct attack meets a field card of type 0 only",
         [](BattleDamageTest& t) { t.FieldCard792(4); },
         0,
         {},
         7000},
        {"a direct attack is not turned back",
         [](BattleDamageTest& t) { MonsterAt(2, 3).EffectCode = 473_fx; },
         0,
         {},
         7000},
        {"the defender in the battle turns the damage back",
         [](BattleDamageTest& t) { MonsterAt(2, 3).EffectCode = 473_fx; },
         3,
         {},
         8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(4);
        PutNewMonster(1, 1, 900, 0);
        PutNewMonster(2, 3, 901, 0);
        c.arrange(*this);
        BattleDamageTriggers(1, 1, 1000, 1, c.target);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(d.OppLP, c.oppLP);
        if (c.target == 3 && MonsterAt(2, 3).EffectCode == 473_fx) {
            EXPECT_EQ(d.PlayerLP, 7000);
        }
    }
}

// A block in the dealer's own rules zeroes the damage, yet the damage is still dealt (as 0);
// the computer's doubling on a direct attack stays within a Life Point amount.
TEST_F(BattleDamageTest, BlocksZeroTheDamageAndDoublingIsClamped) {
    Fresh(4);
    PutNewMonster(1, 1, 900, 1039_fx);
    BattleDamageTriggers(1, 1, 1000, 1, 0);
    EXPECT_EQ(d.OppLP, 8000);
    Fresh(4);
    PutNewMonster(1, 1, 900, 0);
    d.OppBattleDamageBlock = -1;
    BattleDamageTriggers(1, 1, 1000, 1, 0);
    EXPECT_EQ(d.OppLP, 8000);
    Fresh(0);
    d.TurnSide = 2;
    PutNewMonster(2, 1, 900, 782_fx);
    d.Battle.DirectAttack = -1;
    d.PlayerLP = 40000;
    BattleDamageTriggers(2, 1, 30000, 2, 0);
    EXPECT_EQ(d.PlayerLP, 40000 - 32767);
}

// The hand card that takes no damage is offered to the side that was attacked, never to the
// attacker whose monster was beaten back; at most one is discarded.
TEST_F(BattleDamageTest, TheHandDiscardServesOnlyAgainstTheAttacker) {
    const struct {
        const char* name;
        int dealer;
        int attackingSide;
        int answers;  // 1 Yes, 0 No, -1 none asked
        Lines boxes;
        int lp;  // the receiver's Life Points afterwards
    } cases[] = {
        {"the computer discards at once",
         1,
         1,
         -1,
         {"Your opponent discards a [Card 950]! | Effect"},
         8000},
        {"the player agrees",
         2,
         2,
         1,
         {"You have a [Card 950] in your hand.  Would you like to discard it now? | Effect"},
         8000},
        {"the player declines both",
         2,
         2,
         0,
         {"You have a [Card 950] in your hand.  Would you like to discard it now? | Effect",
          "You have a [Card 950] in your hand.  Would you like to discard it now? | Effect"},
         7000},
        {"the player's defender beat the computer's attacker", 1, 2, -1, {}, 7000},
        {"the computer's defender beat the player's attacker", 2, 1, -1, {}, 7000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        const int receiver = 3 - c.dealer;
        DefinePlain(950, "", 131_fx);
        SetHand(receiver, {950, 950});
        if (c.answers == 1) Yes();
        if (c.answers == 0) No(2);
        BattleDamageTriggers(c.dealer, c.dealer == 1 ? 1 : 3, 1000, c.attackingSide,
                             c.dealer == 1 ? 3 : 1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(LifePoints(receiver), c.lp);
        const bool discarded = c.lp == 8000;
        EXPECT_EQ(Cards(HandPile(receiver)).size(), discarded ? 1u : 2u);
        EXPECT_EQ(Cards(CemeteryPile(receiver)),
                  discarded ? std::vector<int>{950} : std::vector<int>{});
    }
}

// The Set cancelling card needs its field card to be activated; the Set reducing card does not.
// An activated card turns face up and then acts as a face-up one.
TEST_F(BattleDamageTest, SetCancellingAndReducingCardsAreActivatedFirst) {
    const struct {
        const char* name;
        int receiver;
        int code;
        int field;  // the field card in play
        Lines boxes;
        int lp;
    } cases[] = {
        {"the computer's cancelling card with its field card",
         2,
         292_fx,
         996,
         {"Your opponent activates this card! | Effect",
          "Your opponent's card is triggered! | Effect"},
         8000},
        {"the computer's cancelling card without it", 2, 292_fx, 0, {}, 7000},
        {"the player's cancelling card",
         1,
         292_fx,
         996,
         {"Would you like to activate this card? | confirmation",
          "Your card is triggered! | Effect"},
         8000},
        {"the player's reducing card",
         1,
         703_fx,
         0,
         {"Would you like to activate this card? | confirmation",
          "Your card is triggered! | Effect"},
         7400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        if (c.field != 0) {
            Define(c.field, "Field", kClassMagic, 5);
            d.FieldCard.CardNo = c.field;
        }
        SetCard(c.receiver, 2, 990, c.code, {.p1 = c.code == 292_fx ? 996 : 400});
        Yes();
        const int dealer = 3 - c.receiver;
        BattleDamageTriggers(dealer, dealer == 1 ? 1 : 3, 1000, dealer, dealer == 1 ? 3 : 1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(LifePoints(c.receiver), c.lp);
        EXPECT_EQ(MagicTrapAt(c.receiver, 2).FaceDown, c.boxes.empty() ? 1 : 0);
    }
}

// Every face-up cancelling card of the receiver announces itself before any card that cancels
// while its side has a monster, whatever their zones, for both sides.
TEST_F(BattleDamageTest, CancellingCardsAnnounceBeforeThoseThatNeedAMonster) {
    for (int receiver : {1, 2}) {
        SCOPED_TRACE(receiver);
        Board();
        PutNewMagicTrap(receiver, 1, 991, 859_fx);
        PutNewMagicTrap(receiver, 3, 992, 859_fx);
        PutNewMagicTrap(receiver, 4, 990, 292_fx);
        std::vector<int> shown;
        ui.SetBoxWatch([&](const platform::MessageBoxRecord&) { shown.push_back(d.DisplayCard); });
        const int dealer = 3 - receiver;
        BattleDamageTriggers(dealer, dealer == 1 ? 1 : 3, 1000, dealer, dealer == 1 ? 3 : 1);
        ui.SetBoxWatch(nullptr);
        const std::string line = receiver == 1 ? "Your card is triggered! | Effect"
                                               : "Your opponent's card is triggered! | Effect";
        EXPECT_EQ(TakeBoxes(), (Lines{line, line, line}));
        EXPECT_EQ(shown, (std::vector<int>{990, 991, 992}));
        EXPECT_EQ(LifePoints(receiver), 8000);
    }
}

// Each instant-win piece in the hand takes the card's amount off; the computer shows its pieces.
TEST_F(BattleDamageTest, ThePieceCountingCardReducesByEachPiece) {
    for (int receiver : {1, 2}) {
        SCOPED_TRACE(receiver);
        Board();
        PutNewMagicTrap(receiver, 4, 990, 1055_fx, {.p1 = 300});
        DefinePlain(7);
        DefinePlain(9);
        DefinePlain(950);
        SetHand(receiver, {7, 950, 9});
        const int dealer = 3 - receiver;
        BattleDamageTriggers(dealer, dealer == 1 ? 1 : 3, 1000, dealer, dealer == 1 ? 3 : 1);
        if (receiver == 2) {
            EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent's card is triggered! | Effect",
                                          "Your opponent reveals this card! | Effect",
                                          "Your opponent reveals this card! | Effect"}));
        } else {
            EXPECT_EQ(TakeBoxes(), Lines{"Your card is triggered! | Effect"});
        }
        EXPECT_EQ(LifePoints(receiver), 7600);
    }
}

// The player's draw card for its piercing monster draws before the damage, even cancelled damage,
// and has half the drawn cards discarded; a direct attack never meets it.
TEST_F(BattleDamageTest, ThePlayersDrawCardActsBeforeTheDamage) {
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        Board();
        MonsterAt(1, 1).Piercing = 1;
        MonsterAt(2, 3).Position = 1;
        PutNewMagicTrap(1, 2, 990, 977_fx, {.p3 = 900, .p4 = 3});
        PutNewMagicTrap(2, 2, 991, 859_fx);  // cancels the damage
        SetDeck(1, {960, 961, 962, 963});
        for (int n : {960, 961, 962, 963}) DefinePlain(n);
        DiscardEachTime();
        BattleDamageTriggers(1, 1, 1000, 1, direct ? 0 : 3);
        if (direct) {
            EXPECT_EQ(TakeBoxes(), Lines{"Your opponent's card is triggered! | Effect"});
            EXPECT_EQ(discardWindows, 0);
            continue;
        }
        EXPECT_EQ(TakeBoxes(), (Lines{"Your opponent's card is triggered! | Effect",
                                      "Your card's effect is triggered! | Triggered Effect"}));
        EXPECT_EQ(d.PlayerDeckCount, 1);
        EXPECT_EQ(discardWindows, 2);  // half of 3, to the even neighbour
        EXPECT_EQ(d.PlayerHandCount, 1);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(d.OppLP, 8000);
    }
}

// The monster whose damage costs discards: the player pays through the discard window or deals
// nothing; the computer pays only for a damage of 500 or more.
TEST_F(BattleDamageTest, TheDiscardCostOfTheDealingMonster) {
    const struct {
        const char* name;
        int dealer;
        int hand;
        int damage;
        int answer;  // 1 Yes, 0 No, -1 not asked
        Lines boxes;
        int lost;
        int handAfter;
    } cases[] = {
        {"the player pays",
         1,
         3,
         1000,
         1,
         {"Would you like to activate this card's effect? | Confirmation"},
         1000,
         1},
        {"the player declines",
         1,
         3,
         1000,
         0,
         {"Would you like to activate this card's effect? | Confirmation"},
         0,
         3},
        {"the player's hand is short", 1, 1, 1000, -1, {}, 0, 1},
        {"the computer pays",
         2,
         3,
         500,
         -1,
         {"Your opponent activates this card's effect. | Effect",
          "Your opponent discards this card. | Discard",
          "Your opponent discards this card. | Discard"},
         500,
         1},
        {"the computer's damage is too small", 2, 3, 499, -1, {}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        MonsterSlot& m = MonsterAt(c.dealer, c.dealer == 1 ? 1 : 3);
        m.EffectCode = 674_fx;
        m.Param1 = 2;
        for (int n : {960, 961, 962}) DefinePlain(n);
        SetHand(c.dealer, c.hand == 3 ? std::vector<int>{960, 961, 962} : std::vector<int>{960});
        if (c.answer == 1) Yes();
        if (c.answer == 0) No();
        DiscardEachTime();
        BattleDamageTriggers(c.dealer, c.dealer == 1 ? 1 : 3, c.damage, c.dealer,
                             c.dealer == 1 ? 3 : 1);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(LifePoints(3 - c.dealer), 8000 - c.lost);
        EXPECT_EQ(HandCount(c.dealer), c.handAfter);
        EXPECT_EQ(m.Param1, 2);
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    }
}

// The window of the receiver's Set reducing card opens before the damage is dealt: an answer
// there may destroy a monster of the battle and bring another copy of its card into the zone.
// A dealer that left deals nothing, and the copy in its zone neither deals the damage nor sets
// off its own after-damage effect (1552 raises its ATK); a copy in the receiver's zone is not in
// the battle and does not turn the damage back on the dealer (473).
TEST_F(BattleDamageTest, AMonsterThatGaveWayInTheReducingCardsWindowTakesNoPart) {
    const struct {
        const char* name;
        int receiver;
        int gone;  // the side whose monster in the battle gives way
        int code;  // that monster's code
        Lines boxes;
        int receiverLP;
        int dealerLP;
    } cases[] = {
        {"the player's dealer",
         2,
         1,
         1552_fx,
         {"Your opponent activates this card! | Effect",
          "Your opponent's card is triggered! | Effect"},
         8000,
         8000},
        {"the computer's dealer",
         1,
         2,
         1552_fx,
         {"Would you like to activate this card? | confirmation",
          "Your card is triggered! | Effect"},
         8000,
         8000},
        {"the computer's receiver",
         2,
         2,
         473_fx,
         {"Your opponent activates this card! | Effect",
          "Your opponent's card is triggered! | Effect"},
         7400,
         8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board();
        const int dealer = 3 - c.receiver;
        const int zone = c.gone == 1 ? 1 : 3;
        PutNewMonster(c.gone, zone, c.gone == 1 ? 900 : 901, c.code, {.p1 = 300});
        const int heldId = MonsterAt(c.gone, zone).Id;
        SetCard(c.receiver, 2, 990, 703_fx, {.p1 = 400});
        Yes();
        testing::CopyInWindows(*this, c.gone, zone, 1);
        BattleDamageTriggers(dealer, dealer == 1 ? 1 : 3, 1000, dealer, dealer == 1 ? 3 : 1);
        testing::StopCopying();
        EXPECT_EQ(TakeBoxes(), c.boxes);
        const MonsterSlot& copy = MonsterAt(c.gone, zone);
        EXPECT_NE(copy.Id, heldId) << "the monster gave way in the window";
        EXPECT_EQ(copy.BaseAttack, Card(copy.CardNumber).Attack);
        EXPECT_EQ(copy.BaseDefense, Card(copy.CardNumber).Defense);
        EXPECT_EQ(LifePoints(c.receiver), c.receiverLP);
        EXPECT_EQ(LifePoints(dealer), c.dealerLP);
    }
}

}  // namespace
}  // namespace vantor
