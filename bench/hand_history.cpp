// Speed of the hand history on the disk of the temp directory: one hand settled and its double-up
// ended (the two writes a hand makes), and the statistics page's work for 100,000 hands: loading
// them all and computing every figure, perfect play already worked out.
#include <benchmark/benchmark.h>

#include <string>

#include "host/sqlite_hand_history.h"
#include "played_hands.h"
#include "scratch_dir.h"
#include "trainer/statistics.h"

namespace {

using brightdraw::bench::played_hand;
using brightdraw::bench::ScratchDir;

void BM_RecordHand(benchmark::State& state) {
  const ScratchDir dir;
  brightdraw::host::SqliteHandHistory store(dir.path());
  std::int64_t n = 0;
  for (auto _ : state) {
    const std::int64_t id = store.record_hand(played_hand(++n, 2));
    store.record_double_up(id, {0, brightdraw::platform::DoubleUpEnd::Collected, 4});
    benchmark::DoNotOptimize(id);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LoadAndComputeStatistics(benchmark::State& state) {
  const ScratchDir dir;
  const auto hands = state.range(0);
  brightdraw::trainer::MachineAdvisors advisors;
  brightdraw::trainer::AnalysedPerfectPlay perfect(advisors, 4);
  {
    brightdraw::host::SqliteHandHistory store(dir.path());
    for (std::int64_t n = 1; n <= hands; ++n) store.record_hand(played_hand(n, static_cast<int>(n % 5) + 1));
    for (const auto machine : {0, 1, 2}) {
      for (const int bet : {1, 5}) perfect.at(static_cast<brightdraw::rules::GameVariant>(machine), bet);
    }
  }
  brightdraw::host::SqliteHandHistory store(dir.path());
  for (auto _ : state) {
    const auto loaded = store.load_all();
    const auto stats = brightdraw::trainer::compute_statistics(loaded.hands, hands / 2, perfect);
    benchmark::DoNotOptimize(stats.all_time.overall.hands);
  }
  state.counters["hands"] = static_cast<double>(hands);
}

BENCHMARK(BM_RecordHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndComputeStatistics)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
