// Destroying a monster: protections, substitutes, control return, the Sacrifice return, the
// mirror Token and where the card goes.
#include <gtest/gtest.h>

#include <vector>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

using platform::vbNo;
using platform::vbYes;

// Adds nothing to the shared board fixture; each test defines its cards, places them and calls the
// destruction directly. Checks then follow the card from its zone to the pile it should reach,
// together with Life Points, bound cards and boxes. Several tests run many rows on one board, so
// they reset the state that an earlier row could leave behind.
class DestructionTest : public testing::BoardTest {};

// The sweep after a monster leaves takes the cards bound to it, and those still bound to one
// that left before, but not a card bound to a monster that came into the zone since.
TEST_F(DestructionTest, TheSweepOfALeavingMonsterSparesCardsBoundToANewcomer) {
    Define(600, "Leaving");
    Define(601, "Newcomer");
    Define(700, "Sword", kClassMagic, 5, 0);
    // The Id is saved now because the slot is cleared before the sweep. Afterwards it is the only
    // thing that tells the leaving monster from the newcomer in the same zone.
    const int leaving = PutMonster(kPlayer, 2, 600).Id;
    PutMagicTrap(kPlayer, 1, 700, {.target = 2});
    PutMagicTrap(kOpponent, 1, 700, {.target = 8});
    ClearMonsterSlot(kPlayer, 2);
    PutMonster(kPlayer, 2, 601);
    PutMagicTrap(kPlayer, 2, 700, {.target = 2});
    // Target 2 on the player's side and 8 on the computer's both mean the player's zone 2. The two
    // pairs of cards have equal targets and differ only in which monster stood there when they
    // were placed, so a sweep by zone number alone would take all four.
    PutMagicTrap(kOpponent, 2, 700, {.target = 8});
    DestroyEquippedCards(kPlayer, 2, leaving);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 700);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).CardNumber, 700);
}

TEST_F(DestructionTest, ProtectionsDependOnTheActingKindAndSide) {
    const int field = Define(700, {.cls = kClassMagic});
    // One row: the monster's effect code and side, the kind of card acting (1 monster, 2 Magic, 3
    // Trap), the side acting, and whether the monster should survive. Rows with the same code and
    // different outcomes mark the edges of each protection.
    struct Case {
        const char* what;
        int code, side, event, acting;
        bool survives;
        // Used by the 307 rows: the field card that has to be in play. The card there is 700, so a
        // row with 699 loses its protection.
        int p1 = 0;
        const char* keyword = "";
    };
    const Case cases[] = {
        {"307 with its field card, Magic", 307_fx, 1, 2, 2, true, 700},
        {"307 with another field card", 307_fx, 1, 2, 2, false, 699},
        {"307 against a Trap", 307_fx, 2, 3, 1, false, 700},
        {"776 Magic", 776_fx, 1, 2, 2, true},
        {"776 Trap", 776_fx, 1, 3, 2, false},
        {"836 Magic", 836_fx, 2, 2, 1, true},
        {"580 Magic", 580_fx, 2, 2, 1, true},
        {"580 monster", 580_fx, 2, 1, 1, false},
        {"954 player's, the computer acting", 954_fx, 1, 2, 2, true},
        {"954 player's, the player acting", 954_fx, 1, 2, 1, false},
        {"954 computer's, whoever acts", 954_fx, 2, 2, 2, true},
        {"995 player's", 995_fx, 1, 2, 2, true},
        {"995 computer's", 995_fx, 2, 2, 1, false},
        {"501 Trap", 501_fx, 1, 3, 2, true},
        {"501 monster", 501_fx, 1, 1, 2, false},
        {"1033 always", 1033_fx, 2, 1, 1, true},
        {"the player's summon keyword", 0, 1, 1, 2, true, 0, "WOLF"},
        {"the keyword of the other side", 0, 2, 1, 1, false, 0, "wolf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int card = Define(701, {.effect = c.code,
                                      .atk = 1000,
                                      .def = 1000,
                                      .p1 = c.p1,
                                      .name = "Grey Wolf",
                                      .level = 7});
        Duel().FieldCard = FieldCardSlot{};
        Duel().FieldCard.CardNo = field;
        Duel().FieldCard.Owner = 1;
        // Always set for the player, even when the monster is the computer's, which is how the
        // last row shows that a keyword does not protect the other side. "WOLF" covers "Grey
        // Wolf", so part of the name is enough and case does not matter.
        Duel().PlayerSummonKeyword = c.keyword;
        Duel().OppSummonKeyword = "";
        Duel().ResponseEvent = c.event;
        Duel().ActingSide = c.acting;
        // Without this reset the 7 from an earlier row would stay, and the Level check below could
        // pass with nothing recorded.
        Duel().PlayerHighestDestroyedLevel = Duel().OppHighestDestroyedLevel = 0;
        SetCemetery(kPlayer, {});
        SetCemetery(kOpponent, {});
        PutMonster(c.side, 2, card);
        DestroyMonster(c.side, 2);
        EXPECT_EQ(MonsterAt(c.side, 2).CardNumber, c.survives ? card : 0);
        EXPECT_EQ(Top(CemeteryPile(c.side)), c.survives ? 0 : card);
        // A survivor still counts for the highest destroyed Level.
        EXPECT_EQ(c.side == kPlayer ? Duel().PlayerHighestDestroyedLevel
                                    : Duel().OppHighestDestroyedLevel,
                  7);
        // A survivor has to be removed by hand, or it would still be on the board in the rows that
        // follow.
        MonsterAt(c.side, 2) = MonsterSlot{};
    }
}

