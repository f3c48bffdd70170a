// The computer's look over its monsters for ignition effects to use, against fixture arms: which
// monster is examined, when each entry uses its effect, on what, and what it pays itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/zones.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_tables.h"
#include "opponent/late_steps_fixture.h"
#include "opponent/turn/opponent_tables.h"
#include "state/game.h"

namespace vantor {
namespace {

using monster_effects::MonsterCall;
using monster_effects::ResolveCall;
using testing::LateStepsTest;
using testing::MonsterPlacing;
using testing::Params;
using Strings = std::vector<std::string>;

// What the fixture arms saw, "<code> <target>" or "resolve <code> <PickResult2>", and what the
// next activation does besides.
Strings gRan;
// Empty means that the arm just records its call. It is global because the arms are free functions
// shared by all the tests, so Reset must clear it between cases.
std::function<void(MonsterCall&)> gEffect;

// The record is written before gEffect runs, so anything the hook adds to gRan follows the call it
// belongs to. The armed code is cleared last, which lets the hook still see what the pass had
// armed.
void ComputerArm(MonsterCall& c) {
    gRan.push_back(std::to_string(c.code) + " " + std::to_string(c.target));
    if (gEffect) gEffect(c);
    vantor::Duel().PendingEffect.ArmedCode = 0;  // as an arm does once it is done
}
// Records the value picked before the resolution began, which shows that the pass made its choice
// first. It does not run gEffect and marks nothing used.
void ComputerResolve(ResolveCall& c) {
    gRan.push_back("resolve " + std::to_string(c.code) + " " +
                   std::to_string(game().effects.PickResult2));
}

// The static table is built on the first call and keeps its address, as the override pointer
// needs. Codes 51, 151 and 714 have no row although tests use them: what those tests see comes
// from the pass itself, not from an arm.
const FxTable<monster_effects::MonsterHandler>& FixtureArms() {
    static const FxTable<monster_effects::MonsterHandler> table{
        {"fixture",
         1_fx,
         1568_fx,
         {{11_fx, nullptr, ComputerArm},
          {44_fx, nullptr, ComputerArm},
          {414_fx, nullptr, ComputerArm},
          {415_fx, nullptr, ComputerArm},
          {416_fx, nullptr, ComputerArm},
          {417_fx, nullptr, ComputerArm},
          {507_fx, nullptr, ComputerArm},
          {620_fx, nullptr, ComputerArm},
          {672_fx, nullptr, ComputerArm},
          {678_fx, nullptr, ComputerArm},
          {683_fx, nullptr, ComputerArm},
          {713_fx, nullptr, ComputerArm},
          {715_fx, nullptr, ComputerArm},
          {716_fx, nullptr, ComputerArm},
          {779_fx, nullptr, ComputerArm},
          {963_fx, nullptr, ComputerArm},
          {964_fx, nullptr, ComputerArm},
          {1006_fx, nullptr, ComputerArm},
          {1007_fx, nullptr, ComputerArm}}}};
    return table;
}
// Holds the three codes whose cost the pass pays before it hands over to a resolution. They are
// kept apart from the arms because they take a different call type.
const FxTable<monster_effects::ResolveHandler>& FixtureResolutions() {
    static const FxTable<monster_effects::ResolveHandler> table{
        {"fixture",
         1_fx,
         1568_fx,
         {{1365_fx, nullptr, ComputerResolve},
          {1475_fx, nullptr, ComputerResolve},
          {1495_fx, nullptr, ComputerResolve}}}};
    return table;
}

class OppMonsterEffectsTest;
using Case = testing::ArmCase<OppMonsterEffectsTest>;

class OppMonsterEffectsTest : public LateStepsTest {
public:
    // Needed for tests that lay out a single board without calling NewCaseBoard; they too must
    // start with the fixture tables and an empty record.
    OppMonsterEffectsTest() { Reset(); }
    // The overrides outlive the fixture unless they are taken back. Opp678Test below depends on
    // this, since it runs the real handlers in the same program.
    ~OppMonsterEffectsTest() override {
        monster_effects::gMonsterTableOverride = nullptr;
        monster_effects::gResolveTableOverride = nullptr;
        gEffect = nullptr;
    }
    // The base board comes first, because Reset then writes into the duel state that the base has
    // just prepared.
    void NewCaseBoard() override {
        LateStepsTest::NewCaseBoard();
        Reset();
    }
    // Clears the record, the hook and the state that tests here read as results: the repeat of
    // Main Phase 1, the skipped Battle Phases and the picked value. A leftover from one case would
    // otherwise pass for the outcome of the next.
    void Reset() {
        monster_effects::gMonsterTableOverride = &FixtureArms();
        monster_effects::gResolveTableOverride = &FixtureResolutions();
        gRan.clear();
        gEffect = nullptr;
        d.OpponentTurn.RepeatMainPhase1 = 0;
        d.PlayerBattleSkips = 0;
        game().effects.PickResult2 = 0;
    }
    // The computer's monster of the code in the zone, face up.
    MonsterSlot& Own(int slot, int number, int code, int atk = 1000, Params p = {}) {
        // The slot is returned so that a test can go on to set FaceDown, EffectUsed, MagicCounters
        // or Param3, which are not among the arguments. DEF is fixed at 0.
        return Monster(kOpponent, slot, Beast(number, atk, 0, 0, 4, code, p));
    }
    MonsterSlot& Theirs(int slot, int number, int atk, int def = 0, MonsterPlacing how = {}) {
        return Monster(kPlayer, slot, Beast(number, atk, def), how);
    }
    // Each activation of the examined monster asks for another use until it has run n times,
    // then marks the monster used.
    static void UsedAfter(int n) {
        // The flag at -1 asks for another use. With n = 3 the first two runs ask again and the
        // third marks the monster used. The count belongs to the hook, not to a monster, so a
        // later monster's run also lands in the marking branch and does not repeat. Both values
        // are captured by copy because the hook outlives this call.
        gEffect = [n, runs = 0](MonsterCall& c) mutable {
            if (++runs < n)
                vantor::Duel().MonsterEffects.OppEffectUsedFlag = -1;
            else
                MonsterAt(kOpponent, c.position).EffectUsed = 1;
        };
    }
};

// The first four boards each spoil one condition of a 620 monster that would otherwise run, as the
// last board shows. EffectUsed at 2 counts as used just like 1.
TEST_F(OppMonsterEffectsTest, OnlyFaceUpUnusedMonstersWithACodeAreExamined) {
    const std::vector<Case> cases = {
        {"face down",
         [](OppMonsterEffectsTest& t) { t.Own(1, 700, 620_fx).FaceDown = 1; },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"used",
         [](OppMonsterEffectsTest& t) { t.Own(1, 700, 620_fx).EffectUsed = 1; },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"used twice over",
         [](OppMonsterEffectsTest& t) { t.Own(1, 700, 620_fx).EffectUsed = 2; },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"no code",
         [](OppMonsterEffectsTest& t) { t.Own(1, 700, 0); },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"every zone in order",
         [](OppMonsterEffectsTest& t) {
             t.Own(4, 701, 620_fx);
             // Placed in the reverse of zone order. Neither run asks for a repeat, so each monster
             // acts once.
             t.Own(2, 700, 620_fx);
         },
         {},
         [](OppMonsterEffectsTest&) {
             EXPECT_EQ(gRan, (Strings{"620 0", "620 0"}));
         }},
    };
    RunArmCases(cases, oppMonsterEffects);
}

// Targets share one numbering: the player's monster zones are 1 to 5, a Magic/Trap zone is its
// number plus 5, and the player's field card is 12.
TEST_F(OppMonsterEffectsTest, TargetsAreChosenAsEachEntrySays) {
    const std::vector<Case> cases = {
        {"11 on the first zone within the count",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 11_fx);
             t.Theirs(2, 710, 1000);
             // Two monsters make the search cover zones 1 and 2. Zone 1 is empty, so zone 2 is
             // taken, and this monster in zone 5 is out of reach.
             t.Theirs(5, 711, 1000);
         },
         {},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(gRan, Strings{"11 2"});
             // No hook is set, and the arm itself marks nothing, so the mark comes from the pass.
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"779 prefers a monster",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 779_fx);
             t.PutMagicTrap(kPlayer, 1, t.Magic(720, 1_fx));
             // The monster stands in a higher zone than the Magic/Trap card, so the choice of 4
             // can only come from the preference for monsters.
             t.Theirs(4, 710, 1000);
         },
         {},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(gRan, Strings{"779 4"});
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
         }},
        {"779 then the lowest Magic/Trap card",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 779_fx);
             // Zone 3 gives target 3 + 5 = 8. The card in zone 4 and the field card are both valid
             // too and must lose to it.
             t.PutMagicTrap(kPlayer, 3, t.Magic(720, 1_fx));
             t.PutMagicTrap(kPlayer, 4, t.Magic(721, 1_fx));
             t.d.FieldCard.CardNo = t.Magic(722, 1_fx);
             t.d.FieldCard.Owner = 1;
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{"779 8"}); }},
        {"779 then the player's field card",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 779_fx);
             t.d.FieldCard.CardNo = t.Magic(722, 1_fx);
             // An owner of 1 is the player and 0 the computer; the next case differs from this one
             // in that value alone.
             t.d.FieldCard.Owner = 1;
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{"779 12"}); }},
        {"779 never the computer's own field card",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 779_fx);
             t.d.FieldCard.CardNo = t.Magic(722, 1_fx);
             t.d.FieldCard.Owner = 0;
         },
         {},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(gRan, Strings{});
             // Finding nothing leaves 779 unused, unlike 11, which is marked even when its search
             // fails.
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 0);
         }},
        {"963 targets every monster the counters left still cover",
         [](OppMonsterEffectsTest& t) {
             // A target costs its ATK divided by 500 in counters. 1000 costs 2 and leaves 2; 1250
             // costs 2 and leaves 0; the face-down monster is passed over; 1500 would cost 3 and
             // is not covered.
             t.Own(1, 700, 963_fx, 1000, {.p1 = 500}).MagicCounters = 4;
             t.Theirs(1, 710, 1000);
             t.Theirs(2, 711, 1250);  // 2.5 rounds to 2
             t.Theirs(3, 712, 1000, 0, {.faceDown = 1});
             t.Theirs(4, 713, 1500);
             // The fixture arm pays nothing, so the hook takes the two counters off. Without it
             // the pass would go on seeing all 4.
             gEffect = [](MonsterCall& c) { MonsterAt(kOpponent, c.position).MagicCounters -= 2; };
         },
         {},
         [](OppMonsterEffectsTest&) {
             EXPECT_EQ(gRan, (Strings{"963 1", "963 2"}));
         }},
        {"963 with its value changed to 0 is not used",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 963_fx, 1000, {.p1 = 500}).MagicCounters = 4;
             // The printed value is still 500, so the slot's current value is the one that counts.
             // It is the divisor of the cost, and at 0 there is no cost to work out.
             MonsterAt(kOpponent, 1).Param1 = 0;
             t.Theirs(1, 710, 1000);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
    };
    RunArmCases(cases, oppMonsterEffects);
}

