// A monster that changes sides leaves behind what was bound to it on the side it left, as a
// monster leaving the field does: the Equipment cards bound to it go, and so do the face-up
// monsters attached to it. Whatever road moves it: a control card or a 1105 monster that leaves
// and gives it back, the computer's take-over, the player's. An attached monster's link names
// the monster, not its zone: a monster that comes into that zone later is not it. And a control
// that ends gives the monster to the side whose effect still holds it, else to its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "opponent/cards/card_plays.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor {
namespace {

constexpr int kMoved = 901;     // the monster that changes sides
constexpr int kAttached = 902;  // face-up, attached to it
constexpr int kHidden = 903;    // face-down, attached to it
constexpr int kNewcomer = 904;  // comes into its old zone later
constexpr int kEquip = 950;     // an Equipment card bound to it
constexpr int kBound = 951;     // a Trap card bound to it
constexpr int kTaker = 960;     // the card or monster whose control ends

class ControlChangeTest : public testing::BoardTest {
public:
    // The player's turn, Main Phase 1; the computer's take-overs set their own turn.
    void NewCaseBoard() override {
        ClearBoard();
        d.TurnSide = kPlayer;
        d.Phase = Phase::Main1;
        d.PlayerTurnCount = 3;
    }

    // On `side`: the moved monster in zone 2, owned by `owner`; a face-up and a face-down monster
    // attached to it in zones 3 and 4; an Equipment card and a Trap card bound to it in
    // Magic/Trap zones 5 and 4.
    void LayBoard(int side, int owner) {
        Define(kMoved, testing::CardDef{.atk = 1500, .def = 1000});
        PutMonster(side, 2, kMoved, {.owned = owner == side ? 1 : 0});
        movedId = MonsterAt(side, 2).Id;
        Define(kAttached, testing::CardDef{.atk = 800});
        LinkTo(PutMonster(side, 3, kAttached), side, 2);
        Define(kHidden, testing::CardDef{.atk = 700});
        LinkTo(PutMonster(side, 4, kHidden, {.position = 1, .faceDown = 1}), side, 2);
        Define(kEquip, testing::CardDef{.cls = kClassMagic, .subKind = 5});
        PutMagicTrap(side, 5, kEquip, {.target = 2});
        Define(kBound, testing::CardDef{.cls = kClassTrap, .subKind = 8});
        PutMagicTrap(side, 4, kBound, {.target = 2});
        left = side;
    }
    // The control card that holds the moved monster, in the holder's Magic/Trap zone 1.
    void ControlCard(int side, int code) {
        Define(kTaker,
               testing::CardDef{.cls = kClassMagic, .effect = code, .text1 = "Card", .subKind = 3});
        PutMagicTrap(side, 1, kTaker, {.target = 2});
    }
    // The 1105 monster that took the moved monster, in the holder's zone 1.
    void TakerMonster(int side) {
        Define(kTaker, testing::CardDef{.effect = 1105_fx, .atk = 500});
        MonsterSlot& m = PutMonster(side, 1, kTaker);
        m.Param2 = 2;
        m.PartnerId = movedId;
    }

