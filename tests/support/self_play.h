#pragma once
// Self-play: whole duels played from a seed by a random player who clicks what a person could
// click on the real windows, with the board's invariants checked after every step. The
// player's choices, the game's generator and the fake clock all follow from the seed, so a
// failing seed replays exactly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vantor::testing {

struct SelfPlayOptions {
    bool checkInvariants = true;
    // Bounds that turn a hang into a report.
    int maxTurns = 400;           // both sides' turns in one duel
    int maxStepsPerTurn = 3000;   // the player's steps within one turn
    int maxStepsAfterDuel = 300;  // steps to get through the windows after a decided duel
    int maxClicksPerModal = 300;  // a modal form that outlasts this cannot be left
    int maxBoxesPerStep = 3000;   // more is a loop of messages
    int maxRefusedDone = 80;      // Done clicks in a row that leave the phase as it was
    double doneLean = 0.35;       // share of steps that click Done when it can be clicked
    // Share of the player's Battle Phase steps that click an own monster able to attack, or,
    // with an attacker declared, an opposing monster.
    double attackLean = 0.6;
    // Share of the player's Main Phase steps, before its Normal Summon, that bring a monster of
    // Level 4 or less on show in the hand and play it.
    double summonLean = 0.5;
    // Share of the clicks in a pick window that look through its pile: page one way, try the
    // card on show, page on.
    double searchLean = 0.75;
    // Share of the player's steps on the running board that open one of its pile windows to look
    // (a Cemetery, a Removed pile, the Fusion Deck), and of every pile window opened to look, the
    // share the person leaves open while going on with the board: a pick road that needs the
    // same window must load it afresh for itself.
    double viewerLean = 0.02;
    double leaveViewerShare = 0.5;
    // Of those steps, the share that right-press a card instead (a zone, the hand, the Field
    // card, a pile picture): the card window it opens counts as a window to look at, left open
    // at leaveViewerShare, and a road's own card window loads over it for itself.
    double cardWindowShare = 0.3;
    // With the player's Cemetery viewer up in a Main Phase, the share of steps that walk it to a
    // card whose Cemetery effect its button starts (1146, 1545) and press the button there, then
    // page to the cards the effect takes and press it on each. Both shares play only with
    // viewerLean on: with it off they draw no dice.
    double viewerEffectShare = 0.5;
    // Share of the duels whose reward window (or one carried in from an earlier duel) the person
    // leaves open when walking on: it stays, modeless, over the next duel of a series until its
    // Choose is clicked.
    double leaveRewardShare = 0.3;
    // Of the won duels the person walks on from with the reward window open, the share in which
    // the person then leaves the game with it (and now and then the card window it opens)
    // standing: a load of a saved game from the status window, a quit to the title, or a new
    // game begun from the title. No window of the game left may stay loaded, nor its offer reach
    // the game that follows; the person then loads the saved game to play on. Draws no dice with
    // leaveRewardShare off.
    double leaveGameShare = 0.25;
    // The computer plays the duelists' decks and the story decks in turn by seed instead of a
    // random deck; the summary then counts its Magic/Trap plays by code.
    bool opponentDecks = false;
    // Both sides play decks from a rotation over every card whose effect code has an arm on
    // that side, by seed, with ordinary monsters for targets (deck legality aside).
    bool codeDecks = false;
    // Share of the duels (by seed) in which the player is a person who plays well: the
    // strongest summon it can make, attacks it wins, Magic cards it can play, Traps it Sets
    // and springs, monsters turned to attack or defend by what they face.
    double skilledShare = 0;
    // Both sides' Life Points once the board has opened (0: the game's own), so that costs, burns
    // and battle damage decide duels in the middle of their roads.
    int lifePoints = 0;
    // The checks of meaning: a refusal changes nothing, a declined effect changes no Life
    // Points, piles or zones after it. They run with the invariants (checkInvariants).
    bool checkMeaning = true;
    // Hear the arms that run where the build counts them; off, a run hears what a build
    // without the count hears (the reach of the effects and the boxes), as a Release build.
    bool hearArms = true;
    std::vector<int> playerDeck;    // a fixed main deck of 40 for the player (a test's fixture)
    int watchdogSeconds = 5;        // one step running longer prints the seed; 0 is off
    std::ostream* trace = nullptr;  // every step's line, as it is played
    // Seconds on some clock; only the timings of the summary read it (the benchmark).
    std::function<double()> stopwatch;
    // The command line that replays a failure, without its seed.
    std::string replayCommand = "vantor_self_play";
    // The series check (PlaySeries): each duel of the series is played again from its own
    // starting point (its seed and what the game carries from one duel to the next on purpose:
    // the player's profile and collection, the world and the settings) in a fresh game, and a
    // duel whose two traces differ fails, naming the first step that differs. A cell of a duel,
    // a turn or a play that outlives its duel shows up there.
    bool seriesCheck = false;
    // Called in the series' game before each duel after the first, before its starting point is
    // taken: a test leaks a cell there.
    std::function<void(int duel)> betweenDuels;

