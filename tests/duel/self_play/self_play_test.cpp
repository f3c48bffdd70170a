// Whole duels played by the random player from fixed seeds: every duel must end, its result
// must match how it ended, and nothing may break on the way. VANTOR_SELF_PLAY_SEEDS widens the
// range for a soak run ("500" or "1000-5000").
#include "support/self_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/screen/announce.h"
#include "board/zones.h"
#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor::testing {
namespace {

// A run of this many duels or more wins one of them by the player's attacks.
constexpr int kWideRun = 20;

struct SeedRange {
    uint64_t first = 1;
    int count = 20;
};

SeedRange RangeFromEnvironment() {
    SeedRange r;
    const char* text = std::getenv("VANTOR_SELF_PLAY_SEEDS");
    if (!text || !*text) return r;
    const std::string s = text;
    const size_t dash = s.find('-');
    if (dash == std::string::npos) {
        r.count = std::max(1, std::atoi(s.c_str()));
    } else {
        r.first = std::strtoull(s.substr(0, dash).c_str(), nullptr, 10);
        r.count =
            std::max(1, std::atoi(s.substr(dash + 1).c_str()) - static_cast<int>(r.first) + 1);
    }
    return r;
}

// The seeds these tests name play as they were found: the window leans, which draw on the same
// dice, are off here; they have a test of their own and play in the soaks.
SelfPlayOptions TestOptions() {
    SelfPlayOptions o;
    o.replayCommand = VANTOR_SELF_PLAY_EXE;
    o.TurnWindowLeansOff();
    return o;
}

void ExpectEveryDuelEnded(const std::vector<DuelOutcome>& outcomes) {
    for (const DuelOutcome& o : outcomes) {
        EXPECT_TRUE(o.ok) << o.failure;
        if (!o.ok) continue;
        EXPECT_GE(o.result, 1) << "seed " << o.seed;
        EXPECT_LE(o.result, 3) << "seed " << o.seed;
        EXPECT_FALSE(o.ending.empty()) << "seed " << o.seed;
        EXPECT_GT(o.turns, 0) << "seed " << o.seed;  // read before the board closes
    }
}

// Pile windows opened from the board and left open while play goes on, and reward windows left
// open into the next duel of a series: every pick over them loads its window afresh, a reward is
// taken when its Choose is clicked, and each duel replays alike from where it began.
TEST(SelfPlay, WindowsLeftOpenKeepTheRunClean) {
    SelfPlayOptions o;
    o.replayCommand = VANTOR_SELF_PLAY_EXE;
    o.viewerLean = 0.2;
    o.seriesCheck = true;
    SelfPlaySummary summary;
    const auto outcomes = PlaySeries(1, 8, o, &summary);
    for (const DuelOutcome& out : outcomes) EXPECT_TRUE(out.ok) << out.failure;
    EXPECT_EQ(outcomes.size(), 8u);
    EXPECT_GT(summary.windowsShown["ShowDiscardForm"] + summary.windowsShown["frmRemoved"] +
                  summary.windowsShown["frmFusionDeck"],
              0);
}

// After wins whose reward window is left open, the person leaves the game with it (and the card
// window its picture opens) standing: a load, a quit to the title, a new game. No window of the
// game left stays loaded, its offer reaches no other game, and the saved game plays on alike.
TEST(SelfPlay, LeavingTheGameWithWindowsOpenLeavesNothingOfIt) {
    SelfPlayOptions o;
    o.replayCommand = VANTOR_SELF_PLAY_EXE;
    o.viewerLean = 0.1;
    o.leaveRewardShare = 1;
    o.leaveGameShare = 1;
    o.lifePoints = 1000;  // short duels, most of them won by the person who plays well
    o.skilledShare = 1;
    o.seriesCheck = true;
    SelfPlaySummary summary;
    const auto outcomes = PlaySeries(3, 16, o, &summary);
    for (const DuelOutcome& out : outcomes) EXPECT_TRUE(out.ok) << out.failure;
    std::ostringstream left;
    for (const auto& [how, n] : summary.gamesLeft) left << how << " " << n << "; ";
    std::cout << "games left: " << left.str() << "\n";
    EXPECT_GE(summary.gamesLeft.size(), 2u) << left.str();
}

TEST(SelfPlay, SeedsPlayToTheEndAndTheirResultsMatchHowTheyEnded) {
    const SeedRange range = RangeFromEnvironment();
    SelfPlaySummary summary;
    const auto outcomes = PlaySeeds(range.first, range.count, TestOptions(), &summary);
    ExpectEveryDuelEnded(outcomes);
    std::ostringstream report;
    summary.Print(report);
    SCOPED_TRACE(report.str());
    EXPECT_EQ(summary.duels, range.count);
    // What the landed duel lets a player do shows up in a few dozen duels.
    EXPECT_GT(summary.summons(), 0);
    EXPECT_GT(summary.sets, 0);
    EXPECT_GT(summary.magicPlays, 0);
    // The computer attacks, so duels end on Life Points before a deck runs out.
    EXPECT_GT(summary.endings["life points"], 0);
    EXPECT_GT(summary.results[2], 0) << "some duel is lost";
    // The random player summons and attacks in its own phases: some duel of a wide run is won
    // by its attacks, and its reward window comes up.
    if (range.count >= kWideRun) {
        EXPECT_GT(summary.playerAttacks, range.count)
            << "the player attacked less than once a duel";
        EXPECT_GT(summary.wonInBattle, 0) << "no duel won by the player's attacks";
    }
    const bool winsSeen = summary.results[1] > 0;
    for (const char* window : {"BattleForm", "DiscardForm", "DisplayForm", "AreaForm",
                               "WinCardForm", "DuelStatsForm", "ShowDiscardForm"}) {
        if (std::string(window) == "WinCardForm" && !winsSeen) continue;
        EXPECT_TRUE(summary.windowsShown.count(window)) << window;
    }
}

TEST(SelfPlay, DuelsOneAfterAnotherInOneGame) {
    SelfPlaySummary summary;
    const auto outcomes = PlaySeries(7, 6, TestOptions(), &summary);
    ExpectEveryDuelEnded(outcomes);
    EXPECT_EQ(outcomes.size(), 6u);
}

// The series check plays each duel of a series again in a fresh game from where it began. A
// cell of a duel set by hand between two duels, as a cell outliving its duel leaves it (the
// computer's Normal Summon of the last duel's turn), makes the two plays differ and fails the
// duel; the level, which the game carries from one duel to
// the next on purpose, is part of where the next duel begins: changed by hand, it changes the
// duel but not the check's verdict.
TEST(SelfPlay, TheSeriesCheckFindsACellThatOutlivesItsDuel) {
    constexpr uint64_t kSeed = 11;  // the computer moves first in the second duel
    SelfPlayOptions o = TestOptions();
    o.seriesCheck = true;
    const auto clean = PlaySeries(kSeed, 2, o, nullptr);
    ASSERT_EQ(clean.size(), 2u);
    ExpectEveryDuelEnded(clean);
    struct Case {
        const char* cell;
        std::function<void()> leak;
        bool changes;  // the second duel plays otherwise
        bool differs;  // and the check reports it
    };
    const Case cases[] = {
        // A turn cell nothing resets is found by the next duel's start, and the fresh game plays
        // that duel through.
        {"an attack obligation left behind", [] { Duel().MustAttack = 1; }, true, true},
        // The duel's start lays its own cells out afresh: a Normal Summon of the last duel used
        // no longer keeps the computer, moving first, from its own.
        {"the computer's Normal Summon left used", [] { Duel().OppNormalSummoned = 1; }, false,
         false},
        // Outside the duel state: the board redraw's upkeep guard, left raised, is found by the
        // next duel's start as well.
        {"the upkeep's guard left raised", [] { game().screen.RefreshState[0] = -1; }, true, true},
        {"the level, carried on purpose",
         [] {
             int& level = game().profile.DuelistLevel;
             level = level >= 3 ? 1 : 3;  // the copies a deck may hold
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        SelfPlayOptions leaky = o;
        leaky.betweenDuels = [&c](int duel) {
            EXPECT_EQ(duel, 2);
            c.leak();
        };
        const auto outcomes = PlaySeries(kSeed, 2, leaky, nullptr);
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_TRUE(outcomes[0].ok) << outcomes[0].failure;
        EXPECT_EQ(outcomes[1].logHash != clean[1].logHash, c.changes);
        if (c.differs) {
            EXPECT_FALSE(outcomes[1].ok);
            EXPECT_NE(outcomes[1].failure.find("series check: duel 2 of the series, played "
                                               "again from its own starting point in a fresh "
                                               "game, differs at step "),
                      std::string::npos)
                << outcomes[1].failure;
        } else {
            EXPECT_TRUE(outcomes[1].ok) << outcomes[1].failure;
        }
    }
}

// Seeds that once failed: a Cemetery viewer left open while a later card armed a pick of the
// player's own Cemetery (17407, 228846), the game's last win, which ends on the map (205796),
// a Cemetery pick of one card among many (63934, 30722), a card its own Sacrifice called
// onto the field (24653), a Sacrifice whose effect filled the zone it freed (49839), and a
// summon from the hand while a control card waited for its target (260431), a deck window with
// one card to take among thirty (9321582), an offer declined in the middle of a battle whose
// damage then lands (10418247), a monster summoned to the player in the computer's Battle
// Phase that armed its choice for a click no one could make (84007316), and, for the person who
// plays well, a win that ends a story line in the credits (500684).
TEST(SelfPlay, SeedsThatOnceFailedPlayClean) {
    for (uint64_t seed : {17407u, 228846u, 205796u, 63934u, 30722u, 24653u, 49839u, 260431u,
                          635694u, 9321582u, 10418247u, 84007316u,
                          // A box or a move after a burn decided the duel in the middle of a
                          // road: the Standby life gain, the tokens' trap, the computer's 72.
                          210693210u, 210702104u, 210812983u, 210884037u,
                          // The five pieces drawn into the opening hand, then the first turn's box.
                          211461642u,
                          // The computer's card played on after an answer in its window won.
                          212449791u}) {
        const auto outcome = PlaySeeds(seed, 1, TestOptions());
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
    }
    SelfPlayOptions skilled = TestOptions();
    skilled.skilledShare = 1;
    const auto outcome = PlaySeeds(500684, 1, skilled);
    EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
    // A Battle Phase whose Done the game refused while an effect waited.
    skilled.codeDecks = true;
    const auto refused = PlaySeeds(15029572, 1, skilled);
    EXPECT_TRUE(refused[0].ok) << refused[0].failure;
    // A summon's wait for its Sacrifice gave up an ability that waited for its target; the
    // summon, played again and placed at once, left the ability's source behind.
    skilled.skilledShare = 0.5;
    const auto gaveUp = PlaySeeds(220253375, 1, skilled);
    EXPECT_TRUE(gaveUp[0].ok) << gaveUp[0].failure;
    // A duel of a series ended while a Ritual waited for its Sacrifices; the next duel's first
    // click on a monster completed it and summoned the card held in the last duel.
    skilled.skilledShare = 0.5;
    for (const DuelOutcome& o : PlaySeries(800918, 10, skilled, nullptr))
        EXPECT_TRUE(o.ok) << o.failure;
    // The removed-from-play victim of an attack that its equipment's destruction had already
    // taken to the Cemetery.
    const auto banished = PlaySeeds(202149251, 1, skilled);
    EXPECT_TRUE(banished[0].ok) << banished[0].failure;
    // The computer's Reverse Summon box after the board's field conditions decided the duel.
    for (uint64_t seed : {210216184u, 210045344u}) {
        const auto flipped = PlaySeeds(seed, 1, skilled);
        EXPECT_TRUE(flipped[0].ok) << flipped[0].failure;
    }
    // A leave burn decided the duel in the middle of a card's destruction of every monster,
    // which went on destroying the emptied zones after the close.
    SelfPlayOptions series = TestOptions();
    series.seriesCheck = true;
    for (const DuelOutcome& o : PlaySeries(202049230, 6, series, nullptr))
        EXPECT_TRUE(o.ok) << o.failure;
    // A player's counter card whose leave burn won the duel marked the next duel's play negated.
    series.opponentDecks = true;
    for (const DuelOutcome& o : PlaySeries(212486490, 10, series, nullptr))
        EXPECT_TRUE(o.ok) << o.failure;
}

// The computer's hand exchange (694) draws the player more cards than the deck holds, and the
// duel is lost at 3,900 Life Points with 12 cards in the deck. A build that does not count the
// arms hears that play only by its announcement; the ending is named in either build.
TEST(SelfPlay, AnEffectsDrawThatEndsTheDuelIsNamedWithOrWithoutTheArmCount) {
    for (bool hearArms : {true, false}) {
        SCOPED_TRACE(hearArms);
        SelfPlayOptions o = TestOptions();
        o.hearArms = hearArms;
        const auto outcome = PlaySeeds(4090727, 1, o);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
        EXPECT_EQ(outcome[0].ending, "deck-out by an effect's draw");
        EXPECT_EQ(outcome[0].result, 2);
    }
}

// The longest run of steps in one phase of a turn that click the same zone of the board: a
// click refused or left without effect, made again and again.
int LongestRepeatedZoneClick(const std::string& trace) {
    std::istringstream lines(trace);
    std::string previous;
    int run = 0, longest = 0;
    for (std::string line; std::getline(lines, line);) {
        // "12 turn 3 phase 4 | BattleForm.YourMonPic(0) left | ...": the step number goes, the
        // turn, the phase and the first click stay.
        const size_t from = line.find(' ');
        const size_t bar = line.find(" | ");
        if (from == std::string::npos || bar == std::string::npos) continue;
        const size_t end = line.find(" | ", bar + 3);
        const std::string click =
            line.substr(bar + 3, end == std::string::npos ? end : end - bar - 3);
        const std::string key = line.substr(from, bar - from) + click;
        const bool zone = click.rfind("BattleForm.", 0) == 0 &&
                          click.find("Pic(") != std::string::npos && click.size() > 5 &&
                          click.compare(click.size() - 5, 5, " left") == 0;
        run = zone && key == previous ? run + 1 : 1;
        previous = key;
        longest = std::max(longest, run);
    }
    return longest;
}

// The person who plays well makes its moves and wins: it no longer clicks an attacker the rules
// refuse (the first turn), a target an effect refuses, or a Sacrifice it has chosen already, step
// after step until a random click gets it out; and it wins far more often than the random player
// (19 of these 30 seeds, against 12 before it Set its Traps, turned its monsters and answered
// its cards' targets, and 2 for the random player).
TEST(SelfPlay, ThePersonWhoPlaysWellMakesItsMovesAndWins) {
    std::ostringstream trace;
    SelfPlayOptions o = TestOptions();
    o.skilledShare = 1;
    o.replayCommand += " --skilled 1";
    o.trace = &trace;
    SelfPlaySummary summary;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        trace.str("");
        const auto outcome = PlaySeeds(seed, 1, o, &summary);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
        const int run = LongestRepeatedZoneClick(trace.str());
        EXPECT_LE(run, 4) << "seed " << seed << " clicked one zone " << run << " times in a row";
    }
    EXPECT_EQ(summary.skilledResults[1] + summary.skilledResults[2] + summary.skilledResults[3],
              30);
    EXPECT_GE(summary.skilledResults[1], 15) << "the person who plays well won too few duels";
}

// The computer with the duelists' and the story decks: every deck reads as a deck, the duels
// end, and the computer plays Magic and Trap cards of them.
TEST(SelfPlay, TheComputerPlaysTheDuelistsAndStoryDecks) {
    SelfPlayOptions o = TestOptions();
    o.opponentDecks = true;
    o.replayCommand += " --opponent-decks";
    SelfPlaySummary summary;
    const auto outcomes = PlaySeeds(1, 12, o, &summary);
    ExpectEveryDuelEnded(outcomes);
    EXPECT_FALSE(summary.deckMagicTrapCodes.empty());
    EXPECT_FALSE(summary.computerPlaysByCode.empty());
    // Seeds that once failed: an equipment card sent back to the hand, whose hand answer
    // summoned a monster while the card was still in its zone (sent back twice); a Cemetery
    // window revive (265) whose summon moved the Cemetery before the window took its card out
    // by the old position (133669: another card lost).
    for (uint64_t seed : {74189u, 44434u, 28057u, 133669u}) {
        const auto outcome = PlaySeeds(seed, 1, o);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
    }
    // A hand exchanged (830731) or a card's draw (273973, by 939) draws more cards than the deck
    // holds: the duel ends at once with the deck as it was, and that ending is named.
    for (uint64_t seed : {830731u, 273973u}) {
        const auto outcome = PlaySeeds(seed, 1, o);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
        EXPECT_EQ(outcome[0].ending, "deck-out by an effect's draw") << "seed " << seed;
    }
    // With the person who plays well in half the duels: a refused Equipment card whose click
    // still started the equipped monster's effect (3746094), and a play negated on its target
    // whose hand card left without the attacks that count the hand being reckoned (3775271).
    o.skilledShare = 0.5;
    o.replayCommand += " --skilled 0.5";
    for (uint64_t seed : {3746094u, 3775271u}) {
        const auto outcome = PlaySeeds(seed, 1, o);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
    }
}

// Code decks: both sides play cards with arms of their own, the duels end, and a build that
// counts the arms tells which ran.
TEST(SelfPlay, CodeDecksPlayTheCardsWithArms) {
    SelfPlayOptions o = TestOptions();
    o.codeDecks = true;
    o.skilledShare = 0.5;
    o.replayCommand += " --code-decks --skilled 0.5";
    SelfPlaySummary summary;
    const auto outcomes = PlaySeeds(1, 6, o, &summary);
    ExpectEveryDuelEnded(outcomes);
    EXPECT_GT(CodeDeckCycle(), 1);
    if (summary.armsCounted) {
        EXPECT_FALSE(summary.armsReached[0].empty());
        EXPECT_FALSE(summary.armsReached[1].empty());
        std::ostringstream printed;
        summary.PrintReach(printed);
        EXPECT_NE(printed.str().find("codes reached: "), std::string::npos);
        EXPECT_NE(printed.str().find("codes never reached: "), std::string::npos);
    }
    // Seeds that once failed: a refused 193 kept its code, and the click that followed read a
    // deck position an earlier 176 pick had left as a zone; an attacker's 1041 effect, taken
    // and refused for want of hand cards, whose attack then went on to its damage, read as a
    // refused click that changed the duel (21162112, 21304632).
    for (uint64_t seed : {3176288u, 3536328u, 21162112u, 21304632u}) {
        const auto outcome = PlaySeeds(seed, 1, o);
        EXPECT_TRUE(outcome[0].ok) << outcome[0].failure;
    }
    // Face-up cards keep a side in the duel below 0 Life Points: both sides fall below 0, and
    // the one with fewer is the player, kept in, so neither loses on Life Points; the duel runs
    // on until a deck runs out (here the player's), whatever the Life Points say. A change of
    // the person who plays well replays this seed differently: find another such ending then.
    o.skilledShare = 1;
    o.replayCommand =
        o.replayCommand.substr(0, o.replayCommand.find(" --skilled")) + " --skilled 1";
    const auto kept = PlaySeeds(71182, 1, o);
    EXPECT_TRUE(kept[0].ok) << kept[0].failure;
    EXPECT_EQ(kept[0].result, 2);
    EXPECT_EQ(kept[0].ending, "deck-out at 0 Life Points or below");
}

TEST(SelfPlay, OneSeedPlayedTwiceGivesTheSameSteps) {
    for (uint64_t seed : {3u, 11u}) {
        const auto first = PlaySeeds(seed, 1, TestOptions());
        const auto second = PlaySeeds(seed, 1, TestOptions());
        ASSERT_TRUE(first[0].ok) << first[0].failure;
        EXPECT_EQ(first[0].logHash, second[0].logHash) << "seed " << seed;
        EXPECT_EQ(first[0].steps, second[0].steps) << "seed " << seed;
        EXPECT_GT(first[0].steps, 10);
    }
}

// Fixture arms for a Magic card the player plays: each breaks, or keeps, what a refusal or a
// declined question promises.
void RefusedAndBurns(play_effects::PlayCall& c) {
    Announce(0, "You can't play that card.", "Can't");
    c.used = false;
    LifePoints(kOpponent) -= 100;
}
void RefusedOnly(play_effects::PlayCall& c) {
    Announce(0, "You can't play that card.", "Can't");
    c.used = false;
}
void DeclinedAndBurns(play_effects::PlayCall& c) {
    if (!AskYesNo(0, "Do you want to use this card's effect?", "Effect"))
        LifePoints(kOpponent) -= 100;
}
void DeclinedOnly(play_effects::PlayCall& c) {
    if (AskYesNo(0, "Do you want to use this card's effect?", "Effect"))
        LifePoints(kOpponent) -= 100;
}

// A Magic card that goes to its arm when played from the hand: the commonest kind of Magic
// card, none of the kinds that stay on the field.
int PlainMagicCard() {
    SelfPlay loaded(TestOptions());  // a game with the card data
    std::map<int, std::vector<int>> byKind;
    for (int card = 1; card <= kCardCount; ++card) {
        const CardRecord& r = Card(card);
        if (r.Class == kClassMagic && r.EffectCode > 0 && r.SubKind != kInstantMagic &&
            r.SubKind != kPermanentMagic && r.SubKind != kFieldMagic && !r.Name.empty())
            byKind[r.SubKind].push_back(card);
    }
    size_t most = 0;
    int card = 0;
    for (const auto& [kind, cards] : byKind)
        if (cards.size() > most) most = cards.size(), card = cards.front();
    return card;
}

// A refused play must change nothing, and a declined question nothing after it: the checks
// name the card, its code and what changed, and pass an arm that keeps its word.
TEST(SelfPlay, ARefusalOrADeclinedQuestionThatChangesTheDuelFails) {
    const int card = PlainMagicCard();
    ASSERT_GT(card, 0);
    struct Case {
        play_effects::PlayHandler arm;
        const char* fault;  // nullptr: no duel may fail
    } cases[] = {
        {&RefusedAndBurns, "after the refusal \"You can't play that card.\""},
        {&RefusedOnly, nullptr},
        {&DeclinedAndBurns, "after the declined question \"Do you want to use this card's"},
        {&DeclinedOnly, nullptr},
    };
    for (const Case& row : cases) {
        int code = 0;
        {
            SelfPlay loaded(TestOptions());
            code = Card(card).EffectCode;
        }
        play_effects::ScopedPlayArm arm(code, row.arm);
        SelfPlayOptions o = TestOptions();
        o.skilledShare = 1;  // plays its Magic cards
        o.playerDeck.assign(40, card);
        const auto outcomes = PlaySeeds(1, 3, o);
        int failed = 0;
        for (const DuelOutcome& out : outcomes) {
            if (out.ok) continue;
            ++failed;
            if (row.fault) {
                EXPECT_NE(out.failure.find(row.fault), std::string::npos) << out.failure;
                EXPECT_NE(out.failure.find("code " + std::to_string(code)), std::string::npos)
                    << out.failure;
                EXPECT_NE(out.failure.find("the computer's Life Points"), std::string::npos)
                    << out.failure;
            } else {
                ADD_FAILURE() << out.failure;
            }
        }
        if (row.fault) {
            EXPECT_GT(failed, 0) << row.fault;
        }
    }
}

}  // namespace
}  // namespace vantor::testing