// The search covers as many zones as the player has monsters: with zones 3 and 5 held it looks
// at 1 and 2, finds nothing, and the monster is used all the same.
TEST_F(OppMonsterEffectsTest, ElevenLooksOnlyAsFarAsThePlayersCount) {
    Own(1, 700, 11_fx);
    Theirs(3, 710, 1000);
    Theirs(5, 711, 1000);
    oppMonsterEffects();
    EXPECT_EQ(gRan, Strings{});
    // No arm ran, so the mark was set by the pass after its failed search.
    EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 1);
    EXPECT_TRUE(ui.Boxes.empty());
}

// Each use is a play that ends whichever way its entry leaves: armed and then finding no target,
// used by an arm that left its source or a zone noted, or declined. Nothing of it is left for the
// next zone's effect, the next card played or the player's next click.
TEST_F(OppMonsterEffectsTest, EachUseEndsItsPlayWhicheverWayItLeaves) {
    // Stands for an arm that does not tidy up: it leaves a source slot, a held source and a
    // Magic/Trap zone behind. For 620 it records the armed code instead and leaves early, which
    // makes 620 the witness of what the monster before it left.
    const auto leavesItsSource = [] {
        gEffect = [](MonsterCall& c) {
            DuelState& duel = vantor::Duel();
            if (c.code == 620_fx) {
                gRan.push_back("armed " + std::to_string(duel.PendingEffect.ArmedCode));
                return;
            }
            duel.PendingEffect.SourceSlot = c.position;
            duel.ArmedSource = KnowMonster(kOpponent, c.position);
            duel.CurrentMTSlot = 1;
        };
    };
    // Not const, because the loop below replaces each case's check.
    std::vector<Case> cases = {
        {"11 armed with no target within the count",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 11_fx);
             t.Theirs(3, 710, 1000);
             t.Theirs(5, 711, 1000);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"11 armed with no target, then the next zone's effect",
         [&](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 11_fx);
             t.Own(2, 701, 620_fx);
             t.Theirs(3, 710, 1000);
             t.Theirs(5, 711, 1000);
             leavesItsSource();
         },
         {},
         [](OppMonsterEffectsTest&) {
             // The arm writes "620 0" first and the hook then adds the armed code it found. Had 11
             // stayed armed, the second entry would read "armed 11".
             EXPECT_EQ(gRan, (Strings{"620 0", "armed 0"})) << "620 found 11 still armed";
         }},
        {"11 used, its arm leaving its source held",
         [&](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 11_fx);
             t.Theirs(1, 710, 1000);
             leavesItsSource();
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{"11 1"}); }},
        {"678 armed with no target",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 678_fx);
             // One monster limits the search to zone 1, which is empty, so 678 is left without a
             // target.
             t.Theirs(2, 710, 1000);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"507 used against a Magic/Trap card",
         [&](OppMonsterEffectsTest& t) {
             // The target stays 0 although the player has a card to hit: 507 is given no zone by
             // the pass.
             t.Own(1, 700, 507_fx).MagicCounters = 1;
             t.PutMagicTrap(kPlayer, 1, t.Magic(720, 1_fx));
             leavesItsSource();
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{"507 0"}); }},
        {"512 declined with no monster to aim at",
         [](OppMonsterEffectsTest& t) { t.Own(1, 700, 512_fx); },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
    };
    for (Case& c : cases) {
        // Wraps the case's own check so that every way out is held to the same clean state. The
        // old check is copied into the new one before the assignment replaces it.
        c.check = [check = c.check](OppMonsterEffectsTest& t) {
            check(t);
            EXPECT_EQ(t.d.PendingEffect.ArmedCode, 0);
            EXPECT_EQ(t.d.PendingEffect.SourceSlot, 0);
            // Compared with a default KnownMonster, which stands for no monster held.
            EXPECT_TRUE(t.d.ArmedSource == KnownMonster{}) << "the source's hold stayed";
            EXPECT_EQ(t.d.CurrentMTSlot, 0);
            // Looks at just the PlayCells part of the duel state and compares it with a fresh one,
            // so leftovers are caught without naming each cell.
            EXPECT_TRUE(static_cast<const PlayCells&>(t.d) == PlayCells{}) << "a play cell stayed";
        };
    }
    RunArmCases(cases, oppMonsterEffects);
}

