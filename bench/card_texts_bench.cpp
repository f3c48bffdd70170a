// Building the rules text and the value of every card, as the developer listings do.
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/card_library.h"
#include "effects/texts/card_texts.h"
#include "effects/texts/card_value.h"
#include "state/game.h"

namespace {

// Keeps one Game with a loaded card table in force for as long as a benchmark runs. Each benchmark
// declares it ahead of its timing loop, so building the table is not timed.
class WholeTable {
public:
    WholeTable() : g_(std::make_unique<vantor::Game>()) {
        // The game is put in force before the load, because LoadCardLibrary takes no argument and
        // works on the current game.
        vantor::SetGame(g_.get());
        vantor::LoadCardLibrary();
    }
    // The pointer is cleared in the destructor body, before the member g_ frees the Game, so
    // game() throws afterwards instead of returning a dead object.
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

// Every template row of both tables rendered once, for a card with sample parameters.
void BM_EveryTemplateOnce(benchmark::State& state) {
    WholeTable table;
    // Row 0 lies below the real cards, which start at 1, so the sample values overwrite none of
    // them.
    vantor::CardRecord& sample = vantor::game().cards[0];
    sample.Param1 = 1200;
    sample.Param2 = 2;
    sample.Param3 = 3;
    sample.Param4 = 4;
    sample.TextParam1 = "Sample";
    for (auto _ : state) {
        size_t length = 0;
        for (const auto* t :
             {&vantor::card_texts::DescriptionTable(), &vantor::card_texts::Description2Table()})
            for (const auto& row : t->Rows())
                length += vantor::card_texts::RenderTemplate(*row.player, 0).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_EveryTemplateOnce)->Unit(benchmark::kMicrosecond);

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
