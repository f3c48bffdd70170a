// A card that leaves the field is a new object: a choice held on it before (a first click, an
// exchange's pair, a held monster) lapses as it leaves, even when the same copy comes back, into
// another zone or the one it left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "duel/summoning/summoning.h"

namespace vantor {
namespace {

constexpr int kPlayed = 950;  // the played Magic card
constexpr int kKept = 942;    // a hand card that stays
constexpr int kMine = 900, kTheirs = 901;

class LeftFieldObjectTest : public testing::FieldTest {
public:
    // The player's monster (1000 ATK) and the computer's (1800 ATK), each in zone `zone`, and the
    // code armed by a card played from the hand.
    void Lay(int zone, int code) {
        PutNewMonster(kPlayer, zone, kMine, 0);
        MonsterSlot& theirs = PutNewMonster(kOpponent, zone, kTheirs, 0);
        theirs.BaseAttack = theirs.CurrentAttack = 1800;
        DefinePlain(kKept);
        Define(kPlayed, "Played", kClassMagic, 0);
        SetHand(kPlayer, {kKept, kPlayed});
        d.PlaySource = 1;
        d.CurrentIndex = 2;
        HoldPlayedCard(2);
        d.PendingEffect.ArmedCode = code;
    }
    // The monster leaves the side's zone for its owner's deck, as a flip that deals anew sends
    // it, and the same copy is placed again from there, face down, in the side's first free zone.
    void LeavesAndComesBack(int side, int zone) {
        const int card = MonsterAt(side, zone).CardNumber;
        const Side owner = OwnerOf(side, MonsterAt(side, zone));
        const int armed = d.PendingEffect.ArmedCode;
        d.PendingEffect.ArmedCode = 0;
        ReturnMonsterToDeck(side, zone, DeckEnd::Top);
        ASSERT_TRUE(PlaceFrom(side, card, {owner, PileKind::Deck, 1},
                              {.faceDown = true, .summonKind = kSummonSet}));
        d.PendingEffect.ArmedCode = armed;
    }
};

struct LeftCase {
    const char* name;
    int zone;  // where both monsters stand at the start
    int code;
    std::function<void()> first;
    int leavingSide;  // whose monster leaves and comes back between the clicks
    std::function<void()> second;
    int armedAfter;  // 288 is spent; 193 waits for its first choice again
};

// Each road the same board: the first choice, the chosen copy leaves and comes back, the second
// choice. Whatever the road, the second choice finds nothing held: no attack switched, no
// monster exchanged, the effect no longer waits.
TEST_F(LeftFieldObjectTest, TheFirstChoiceLapsesWhenItsCopyLeavesAndComesBack) {
    const std::vector<LeftCase> cases = {
        {"288, first the computer's monster, back in another zone", 3, 288_fx,
         [] { OppMonsterClick(3); }, kOpponent, [] { OwnMonsterClick(3); }, 0},
        {"288, first the player's monster, back in another zone", 3, 288_fx,
         [] { OwnMonsterClick(3); }, kPlayer, [] { OppMonsterClick(3); }, 0},
        {"193, first the player's monster, back in the zone it left", 1, 193_fx,
         [] { OwnMonsterClick(1); }, kPlayer, [] { OppMonsterClick(1); }, 193_fx},
        {"193, first the computer's monster, back in the zone it left", 1, 193_fx,
         [] { OppMonsterClick(1); }, kOpponent, [] { OwnMonsterClick(1); }, 193_fx},
    };
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(Phase::Main1);
        Lay(c.zone, c.code);
        Note();
        c.first();
        ASSERT_EQ(d.PendingEffect.ArmedCode, c.code) << "the first choice was not taken";
        LeavesAndComesBack(c.leavingSide, c.zone);
        const int back = SlotOf(c.leavingSide, c.leavingSide == kPlayer ? kMine : kTheirs);
        ASSERT_NE(back, 0);
        TakeBoxes();
        c.second();
        EXPECT_NE(SlotOf(kPlayer, kMine), 0) << "the player's monster changed sides";
        EXPECT_NE(SlotOf(kOpponent, kTheirs), 0) << "the computer's monster changed sides";
        for (int side : {kPlayer, kOpponent})
            for (int z = 1; z <= 5; ++z)
                EXPECT_EQ(MonsterAt(side, z).TurnAttackBonus, 0) << side << " zone " << z;
        EXPECT_EQ(d.PendingEffect.ArmedCode, c.armedAfter);
        ExpectNoCardLost();
    }
}

// A monster held across a window no longer stands once it has left, though the same copy came
// back into its zone, and a card bound to it (the taking cards' holder) is bound to nothing; a
// Magic/Trap card held the same way is no longer in its zone.
TEST_F(LeftFieldObjectTest, AHeldCardIsGoneOnceItsCopyLeft) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 1, kMine, 0);
    MagicTrapSlot& holder = PutNewMagicTrap(kOpponent, 5, 961, 300_fx);
    BindTo(holder, kOpponent, 7);
    ASSERT_EQ(HolderTarget(holder, kOpponent), 7);
    const HeldMonster held = HoldMonster(kPlayer, 1);
    LeavesAndComesBack(kPlayer, 1);
    ASSERT_EQ(MonsterAt(kPlayer, 1).CardNumber, kMine);
    EXPECT_FALSE(held.Stands());
    EXPECT_EQ(held.ZoneNow(), 0);
    EXPECT_EQ(HolderTarget(MagicTrapAt(kOpponent, 5), kOpponent), 0);

    const int trap = PutNewMagicTrap(kPlayer, 1, 960, 0).CardNumber;
    const HeldMagicTrap heldTrap = HoldMagicTrap(kPlayer, 1);
    ReturnMagicTrapToDeckTop(kPlayer, 1);
    ASSERT_TRUE(TakeOutNow(HoldCopy(trap, {kPlayer, PileKind::Deck, 1})));
    PlaceMagicTrap(kPlayer, trap, 0);
    ASSERT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, trap);
    EXPECT_EQ(MagicTrapZoneNow(heldTrap), 0);
    // Its owner is a fact of the copy: it stays with the new object.
    EXPECT_EQ(CopyOwner(MagicTrapAt(kPlayer, 1).Id), kPlayer);
    EXPECT_EQ(CopyOwner(MonsterAt(kPlayer, 1).Id), kPlayer);
}

}  // namespace
}  // namespace vantor
