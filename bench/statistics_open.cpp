// The first opening of the statistics page in a run, through the headless harness, over a history of
// hands on every machine at one and at five coins: the page needs each machine's perfect-play
// analysis at both bet classes. Worked out at first use, the opening waits for all six; worked out
// ahead on a thread from the game's start, as the desktop does, only for what is not ready yet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "cli/harness.h"
#include "host/thread_work_ahead.h"
#include "played_hands.h"
#include "scratch_dir.h"

namespace {

using brightdraw::bench::ScratchDir;
using brightdraw::cli::Harness;

constexpr int kHands = 600;

void add_history(Harness& h) {
  for (int n = 0; n < kHands; ++n) h.hand_history().record_hand(brightdraw::bench::played_hand(n, n % 2 == 0 ? 1 : 5));
}

// Arguments: 1 to work ahead as the desktop does; the real milliseconds from the start to the opening.
void BM_FirstStatisticsOpen(benchmark::State& state) {
  brightdraw::host::ThreadWorkAhead thread;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const ScratchDir dir;
      Harness h({.data_dir = dir.path(), .config = {}, .work_ahead = state.range(0) != 0 ? &thread : nullptr});
      add_history(h);
      h.wait(2500);
      h.tap("login");
      std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
      state.ResumeTiming();
      h.tap("stats_button");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStatisticsOpen)
    ->ArgNames({"ahead", "ms_before"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 500})
    ->Args({1, 3000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
