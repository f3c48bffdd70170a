// What a click on the duel board costs: a full redraw, and the Done button walking a whole
// turn (the opponent's turn runs inside the click).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "allocation_counter.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "cards/card_library.h"
#include "platform/files.h"
#include "platform/headless_ui.h"
#include "state/game.h"

namespace {

using namespace vantor;

struct BenchDuel {
    platform::HeadlessUi ui;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    BenchDuel() {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / "vantor-bench-board";
        fs::create_directories(dir);
        platform::SetProgramFolder(dir.string());
        platform::SetUi(&ui);
        SetGame(game.get());
        ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbNo; });
        ui.OnModal("DiscardForm", [](platform::Form& f) { f.Unload(); });
        LoadCardLibrary();
        game->settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
        for (int i = 1; i <= 40; ++i) {
            game->duel.PlayerDuelDeck[i] = 1 + (i % 6);
            game->duel.OppDuelDeck[i] = 20 + (i % 9);
        }
        game->screen.FirstMover = 1;
        FormOf<BattleForm>().Show();
    }
    ~BenchDuel() {
        SetGame(nullptr);
        platform::SetUi(nullptr);
    }
};

// Heap allocations per iteration, as a counter beside the time.
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state)
        : state_(state), start_(bench::AllocationsSoFar()) {}
    ~CountAllocations() {
        state_.counters["allocs"] =
            benchmark::Counter(static_cast<double>(bench::AllocationsSoFar() - start_),
                               benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

void BM_RefreshBoard(benchmark::State& state) {
    BenchDuel duel;
    CountAllocations count(state);
    for (auto _ : state) RefreshBoard(Redraw::MagicTrapZones);
}
BENCHMARK(BM_RefreshBoard)->Unit(benchmark::kMicrosecond);

void BM_DoneThroughOneRound(benchmark::State& state) {
    BenchDuel duel;
    auto& board = FormOf<BattleForm>();
    for (auto _ : state) {
        // Six clicks walk the player's phases; the last runs the opponent's whole turn.
        for (int i = 0; i < 6 && board.Visible(); ++i) duel.ui.Click(board.DoneButton);
        if (!board.Visible()) {
            state.PauseTiming();
            Duel().DuelStarted = 0;
            board.Show();
            state.ResumeTiming();
        }
        duel.ui.ClearRecords();
    }
}
BENCHMARK(BM_DoneThroughOneRound)->Unit(benchmark::kMicrosecond);

}  // namespace