TEST_F(DestructionTest, SubstituteEquipmentIsDestroyedInsteadEveryCopy) {
    const int monster = Define(702, {.atk = 1000, .def = 1000});
    const int sub = Define(703, {.cls = kClassMagic, .effect = 885_fx});
    for (int side : {1, 2}) {
        PutMonster(side, 3, monster);
        PutMagicTrap(side, 1, sub, {.target = 3});
        PutMagicTrap(side, 4, sub, {.target = 3});
        // Bound to the same monster but face-down. It must neither save the monster nor be used
        // up.
        PutMagicTrap(side, 5, sub, {.faceDown = 1, .target = 3});  // set: no substitute
        ui.Boxes.clear();
        DestroyMonster(side, 3);
        EXPECT_EQ(MonsterAt(side, 3).CardNumber, monster);
        EXPECT_EQ(MagicTrapAt(side, 1).CardNumber, 0);
        EXPECT_EQ(MagicTrapAt(side, 4).CardNumber, 0);
        EXPECT_EQ(MagicTrapAt(side, 5).CardNumber, sub);
        const std::string text = side == kPlayer
                                     ? "This Equipment card of yours is destroyed!"
                                     : "This Equipment card of your opponent's is destroyed!";
        // Two face-up copies are bound and both go, though one would be enough to save the
        // monster, so the same box is expected twice.
        const std::vector<std::string> expected(2, text + " | Effect");
        EXPECT_EQ(TakeBoxes(), expected);
    }
}

TEST_F(DestructionTest, ControlReturnsEvenWhenTheTakerIsProtected) {
    const int taker = Define(704, {.effect = 1105_fx, .atk = 1000, .def = 1000, .p2 = 3});
    const int taken = Define(705, {.atk = 2000, .def = 1000});
    PutMonster(kPlayer, 1, taker).Param2 = 3;
    PutMonster(kPlayer, 3, taken, {.owned = 0});
    // The link can be made only now, since the taken monster has no Id until it has been placed.
    MonsterAt(kPlayer, 1).PartnerId = MonsterAt(kPlayer, 3).Id;  // linked to the monster taken
    MonsterAt(kPlayer, 1).EffectCode = 1105_fx;
    // The taker's name matches the keyword, so it survives. The return of control must not depend
    // on the taker really leaving its zone.
    Duel().PlayerSummonKeyword = "Card 704";  // protects the taker
    DestroyMonster(kPlayer, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, taker);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, taken);
    // Back on its own side the monster counts as owned by that side again. A mark left over from
    // the capture would send it to the wrong pile later.
    EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), 1);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "You opponent regains control of the Monster!");
    EXPECT_EQ(ui.Boxes[0].Title, "Effect");
}

