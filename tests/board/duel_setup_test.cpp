/*
 * Checks how a duel is set up and how single zones of the board are filled, emptied, saved and
 * restored. The duel tests plant leftovers in the shared duel state, start a duel and then read
 * hands, piles, life points and flags back. Where the dealt cards matter, LoadDuelDecks runs
 * before StartDuel, so that the deal works from the lists written in SetUp. The zone tests work on
 * BoardTest directly: they put cards into numbered zones, call one zone operation and check both
 * what it changed and what it had to leave alone. Zones and piles count from 1, and the zone
 * numbers 6 and 7 have special meanings when clearing.
 */
#include <gtest/gtest.h>

#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "cards/effect_codes.h"
#include "support/board_fixture.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

// Adds two complete deck lists of 40 cards to the plain board. The number ranges do not overlap,
// so a card number alone tells whose list a dealt card came from.
class DuelSetupTest : public BoardTest {
protected:
    void SetUp() override {
        // Cards 101-140 for the player, 201-240 for the opponent, one fusion monster each.
        for (int i = 1; i <= 40; ++i) {
            Define(100 + i, "Player card " + std::to_string(i));
            Define(200 + i, "Opponent card " + std::to_string(i));
            // The lists are filled from index 1 to 40, the same counting the hands and zones use
            // in the checks below.
            d.PlayerDuelDeck[i] = 100 + i;
            d.OppDuelDeck[i] = 200 + i;
        }
        for (int i = 1; i <= 3; ++i) Define(300 + i, "Fusion " + std::to_string(i), 1, 2);
        // Fusion cards go into the player's list and none into the opponent's, which is why the
        // first test expects fusion counts of 3 and 0.
        d.PlayerDuelFusionDeck[1] = 301;
        d.PlayerDuelFusionDeck[2] = 302;
        d.PlayerDuelFusionDeck[3] = 303;
    }
};

