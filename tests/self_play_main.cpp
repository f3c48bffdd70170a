// Replays self-play duels: vantor_self_play --seed N [--duels K | --series K [--series-check]]
// [--trace]
// Exits non-zero when a duel fails, after printing the line that replays it.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "support/self_play.h"

namespace {

// Returns 2 so that main can end with "return Usage();", which keeps a bad command line apart from
// a failed duel, which exits with 1.
int Usage() {
    std::cerr << "usage: vantor_self_play [--seed N] [--duels K | --series K [--series-check]] "
                 "[--trace] [--texts] [--quiet] [--opponent-decks | --code-decks] [--skilled P]\n"
                 "  --seed N    the first seed (1)\n"
                 "  --duels K   seeds N..N+K-1, each in a fresh game (1)\n"
                 "  --series K  K duels one after another in one game, as a player plays them\n"
                 "  --series-check  each duel of the series again in a fresh game from where it\n"
                 "              began (seed, profile, world): its trace must be the same\n"
                 "  --trace     print every step\n"
                 "  --texts     list every distinct message text in the summary\n"
                 "  --quiet     no summary\n"
                 "  --opponent-decks  the computer plays the duelists' and the story decks in\n"
                 "              turn by seed, and the summary counts its Magic/Trap plays\n"
                 "  --code-decks  both sides play decks that rotate by seed over every card\n"
                 "              whose effect code has an arm on that side\n"
                 "  --skilled P  in a share P of the duels (0-1, by seed) the player plays well\n"
                 "  --life-points N  both sides hold N Life Points once the board has opened\n"
                 "  --code-cycle  print how many seeds play every code deck once, and stop\n"
                 "  --no-windows-left  no lean to open a pile viewer or to leave one or the\n"
                 "              reward window open (their dice are not drawn)\n";
    return 2;
}

}  // namespace

// Reads the switches into the options, refuses combinations that make no sense, completes the
// command that replays a failure, then plays the duels and turns their outcomes into the exit
// code.
int main(int argc, char** argv) {
    using namespace vantor::testing;
    uint64_t seed = 1;
    int duels = 1;
    bool series = false;
    bool quiet = false;
    bool texts = false;
    SelfPlayOptions options;
    // Starts as the program's own name; the switches that change how a duel plays are added once
    // all arguments are read.
    options.replayCommand = argv[0];
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as a switch.
        // Gives null when the switch is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--seed") {
            const char* v = value();
            if (!v) return Usage();
            seed = std::strtoull(v, nullptr, 10);
        } else if (arg == "--duels" || arg == "--series") {
            const char* v = value();
            // atoi gives 0 for text without a leading number, so "--duels abc" is refused along
            // with 0 and negative counts.
            if (!v || std::atoi(v) < 1) return Usage();
            duels = std::atoi(v);
            // Both switches share the count and the later one wins: "--duels 5 --series 3" plays a
            // series of 3.
            series = arg == "--series";
        } else if (arg == "--series-check") {
            options.seriesCheck = true;
        } else if (arg == "--trace") {
            options.trace = &std::cout;
        } else if (arg == "--texts") {
            texts = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--opponent-decks") {
            options.opponentDecks = true;
        } else if (arg == "--code-decks") {
            options.codeDecks = true;
        } else if (arg == "--code-cycle") {
            // Built only for its effect of loading the cards, so it must come before
            // CodeDeckCycle. The program then stops without reading the arguments that follow.
            SelfPlay loaded(options);  // the card data the decks are drawn from
            std::cout << CodeDeckCycle() << "\n";
            return 0;
        } else if (arg == "--skilled") {
            const char* v = value();
            if (!v) return Usage();
            options.skilledShare = std::strtod(v, nullptr);
            if (options.skilledShare < 0 || options.skilledShare > 1) return Usage();
        } else if (arg == "--no-windows-left") {
            options.TurnWindowLeansOff();
        } else if (arg == "--life-points") {
            const char* v = value();
            if (!v || std::atoi(v) < 1) return Usage();
            options.lifePoints = std::atoi(v);
        } else {
            return Usage();
        }
    }
    // Checked after the loop so that the order of the switches does not matter: --series-check may
    // come before --series.
    if (options.opponentDecks && options.codeDecks) return Usage();
    if (options.seriesCheck && !series) return Usage();
    if (options.opponentDecks) options.replayCommand += " --opponent-decks";
    if (options.codeDecks) options.replayCommand += " --code-decks";
    if (options.skilledShare > 0) {
        // A stream writes 0.25 as "0.25", where std::to_string would give "0.250000". At a share
        // of 0, the default behaviour, nothing is added.
        std::ostringstream share;
        share << options.skilledShare;
        options.replayCommand += " --skilled " + share.str();
    }
    // The switch has to be repeated in a replay: with the leans off their dice are not drawn, so
    // the same seed would otherwise lead to a different duel.
    if (options.viewerLean == 0) options.replayCommand += " --no-windows-left";
    if (options.lifePoints > 0)
        options.replayCommand += " --life-points " + std::to_string(options.lifePoints);
    SelfPlaySummary summary;
    // A series plays its duels in one game, each starting from what the last one left; otherwise
    // every seed gets a fresh game.
    const auto outcomes = series ? PlaySeries(seed, duels, options, &summary)
                                 : PlaySeeds(seed, duels, options, &summary);
    int failed = 0;
    for (const DuelOutcome& o : outcomes) {
        if (o.ok) {
            // The trace stream doubles as the sign that a line for each successful duel is wanted;
            // without it only failures are printed.
            if (options.trace)
                std::cout << "seed " << o.seed << ": result " << o.result << " by " << o.ending
                          << (o.endingNote.empty() ? "" : " (" + o.endingNote + ")") << " after "
                          << o.turns << " turns, " << o.steps << " steps\n";
            continue;
        }
        // A failure does not stop the loop, so every failed duel is reported. The text goes to
        // stderr, apart from the trace and summary on stdout.
        ++failed;
        std::cerr << o.failure << "\n";
    }
    // Comes after the failures and is printed even when some duels failed, unless --quiet was
    // given.
    if (!quiet) summary.Print(std::cout, texts);
    return failed == 0 ? 0 : 1;
}
