// The second stage of the monster effects met at a summon, a destruction, a Reverse effect and
// the computer's card play: both sides where both have an arm. A card fetched or summoned from
// a pile leaves it only when there is room for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "effects/monster/monster_arm_fixture.h"
#include "state/game.h"
#include "state/summon_kinds.h"

namespace vantor {
namespace {

using testing::MonsterArmTest;
using T = MonsterArmTest;
using Case = testing::ArmCase<T>;
using V = std::vector<int>;

// The refusal shown when the player's deck holds no card that fits. It is compared as a whole,
// text and title together.
const std::string kNoLegal = "You have no legal cards in your deck. | Can't";

// Only stores the call, so the lines after it in a setup still shape the board that the effect
// meets. Cases about a card that is not on the field leave how at its default or give choice1
// alone, without a source zone.
void Resolves(T& t, int side, int card, EffectResolution how = {}) {
    t.act = [=] { ResolveMonsterEffect(side, card, how); };
}
// The monster is placed as soon as this is evaluated, so when FillZones follows, the source
// already holds its zone and the two together make five.
int Source(T& t, int side, int slot, int number, int code, testing::Params p = {}) {
    return t.Monster(side, slot, number, code, p);
}
// Four plain monsters in zones 2-5 of the side: with the source in 1 the side is full.
void FillZones(T& t, int side) {
    // The number is built from side and zone, for example 923 for the computer's zone 3. That
    // keeps the fillers distinct from each other and clear of the 600 to 800 numbers used by the
    // cases.
    for (int s = 2; s <= 5; ++s) t.PutMonster(side, s, t.Plain(900 + 10 * side + s));
}

// In these cases the source has just come to the field and keeps its zone, so the first free zone
// for anything it summons is usually 2. Several check the pile as well as the field, because a
// card must be in exactly one place when the effect is over.
TEST_F(MonsterArmTest, ResolvedWhenAMonsterIsSummoned) {
    Run({
        {"218 of the player takes the card that counts as C1, and shuffles",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 218_fx, {.p1 = 17}), {.sourceSlot = 1});
             // Card 660 counts as 17 through RulesName, and 17 itself is not defined. The effect
             // has to find the card by what it counts as and then move the number that really lies
             // in the deck.
             t.Define(660, "Twin").RulesName = 17;
             t.SetDeck(kPlayer, {660, t.Plain(780)});
         },
         {},
         [](T& t) {
             EXPECT_EQ(t.Cards(HandPile(kPlayer)), V{660});
             EXPECT_EQ(t.Cards(DeckPile(kPlayer)), V{780});
         },
         1},
        {"the computer's 218 moves its twin, not card C1",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 218_fx, {.p1 = 17}), {.sourceSlot = 1});
             t.Define(660, "Twin").RulesName = 17;
             t.SetDeck(kOpponent, {660});
         },
         {"Your opponent puts this card into his or her hand. | Effect"},
         [](T& t) {
             // Hand and deck are checked together: 660 has to arrive in the hand and leave the
             // deck. Moving p1 instead would put 17 into the hand and find nothing to take out of
             // the deck.
             EXPECT_EQ(t.Cards(HandPile(kOpponent)), V{660});
             EXPECT_EQ(t.d.OppDeckCount, 0);
         }},
        {"218 of the player without the card",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 218_fx, {.p1 = 17}), {.sourceSlot = 1});
             // The deck is not empty, but 780 does not count as 17. The effect must refuse by the
             // message and leave the hand at 0 instead of drawing something else.
             t.SetDeck(kPlayer, {t.Plain(780)});
         },
         {kNoLegal},
         [](T& t) { EXPECT_EQ(t.d.PlayerHandCount, 0); },
         1},
        {"381 destroys every monster of the other side",
         [](T& t) {
             Resolves(t, 1, Source(t, 1, 1, 700, 381_fx), {.sourceSlot = 1});
             t.PutMonster(kOpponent, 2, t.Plain(780));
             // One of the two is face-down, so the effect may not pass over hidden monsters. Zones
             // 2 and 4 are cleared in that order, which is the order the Cemetery is checked for.
             t.PutMonster(kOpponent, 4, t.Plain(781), {.faceDown = 1});
         },
         {},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kOpponent), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 781}));
         },
         1},
        {"the computer's 411 summons C2 from its deck",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 411_fx, {.p2 = 780}), {.sourceSlot = 1});
             // The wanted card is p2. It goes into zone 2, the first one free beside the source,
             // and 781 stays as the whole of the deck.
             t.SetDeck(kOpponent, {t.Plain(780), t.Plain(781)});
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 780), 2);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{781});
         }},
        {"the computer's 411 with five monsters leaves C2 in the deck",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 411_fx, {.p2 = 780}), {.sourceSlot = 1});
             // With the source in zone 1 all five zones are taken. The effect has to find room
             // before it takes 780 out of the deck; the other way round the card would be in
             // neither place.
             FillZones(t, 2);
             t.SetDeck(kOpponent, {t.Plain(780)});
         },
         {},
         [](T& t) { EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{780}); }},
        {"507 places S1 Magic Counters on its monster",
         [](T& t) { Resolves(t, 2, Source(t, 2, 1, 700, 507_fx, {.p1 = 2}), {.sourceSlot = 1}); },
         {"2 Magic Counter is placed on this card. | Effect"},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 1).MagicCounters, 2); }},
        {"the computer's 1310 destroys the chosen monster and hands back the weakest",
         [](T& t) {
             // choice1 is the player's zone 2, the monster to destroy. What comes back is chosen
             // by the effect itself from the player's Cemetery, by lowest ATK.
             Resolves(t, 2, Source(t, 2, 1, 700, 1310_fx), {.sourceSlot = 1, .choice1 = 2});
             t.Define(780, {.atk = 1500});
             t.PutMonster(kPlayer, 2, 780);
             t.Define(781, {.atk = 900});
             t.Define(782, {.atk = 900});
             // Both cards have 900 ATK, so this also settles a tie: the first in the pile wins and
             // 781 returns. The destroyed 780 goes to the end of the pile, which leaves 782 and
             // then 780.
             t.SetCemetery(kPlayer, {781, 782});
         },
         {"Your opponent Special Summons this card to your Field. | Effect"},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kPlayer, 781), 1);
             EXPECT_EQ(MonsterAt(kPlayer, 1).Position, kAttackPosition);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), (V{782, 780}));
         }},
        {"the computer's 1310 with nothing to bring back only destroys",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 1, 700, 1310_fx), {.sourceSlot = 1, .choice1 = 2});
             // Once destroyed, 780 is the only card in the player's Cemetery, so it would be the
             // weakest by default. It carries effect 383 and must not come back: the field ends
             // empty and no summon is announced.
             t.Define(780, {.cls = kClassMonster, .effect = 383});
             t.PutMonster(kPlayer, 2, 780);
         },
         {},
         [](T& t) {
             EXPECT_EQ(CountMonsters(kPlayer), 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
         }},
        {"1403 of the player: one copy, one card, the opponent's face-down card shown face-down",
         [](T& t) {
             // p1 is the number of the card whose copies are counted, here the source's own. One
             // copy on the field means one card to destroy.
             t.Define(700, {.effect = 1403, .p1 = 700});
             t.PutMonster(kPlayer, 1, 700);
             Resolves(t, 1, 700, {.sourceSlot = 1});
             t.PutNewMagicTrap(kOpponent, 2, 800, 0, {}, kClassTrap, 8, 1);
             t.PutNewMagicTrap(kPlayer, 1, 801, 0);
         },
         {"Destroy this card of your opponent? (Opponent Slot 2) | Confirmation"},
         [](T& t) {
             // The computer's card is offered first. The Yes uses up the single destruction, so
             // the player's own 801 is not asked about and stays where it is.
             EXPECT_FALSE(Occupied(MagicTrapAt(kOpponent, 2)));
             EXPECT_TRUE(Occupied(MagicTrapAt(kPlayer, 1)));
         },
         1,
         {platform::vbYes}},
        {"1403 of the player passes again while cards are still to be destroyed",
         [](T& t) {
             t.Define(700, {.effect = 1403, .p1 = 700});
             t.PutMonster(kPlayer, 1, 700);
             Resolves(t, 1, 700, {.sourceSlot = 1});
             // The player's own card is the only one to choose. A No does not use up the
             // destruction, so the effect goes round again and repeats the question until the Yes.
             t.PutNewMagicTrap(kPlayer, 2, 801, 0);
         },
         {"Destroy this card of yours? | Confirmation",
          "Destroy this card of yours? | Confirmation"},
         [](T&) { EXPECT_FALSE(Occupied(MagicTrapAt(kPlayer, 2))); },
         1,
         {platform::vbNo, platform::vbYes}},
        {"the computer's 1403 with two copies: the player's card, then the Field card",
         [](T& t) {
             t.Define(700, {.effect = 1403, .p1 = 700});
             t.PutMonster(kOpponent, 1, 700);
             // A second copy raises the number to two. The player's 801 goes first and the
             // player's Field card second, which leaves nothing for the computer's own 802 even
             // though it stands in zone 1.
             t.PutMonster(kOpponent, 2, 700);
             Resolves(t, 2, 700, {.sourceSlot = 1});
             t.PutNewMagicTrap(kPlayer, 3, 801, 0);
             t.PutNewMagicTrap(kOpponent, 1, 802, 0);
             t.Define(803, "Field", kClassMagic, 11);
             // The Field card is kept in a single place shared by both sides, not in a zone, so it
             // is written directly. Owner 1 makes it the player's; CardNo 0 means that no Field
             // card lies there.
             t.d.FieldCard.CardNo = 803;
             t.d.FieldCard.Owner = 1;
         },
         {"Your opponent destroys this card of yours. | Effect",
          "Your opponent destroys this Field card. | Effect"},
         [](T& t) {
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
             EXPECT_TRUE(Occupied(MagicTrapAt(kOpponent, 1)));
             EXPECT_FALSE(Occupied(MagicTrapAt(kPlayer, 3)));
         }},
        {"1406 equips the chosen Cemetery card to the summoned monster",
         [](T& t) {
             // The two numbers refer to different things: choice1 is a position in the Cemetery
             // counted from 1, so 2 is card 801, while sourceSlot 3 is the monster that gets it
             // and ends up in Target.
             Resolves(t, 1, Source(t, 1, 3, 700, 1406_fx), {.sourceSlot = 3, .choice1 = 2});
             t.Define(801, "Blade", kClassMagic, 5);
             t.SetCemetery(kPlayer, {t.Plain(780), 801});
         },
         {},
         [](T& t) {
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).CardNumber, 801);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).Target, 3);
             EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 0);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{780});
         },
         1},
        {"the computer's 1430 with five Magic/Trap cards leaves the card in its Cemetery",
         [](T& t) {
             Resolves(t, 2, Source(t, 2, 3, 700, 1430_fx), {.sourceSlot = 3, .choice1 = 1});
             // All five Magic/Trap zones are filled, so the equip has nowhere to go. As with a
             // full monster side, the card may leave its pile only once a zone is found.
             for (int z = 1; z <= 5; ++z) t.PutNewMagicTrap(kOpponent, z, 810 + z, 0);
             t.Define(801, "Blade", kClassMagic, 5);
             t.SetCemetery(kOpponent, {801});
         },
         {},
         [](T& t) { EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{801}); }},
    });
}