TEST_F(DuelSetupTest, StartDuelDealsFiveCardsEachFromShuffledDecksAndClearsTheBoard) {
    // Leftovers of an earlier duel.
    d.PlayerCemeteryCount = 2;
    d.PlayerCemetery[1] = 5;
    d.PlayerCemetery[2] = 6;
    d.OppHandCount = 1;
    d.OppHand[1] = 9;
    // Card, counters and text are set together, so a start that only zeroed the card number would
    // fail the later comparison with an empty FieldCardSlot.
    d.FieldCard.CardNo = 77;
    d.FieldCard.Counters = 4;
    d.FieldCard.TextParam1 = "x";
    d.PlayerMonsters[3].CardNumber = 55;
    d.OppMagicTraps[5].CardNumber = 56;
    d.OppMagicTraps[5].PlacedThisTurn = 1;
    // A negative total and a finished result are planted together: a new duel must replace both,
    // or it would begin as one already lost.
    d.PlayerLP = -200;
    d.DuelResult = kDuelLost;
    d.FoundEffect = 4;
    d.DrawVirusC[2] = 3;
    d.PlayerSlotCards(2, 1) = 17;

    LoadDuelDecks();
    StartDuel();

    EXPECT_EQ(d.PlayerHandCount, 5);
    EXPECT_EQ(d.OppHandCount, 5);
    // 40 cards in the list less the 5 dealt leaves 35.
    EXPECT_EQ(d.OppDeckCount, 35);
    EXPECT_EQ(d.PlayerFusionCount, 3);
    EXPECT_EQ(d.OppFusionCount, 0);
    EXPECT_EQ(d.PlayerCemeteryCount, 0);
    EXPECT_EQ(d.OppCemeteryCount, 0);
    for (int i = 1; i <= 5; ++i) {
        // The two bounds together say that the card is a real one from the player's own list: an
        // empty cell (0) fails the lower bound and an opponent's card (201 and up) fails the upper
        // one.
        EXPECT_GT(d.PlayerHand[i], 100);
        EXPECT_LE(d.PlayerHand[i], 140);
        EXPECT_GT(d.OppHand[i], 200);
        EXPECT_LE(d.OppHand[i], 240);
        EXPECT_EQ(MonsterAt(kPlayer, i).CardNumber, 0);
        EXPECT_EQ(MagicTrapAt(kOpponent, i).CardNumber, 0);
        // Checked apart from the card number, because a zone can lose its card and still keep a
        // flag. The planted flag sits in zone 5, so the last pass of the loop is the one that
        // meets it.
        EXPECT_EQ(MagicTrapAt(kOpponent, i).PlacedThisTurn, 0);
    }
    EXPECT_EQ(d.FieldCard, FieldCardSlot{});
    EXPECT_EQ(d.PlayerLP, 8000);
    EXPECT_EQ(d.OppLP, 8000);
    EXPECT_EQ(d.DuelResult, 0);
    EXPECT_EQ(d.FoundEffect, 0);
    EXPECT_EQ(d.DrawVirusC[2], 0);
    EXPECT_EQ(d.PlayerSlotCards(2, 1), 0);
    EXPECT_EQ(d.TurnSide, 1);
    EXPECT_EQ(d.Phase, 0);

    // The decks were shuffled: the hands are not simply the first five of each list.
    std::vector<int> dealt(d.PlayerHand.begin(), d.PlayerHand.begin() + 5);
    // Just the exact order 101 to 105 fails here; the same five cards dealt in another order would
    // pass.
    EXPECT_NE(dealt, (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_EQ(PileProblems(), "");
    // Compares the cards now spread over the duel with those of the two lists, so a card lost or
    // doubled by shuffling or dealing shows up even when the counts above are right.
    EXPECT_EQ(CardsInDuel(), CardsOfDuelDecks());
    // Every copy dealt has an identity of its own.
    std::string idProblems;
    CardIds::Now(idProblems, true);
    EXPECT_EQ(idProblems, "");
}

// The last duel ended while a Ritual from the Fusion Deck waited for its Sacrifices: the next
// duel's first click on a monster must not complete it with the card held in the last one.
TEST_F(DuelSetupTest, StartDuelLeavesNoPlayOfTheLastDuelWaiting) {
    // The values from here on are nonzero, so that each zero expected at the end proves a reset.
    // They stand for one play stopped halfway: an armed effect, held cards, an open selection and
    // a pending response.
    d.PendingEffect.ArmedCode = 29_fx;
    d.Summoning.SummonedCard = HeldCard{kPlayer, PileKind::FusionDeck, 864, 1, 41};
    d.Summoning.WaitingSummon = HeldCard{kPlayer, PileKind::Hand, 921, 6, 37};
    d.Summoning.SelectionList[1] = 1;
    // A negative remainder is planted on purpose: a reset that only acted on values above zero
    // would leave it standing.
    d.Summoning.SelectionRemaining = -2;
    d.PlaySource = 1;
    d.PlayedHandCard = HeldCard{kPlayer, PileKind::Hand, 105, 2, 12};
    // These two results are reached through g.effects and not through d like the fields around
    // them, so they need a reset of their own.
    g.effects.PickResult1 = 3;
    g.effects.PickResult2 = 4;
    d.EffectNegated = 1;
    d.ResponseEvent = 2;
    // The duel ends with the play waiting: its board closes.
    BattleForm& board = FormOf<BattleForm>();
    // Loading and unloading the board window runs its closing code before the next start. The
    // zeros below are the joint result of Unload and StartDuel; the test does not tell which of
    // the two cleared a given field.
    board.Load();
    board.Unload();
    StartDuel();
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0);
    EXPECT_EQ(d.Summoning.SummonedCard.card, 0);
    EXPECT_EQ(d.Summoning.WaitingSummon.card, 0);
    EXPECT_EQ(d.Summoning.SelectionList[1], 0);
    EXPECT_EQ(d.Summoning.SelectionRemaining, 0);
    EXPECT_EQ(d.PlaySource, 0);
    EXPECT_EQ(d.PlayedHandCard.card, 0);
    EXPECT_EQ(g.effects.PickResult1, 0);
    EXPECT_EQ(g.effects.PickResult2, 0);
    EXPECT_EQ(d.EffectNegated, 0);
    EXPECT_EQ(d.ResponseEvent, 0);
}

TEST_F(DuelSetupTest, OpponentSixtyFourStartsWith32000LifePoints) {
    // Set before StartDuel, because the start picks the life points by opponent. The number
    // changes the opponent's total alone; the player still begins with 8000.
    g.world.CurrentOpponent = 64;
    LoadDuelDecks();
    StartDuel();
    EXPECT_EQ(d.OppLP, 32000);
    EXPECT_EQ(d.PlayerLP, 8000);
}

// The board's unload empties the Removed piles; a duel started without it (the developer's
// second set-up) starts with them empty as well, as with every other cell of the duel.
TEST_F(DuelSetupTest, StartDuelLaysTheDuelsCellsOutAfresh) {
    // Count and cell are both planted and both checked: resetting the count alone would leave card
    // 120 lying in cell 1 of a pile that claims to be empty.
    d.PlayerRemovedCount = 1;
    d.PlayerRemoved[1] = 120;
    d.OppNormalSummoned = 1;
    d.PlayerSkipDraws = 2;
    LoadDuelDecks();
    StartDuel();
    EXPECT_EQ(d.PlayerRemovedCount, 0);
    EXPECT_EQ(d.PlayerRemoved[1], 0);
    EXPECT_EQ(d.OppNormalSummoned, 0);
    EXPECT_EQ(d.PlayerSkipDraws, 0);
}

TEST_F(DuelSetupTest, ShufflesAreRepeatableUnderTheSameClock) {
    LoadDuelDecks();
    StartDuel();
    // auto makes a copy here, so the second start cannot change what it is compared with. The
    // lists are loaded again before that start, so both shuffles begin from the same order.
    auto first = d.PlayerDeck;
    LoadDuelDecks();
    StartDuel();
    EXPECT_EQ(d.PlayerDeck, first);
}

// Slot 7 names the one field card whatever side is passed, so sides 0 to 3 must give the same
// result. The cards in ordinary zones 2 and 4 show that 7 is not taken as a wish to clear a whole
// row.
TEST_F(BoardTest, ClearMagicTrapSlotSevenEmptiesTheFieldCardAlone) {
    for (int side : {0, 1, 2, 3}) {
        Define(50, "Field", kClassMagic, 11);
        Define(51, "Trap", kClassTrap);
        d.FieldCard.CardNo = 50;
        d.FieldCard.Counters = 3;
        PutMagicTrap(kPlayer, 2, 51);
        PutMagicTrap(kOpponent, 4, 51);
        ClearMagicTrapSlot(side, 7);
        EXPECT_EQ(d.FieldCard, FieldCardSlot{}) << "side " << side;
        EXPECT_EQ(MagicTrapAt(kPlayer, 2).CardNumber, 51) << "side " << side;
        EXPECT_EQ(MagicTrapAt(kOpponent, 4).CardNumber, 51) << "side " << side;
    }
}

// Zone numbers 1 to 5 name one zone, while 6 names the whole row of the given side. The field card
// is not part of that row and needs 7, which is why it is still there after the call with 6.
TEST_F(BoardTest, ClearingAboveFiveMeansAllFiveOfTheNamedSides) {
    Define(51, "Trap", kClassTrap);
    Define(60, "Monster");
    for (int i = 1; i <= 5; ++i) {
        PutMagicTrap(kPlayer, i, 51);
        PutMagicTrap(kOpponent, i, 51);
        PutMonster(kPlayer, i, 60);
        PutMonster(kOpponent, i, 60);
    }
    d.FieldCard.CardNo = 51;
    ClearMagicTrapSlot(kOpponent, 6);
    // With both sides named, one call empties ten monster zones.
    ClearMonsterSlot(kBothSides, 6);
    EXPECT_EQ(d.FieldCard.CardNo, 51);
    EXPECT_EQ(CountMagicTraps(kPlayer), 5);
    EXPECT_EQ(CountMagicTraps(kOpponent), 0);
    EXPECT_EQ(CountMonsters(kPlayer), 0);
    EXPECT_EQ(CountMonsters(kOpponent), 0);
    // A side the zone operations do not accept changes nothing.
    ClearMagicTrapSlot(4, 1);
    EXPECT_EQ(CountMagicTraps(kPlayer), 5);
}

// Clearing is partial. The card number, attack marks and names go, but level, attack modifier and
// the placed-normally flag keep the old monster's values until the next placement writes them.
// Code that reads a zone must therefore test CardNumber first: here the empty zone still reports
// level 4.
TEST_F(BoardTest, ClearMonsterSlotKeepsWhatTheNextPlacementWrites) {
    MonsterSlot& m = MonsterAt(kPlayer, 2);
    m.CardNumber = 60;
    m.Class = 1;
    m.Level = 4;
    m.AttackModifier = 300;
    m.PlacedNormally = 1;
    m.CannotAttack = 1;
    m.AttackedTarget[3] = 1;
    m.AttackName = "Bite";
    ClearMonsterSlot(kPlayer, 2);
    EXPECT_EQ(m.CardNumber, 0);
    EXPECT_EQ(m.CannotAttack, 0);
    EXPECT_EQ(m.AttackedTarget[3], 0);
    EXPECT_EQ(m.AttackName, "");
    EXPECT_EQ(m.Level, 4);
    EXPECT_EQ(m.AttackModifier, 300);
    EXPECT_EQ(m.PlacedNormally, 1);
}

// Two conditions must hold together for a face-down landing: effect 1403 and a target of 0. Card
// 70 with target 0 lands face down in zone 1, card 70 with target 2 lands face up in zone 2, and
// card 71 with target 0 lands face up in zone 3. Each call takes the next free zone.
TEST_F(BoardTest, PlaceMagicTrapFaceDownOnlyForAnUnboundEffect1403Card) {
    CardRecord& c = Define(70, "Grave seal", kClassTrap, 0, 1403_fx);
    c.Param1 = 9;
    c.TextParam1 = "kw";
    Define(71, "Plain trap", kClassTrap, 0, 5_fx);
    PlaceMagicTrap(kPlayer, 70, 0);
    PlaceMagicTrap(kPlayer, 70, 2);
    PlaceMagicTrap(kPlayer, 71, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).FaceDown, 1);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).Param1, 9);
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).TextParam1, "kw");
    EXPECT_EQ(MagicTrapAt(kPlayer, 1).PlacedThisTurn, 1);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).FaceDown, 0);
    EXPECT_EQ(MagicTrapAt(kPlayer, 2).Target, 2);
    EXPECT_EQ(MagicTrapAt(kPlayer, 3).FaceDown, 0);
}