// The two own monsters have 1500 + 1001 = 2501 ATK, and half of that lies between 1250 and 1251.
// Life Points of 1251 are therefore enough and 1250 are not. The last row has plenty of life but a
// single opposing monster, and the effect is not used.
TEST_F(OppMonsterEffectsTest, FortyFourWeighsLifeAgainstHalfOfWhatItRisks) {
    const struct {
        int lp, theirs;
        bool used;
    } cases[] = {{1251, 2, true}, {1250, 2, false}, {8000, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lp);
        // These rows are not arm cases, so the loop has to renew the board and clear the record
        // itself.
        NewCaseBoard();
        Own(1, 700, 44_fx, 1500);
        // Without a code this monster is not examined; it is there for its ATK.
        Own(2, 701, 0, 1001);
        for (int t = 1; t <= c.theirs; ++t) Theirs(t, 710 + t, 100);
        d.OppLP = c.lp;
        oppMonsterEffects();
        EXPECT_EQ(gRan, c.used ? Strings{"44 0"} : Strings{});
    }
}

// 51 and 151 absorb in the same way and are used in turn. The absorbed monster becomes a card in
// the computer's Magic/Trap zones, bound to its absorber through Target. That needs a free zone,
// and an absorber with a card already bound to it is refused.
TEST_F(OppMonsterEffectsTest, AbsorbTakesThePrintedStrongestWhileNothingIsBound) {
    const std::string box = "Your opponent's Sponge absorbs your Wall! | Ability";
    const std::vector<Case> cases = {
        {"the higher DEF breaks the tie of ATK",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 51_fx);
             t.Theirs(2, 710, 1800, 1000);
             // Both monsters have 1800 ATK, so DEF decides: 1500 over 1000. The winner is in the
             // later zone, so simply keeping the first one found would fail.
             t.Theirs(4, 711, 1800, 1500);
             // The box quotes both names, so they are given once the cards exist.
             game().cards[700].Name = "Sponge";
             game().cards[711].Name = "Wall";
         },
         {box},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(MonsterAt(kPlayer, 4).CardNumber, 0);
             EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 710);
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 711);
             // Target is the zone of the absorbing monster, not of the absorbed card's old place.
             EXPECT_EQ(MagicTrapAt(kOpponent, 1).Target, 1);
             // Absorbing does not mark the monster used. What stops a second use is the bound
             // card, as a case further down shows.
             EXPECT_EQ(MonsterAt(kOpponent, 1).EffectUsed, 0);
         }},
        {"the absorbed card stays the player's: destroyed, it lands in the player's Cemetery",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 151_fx);
             t.Theirs(4, 711, 1800, 1500);
             game().cards[700].Name = "Sponge";
             game().cards[711].Name = "Wall";
         },
         {box},
         [](OppMonsterEffectsTest& t) {
             // An assertion that stops the case, because the next call would otherwise act on the
             // wrong contents of the zone.
             ASSERT_EQ(MagicTrapAt(kOpponent, 1).CardNumber, 711);
             SendMagicTrapToCemetery(kOpponent, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kPlayer)), std::vector<int>{711});
             EXPECT_TRUE(t.Cards(CemeteryPile(kOpponent)).empty());
         }},
        {"a card of the computer's the player took goes back to the computer's Cemetery",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 51_fx);
             // owned = 0 makes this a card of the computer's that stands on the player's side.
             // Control and ownership differ, and the Cemetery must follow ownership.
             t.Theirs(4, 711, 1800, 1500, {.owned = 0});
             game().cards[700].Name = "Sponge";
             game().cards[711].Name = "Wall";
         },
         {box},
         [](OppMonsterEffectsTest& t) {
             SendMagicTrapToCemetery(kOpponent, 1);
             EXPECT_EQ(t.Cards(CemeteryPile(kOpponent)), std::vector<int>{711});
             EXPECT_TRUE(t.Cards(CemeteryPile(kPlayer)).empty());
         }},
        {"refused while an absorbed card is bound to it",
         [](OppMonsterEffectsTest& t) {
             t.Own(3, 700, 151_fx);
             // The binding is by zone number: target 3 matches the absorber in zone 3, not the
             // first zone.
             t.PutMagicTrap(kOpponent, 2, t.Beast(712, 100, 100), {.target = 3});
             t.Theirs(1, 710, 1800, 1000);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710); }},
        {"refused with five Magic/Trap cards",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 51_fx);
             // All five zones are taken by unrelated cards, so there is no room for an absorbed
             // one.
             for (int z = 1; z <= 5; ++z) t.PutMagicTrap(kOpponent, z, t.Magic(730 + z, 1_fx));
             t.Theirs(1, 710, 1800, 1000);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710); }},
        {"nothing printed, nothing absorbed",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 51_fx);
             // With ATK and DEF both 0 it offers nothing to rank by, even as the only candidate.
             t.Theirs(1, 710, 0, 0);
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, 710); }},
    };
    RunArmCases(cases, oppMonsterEffects);
}