// Here the source is already gone, so most setups only define its record and pass the number. With
// no source on the field, zone 1 is free for whatever the effect summons, unless a case fills it.
TEST_F(MonsterArmTest, ResolvedWhenAMonsterIsDestroyed) {
    Run({
        {"1166 takes C2 from each side",
         [](T& t) { Resolves(t, 1, t.Define(700, {.effect = 1166, .p2 = 800})); },
         {},
         [](T& t) {
             // Both sides lose p2, the one that resolves the effect included: 8000 - 800 = 7200
             // each.
             EXPECT_EQ(t.d.OppLP, 7200);
             EXPECT_EQ(t.d.PlayerLP, 7200);
         },
         1},
        {"1166 ends the duel on the other side first",
         [](T& t) {
             Resolves(t, 2, t.Define(700, {.effect = 1166, .p2 = 800}));
             // At 500 either side would be finished by 800. The player is hit first because the
             // computer resolves the effect, and the computer's untouched 500 shows that the
             // second half no longer happens.
             t.d.PlayerLP = t.d.OppLP = 500;
         },
         {"You have lost the duel! | End", "You've gained 0 Duel Points! | Duel Points"},
         [](T& t) {
             EXPECT_LE(t.d.PlayerLP, 0);
             EXPECT_EQ(t.d.OppLP, 500);
         }},
        {"the computer's 1167 with one copy of C3 places it once, then C4",
         [](T& t) {
             Resolves(t, 2, t.Define(700, {.effect = 1167, .p3 = 780, .p4 = 781}));
             // There is one copy of 780, so it may be placed once and not a second time from a
             // pile it has already left. Card 781 follows into zone 2, and 782, which is neither
             // p3 nor p4, stays behind.
             t.SetCemetery(kOpponent, {t.Plain(780), t.Plain(782), t.Plain(781)});
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 780), 1);
             EXPECT_EQ(T::SlotOf(kOpponent, 781), 2);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{782});
         }},
        {"1167 with one free zone takes one copy of C3 out and leaves the rest",
         [](T& t) {
             Resolves(t, 2, t.Define(700, {.effect = 1167, .p3 = 780, .p4 = 781}));
             t.PutMonster(kOpponent, 1, t.Plain(790));
             FillZones(t, 2);
             // Zone 1 and the fillers take all five zones, then zone 3 is emptied again, so it is
             // the one free zone. One 780 goes there; the second copy and 781 find no room and
             // must still be in the Cemetery.
             ClearMonsterSlot(kOpponent, 3);
             t.SetCemetery(kOpponent, {t.Plain(780), 780, t.Plain(781)});
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 780), 3);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 781}));
         }},
        {"the computer's 1339 calls C1 copies of C2",
         [](T& t) {
             // p1 is how many to summon and p2 which card. No pile is set up, so the two copies
             // come from nowhere: they are made, not moved.
             Resolves(t, 2, t.Define(700, {.effect = 1339, .p1 = 2, .p2 = 780}));
             t.Plain(780);
         },
         {},
         [](T&) {
             EXPECT_EQ(MonsterAt(kOpponent, 1).CardNumber, 780);
             EXPECT_EQ(MonsterAt(kOpponent, 2).CardNumber, 780);
         },
         2,
         {},
         {},
         {{780, 2}}},
        {"1361 gives C1 A counters to the other side's monster in choice1",
         [](T& t) {
             Resolves(t, 1, t.Define(700, {.effect = 1361, .p1 = 2}), {.choice1 = 4});
             t.PutMonster(kOpponent, 4, t.Plain(780));
             // Starting from one counter tells adding from setting: 1 + 2 = 3, while overwriting
             // would leave 2.
             MonsterAt(kOpponent, 4).ACounters = 1;
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kOpponent, 4).ACounters, 3); },
         1},
        {"the computer's 1474 wipes its side, keeps the player's Field card and revives",
         [](T& t) {
             // choice1 is a position in the Cemetery as it stands before the wipe, so 2 means 781.
             // The wiped cards 782 and 801 are added behind, and the position keeps its meaning.
             Resolves(t, 2, t.Define(700, {.effect = 1474}), {.choice1 = 2});
             t.SetCemetery(kOpponent, {t.Plain(780), t.Plain(781)});
             t.PutMonster(kOpponent, 3, t.Plain(782));
             t.PutNewMagicTrap(kOpponent, 1, 801, 0);
             t.Define(803, "Field", kClassMagic, 11);
             t.d.FieldCard.CardNo = 803;
             t.d.FieldCard.Owner = 1;
         },
         {},
         [](T& t) {
             // The revived monster must come after the wipe: it is the only one left on the side.
             // Summoned earlier, it would have been destroyed with 782.
             EXPECT_EQ(T::SlotOf(kOpponent, 781), 1);
             EXPECT_EQ(CountMonsters(kOpponent), 1);
             EXPECT_EQ(CountMagicTraps(kOpponent), 0);
             EXPECT_EQ(t.d.FieldCard.CardNo, 803);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), (V{780, 782, 801}));
         }},
        {"1474 destroys its own Field card",
         [](T& t) {
             Resolves(t, 2, t.Define(700, {.effect = 1474}), {.choice1 = 1});
             t.SetCemetery(kOpponent, {t.Plain(780)});
             t.Define(803, "Field", kClassMagic, 11);
             t.d.FieldCard.CardNo = 803;
             // Owner 0 is the computer's, so this time the Field card belongs to the side being
             // wiped and goes. Together with the case above, it shows that ownership decides and
             // not the mere presence of a Field card.
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 780), 1);
             EXPECT_EQ(t.d.FieldCard.CardNo, 0);
         }},
        {"1492 with C1 2 destroys face-up monsters of other Main-Types, the other side first",
         [](T& t) {
             // p1 is the Main-Type that is spared. Of the four monsters 780 has it and stays; 782
             // has Main-Type 3 but is face-down and stays as well; 781 and 783 are face-up with 3
             // and 1 and are destroyed, one on each side.
             Resolves(t, 1, t.Define(700, {.effect = 1492, .p1 = 2}));
             t.Define(780, {.mainType = 2});
             t.Define(781, {.mainType = 3});
             t.Define(782, {.mainType = 3});
             t.Define(783, {.mainType = 1});
             t.PutMonster(kOpponent, 1, 781);
             t.PutMonster(kOpponent, 2, 782, {.faceDown = 1});
             t.PutMonster(kPlayer, 1, 780);
             t.PutMonster(kPlayer, 2, 783);
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 782), 2);
             EXPECT_EQ(T::SlotOf(kPlayer, 780), 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), V{781});
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), V{783});
         },
         1},
    });
}