TEST_F(DestructionTest, TheMirrorTokenGoesFirstAndReachesNoPile) {
    const int monster = Define(706, {.atk = 1000, .def = 1000});
    const int mirror = Define(707, {.effect = 552_fx});
    PutMonster(kPlayer, 3, monster);
    // The mirror stands in the same zone number on the opposite side, which ties it to the monster
    // in zone 3.
    PutMonster(kOpponent, 3, mirror);
    DestroyMonster(kPlayer, 3);
    EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
    EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"Your opponent's Monster is destroyed! | Effect"});
    EXPECT_EQ(Duel().PlayerCemeteryCount, 1);
    // The counts are added so that one check covers both of the computer's piles: the Token leaves
    // the board without a trace, while the player's monster is the one card in the player's
    // Cemetery.
    EXPECT_EQ(Duel().OppCemeteryCount + Duel().OppRemovedCount, 0);
}

TEST_F(DestructionTest, TheSacrificeComesBackWhileThereIsRoom) {
    const int returner = Define(708, {.effect = 581_fx, .atk = 1000, .def = 1000});
    const int sacrifice = Define(709, {.atk = 1500, .def = 500});
    const int other = Define(710, {});
    // Param2 of the slot holds the card number of the Sacrifice, which is then looked up in the
    // Cemetery.
    PutMonster(kPlayer, 2, returner).Param2 = sacrifice;
    // Two copies with another card between them show which one is taken. Using the last leaves
    // sacrifice, other, and then the destroyed card; using the first would put other at index 1.
    SetCemetery(kPlayer, {sacrifice, other, sacrifice});
    ui.QueueAnswer(vbNo);  // defence position
    DestroyMonster(kPlayer, 2);
    // Zone 1 is the lowest free one. Zone 2 still counts as taken when the Sacrifice comes back,
    // as the full-board part below confirms.
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, sacrifice);
    EXPECT_EQ(MonsterAt(kPlayer, 1).Position, 1);
    EXPECT_EQ(MonsterAt(kPlayer, 1).SummonKind, 3);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    ASSERT_EQ(Duel().PlayerCemeteryCount, 3);  // the last copy left, the destroyed one came
    EXPECT_EQ(Duel().PlayerCemetery[1], sacrifice);
    EXPECT_EQ(Duel().PlayerCemetery[2], other);
    EXPECT_EQ(Duel().PlayerCemetery[3], returner);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "Your Monster's effect is activated!");
    EXPECT_EQ(ui.Boxes[0].Title, "Effect Activation");
    // Five monsters, the destroyed one included: nothing comes back, nothing is asked.
    for (int z = 1; z <= 5; ++z) PutMonster(kOpponent, z, other);
    // The loop filled all five zones, so zone 4 is emptied before the returning monster goes in.
    // The side then has exactly five monsters.
    MonsterAt(kOpponent, 4) = MonsterSlot{};
    PutMonster(kOpponent, 4, returner).Param2 = sacrifice;
    SetCemetery(kOpponent, {sacrifice});
    ui.Boxes.clear();
    DestroyMonster(kOpponent, 4);
    EXPECT_EQ(MonsterAt(kOpponent, 4).CardNumber, 0);
    // The Sacrifice stays and the destroyed monster joins it, which makes two.
    EXPECT_EQ(Duel().OppCemeteryCount, 2);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(DestructionTest, WhereTheDestroyedCardGoes) {
    const int plain = Define(711, {.atk = 1000, .def = 1000});
    const int removed = Define(712, {.effect = 551_fx});
    const int token = Define(713, {.effect = 42_fx});
    // Its revival looks for a Sub-Type no Cemetery card here has.
    const int reviver = Define(714, {.effect = 668_fx, .p1 = 9});
    const int stays = Define(715, {.effect = 677_fx});
    const int equip = Define(716, {.cls = kClassMagic});
    PutMonster(kPlayer, 1, removed);
    PutMonster(kPlayer, 2, token);
    PutMonster(kPlayer, 3, reviver);
    // Set face-down on purpose: destroying it turns it face-up and leaves it in the zone, and the
    // card bound to zone 4 must not be swept as if the monster had left.
    PutMonster(kPlayer, 4, stays, {.faceDown = 1});
    PutMagicTrap(kPlayer, 1, equip, {.target = 4});
    // Each zone holds a card with a different fate, so one pass covers the Removed pile, the
    // vanishing Token, the Cemetery and the monster that stays.
    for (int z = 1; z <= 4; ++z) DestroyMonster(kPlayer, z);
    EXPECT_EQ(Duel().PlayerRemovedCount, 1);
    EXPECT_EQ(Duel().PlayerRemoved[1], removed);
    // The Token vanishes; the 668 monster is a real card and reaches the Cemetery.
    EXPECT_EQ(Cards(CemeteryPile(kPlayer)), std::vector<int>{reviver});
    EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, stays);  // it stays, face-up, with its Equipment
    EXPECT_EQ(MonsterAt(kPlayer, 4).FaceDown, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, equip);
    // Nothing happens for a slot or side out of range.
    PutMonster(kOpponent, 1, plain);
    // Slots run from 1 to 5 and a side must be one of the two, so 0, 6 and kBothSides must all be
    // ignored. The plain monster in zone 1 would show a call that went through.
    DestroyMonster(kOpponent, 0);
    DestroyMonster(kBothSides, 1);
    DestroyMonster(kOpponent, 6);
    EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, plain);
}

