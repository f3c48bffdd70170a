// The player's own clicked monster destroyed, removed, returned or handed over: the damage
// that follows, the costs paid or not, and the exchange in either order of clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_access.h"
#include "board/piles.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/field/own_target_fixture.h"
#include "platform/ui.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::kKept;
using testing::kPlayed;
using testing::OwnClickCase;
using testing::OwnTargetTest;
using Lines = std::vector<std::string>;

// Writes the base and current values together, so an effect reading either one meets the same
// number. Side 1 is the player and side 2 the opponent, the sides the checks read through kPlayer
// and kOpponent. The monster carries code 0, and the returned reference lets a row go on to set a
// field such as FaceDown. Defence is 0 unless given, which matters in rows that compare defences.
MonsterSlot& Strong(OwnTargetTest& t, int side, int slot, int card, int attack, int defense = 0) {
    MonsterSlot& m = t.PutNewMonster(side, slot, card, 0);
    m.BaseAttack = m.CurrentAttack = attack;
    m.BaseDefense = m.CurrentDefense = defense;
    return m;
}

// Searches the player's Cemetery only and accepts other cards beside the one sought.
// PlayedInCemetery is stricter, since it wants the played card to be alone there; rows that send a
// monster to the same pile need this looser test.
bool InCemetery(int card) {
    const auto cards = OwnTargetTest::Cards(CemeteryPile(kPlayer));
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// 79: half the attack (to even) as damage once the monster is destroyed.
TEST_F(OwnTargetTest, HalfTheAttackAsDamage) {
    // 5 halves to 2.5 and goes to the even 2, where rounding a half up would give 3. The other two
    // rows halve exactly.
    const struct { int attack, damage; } cases[] = {{1500, 750}, {2500, 1250}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        // The Life Points are checked against 8000 less this row's damage, so a board kept from
        // the row before would add its damage to this one.
        Fresh(Phase::Main1);
        Strong(*this, 1, 2, 901, c.attack);
        ArmFromHand(79_fx);
        // Empties the boxes the setup may have shown; the list compared after the click then
        // belongs to the click alone.
        TakeBoxes();
        Note();
        OwnMonsterClick(2);
        // The whole list is compared, so a second box would fail as much as a wrong number. The
        // text and the Life Points below must agree: an attack of 2500 says 1250 and leaves 6750.
        EXPECT_EQ(TakeBoxes(), Lines{"Your monster does " + std::to_string(c.damage) +
                                     " damage to your opponent! | Effect"});
        EXPECT_EQ(d.OppLP, 8000 - c.damage);
        // A card number of 0 marks an empty zone, the way these tests read that a monster has left
        // the field.
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
        EXPECT_TRUE(InCemetery(kPlayed) && InCemetery(901));
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        ExpectNoCardLost();
    }
}

// Each row runs on its own board, and its last number tells how the effect ended. With 0 the code
// is disarmed; with the code itself the click was turned down and another target may still be
// clicked. Refusals come in both kinds, so the expected code is part of the rule and not a detail.
TEST_F(OwnTargetTest, DestructionsBurnsAndCosts) {
    testing::RunOwnClickCases(
        *this, {
                   {"160 has no arm on the player's own monster: the code and the card kept",
                    [](OwnTargetTest& t) {
                        // The last argument, 1, lays the monster face-down.
                        t.PutNewMonster(kPlayer, 2, 901, 0, {}, 1);
                        t.ArmFromHand(160_fx, {.p1 = 1});
                    },
                    {2},
                    {"This effect not yet implemented. | Not Implemented"},
                    160_fx,
                    [](OwnTargetTest& t) {
                        // The whole hand is compared, 942 then 950, so the played card must be
                        // unspent and also in its old place.
                        EXPECT_TRUE(t.PlayedInHand());
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 901);
                    }},
                   {"81 costs both players the attack",
                    [](OwnTargetTest& t) {
                        // The attack is taken from each side: 8000 - 1800 leaves 6200 for both.
                        // The box list is empty, so the loss comes without a word to the player.
                        Strong(t, 1, 2, 901, 1800);
                        t.ArmFromHand(81_fx, {}, kClassTrap);
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(t.d.PlayerLP, 6200);
                        EXPECT_EQ(t.d.OppLP, 6200);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
                    }},
                   {"81 refuses a face-down monster",
                    [](OwnTargetTest& t) {
                        // The refusal comes before any cost: the Life Points stay at 8000, and 81
                        // stays armed for another click.
                        t.PutNewMonster(kPlayer, 2, 901, 0, {}, 1);
                        t.ArmFromHand(81_fx, {}, kClassTrap);
                    },
                    {2},
                    {"That target is illegal. | Can't"},
                    81_fx,
                    [](OwnTargetTest& t) { EXPECT_EQ(t.d.PlayerLP, 8000); }},
                   {"45 on a face-down monster ends the effect",
                    [](OwnTargetTest& t) {
                        // Unlike 81 above, this refusal disarms the code, yet the card is not
                        // spent. A change that treats the two refusals alike breaks one of these
                        // rows.
                        t.PutNewMonster(kPlayer, 2, 901, 0, {}, 1);
                        t.ArmFromHand(45_fx);
                    },
                    {2},
                    {"That target is invalid. | Can't"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_TRUE(t.PlayedInHand()); }},
                   {"45 Set and answered Yes: destroyed, the card to the Cemetery, then paid",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        t.ArmFromZone(45_fx);
                        // The price is read from this cell: the question names 1000 and the Life
                        // Points fall from 8000 to 7000.
                        t.d.Summoning.SelectionRemaining = 1000;
                        // The answer must be waiting before the click, because the question opens
                        // while the click is still being handled.
                        t.Yes();
                    },
                    {2},
                    {"You must pay 1000 Life Points to destroy that monster.  Do you want to? | "
                     "Confirmation"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(t.d.PlayerLP, 7000);
                        // ArmFromZone laid the card in zone 4, so a finished effect must empty
                        // that zone as well as put the card in the Cemetery.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 4).CardNumber, 0);
                        EXPECT_TRUE(InCemetery(kPlayed) && InCemetery(901));
                    }},
                   {"86 and its word after the destruction",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        // Only the code is armed and no card is in play, so the Cemetery check
                        // concerns the clicked monster alone.
                        t.d.PendingEffect.ArmedCode = 86_fx;
                    },
                    {2},
                    {"Your Card 901 is destroyed! | Effect"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_TRUE(InCemetery(901)); }},
                   {"87 returns it to the hand",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        // Armed without a played card, as for 86. The hand starts empty, which is
                        // why the check can ask for a hand of exactly 901.
                        t.d.PendingEffect.ArmedCode = 87_fx;
                    },
                    {2},
                    {"Your Card 901 is returned to its owner's hand! | Effect"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{901});
                    }},
                   {"221 reads the pending source, not a stale trade cell",
                    [](OwnTargetTest& t) {
                        // Two monsters carry 221: the true source in zone 2, which ArmFromMonster
                        // records in SourceSlot, and a decoy in zone 4, where TradeOfferNo points.
                        // Taking the source from the trade cell would mark zone 4 as used, so the
                        // checks read EffectUsed in both zones.
                        t.ArmFromMonster(221_fx, 2);
                        t.PutNewMonster(kPlayer, 4, 904, 221_fx);
                        // Half of this 1000 is the 500 in the box, which takes the opponent from
                        // 8000 to 7500.
                        Strong(t, 1, 1, 901, 1000);
                        t.g.world.TradeOfferNo = 4;
                    },
                    {1},
                    {"Your monster does 500 to your opponent! | Effect"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(t.d.OppLP, 7500);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).EffectUsed, 1);
                        EXPECT_EQ(MonsterAt(kPlayer, 4).EffectUsed, 0);
                    }},
                   {"269 destroys what the monster carries and says so after",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 901, 0);
                        // The final 2 ties this card in Magic/Trap zone 1 to the monster in zone
                        // 2. Without that tie the clicked monster would carry nothing and the row
                        // would prove nothing.
                        t.PutNewMagicTrap(kPlayer, 1, 961, 13_fx, {}, kClassMagic, 5, 0, 2);
                        t.ArmFromHand(269_fx);
                    },
                    {2},
                    {"All attachments on that monster are destroyed! | Effect"},
                    0,
                    [](OwnTargetTest& t) {
                        // Only the attachment goes: its zone is empty while monster 901 still
                        // stands, and both 961 and the played card are in the Cemetery.
                        EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 0);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 901);
                        EXPECT_TRUE(InCemetery(961) && InCemetery(kPlayed));
                    }},
                   {"317 destroys only strictly lower defence, face-down too",
                    [](OwnTargetTest& t) {
                        // The clicked monster's attack of 1500 is measured against each opposing
                        // defence. 1000 is below it and falls, 1500 is equal and stays, and 800
                        // falls although that monster is face-down. The clicked monster's own
                        // defence is 0, so a comparison using defence would destroy none of them.
                        Strong(t, 1, 2, 901, 1500);
                        Strong(t, 2, 1, 911, 0, 1000);
                        Strong(t, 2, 2, 912, 0, 1500);
                        Strong(t, 2, 3, 913, 0, 800).FaceDown = 1;
                        // The first parameter names the one card that may be clicked, here 901.
                        // The next row clicks 902 with the same parameter and is refused.
                        t.ArmFromHand(317_fx, {.p1 = 901});
                    },
                    {2},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 0);
                        EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 912);
                        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 901);
                    }},
                   {"317 on another monster",
                    [](OwnTargetTest& t) {
                        t.PutNewMonster(kPlayer, 2, 902, 0);
                        // 902 matches neither parameter. The refusal leaves 317 armed, so the
                        // player can still click the right monster.
                        t.ArmFromHand(317_fx, {.p1 = 901, .p2 = 9});
                    },
                    {2},
                    {"That target is invalid. | Can't"},
                    317_fx,
                    nullptr},
               });
}

