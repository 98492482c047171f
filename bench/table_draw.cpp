// The press of Deal that draws, through the headless harness: the hold is priced for the hand
// history (and the trainer) before the draw starts. The first draw of a run on a machine builds
// that machine's draw tables, unless they were worked out ahead on a thread of their own as the
// desktop game does from its start; every later one only ranks the deal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "cli/harness.h"
#include "host/thread_work_ahead.h"
#include "scratch_dir.h"

namespace {

using brightdraw::bench::ScratchDir;
using brightdraw::cli::Harness;

const std::vector<int> kDeal{11, 24, 2, 16, 31};  // J J 2 3 5
const std::vector<int> kDraw{37, 4, 5};

// A run at the Jacks or Better table with the jacks of kDeal held, waiting for the draw.
void deal_and_hold(Harness& h) {
  h.random().queue_cards(kDeal);
  h.tap("deal");
  h.wait(900);  // after a settled hand, through the face-down pause
  h.tap("card_1");
  h.tap("card_2");
  h.random().queue_cards(kDraw);
}

void to_table(Harness& h) {
  h.wait(2500);
  h.tap("login");
  h.game().profile().set("Rate_app_var", 1);  // no rating prompt over the table
  h.game().open_jacks_or_better();
}

// Arguments: 1 to work ahead as the desktop does; the real milliseconds from the start to the draw
// (0: at once, the thread still on the first piece, the Jacks or Better tables).
void BM_FirstDrawOfARun(benchmark::State& state) {
  brightdraw::host::ThreadWorkAhead thread;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const ScratchDir dir;
      Harness h({.data_dir = dir.path(), .config = {}, .work_ahead = state.range(0) != 0 ? &thread : nullptr});
      to_table(h);
      deal_and_hold(h);
      std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
      state.ResumeTiming();
      h.tap("deal");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstDrawOfARun)
    ->ArgNames({"ahead", "ms_before"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_LaterDraw(benchmark::State& state) {
  const ScratchDir dir;
  Harness h({.data_dir = dir.path(), .config = {}});
  to_table(h);
  h.game().profile().set("score", 1'000'000'000);
  for (auto _ : state) {
    state.PauseTiming();
    deal_and_hold(h);
    state.ResumeTiming();
    h.tap("deal");
    state.PauseTiming();
    h.wait(1200);  // the hand settles
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaterDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