    int movedId = 0;
    int left = 0;  // the side the moved monster leaves
    std::function<void()> road;
};

using Case = testing::ArmCase<ControlChangeTest>;

// What every road leaves: the monster on the other side; the face-up attached monster and the
// cards bound to it in their owner's Cemetery; the face-down one on the field, attached to
// nothing. Then a monster that comes into the old zone and is destroyed takes nothing with it.
void ExpectOldZoneCleared(ControlChangeTest& t) {
    const int side = t.left;
    const int other = OtherSide(side);
    EXPECT_EQ(ZoneOfMonster(side, t.movedId), 0);
    EXPECT_NE(ZoneOfMonster(other, t.movedId), 0);
    EXPECT_EQ(MonsterAt(side, 3).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(side, 5).CardNumber, 0);
    EXPECT_EQ(MagicTrapAt(side, 4).CardNumber, 0);
    const std::vector<int> pile = t.Cards(CemeteryPile(side));
    for (int card : {kAttached, kEquip, kBound})
        EXPECT_NE(std::find(pile.begin(), pile.end(), card), pile.end()) << card;
    MonsterSlot& hidden = MonsterAt(side, 4);
    ASSERT_EQ(hidden.CardNumber, kHidden);
    EXPECT_EQ(LinkedZone(hidden, side), 0);

    hidden.FaceDown = 0;
    const int zone = MonsterAt(side, 2).CardNumber == 0 ? 2 : FindFreeMonsterSlot(side);
    t.PutNewMonster(side, zone, kNewcomer, 0);
    DestroyMonster(side, zone);
    EXPECT_EQ(MonsterAt(side, 4).CardNumber, kHidden) << "a newcomer is not its partner";
}

const std::string kPlayerRegains = "You opponent regains control of the Monster! | Effect";
const std::string kOppRegains = "You regain control of the Monster! | Effect";
const std::string k1105PlayerRegains = "You opponent regains control of the Monster! | Effect";
const std::string k1105OppRegains = "You regain control of this Monster! | Effect";
// The Equipment card whose monster has gone across is swept as the board is drawn again.
const std::string kPlayerCardGoes = "Your card is destroyed! | Effect";
const std::string kOppCardGoes = "Your opponent's card is destroyed! | Effect";

TEST_F(ControlChangeTest, EveryChangeOfSidesClearsWhatWasBoundToTheMonster) {
    const auto givenBackBy = [](int code, int holder) {
        return [code, holder](ControlChangeTest& t) {
            t.LayBoard(holder, OtherSide(holder));
            if (code == 1105_fx) {
                t.TakerMonster(holder);
                t.road = [holder] { DestroyMonster(holder, 1); };
            } else {
                t.ControlCard(holder, code);
                t.road = [holder] { DestroyMagicTrap(holder, 1); };
            }
        };
    };
    const std::vector<Case> cases = {
        {"the player's 300 leaves",
         givenBackBy(300_fx, kPlayer),
         {kPlayerRegains, kPlayerCardGoes},
         ExpectOldZoneCleared},
        {"the player's 606 leaves",
         givenBackBy(606_fx, kPlayer),
         {kPlayerRegains, kPlayerCardGoes},
         ExpectOldZoneCleared},
        {"the player's 970 leaves",
         givenBackBy(970_fx, kPlayer),
         {kPlayerRegains, kPlayerCardGoes},
         ExpectOldZoneCleared},
        {"the player's 1105 is destroyed",
         givenBackBy(1105_fx, kPlayer),
         {k1105PlayerRegains, kPlayerCardGoes},
         ExpectOldZoneCleared},
        {"the computer's 300 leaves",
         givenBackBy(300_fx, kOpponent),
         {kOppRegains, kOppCardGoes},
         ExpectOldZoneCleared},
        {"the computer's 606 leaves",
         givenBackBy(606_fx, kOpponent),
         {kOppRegains, kOppCardGoes},
         ExpectOldZoneCleared},
        {"the computer's 970 leaves",
         givenBackBy(970_fx, kOpponent),
         {kOppRegains, kOppCardGoes},
         ExpectOldZoneCleared},
        {"the computer's 1105 is destroyed",
         givenBackBy(1105_fx, kOpponent),
         {k1105OppRegains, kOppCardGoes},
         ExpectOldZoneCleared},
        {"the computer's 300 takes the player's monster",
         [](ControlChangeTest& t) {
             t.LayBoard(kPlayer, kPlayer);
             t.d.TurnSide = kOpponent;
             t.d.OppPhase = Phase::Main1;
             t.SetHand(kOpponent,
                       {t.Define(kTaker, testing::CardDef{
                                             .cls = kClassMagic, .effect = 300_fx, .subKind = 5})});
             t.road = [] { oppControlCards(); };
         },
         {"Your opponent plays this card! | Magic Card",
          "Your opponent gains control of your Card 901! | Control"},
         ExpectOldZoneCleared},
        {"the player's 300 takes the computer's monster",
         [](ControlChangeTest& t) {
             t.LayBoard(kOpponent, kOpponent);
             t.SetHand(kPlayer,
                       {t.Define(kTaker, testing::CardDef{
                                             .cls = kClassMagic, .effect = 300_fx, .subKind = 5})});
             t.d.PlaySource = 1;
             t.d.CurrentIndex = 1;
             HoldPlayedCard(1);
             t.d.PendingEffect.ArmedCode = 300_fx;
             t.road = [] { OppMonsterClick(2); };
         },
         {},
         ExpectOldZoneCleared},
    };
    RunArmCases(cases, [this] { road(); });
}

// --- The end of a control ----------------------------------------------------------------------

constexpr int kRetaker = 961;  // the card with which the owner takes its monster back

int ZoneOfCard(int side, int card) {
    for (int z = 1; z <= 5; ++z)
        if (MagicTrapAt(side, z).CardNumber == card) return z;
    return 0;
}

int ControlMagic(ControlChangeTest& t, int number) {
    return t.Define(number, testing::CardDef{.cls = kClassMagic, .effect = 300_fx, .subKind = 5});
}

// The computer's 300 takes the player's monster from the player's zone 2.
void ComputerTakes(ControlChangeTest& t, int card) {
    t.d.TurnSide = kOpponent;
    t.d.OppPhase = Phase::Main1;
    t.SetHand(kOpponent, {ControlMagic(t, card)});
    oppControlCards();
    t.d.TurnSide = kPlayer;
}

// The player's 300 takes the computer's monster in its zone.
void PlayerTakes(ControlChangeTest& t, int card, int zone) {
    t.SetHand(kPlayer, {ControlMagic(t, card)});
    t.d.PlaySource = 1;
    t.d.CurrentIndex = 1;
    HoldPlayedCard(1);
    t.d.PendingEffect.ArmedCode = 300_fx;
    OppMonsterClick(zone);
}

// The monster stands on this side, owned as the case says.
void ExpectStaysWith(ControlChangeTest& t, int side) {
    EXPECT_NE(ZoneOfMonster(side, t.movedId), 0);
    EXPECT_EQ(ZoneOfMonster(OtherSide(side), t.movedId), 0);
}

TEST_F(ControlChangeTest, AControlThatEndsLeavesTheMonsterWithTheSideStillHoldingIt) {
    const auto taken1105 = [](int side, int owner) {
        return [side, owner](ControlChangeTest& t) {
            t.Define(kMoved, testing::CardDef{.atk = 1500});
            t.movedId = t.PutMonster(side, 2, kMoved, {.owned = owner == side ? 1 : 0}).Id;
            t.TakerMonster(side);
            t.road = [side] { DestroyMonster(side, 1); };
        };
    };
    const std::vector<Case> cases = {
        {"the player's monster, taken by the computer's 300 and back by the player's, stays "
         "when the player's 300 leaves",
         [](ControlChangeTest& t) {
             t.Define(kMoved, testing::CardDef{.atk = 1500});
             t.movedId = t.PutMonster(kPlayer, 2, kMoved).Id;
             ComputerTakes(t, kTaker);
             PlayerTakes(t, kRetaker, ZoneOfMonster(kOpponent, t.movedId));
             ASSERT_NE(ZoneOfMonster(kPlayer, t.movedId), 0);
             ASSERT_EQ(ZoneOfCard(kOpponent, kTaker), 0) << "the computer's card went with it";
             t.road = [] { DestroyMagicTrap(kPlayer, ZoneOfCard(kPlayer, kRetaker)); };
         },
         {},
         [](ControlChangeTest& t) { ExpectStaysWith(t, kPlayer); }},
        {"the computer's monster, taken by the player's 300 and back by the computer's, stays "
         "when the computer's 300 leaves",
         [](ControlChangeTest& t) {
             t.Define(kMoved, testing::CardDef{.atk = 1500});
             t.movedId = t.PutMonster(kOpponent, 2, kMoved).Id;
             PlayerTakes(t, kTaker, 2);
             ASSERT_NE(ZoneOfMonster(kPlayer, t.movedId), 0);
             ComputerTakes(t, kRetaker);
             ASSERT_NE(ZoneOfMonster(kOpponent, t.movedId), 0);
             ASSERT_EQ(ZoneOfCard(kPlayer, kTaker), 0) << "the player's card went with it";
             t.road = [] { DestroyMagicTrap(kOpponent, ZoneOfCard(kOpponent, kRetaker)); };
         },
         {},
         [](ControlChangeTest& t) { ExpectStaysWith(t, kOpponent); }},
        {"the player's 1105 holding the player's own monster is destroyed: it stays",
         taken1105(kPlayer, kPlayer),
         {},
         [](ControlChangeTest& t) { ExpectStaysWith(t, kPlayer); }},
        {"the computer's 1105 holding the computer's own monster is destroyed: it stays",
         taken1105(kOpponent, kOpponent),
         {},
         [](ControlChangeTest& t) { ExpectStaysWith(t, kOpponent); }},
        {"the player's 1105 holding the computer's monster is destroyed: it goes back",
         taken1105(kPlayer, kOpponent),
         {k1105PlayerRegains},
         [](ControlChangeTest& t) { ExpectStaysWith(t, kOpponent); }},
        {"the player's 300 leaves while the player's 1105 still holds the monster: it stays, "
         "and goes back when the 1105 goes",
         [](ControlChangeTest& t) {
             t.Define(kMoved, testing::CardDef{.atk = 1500});
             t.movedId = t.PutMonster(kPlayer, 2, kMoved, {.owned = 0}).Id;
             t.TakerMonster(kPlayer);
             t.Define(kRetaker,
                      testing::CardDef{.cls = kClassMagic, .effect = 300_fx, .subKind = 5});
             t.PutMagicTrap(kPlayer, 1, kRetaker, {.target = 2});
             t.road = [] { DestroyMagicTrap(kPlayer, 1); };
         },
         {},
         [](ControlChangeTest& t) {
             ExpectStaysWith(t, kPlayer);
             DestroyMonster(kPlayer, 1);
             ExpectStaysWith(t, kOpponent);
         }},
    };
    RunArmCases(cases, [this] { road(); });
}

}  // namespace
}  // namespace vantor
