// Whole duels played by the random player with the checks off: duels per second, and the
// median and maximum time of one player click and of one computer turn (the computer's turn
// is timed on its own, not inside the Done click that runs it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/self_play.h"

namespace {

using namespace vantor::testing;
namespace fs = std::filesystem;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A program folder as the build lays it out, with the card backs and the placeholder
// pictures; or one without any picture.
std::string ProgramFolder(bool pictures) {
    const fs::path dir =
        fs::temp_directory_path() / (pictures ? "vantor-bench-selfplay" : "vantor-bench-bare");
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (pictures) {
        fs::create_directories(dir / "CARD_PIC");
        for (const char* base :
             {"BACK", "NP_NOR", "NP_EFF", "NP_FUS", "NP_RIT", "NP_MAG", "NP_TRA"})
            for (const char* tail : {".JPG", "_S.JPG"})
                std::ofstream(dir / "CARD_PIC" / (std::string(base) + tail)) << "jpeg";
    }
    return dir.string();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void PlayDuels(benchmark::State& state, bool windowLeans) {
    SelfPlayOptions options;
    options.checkInvariants = false;
    options.watchdogSeconds = 0;
    options.stopwatch = Seconds;
    if (!windowLeans) options.TurnWindowLeansOff();
    SelfPlay play(options, ProgramFolder(state.range(0) != 0));
    uint64_t seed = 1;
    for (auto _ : state) {
        const DuelOutcome o = play.PlayDuel(seed++);
        if (!o.ok) {
            state.SkipWithError(o.failure.c_str());
            break;
        }
    }
    const SelfPlaySummary& s = play.Summary();
    const auto us = [](double seconds) { return seconds * 1e6; };
    state.counters["duels/s"] =
        benchmark::Counter(static_cast<double>(s.duels), benchmark::Counter::kIsRate);
    state.counters["click_med_us"] = us(Percentile(s.clickSeconds, 0.5));
    state.counters["click_p99_us"] = us(Percentile(s.clickSeconds, 0.99));
    state.counters["click_max_us"] = us(Percentile(s.clickSeconds, 1.0));
    state.counters["cpu_turn_med_us"] = us(Percentile(s.computerTurnSeconds, 0.5));
    state.counters["cpu_turn_p99_us"] = us(Percentile(s.computerTurnSeconds, 0.99));
    state.counters["cpu_turn_max_us"] = us(Percentile(s.computerTurnSeconds, 1.0));
    state.counters["clicks/duel"] =
        s.duels ? static_cast<double>(s.clickSeconds.size()) / s.duels : 0;
}

// The duels the rules alone make: no pile window opened to look or left open, as every older
// tree played them, so that a pair with an older tree measures the rules.
void BM_SelfPlayDuels(benchmark::State& state) {
    PlayDuels(state, false);
}
// Argument 1: a program folder with the pictures; 0: without any.
BENCHMARK(BM_SelfPlayDuels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Duels with the window leans of self-play on, as its tests and soaks play: pile windows opened
// to look and some left open, a reward window now and then left open into the next duel.
void BM_SelfPlayDuelsWithWindowLeans(benchmark::State& state) {
    PlayDuels(state, true);
}
BENCHMARK(BM_SelfPlayDuelsWithWindowLeans)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
