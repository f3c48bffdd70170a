// The computer's whole turn on a full board, headless: five monsters a side, full hands and
// Magic/Trap rows, from its draw to the player's Draw Phase.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "allocation_counter.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "opponent/turn/opponent_turn.h"
#include "platform/files.h"
#include "platform/headless_ui.h"
#include "state/game.h"

namespace {

using namespace vantor;

struct BenchTurn {
    platform::HeadlessUi ui;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    BenchTurn() {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / "vantor-bench-opponent-turn";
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
    ~BenchTurn() {
        SetGame(nullptr);
        platform::SetUi(nullptr);
    }
    // Both sides full: the computer's monsters attack into the player's, and its hand of eight
    // is summoned from and discarded down to six.
    void LayOut() {
        DuelState& d = game->duel;
        for (int side : {1, 2}) {
            for (int s = 1; s <= 5; ++s) {
                ClearMonsterSlot(side, s);
                ClearMagicTrapSlot(side, s);
                MonsterSlot& m = MonsterAt(side, s);
                m.CardNumber = side == 1 ? 1 + s : 20 + s;
                FillSlotFromRecord(m, Card(m.CardNumber));
                m.Position = side == 1 && s % 2 == 0 ? 1 : 0;
                m.FaceDown = side == 1 && s == 5 ? 1 : 0;
                m.TurnsInPlay = 1;
                MagicTrapSlot& z = MagicTrapAt(side, s);
                z.CardNumber = 0;
            }
        }
        d.OppHandCount = 0;
        for (int i = 1; i <= 8; ++i) d.OppHand[++d.OppHandCount] = 20 + i;
        d.OppDeckCount = 30;
        for (int i = 1; i <= 30; ++i) d.OppDeck[i] = 20 + (i % 9);
        d.PlayerDeckCount = 30;
        for (int i = 1; i <= 30; ++i) d.PlayerDeck[i] = 1 + (i % 6);
        d.PlayerLP = d.OppLP = 32000;
        d.OppTurnCount = 3;
        d.OppNormalSummoned = 0;
        d.TurnSide = 2;
        RefreshBoard(Redraw::MagicTrapZones);
    }
};

// With VANTOR_ALLOC_TRACE set, the allocations of the 20th turn (past the first turns' growing
// buffers) write their call stacks to stderr; bench/alloc_sites.py names and groups them.
void BM_OpponentTurnOnAFullBoard(benchmark::State& state) {
    BenchTurn turn;
    std::uint64_t allocations = 0;
    static int turns = 0;
    const bool traceOne = std::getenv("VANTOR_ALLOC_TRACE") != nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        turn.LayOut();
        turn.ui.ClearRecords();
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationsSoFar();
        if (traceOne && ++turns == 20) bench::TraceAllocations(true);
        runOpponentTurn();
        bench::TraceAllocations(false);
        allocations += bench::AllocationsSoFar() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpponentTurnOnAFullBoard)->Unit(benchmark::kMicrosecond);

// A click that changes nothing on the same full board: the player's own monster in the Standby
// Phase, which still redraws the board.
void BM_ClickOnAFullBoard(benchmark::State& state) {
    BenchTurn turn;
    turn.LayOut();
    Duel().TurnSide = 1;
    Duel().Phase = Phase::Standby;
    auto& board = FormOf<BattleForm>();
    const std::uint64_t before = bench::AllocationsSoFar();
    for (auto _ : state) turn.ui.MouseDown(board.YourMonPic[0], 1);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::AllocationsSoFar() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