// The cost is the slot's Param3. Three things must hold together: no skip pending, Life Points
// above twice the cost, and an opposing field that is strong enough. Each refusal below breaks one
// of them.
TEST_F(OppMonsterEffectsTest, SevenFourteenPaysForASkippedBattlePhase) {
    const std::string box = "Your opponent activates this card's effect! | Effect";
    const std::vector<Case> cases = {
        {"paid when outmatched",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 714_fx, 1000).Param3 = 1000;
             t.Theirs(1, 710, 1500);
             // One point above twice the cost, 2 x 1000. Paying leaves 2001 - 1000 = 1001 and adds
             // one skipped Battle Phase.
             t.d.OppLP = 2001;
         },
         {box},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(t.d.OppLP, 1001);
             EXPECT_EQ(t.d.PlayerBattleSkips, 1);
         }},
        {"not while a skip is pending",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 714_fx, 1000).Param3 = 1000;
             t.Theirs(1, 710, 1500);
             // Life Points and board would both allow the use here, so the pending skip is the one
             // reason to refuse.
             t.d.PlayerBattleSkips = 1;
         },
         {},
         [](OppMonsterEffectsTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
        {"not at twice its cost",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 714_fx, 1000).Param3 = 1000;
             t.Theirs(1, 710, 1500);
             // Exactly twice the cost is refused, so the comparison is strict.
             t.d.OppLP = 2000;
         },
         {},
         [](OppMonsterEffectsTest& t) {
             EXPECT_EQ(t.d.OppLP, 2000);
             EXPECT_EQ(t.d.PlayerBattleSkips, 0);
         }},
        {"not against a weaker face-up monster and fewer than four",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 714_fx, 1000).Param3 = 1000;
             // The face-down monster's 3000 ATK is not taken into account, and the face-up one has
             // 900 against the computer's 1000. Two monsters are also too few to count by number
             // alone.
             t.Theirs(1, 710, 3000, 0, {.faceDown = 1});
             t.Theirs(2, 711, 900);
         },
         {},
         [](OppMonsterEffectsTest& t) { EXPECT_EQ(t.d.OppLP, 8000); }},
    };
    RunArmCases(cases, oppMonsterEffects);
}