    // No lean to open a pile viewer or to leave one or the reward window open, nor to leave the
    // game with windows open: their dice are
    // not drawn, so a seed plays the duel it played before those leans.
    void TurnWindowLeansOff() {
        viewerLean = 0;
        leaveViewerShare = 0;
        leaveRewardShare = 0;
        leaveGameShare = 0;
    }
};

// What one duel came to.
struct DuelOutcome {
    uint64_t seed = 0;
    bool ok = true;
    std::string failure;     // one line: seed, step, turn, phase, what broke, last steps, replay
    int result = 0;          // as booked: 1 won, 2 lost, 3 draw
    std::string ending;      // life points, deck-out, five pieces, effect
    std::string endingNote;  // what named it, where that needs more than the ending
    int turns = 0;
    int steps = 0;
    bool skilled = false;  // the player was the person who plays well
    uint64_t logHash = 0;  // of every step's line, for comparing two runs of one seed
};

// What a run reached.
struct SelfPlaySummary {
    int duels = 0;
    int failures = 0;
    std::map<int, int> summonsByKind;  // a monster's SummonKind as it arrived in a zone
    int sets = 0;                      // face-down arrivals in a zone, monsters and Magic/Trap
    int attacks = 0;
    int playerAttacks = 0;  // of them, by the player's monsters
    int magicPlays = 0;
    // Effect rows reached, by effect code: the player's played cards that met an arm of their
    // own, and monster effects' activation and resolve arms of both sides.
    std::map<int, int> playEffectsByCode;
    std::map<int, int> monsterEffectsByCode;
    std::map<int, int> monsterResolutionsByCode;
    // The computer's summons by a hand card's own rule and its fusions, by effect code.
    std::map<int, int> computerSummonsByCode;
    // With the opponent decks: the computer's Magic/Trap cards announced as it plays them, by
    // effect code, and the Magic/Trap codes of the decks it held.
    std::map<int, int> computerPlaysByCode;
    std::set<int> deckMagicTrapCodes;
    std::map<std::string, int> windowsShown;  // form name -> steps in which it was up
    std::set<std::string> messageTexts;
    std::map<std::string, int> endings;
    // The games the person left with windows open after a win (leaveGameShare), by how and by
    // the windows left open.
    std::map<std::string, int> gamesLeft;
    std::map<int, int> results;
    std::map<int, int> skilledResults;  // of them, the duels of the person who plays well
    // The effect-table arms that ran, by code, for the player [0] and the computer [1] (builds
    // that count them: VANTOR_FX_COUNT), and in those builds the codes whose cards came into
    // play on that side.
    std::map<int, int> armsReached[2];
    std::set<int> codesInPlay[2];
    bool armsCounted = false;
    int wonInBattle = 0;  // won on Life Points in the player's Battle Phase: by its attacks
    std::vector<double> clickSeconds;         // one player click, the computer's turn left out
    std::vector<double> computerTurnSeconds;  // one computer turn
    int summons() const;
    // The reach of the run: "codes reached: X of Y", then every code never reached with its
    // side and why.
    void PrintReach(std::ostream& out) const;
    // The counts; with texts, every distinct message text as well.
    void Print(std::ostream& out, bool texts = false) const;
};

class SelfPlay {
public:
    // A game of its own in a fresh program folder (or the given one).
    explicit SelfPlay(SelfPlayOptions options = {}, const std::string& programFolder = "");
    ~SelfPlay();
    SelfPlay(const SelfPlay&) = delete;
    SelfPlay& operator=(const SelfPlay&) = delete;

    // Plays one duel from the seed in this game, to its end and through the windows after it.
    DuelOutcome PlayDuel(uint64_t seed);
    const SelfPlaySummary& Summary() const;

    // The state the game is in, for tests that look closer.
    struct Impl;

private:
    friend std::vector<DuelOutcome> PlaySeries(uint64_t, int, const SelfPlayOptions&,
                                               SelfPlaySummary*);
    std::unique_ptr<Impl> impl_;
};

// Seeds first..first+count-1, each in a fresh game; the outcomes in order.
std::vector<DuelOutcome> PlaySeeds(uint64_t first, int count, const SelfPlayOptions& options,
                                   SelfPlaySummary* summary = nullptr);
// Seeds that play every code deck of both sides once (SelfPlayOptions::codeDecks).
int CodeDeckCycle();
// Duels one after another in one game, the seeds following from the first; stops at the first
// failure. With the series check (SelfPlayOptions::seriesCheck) every duel played is then
// played again in a fresh game from its own starting point.
std::vector<DuelOutcome> PlaySeries(uint64_t seed, int duels, const SelfPlayOptions& options,
                                    SelfPlaySummary* summary = nullptr);

}  // namespace vantor::testing