TEST_F(MonsterArmTest, ResolvedAtAReverseEffectAndTheComputersCardPlay) {
    Run({
        {"the computer's 1358 through its Reverse effect: counters on the strongest monster",
         [](T& t) {
             Source(t, 2, 1, 700, 1358_fx, {.p1 = 3});
             t.Monster(kPlayer, 2, 780, 0, {}, 1000);
             t.Monster(kPlayer, 4, 781, 0, {}, 1500);
             // Goes through ReverseEffects instead of the direct call, so the target is not given:
             // the computer picks it. Of 1000 and 1500 ATK it takes the stronger, zone 4, and all
             // three counters go there.
             t.act = [] { ReverseEffects(kOpponent, 700, 1358_fx, 0, 1, 700); };
         },
         {"Your opponent's card's effect is activated! | Reverse Effect",
          "Your opponent chooses this card of yours. | Effect"},
         [](T&) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).ACounters, 3);
             EXPECT_EQ(MonsterAt(kPlayer, 2).ACounters, 0);
         }},
        {"1358 places C1 A counters on the chosen monster",
         [](T& t) {
             // With choice1 given the target is fixed and nothing is announced. The zone is on the
             // other side's field, here the player's zone 2.
             Resolves(t, 2, t.Define(700, {.effect = 1358, .p1 = 3}), {.choice1 = 2});
             t.PutMonster(kPlayer, 2, t.Plain(780));
         },
         {},
         [](T&) { EXPECT_EQ(MonsterAt(kPlayer, 2).ACounters, 3); }},
        {"the computer's 1545 summons C1 from its deck",
         [](T& t) {
             // The card is Magic yet resolves through the same call as the monsters. It holds no
             // monster zone, so the summoned 780 goes into zone 1.
             Resolves(t, 2, t.Define(700, {.cls = kClassMagic, .effect = 1545, .p1 = 780}));
             t.SetDeck(kOpponent, {t.Plain(781), t.Plain(780)});
         },
         {},
         [](T& t) {
             EXPECT_EQ(T::SlotOf(kOpponent, 780), 1);
             EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{781});
         }},
        {"the computer's 1545 with five monsters leaves the card in its deck",
         [](T& t) {
             Resolves(t, 2, t.Define(700, {.cls = kClassMagic, .effect = 1545, .p1 = 780}));
             // FillZones starts at zone 2 because it expects a source in zone 1. This source is
             // not on the field, so zone 1 needs its own monster to make the side full; otherwise
             // 780 would be summoned there.
             t.PutMonster(kOpponent, 1, t.Plain(790));
             FillZones(t, 2);
             t.SetDeck(kOpponent, {t.Plain(780)});
         },
         {},
         [](T& t) { EXPECT_EQ(t.Cards(DeckPile(kOpponent)), V{780}); }},
    });
}

}  // namespace
}  // namespace vantor
