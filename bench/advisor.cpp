// Speed of the advisor: all 32 holds of random deals ranked, one deal per item, on one core; their
// ordering alone; and the building of a machine's draw tables.
#include "rules/advisor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace {

using brightdraw::rules::GameVariant;

// Returns `count` deals, each of five different card codes from 1 to deck_size, which must be at
// least 5. The seed is fixed, so with the same standard library every run ranks the same deals and
// its figures can be compared with those of another run.
std::vector<std::array<int, 5>> random_deals(int deck_size, std::size_t count) {
  std::mt19937_64 random(7);
  std::vector<int> deck(static_cast<std::size_t>(deck_size));
  std::iota(deck.begin(), deck.end(), 1);
  std::vector<std::array<int, 5>> deals(count);
  for (auto& deal : deals) {
    // The deck is not put back in order between deals: a shuffle gives a random order from any
    // starting order. Each code is in the deck once, so its first five cards can't repeat.
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), 5, deal.begin());
  }
  return deals;
}

void BM_RankHolds(benchmark::State& state, GameVariant variant) {
  const brightdraw::rules::Advisor advisor(variant);
  const auto payouts = brightdraw::rules::payouts_for_bet(advisor.machine(), 5);
  // The 65,536 deals are made before the loop, so the time is that of ranking and not of
  // shuffling.
  const auto deals = random_deals(advisor.machine().deck_size, 1 << 16);
  std::size_t next = 0;
  for (auto _ : state) {
    auto holds = advisor.rank_holds(deals[next], payouts);
    benchmark::DoNotOptimize(holds);
    // The index wraps from 65,535 to 0, as the library may ask for more iterations than there are
    // deals.
    next = (next + 1) % deals.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["table_bytes"] = static_cast<double>(advisor.table_bytes());
}

// The ordering alone, on the holds of random deals (copied in, as it sorts in place).
void BM_SortBestFirst(benchmark::State& state, GameVariant variant) {
  const brightdraw::rules::Advisor advisor(variant);
  const auto payouts = brightdraw::rules::payouts_for_bet(advisor.machine(), 5);
  const auto deals = random_deals(advisor.machine().deck_size, 1 << 12);
  std::vector<std::array<brightdraw::rules::HoldValue, brightdraw::rules::kHoldCount>> holds_of_deals;
  for (const auto& deal : deals) holds_of_deals.push_back(advisor.rank_holds(deal, payouts));
  std::size_t next = 0;
  for (auto _ : state) {
    // This must stay a copy: with a reference, every pass after the first 4,096 would sort holds
    // already in order. The copying is inside the timed loop, so it is part of the figure.
    auto holds = holds_of_deals[next];
    brightdraw::rules::sort_best_first(holds, advisor.unseen());
    benchmark::DoNotOptimize(holds);
    next = (next + 1) % holds_of_deals.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_BuildDrawTables(benchmark::State& state, GameVariant variant) {
  const int threads = static_cast<int>(state.range(0));
  brightdraw::rules::fast_classifier(variant);  // built once, outside the timing
  for (auto _ : state) {
    // The advisor lives for one iteration, so releasing its tables is timed along with building
    // them.
    const brightdraw::rules::Advisor advisor(variant, threads);
    benchmark::DoNotOptimize(advisor.table_bytes());
  }
}

BENCHMARK_CAPTURE(BM_RankHolds, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankHolds, jokers_wild, GameVariant::JokersWild)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankHolds, deuces_wild, GameVariant::DeucesWild)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SortBestFirst, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMicrosecond);
// Real time is asked for because the library otherwise goes by the CPU time of the main thread,
// which leaves out work done on other threads.
BENCHMARK_CAPTURE(BM_BuildDrawTables, jacks_or_better, GameVariant::JacksOrBetter)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildDrawTables, jokers_wild, GameVariant::JokersWild)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildDrawTables, deuces_wild, GameVariant::DeucesWild)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
