// What keeping the windows in step with their controls costs on a board-sized window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "qt/qt_ui.h"
#include "state/game.h"
#include "support/board_sized_form.h"

namespace {

using namespace vantor;

using BoardForm = testing::BoardSizedForm;

// Puts a QtUi and a Game in force and shows the board-sized window. Members are destroyed in
// reverse order, so the Game and the windows it owns go while the QtUi still exists.
struct Front {
    qt::QtUi ui;
    Game game;
    Front() {
        platform::SetUi(&ui);
        SetGame(&game);
        FormOf<BoardForm>().Show();
    }
    ~Front() {
        SetGame(nullptr);
        platform::SetUi(nullptr);
    }
};

void BM_SyncUnchanged(benchmark::State& state) {
    Front front;
    for (auto _ : state) front.ui.Sync();
}
BENCHMARK(BM_SyncUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SyncEveryCaptionChanged(benchmark::State& state) {
    Front front;
    auto& form = FormOf<BoardForm>();
    int round = 0;
    for (auto _ : state) {
        // The rising number gives the parts a new caption each round, so Sync has a change to
        // carry over for each of them.
        const std::string caption = "Turn " + std::to_string(++round);
        for (auto& p : form.parts) p->Caption = caption;
        front.ui.Sync();
    }
}
BENCHMARK(BM_SyncEveryCaptionChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because Qt picks its platform there. A value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
