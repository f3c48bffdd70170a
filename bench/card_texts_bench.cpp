// Building the rules text and the value of every card, as the developer listings do.
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/card_library.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/card_value.h"
#include "state/game.h"

namespace {

class WholeTable {
public:
    WholeTable() : g_(std::make_unique<vantor::Game>()) {
        vantor::SetGame(g_.get());
        vantor::LoadCardLibrary();
    }
    ~WholeTable() { vantor::SetGame(nullptr); }

private:
    std::unique_ptr<vantor::Game> g_;
};

void BM_TextsOfAllCards(benchmark::State& state) {
    WholeTable table;
    for (auto _ : state) {
        for (int card = 1; card <= vantor::kCardCount; ++card) {
            vantor::GetCardDescription(card);
            benchmark::DoNotOptimize(vantor::game().effects.DescriptionText.data());
        }
    }
}
BENCHMARK(BM_TextsOfAllCards)->Unit(benchmark::kMicrosecond);

void BM_ValuesOfAllCards(benchmark::State& state) {
    WholeTable table;
    for (auto _ : state) {
        int sum = 0;
        for (int card = 1; card <= vantor::kCardCount; ++card)
            sum += vantor::CalculateCardCost(card, 0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ValuesOfAllCards)->Unit(benchmark::kMicrosecond);

}  // namespace