// Both placements use the same card and target; the armed code is the single difference. The mark
// is decided at the moment of placing, so the effect must still be armed when PlaceMagicTrap is
// called.
TEST_F(BoardTest, PlaceMagicTrapMarksUnionEquipsWhileAUnionEffectIsArmed) {
    Define(72, "Union beast", kClassMonster, 1, 412_fx);
    d.PendingEffect.ArmedCode = 412_fx;
    PlaceMagicTrap(kOpponent, 72, 1);
    d.PendingEffect.ArmedCode = 0;
    PlaceMagicTrap(kOpponent, 72, 1);
    EXPECT_EQ(MagicTrapAt(kOpponent, 1).UnionEquipped, 1);
    EXPECT_EQ(MagicTrapAt(kOpponent, 2).UnionEquipped, 0);
}

TEST_F(BoardTest, PlaceMagicTrapWithFiveZonesInUseRefusesForEitherSide) {
    Define(71, "Plain trap", kClassTrap);
    for (int side : {1, 2}) {
        for (int i = 1; i <= 5; ++i) PutMagicTrap(side, i, 71);
        // Drops the boxes of the previous side, so that the count of exactly one box holds for
        // each pass.
        ui.ClearRecords();
        // Card 70 differs from the 71 in the zones, so the closing loop would reveal a zone that
        // was overwritten despite the message.
        PlaceMagicTrap(side, 70, 0);
        ASSERT_EQ(ui.Boxes.size(), 1u);
        EXPECT_EQ(ui.Boxes[0].Text, "You already have five Magic/Traps in play.");
        EXPECT_EQ(ui.Boxes[0].Title, "Can't");
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(MagicTrapAt(side, i).CardNumber, 71);
    }
}

