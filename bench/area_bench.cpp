// One step in an area: the spot moves and the duelist standing there is loaded from its
// dialogue and deck resources (read in memory) and greets the player.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/headless_ui.h"
#include "state/game.h"
#include "world/area_form.h"
#include "world/area_scenes.h"
#include "world/duelists.h"

namespace {

// A dialogue of the full layout, with lines of a usual length, and a deck of 40 + 5 cards.
std::string BenchResource(int number) {
    std::string t;
    if (number < 1000) {
        const int c = number - 100;
        const std::string k = vantor::DuelistKeyword(c);
        const std::string text = "A line of a duelist's talk, about as long as the lines are.";
        t = "// " + k + "\r\n//\r\n" + std::to_string(c > 91 ? c - 71 : c) + "\r\n";
        for (int line = 4; line <= 57; ++line)
            t += (line == 8 ? std::string("(ask for duel)") : text) + "\r\n";
        for (int line = 58; line <= 69; ++line) t += "0\r\n";
        for (int i = 1; i <= 3; ++i) t += k + ".DC" + std::to_string(i) + "\r\n";
        return t;
    }
    t = "// Bench deck\r\n//\r\n";
    for (int i = 0; i < 45; ++i) t += std::to_string(200 + i) + "\r\n";
    return t;
}

void BM_AreaStep(benchmark::State& state) {
    vantor::platform::HeadlessUi ui;
    auto game = std::make_unique<vantor::Game>();
    vantor::platform::SetUi(&ui);
    vantor::SetGame(game.get());
    vantor::SetCustomResourceReader(
        [](int n) -> std::optional<std::string> { return BenchResource(n); });
    game->world.CurrentArea = 4;
    vantor::FormOf<vantor::AreaForm>().Show();
    for (auto _ : state) {
        vantor::BuildAreaScene(1);
        benchmark::DoNotOptimize(game->world.CurrentOpponent);
    }
    vantor::FormOf<vantor::AreaForm>().Unload();
    vantor::SetCustomResourceReader({});
    vantor::SetGame(nullptr);
    vantor::platform::SetUi(nullptr);
}
BENCHMARK(BM_AreaStep)->Unit(benchmark::kMicrosecond);

}  // namespace
