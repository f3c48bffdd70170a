// How long one build of the card table takes (it runs three times per start-up).
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/card_data.h"
#include "platform/resources.h"
#include "state/game.h"

namespace {

void BM_LoadCardLibrary(benchmark::State& state) {
    auto g = std::make_unique<vantor::Game>();
    vantor::SetGame(g.get());
    vantor::LoadCardLibrary();  // the first call parses the data files once
    for (auto _ : state) {
        vantor::LoadCardLibrary();
        benchmark::DoNotOptimize(vantor::Card(1).Name.data());
    }
    vantor::SetGame(nullptr);
}
BENCHMARK(BM_LoadCardLibrary)->Unit(benchmark::kMicrosecond);

// The one-time parse of the cards 1-199 data file.
void BM_ParseCardBlock(benchmark::State& state) {
    const auto& block = vantor::CardBlocks().front();
    const auto text = vantor::platform::Resource(std::string("cards/") + block.file);
    for (auto _ : state) {
        auto parsed = vantor::ParseCardBlock(block, text.value_or(""));
        benchmark::DoNotOptimize(parsed.rows.data());
    }
}
BENCHMARK(BM_ParseCardBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