// Every field a zone takes over from the record lands in its own slot field (distinct values
// catch a crossed wire), and what belongs to the zone itself is left alone.
TEST_F(BoardTest, FillingAZoneFromARecordCopiesEachFieldItTakesOver) {
    CardRecord r;
    r.Class = 1;
    r.SubKind = 2;
    r.Level = 3;
    r.MainType = 4;
    r.SubType = 5;
    r.Attack = 6;
    r.Defense = 7;
    r.EffectCode = 8_fx;
    r.Param1 = 9;
    r.Param2 = 10;
    r.Param3 = 11;
    r.Param4 = 12;
    r.TextParam1 = "t1";
    r.TextParam2 = "t2";
    r.AttackName = "attack";
    r.AbilityName = "ability";
    r.Code = "not taken";

    MonsterSlot m;
    m.CardNumber = 90;
    // The numbers carry on from the record's, so a record value written here would show. The
    // record's attack of 6 lands in BaseAttack while CurrentAttack keeps 13: filling a zone does
    // not bring the current value up to date.
    m.CurrentAttack = 13;
    m.TurnsInPlay = 14;
    m.Counters = 15;
    FillSlotFromRecord(m, r);
    EXPECT_EQ(m.Class, 1);
    EXPECT_EQ(m.SubKind, 2);
    EXPECT_EQ(m.Level, 3);
    EXPECT_EQ(m.MainType, 4);
    EXPECT_EQ(m.SubType, 5);
    EXPECT_EQ(m.BaseAttack, 6);
    EXPECT_EQ(m.BaseDefense, 7);
    EXPECT_EQ(m.EffectCode, 8_fx);
    EXPECT_EQ(m.Param1, 9);
    EXPECT_EQ(m.Param2, 10);
    EXPECT_EQ(m.Param3, 11);
    EXPECT_EQ(m.Param4, 12);
    EXPECT_EQ(m.TextParam1, "t1");
    EXPECT_EQ(m.TextParam2, "t2");
    EXPECT_EQ(m.AttackName, "attack");
    EXPECT_EQ(m.AbilityName, "ability");
    EXPECT_EQ(m.CardNumber, 90);
    EXPECT_EQ(m.CurrentAttack, 13);
    EXPECT_EQ(m.TurnsInPlay, 14);
    EXPECT_EQ(m.Counters, 15);

    MagicTrapSlot z;
    z.CardNumber = 91;
    z.Target = 2;
    z.TurnsInPlay = 3;
    // The same record fills a Magic/Trap zone with a smaller set: effect code, four parameters and
    // two texts. The target and turn count belong to the placement and stay.
    FillSlotFromRecord(z, r);
    EXPECT_EQ(z.EffectCode, 8_fx);
    EXPECT_EQ(z.Param1, 9);
    EXPECT_EQ(z.Param2, 10);
    EXPECT_EQ(z.Param3, 11);
    EXPECT_EQ(z.Param4, 12);
    EXPECT_EQ(z.TextParam1, "t1");
    EXPECT_EQ(z.TextParam2, "t2");
    EXPECT_EQ(z.CardNumber, 91);
    EXPECT_EQ(z.Target, 2);
    EXPECT_EQ(z.TurnsInPlay, 3);
}