// Here the code belongs to a monster in zone 1, and the click falls on a companion. Two things are
// therefore checked: what became of the companion, and whether the source was charged for it
// through its counters, EffectUsed or AttackedThisTurn. An effect that fails must leave the source
// uncharged.
TEST_F(OwnTargetTest, TheSourceMonstersEffectsOnItsCompanions) {
    testing::RunOwnClickCases(
        *this, {
                   {"963: 1750 at 700 a counter needs 2",
                    [](OwnTargetTest& t) {
                        // 1750 / 700 is 2.5, and the price is 2 counters; rounding up would ask
                        // for 3 and refuse this click. Both counters are spent, so the source ends
                        // with 0.
                        t.ArmFromMonster(963_fx, 1, 900, {.p1 = 700}).MagicCounters = 2;
                        Strong(t, 1, 3, 901, 1750);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 0);
                        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
                        // The pending source is cleared along with the code, so a later effect
                        // does not find zone 1 still named as its source.
                        EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                    }},
                   {"963 short of counters",
                    [](OwnTargetTest& t) {
                        // One counter against a price of 2: the effect ends, but nothing is taken
                        // in part. The counter stays and so does the companion.
                        t.ArmFromMonster(963_fx, 1, 900, {.p1 = 700}).MagicCounters = 1;
                        Strong(t, 1, 3, 901, 1750);
                        // Queued ahead of the click because the refusal box asks for its answer
                        // while the click is running.
                        t.ui.QueueAnswer(platform::vbOK);
                    },
                    {3},
                    {"You don't have enough Magic counters. | Can't"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 1).MagicCounters, 1);
                        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 901);
                    }},
                   {"1224 takes a face-down monster by its attack only",
                    [](OwnTargetTest& t) {
                        // The source needs a known attack, so it is built with Strong, and the
                        // code and source zone are then set by hand as ArmFromMonster would set
                        // them.
                        Strong(t, 1, 1, 900, 1500);
                        t.d.PendingEffect.ArmedCode = 1224_fx;
                        t.d.PendingEffect.SourceSlot = 1;
                        // The attack of 1000 is below the source's 1500 while the defence of 2000
                        // is above it, so the refusal shows that the defence is not consulted. 902
                        // with 1600 then passes. The row needs both clicks in this order: the
                        // refusal keeps 1224 armed, and only the second click finishes it.
                        Strong(t, 1, 2, 901, 1000, 2000).FaceDown = 1;
                        Strong(t, 1, 3, 902, 1600).FaceDown = 1;
                    },
                    {2, 3},
                    {"You can't choose that Monster. | Can't"},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 901);
                        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 0);
                        EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
                    }},
                   {"876 with an empty hand: no discard, no return, the source unused",
                    [](OwnTargetTest& t) {
                        // No hand is dealt, so the discard cannot be made. The effect still ends,
                        // with code 0, but the companion stays on the field and the source is not
                        // marked as used.
                        t.ArmFromMonster(876_fx, 1, 900, {.p1 = 1, .p2 = 1});
                        t.PutNewMonster(kPlayer, 3, 901, 0);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 901);
                        EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 0);
                    }},
                   {"876 with its discard made returns the monster",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(876_fx, 1, 900, {.p1 = 1, .p2 = 1});
                        t.PutNewMonster(kPlayer, 3, 901, 0);
                        t.DefinePlain(kKept).MainType = 1;
                        t.SetHand(kPlayer, {kKept});
                        // The handler must be in place before the click, since the discard window
                        // opens inside it. RunOwnClickCases removes it after the clicks, so it
                        // does not answer a window in a later row.
                        t.DiscardShownCard();
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        // Exactly 901 in the hand means the discarded 942 has left and the monster
                        // has come in. With the discard paid, the source counts as used, the
                        // opposite of the row above.
                        EXPECT_EQ(t.Cards(HandPile(kPlayer)), std::vector<int>{901});
                        EXPECT_TRUE(InCemetery(kKept));
                        EXPECT_EQ(MonsterAt(kPlayer, 1).EffectUsed, 1);
                    }},
                   {"999 refuses a monster as strong as the source, ending",
                    [](OwnTargetTest& t) {
                        // Both attacks are 1500: equality is already too strong, so the clicked
                        // monster must be weaker than the source. This refusal disarms the code,
                        // where the one in the 1224 row keeps it.
                        Strong(t, 1, 1, 900, 1500);
                        t.d.PendingEffect.ArmedCode = 999_fx;
                        t.d.PendingEffect.SourceSlot = 1;
                        Strong(t, 1, 3, 901, 1500);
                    },
                    {3},
                    {"You can't choose that card. | Can't"},
                    0,
                    [](OwnTargetTest& t) { EXPECT_EQ(MonsterAt(kPlayer, 3).CardNumber, 901); }},
                   {"482 removes it; the source used and barred",
                    [](OwnTargetTest& t) {
                        t.ArmFromMonster(482_fx, 1);
                        t.PutNewMonster(kPlayer, 3, 901, 0);
                    },
                    {3},
                    {},
                    0,
                    [](OwnTargetTest& t) {
                        EXPECT_EQ(t.Cards(RemovedPile(kPlayer)), std::vector<int>{901});
                        // The source has not attacked in this row; the same flag is set to bar it
                        // from attacking this turn.
                        EXPECT_EQ(MonsterAt(kPlayer, 1).AttackedThisTurn, 1);
                        EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
                    }},
                   {"622 refuses a face-down monster",
                    [](OwnTargetTest& t) {
                        // The face-down flag alone makes this target invalid. 622 stays armed, and
                        // the box and the code say all there is to check.
                        t.ArmFromMonster(622_fx, 1);
                        t.PutNewMonster(kPlayer, 3, 901, 0, {}, 1);
                    },
                    {3},
                    {"That target is not valid. | Can't"},
                    622_fx,
                    nullptr},
               });
}