// The order of the boxes shows the activation announced first and the cost paid next. The
// resolution then runs through the fixture table and records what had been picked by that time.
TEST_F(OppMonsterEffectsTest, CostsPaidHereComeBeforeTheResolution) {
    const std::string activates = "Your opponent activates this card's effect! | Effect Activation";
    const std::string removes =
        "Your opponent removes this Monster in his or her Cemetery from the game. | Effect";
    const std::vector<Case> cases = {
        {"1495 takes the strongest normal monster that makes a difference",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 1495_fx, 1000);
             t.Theirs(1, 710, 2500);
             t.SetCemetery(kOpponent,
                           {t.Beast(720, 1000, 0), t.Beast(721, 1600, 0),
                            t.Define(722, {.atk = 3000, .subKind = 1}),
                            t.Define(723, {.atk = 3000, .subKind = 3}), t.Beast(724, 1600, 0)});
         },
         {activates, removes},
         [](OppMonsterEffectsTest& t) {
             // The picked value handed to the resolution is the removed card's ATK, not its
             // number.
             EXPECT_EQ(gRan, Strings{"resolve 1495 1600"});
             EXPECT_EQ(t.Cards(RemovedPile(kOpponent)), std::vector<int>{721});
         }},
        {"1495 with no player monster chooses nothing",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 1495_fx, 1000);
             // The Cemetery does hold a normal monster, so it is the empty opposing field that
             // stops the effect. No box means that no cost was paid either.
             t.SetCemetery(kOpponent, {t.Beast(720, 1000, 0)});
         },
         {},
         [](OppMonsterEffectsTest&) { EXPECT_EQ(gRan, Strings{}); }},
        {"1475 discards one of four",
         [](OppMonsterEffectsTest& t) {
             t.Own(1, 700, 1475_fx, 1000);
             t.SetHand(kPlayer, {t.Beast(730, 0, 0)});
             t.SetHand(kOpponent, {t.Beast(731, 0, 0), t.Beast(732, 0, 0), t.Beast(733, 0, 0),
                                   t.Beast(734, 0, 0)});
         },
         {activates, "Your opponent discards this card. | Discard"},
         [](OppMonsterEffectsTest& t) {
             // Nothing is picked for this effect, so the value is still the 0 that Reset wrote.
             EXPECT_EQ(gRan, Strings{"resolve 1475 0"});
             EXPECT_EQ(t.d.OppHandCount, 3);
         }},
    };
    RunArmCases(cases, oppMonsterEffects);
}