// The move runs in two steps through SavedMonsterSlot, and some fields are left behind on purpose.
// Attack marks and Piercing do not enter the saved slot, CannotAttack is not written back, and the
// link to another zone does not reach the destination.
TEST_F(BoardTest, SavedMonsterCarriesItsStateButNotItsAttackMarksAcrossSides) {
    MonsterSlot& from = MonsterAt(kOpponent, 4);
    from.CardNumber = 60;
    from.BaseAttack = 1800;
    from.Counters = 2;
    from.Position = 1;
    from.AbilityName = "Roar";
    from.CannotAttack = 1;
    from.Piercing = 1;
    from.LinkedSlot = 3;
    from.LinkedId = 77;
    from.AttackedTarget[2] = 1;
    // Set to 0 beforehand, so the later check proves that saving did not copy the 1 from the
    // source zone.
    d.SavedMonsterSlot.Piercing = 0;
    SaveMonsterSlot(kOpponent, 4);
    EXPECT_EQ(d.SavedMonsterSlot.BaseAttack, 1800);
    EXPECT_EQ(d.SavedMonsterSlot.AbilityName, "Roar");
    EXPECT_EQ(d.SavedMonsterSlot.Piercing, 0);
    EXPECT_EQ(d.SavedMonsterSlot.AttackedTarget[2], 0);

    MonsterSlot& to = MonsterAt(kPlayer, 1);
    to.CannotAttack = 1;
    // The saved slot says 0 and the destination says 1. The 1 surviving the restore shows that the
    // destination keeps its own value.
    d.SavedMonsterSlot.CannotAttack = 0;
    RestoreMonsterSlot(kPlayer, 1);
    EXPECT_EQ(to.CardNumber, 60);
    EXPECT_EQ(to.Counters, 2);
    EXPECT_EQ(to.Position, 1);
    EXPECT_EQ(to.CannotAttack, 1);
    EXPECT_EQ(to.LinkedSlot, 0);
    EXPECT_EQ(to.LinkedId, 0);
}

}  // namespace
}  // namespace vantor::testing