// 97 played third of a hand of four, the player's deck of five plain cards.
void Arm97(OwnTargetTest& t) {
    t.SetDeck(kPlayer, t.DefinePlainCards(1100, 5));
    // ArmFromHand deals its own hand of two and points at the second card, so it has to run before
    // the hand of four is dealt below. Called later, it would overwrite that hand.
    t.ArmFromHand(97_fx);
    t.DefinePlainCards(1200, 2);
    t.SetHand(kPlayer, {kKept, 1200, kPlayed, 1201});
    // Hand places count from 1, and the played card is now third. Left at 2, the index would name
    // card 1200 instead, so the index and the held card are both moved.
    t.d.CurrentIndex = 3;
    HoldPlayedCard(3);
    t.TakeBoxes();
}

// 97: the monster and the rest of the hand under the deck, the hand drawn again.
TEST_F(OwnTargetTest, HandRenewedWithTheMonster) {
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 2, 901, 0);
    Arm97(*this);
    Note();
    OwnMonsterClick(2);
    EXPECT_EQ(TakeBoxes(), Lines{});
    // The three other hand cards and the monster make 4 cards under a deck of 5, which gives 9.
    // Drawing 4 again leaves 5 in the deck and 4 in the hand.
    EXPECT_EQ(d.PlayerHandCount, 4);
    EXPECT_EQ(d.PlayerDeckCount, 5);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    // The pile must hold the played card alone, so neither the monster nor a hand card slipped in
    // there instead of going under the deck.
    EXPECT_TRUE(PlayedInCemetery());
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    ExpectNoCardLost();

    // Against a full deck the cards that find no room go to the Cemetery.
    Fresh(Phase::Main1);
    PutNewMonster(kPlayer, 2, 901, 0);
    SetDeck(kPlayer, DefinePlainCards(1100, 40));
    ArmFromHand(97_fx);
    TakeBoxes();
    Note();
    OwnMonsterClick(2);
    // Only the sum is fixed: a drawn card moves from deck to hand and leaves it at 40. The monster
    // and 942 are the two cards without room, so the check below looks for both in the Cemetery.
    EXPECT_EQ(d.PlayerDeckCount + d.PlayerHandCount, 40);
    EXPECT_TRUE(InCemetery(901) && InCemetery(kKept));
    ExpectNoCardLost();
}