// The value 1 is the number of cards to discard. It must still be 1 after a use, or the next one
// would discard a different number.
TEST_F(OppMonsterEffectsTest, ThirteenSixtyFiveDiscardsItsValueAtEveryUse) {
    Own(1, 700, 1365_fx, 1000, {.p1 = 1});
    SetHand(kPlayer, {Beast(730, 0, 0)});
    SetHand(kOpponent, {Beast(731, 0, 0), Beast(732, 0, 0), Beast(733, 0, 0)});
    // The fixture resolution does not mark the monster used, so a second pass uses it again. The
    // hand goes from 3 to 2 to 1.
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        oppMonsterEffects();
        EXPECT_EQ(d.OppHandCount, 3 - use);
        EXPECT_EQ(MonsterAt(kOpponent, 1).Param1, 1);
    }
    EXPECT_EQ(gRan, (Strings{"resolve 1365 0", "resolve 1365 0"}));
}

// Zone 2 holds a 620 monster as a marker: its entry must come after all three runs of the
// repeating one. Moving on after a single run would put it second.
TEST_F(OppMonsterEffectsTest, ARepeatingEffectIsExaminedAgainBeforeTheNextZone) {
    for (int code : {414, 415, 416, 417, 683, 713, 715, 716, 964, 1006, 1007}) {
        SCOPED_TRACE(code);
        NewCaseBoard();
        Own(1, 700, code);
        Own(2, 701, 620_fx);
        Theirs(1, 710, 1000);
        UsedAfter(3);
        oppMonsterEffects();
        // The target is 0 although the player has a monster, so the pass leaves these codes
        // without a zone.
        const std::string run = std::to_string(code) + " 0";
        EXPECT_EQ(gRan, (Strings{run, run, run, "620 0"}));
    }
}

