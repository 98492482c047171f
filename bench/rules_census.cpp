// Speed of the three machines' rules: the census of every five-card hand, in hands per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/census.h"

namespace {

using brightdraw::rules::GameVariant;

// Adds up the census's counts to get the number of hands it went through, which holds as long as
// each hand is counted in exactly one entry.
std::int64_t hands_in(const std::vector<std::int64_t>& counts) {
  std::int64_t hands = 0;
  for (const auto count : counts) hands += count;
  return hands;
}

void BM_Census(benchmark::State& state, GameVariant variant) {
  const auto& machine = brightdraw::rules::machine_rules(variant);
  std::int64_t hands = 0;
  for (auto _ : state) {
    const auto counts = brightdraw::rules::census(machine);
    benchmark::DoNotOptimize(counts.data());
    // SetItemsProcessed wants the total over all iterations, so the tally is kept across the loop.
    // Taking it from the results avoids assuming a deck size.
    hands += hands_in(counts);
  }
  state.SetItemsProcessed(hands);
}

BENCHMARK_CAPTURE(BM_Census, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Census, jokers_wild, GameVariant::JokersWild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Census, deuces_wild, GameVariant::DeucesWild)->Unit(benchmark::kMillisecond);

}  // namespace