// 97 on a Token: the Token goes nowhere, and only the hand is drawn again.
TEST_F(OwnTargetTest, HandRenewedWithATokenDrawsTheHandAlone) {
    Fresh(Phase::Main1);
    // The card is defined by hand and laid with PutMonster, so the name and code given here are
    // the ones the click meets.
    Define(901, {.effect = 42_fx, .name = "Token"});
    PutMonster(kPlayer, 2, 901);
    Arm97(*this);
    OwnMonsterClick(2);
    // Three hand cards go under the deck of 5, making 8, and 3 are drawn back. Counting the Token
    // as a returned card would draw 4 and leave a deck of 4.
    EXPECT_EQ(d.PlayerHandCount, 3);
    EXPECT_EQ(d.PlayerDeckCount, 5);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    // The counts alone would miss a Token that had taken the place of a real card, so both piles
    // are searched for its number.
    for (const PileRef pile : {HandPile(kPlayer), DeckPile(kPlayer)}) {
        const std::vector<int> cards = Cards(pile);
        EXPECT_EQ(std::count(cards.begin(), cards.end(), 901), 0);
    }
    EXPECT_EQ(testing::PileProblems(), "");
}

// 193 in either order: the player's monster goes over and the opponent's is destroyed.
TEST_F(OwnTargetTest, ExchangeWithTheOpponentsMonster) {
    // Both orders share the checks at the end of the loop, so the board must come out the same
    // whichever monster was clicked first.
    for (bool ownFirst : {true, false}) {
        SCOPED_TRACE(ownFirst);
        Fresh(Phase::Main1);
        Strong(*this, 1, 2, 900, 1000, 2000);
        PutNewMonster(kOpponent, 3, 901, 0);
        ArmFromHand(193_fx);
        TakeBoxes();
        Note();
        if (ownFirst) {
            OwnMonsterClick(2);
            // Taking the prompt here also empties the list, which lets the shared check after the
            // second click expect no boxes.
            EXPECT_EQ(TakeBoxes(), Lines{"Now choose one of your opponent's monsters. | Choose"});
            EXPECT_EQ(d.PendingEffect.ArmedCode, 193_fx);
            OppMonsterClick(3);
        } else {
            OppMonsterClick(3);
            // The first click on either side only records half of the exchange; the code stays
            // armed until the other side is clicked.
            EXPECT_EQ(d.PendingEffect.ArmedCode, 193_fx);
            OwnMonsterClick(2);
        }
        // In the order that starts with the opponent's monster the boxes were not taken between
        // the clicks, so this also shows that no prompt appears there.
        EXPECT_EQ(TakeBoxes(), Lines{});
        EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
        EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
        EXPECT_EQ(MonsterAt(kOpponent, 3).CardNumber, 0);
        // The monster arrives in the opponent's zone 1, empty from the start, and not in zone 3,
        // which the destruction has just freed.
        EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 900);
        EXPECT_EQ(MonsterAt(kOpponent, 1).Position, 1);
        // Still the player's card, moved and not summoned, whichever zone came first.
        EXPECT_EQ(Owned(kOpponent, MonsterAt(kOpponent, 1)), kOwnedByOtherSide);
        EXPECT_EQ(MonsterAt(kOpponent, 1).SummonKind, kSummonSet);
        EXPECT_TRUE(InCemetery(kPlayed));
        ExpectNoCardLost();
    }
}

}  // namespace
}  // namespace vantor