TEST_F(DestructionTest, TheCardThatMayReturnToTheHandForLifePoints) {
    const int back = Define(717, {.effect = 1072_fx, .atk = 1000, .def = 1000, .p2 = 1000});
    // An answer of 0 means no question is expected and none is queued. The price is the card's
    // Param2, 1000, so a paid return from 8000 leaves 7000.
    struct Case {
        int side, byBattle, lp, answer;
        bool toHand;
        int lpAfter;
    };
    // The player gets no offer after a battle, nor with exactly 1000 points, where paying would
    // leave 0. The computer decides without a question: at 2001 it pays and keeps 1001, at 2000 it
    // lets the card go.
    const Case cases[] = {
        {1, 0, 8000, vbYes, true, 7000}, {1, 0, 8000, vbNo, false, 8000},
        {1, 1, 8000, 0, false, 8000},    {1, 0, 1000, 0, false, 1000},
        {2, 0, 2001, 0, true, 1001},     {2, 0, 2000, 0, false, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << " " << c.byBattle << " " << c.lp);
        SetHand(c.side, {});
        SetCemetery(c.side, {});
        LifePoints(c.side) = c.lp;
        PutMonster(c.side, 1, back);
        ui.Boxes.clear();
        // Queued only for rows that ask, so no unused answer is left to be taken by a question in
        // a later row.
        if (c.answer != 0) ui.QueueAnswer(c.answer);
        DestroyMonster(c.side, 1, c.byBattle ? Destroyed::ByBattle : Destroyed::ByEffect);
        EXPECT_EQ(HandCount(c.side), c.toHand ? 1 : 0);
        EXPECT_EQ(CemeteryCount(c.side), c.toHand ? 0 : 1);
        EXPECT_EQ(LifePoints(c.side), c.lpAfter);
        if (c.answer != 0) {
            ASSERT_FALSE(ui.Boxes.empty());
            EXPECT_EQ(ui.Boxes[0].Text, "Would you like to activate this card's effect?");
        }
        if (c.side == kOpponent && c.toHand) {
            EXPECT_EQ(ui.Boxes[0].Text, "Your opponent activates this card's effect!");
            EXPECT_EQ(ui.Boxes[0].Title, "Effect Activation");
        }
    }
}