// 678 goes on with the next of the player's zones, up to as many as he had monsters when it
// began, while each use reports itself carried out; it never aims at a zone twice, whether or
// not the monster there was destroyed.
TEST_F(OppMonsterEffectsTest, SixSeventyEightAimsAtEachZoneWithinTheCountOnce) {
    const struct {
        const char* name;
        std::vector<int> zones;  // the player's monsters
        int usedAfter;           // the use that marks the monster used, 0 never
        Strings ran;
    } cases[] = {
        {"every use carried out, nothing destroyed", {1, 2, 4}, 0, {"678 1", "678 2", "620 0"}},
        {"the second use fails", {1, 2, 3}, 2, {"678 1", "678 2", "620 0"}},
        {"the count reaches past an empty zone", {2, 5}, 0, {"678 2", "620 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewCaseBoard();
        Own(1, 700, 678_fx);
        Own(2, 701, 620_fx);
        for (int z : c.zones) Theirs(z, 710 + z, 1000);
        if (c.usedAfter != 0)
            UsedAfter(c.usedAfter);
        else
            gEffect = [](MonsterCall& m) {
                // Limited to 678, because a 620 monster that also asked for another use would
                // repeat until the loop's bound.
                if (m.code == 678_fx) vantor::Duel().MonsterEffects.OppEffectUsedFlag = -1;
            };
        oppMonsterEffects();
        EXPECT_EQ(gRan, c.ran);
    }
}

// The repeat is asked for when the effect was really used, which the pass learns from the
// monster's mark. An arm that ran without marking leaves the request at 0.
TEST_F(OppMonsterEffectsTest, SixSeventyTwoUsedRunsMainPhaseOneAgain) {
    for (bool marks : {true, false}) {
        SCOPED_TRACE(marks);
        NewCaseBoard();
        Own(1, 700, 672_fx);
        if (marks)
            gEffect = [](MonsterCall& c) { MonsterAt(kOpponent, c.position).EffectUsed = 1; };
        // Reset clears PickResult2 but not this one, so it is set here to make the check after the
        // pass meaningful.
        game().effects.PickResult1 = 0;
        oppMonsterEffects();
        EXPECT_EQ(d.OpponentTurn.RepeatMainPhase1, marks ? -1 : 0);
        EXPECT_EQ(game().effects.PickResult1, 0);
    }
}

// The first monster's arm decides the duel, and the pass must stop before it reaches zone 2.
TEST_F(OppMonsterEffectsTest, NothingActsOnceTheDuelIsDecided) {
    Own(1, 700, 620_fx);
    // Made fully affordable and worthwhile: 8000 Life Points against twice 500, and 3000 ATK
    // facing 1000. If it were still examined, it would pay and add a skip.
    Own(2, 701, 714_fx, 1000).Param3 = 500;
    Theirs(1, 710, 3000);
    gEffect = [](MonsterCall&) { PlayerWinsDuel(); };
    // Run as a command because the arm decides the duel in the middle of the pass.
    ui.RunCommand([] { oppMonsterEffects(); });
    EXPECT_EQ(gRan, Strings{"620 0"});
    EXPECT_EQ(d.OppLP, 8000);
    EXPECT_EQ(d.PlayerBattleSkips, 0);
}

// An arm that asks to be used again for ever must not hang the turn: its zone is left at the
// bound, and a checked build (every test build) reports the loop; the unchecked game goes on
// with the next zone.
TEST_F(OppMonsterEffectsTest, ExaminingAgainIsBounded) {
    Own(1, 700, 964_fx);
    Own(2, 701, 620_fx);
    gEffect = [](MonsterCall& c) {
        // The code is tested so that the 620 monster behind it does not loop as well when the pass
        // goes on.
        if (c.code == 964_fx) vantor::Duel().MonsterEffects.OppEffectUsedFlag = -1;
    };
#if VANTOR_CHECK_LOOPS
    // The error leaves the pass at once, so zone 2 is not reached in this build.
    EXPECT_THROW(oppMonsterEffects(), std::logic_error);
    EXPECT_EQ(std::count(gRan.begin(), gRan.end(), "620 0"), 0);
#else
    oppMonsterEffects();
    EXPECT_EQ(gRan.back(), "620 0");
#endif
    const auto loops = std::count(gRan.begin(), gRan.end(), "964 0");
    // Holds in both builds: the effect was repeated, yet stopped within a bound below 100. The
    // exact bound is left open.
    EXPECT_GT(loops, 1);
    EXPECT_LT(loops, 100);
}

// The board of seed 34778146 (opponent decks, a player who plays well) in the computer's turn
// 14: its 678 monster against the player's monster that effects cannot destroy. Headless, the
// clock stands still through the computer's turn, so every toss repeats the first: heads. The
// computer aims at that monster once and goes on to the next.
class Opp678Test : public LateStepsTest {};

// Runs the real handlers, as this fixture installs no tables of its own. Zone 1 survives its two
// heads and zone 2 is destroyed, which shows the pass moving on after a use that destroyed
// nothing.
TEST_F(Opp678Test, AMonsterTwoHeadsDidNotDestroyIsNotAimedAtAgain) {
    // Code 677 is what keeps this monster from being destroyed by the effect; the plain one in
    // zone 2 has no code.
    const int unbroken = Beast(740, 1400, 1000, 0, 6, 677_fx);
    const int plain = Beast(741, 1000, 1000);
    Monster(kPlayer, 1, unbroken, {.position = 1, .turnsInPlay = 3});
    Monster(kPlayer, 2, plain);
    Monster(kOpponent, 2, Beast(742, 1600, 1500, 0, 4, 678_fx));
    NextTosses({true});
    oppMonsterEffects();
    EXPECT_EQ(MonsterAt(kPlayer, 1).CardNumber, unbroken);
    EXPECT_EQ(MonsterAt(kPlayer, 2).CardNumber, 0);
    // Still unused, because a use that was carried out does not mark the monster, even when its
    // target survived.
    EXPECT_EQ(MonsterAt(kOpponent, 2).EffectUsed, 0);
    const auto tosses = std::count_if(ui.Boxes.begin(), ui.Boxes.end(), [](const auto& b) {
        return b.Text == "The coin toss is heads!";
    });
    // Two tosses for each of two targets. Aiming at zone 1 a second time would bring more.
    EXPECT_EQ(tosses, 4);
}

}  // namespace
}  // namespace vantor
