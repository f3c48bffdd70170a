// The start-up road up to the visible title window: settings, two card-table builds, the
// picture check and the notice.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/title_form.h"
#include "platform/files.h"
#include "platform/headless_ui.h"
#include "state/game.h"

namespace {

void BM_StartUpRoad(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vantor-bench-startup";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "DEVEDUVI.INI") << "a\r\nb\r\n0\r\n\r\n";
    // Filled availability files, so the road asks nothing.
    for (auto [name, count] : {std::pair{"CARDPIC.DAT", 2096}, std::pair{"CHARPIC.DAT", 91}}) {
        std::ofstream out(dir / name);
        out << 0 << "\r\n";
        for (int i = 0; i < count; ++i) out << 0 << "\r\n";
    }
    vantor::platform::SetProgramFolder(dir.string());
    for (auto _ : state) {
        vantor::platform::HeadlessUi ui;
        ui.OnModal("frmNotice", [&](vantor::platform::Form& f) {
            ui.Click(static_cast<vantor::frmNotice&>(f).cmdContinue);
        });
        auto game = std::make_unique<vantor::Game>();
        vantor::platform::SetUi(&ui);
        vantor::SetGame(game.get());
        vantor::FormOf<vantor::TitleForm>().Show();
        benchmark::DoNotOptimize(game->cards[1].Name);
        vantor::SetGame(nullptr);
        vantor::platform::SetUi(nullptr);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartUpRoad)->Unit(benchmark::kMillisecond);

}  // namespace