// A card one side took from the other leaves for its owner's pile: the 551 monster for its
// owner's Removed pile, the 1072 monster for its owner's Cemetery, with no offer to the side
// that took it (only its owner can take it back to the hand).
TEST_F(DestructionTest, ATakenCardLeavesForItsOwnersPile) {
    const int removed = Define(712, {.effect = 551_fx});
    const int back = Define(717, {.effect = 1072_fx, .atk = 1000, .def = 1000, .p2 = 1000});
    for (int side : {kPlayer, kOpponent}) {
        for (int card : {removed, back}) {
            // Both 0 and -1 mark a card that belongs to the other side, and they must lead to the
            // same pile.
            for (int owned : {0, -1}) {
                SCOPED_TRACE(::testing::Message()
                             << "side " << side << " card " << card << " owned " << owned);
                // Hand, Cemetery and Removed pile are emptied on both sides, because the checks
                // expect exactly one card in one of them and none with the taker.
                for (int s : {kPlayer, kOpponent})
                    for (PileRef pile : {HandPile(s), CemeteryPile(s), RemovedPile(s)})
                        SetPile(pile, {});
                LifePoints(side) = 8000;
                PutMonster(side, 1, card, {.owned = owned});
                ui.Boxes.clear();
                // Destroyed by an effect at 8000 points, the 1072 monster would bring an offer if
                // it were the side's own. Unchanged Life Points and no boxes show that ownership
                // stops it.
                DestroyMonster(side, 1, Destroyed::ByEffect);
                const int owner = OtherSide(side);
                EXPECT_EQ(Cards(card == removed ? RemovedPile(owner) : CemeteryPile(owner)),
                          std::vector<int>{card});
                EXPECT_EQ(HandCount(side), 0);
                EXPECT_EQ(CemeteryCount(side) + RemovedPile(side).Count(), 0);
                EXPECT_EQ(LifePoints(side), 8000);
                EXPECT_TRUE(ui.Boxes.empty());
            }
        }
    }
}

TEST_F(DestructionTest, TheRowSweepSelectsByCause) {
    // A cause and what it leaves standing, with 0 for an emptied zone. Cause 39 takes attack
    // position whether face-up or face-down, 336 only face-up attack, 1058 the whole row, and 96
    // nothing.
    struct Case {
        int cause;
        std::vector<int> left;  // cards still in zones 1-4 afterwards
    };
    // Zone 1 face-up attack, 2 face-down attack, 3 face-up defence, 4 face-down defence.
    const std::vector<Case> cases = {
        {39_fx, {0, 0, 602, 603}},
        {336_fx, {0, 601, 602, 603}},
        {1058_fx, {0, 0, 0, 0}},
        {96_fx, {600, 601, 602, 603}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        ClearBoard();
        PutNewMonster(kOpponent, 1, 600, 0);
        PutNewMonster(kOpponent, 2, 601, 0, {}, 1);
        // PutNewMonster returns the slot, so the position can be set at once; 1 is defence. The
        // trailing 1 in the calls for zones 2 and 4 makes those monsters face-down.
        PutNewMonster(kOpponent, 3, 602, 0).Position = 1;
        PutNewMonster(kOpponent, 4, 603, 0, {}, 1).Position = 1;
        PutNewMonster(kPlayer, 1, 604, 0);
        DestroyAllMonsters(kOpponent, c.cause);
        std::vector<int> left;
        for (int s = 1; s <= 4; ++s) left.push_back(MonsterAt(kOpponent, s).CardNumber);
        EXPECT_EQ(left, c.left);
        // The player's monster is face-up in attack position, which three of the four causes would
        // take, so its survival shows that the sweep keeps to the side passed.
        EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 604);
    }
}

}  // namespace
}  // namespace vantor
