// Frame time of a busy table on the real front-end (SDL's offscreen driver, the software renderer):
// all five cards flipping, the you-win panel opening, the winning star and its stars playing.
// Also reports the peak resident memory of the process, and the cost of a frame of the idle lobby.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "cli/fakes.h"
#include "desktop/desktop_app.h"
#include "desktop_bench_steps.h"

namespace {

using brightdraw::desktop::DesktopApp;
using brightdraw::engine::Millis;

using brightdraw::bench::fresh_options;
using brightdraw::bench::run_for;
using brightdraw::bench::use_offscreen_software_video;
using brightdraw::bench::tap;

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BusyTableFrame(benchmark::State& state) {
  use_offscreen_software_video();
  brightdraw::cli::ScriptedRandom random(3);
  const brightdraw::desktop::DesktopOptions options = fresh_options("frame");
  DesktopApp app(options, {&random});
  random.set_deck_source([&app] {
    return app.game().dump_fields().at("shufle_arr").get<std::vector<int>>();
  });
  Millis now = 0;
  run_for(app, now, 2600);
  tap(app, "login");
  run_for(app, now, 2100);
  if (app.game().current_stage().get("spin_page").visible) tap(app, "remove_butn");
  run_for(app, now, 600);
  tap(app, "jacks_or_better");
  run_for(app, now, 600);
  const std::vector<int> full_house{13, 26, 39, 1, 14};
  random.queue_cards(full_house);
  tap(app, "deal");
  run_for(app, now, 700);
  for (const char* slot : {"card_1", "card_2", "card_3", "card_4", "card_5"}) tap(app, slot);
  tap(app, "deal");
  run_for(app, now, 1200);

  auto& stage = app.game().current_stage();
  auto& tweens = app.loop().tweens();
  bool narrow = true;
  for (auto _ : state) {
    // Keep everything moving: the five cards flip back and forth, the panel reopens.
    if (!tweens.active()) {
      for (const char* slot : {"card_1", "card_2", "card_3", "card_4", "card_5"}) {
        tweens.to(stage.get(slot), brightdraw::engine::TweenProperty::Scale, {narrow ? 0.3 : 1.0, 1.0}, 300);
      }
      stage.get("you_win").play_from(1);
      narrow = !narrow;
    }
    now += 16;
    app.step(now);
  }
  state.counters["peak_rss_MB"] = peak_rss_mb();
  state.counters["art_MB"] = static_cast<double>(app.art().pixel_bytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BusyTableFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The lobby left alone: a step of the loop (events, timers, the check for anything to draw) when
// nothing on it changed; `drawn_share` is the share of such steps that drew a frame.
void BM_IdleLobbyStep(benchmark::State& state) {
  use_offscreen_software_video();
  const brightdraw::desktop::DesktopOptions options = fresh_options("lobby");
  DesktopApp app(options);
  Millis now = 0;
  run_for(app, now, 2600);
  tap(app, "login");
  run_for(app, now, 2100);
  if (app.game().current_stage().get("spin_page").visible) tap(app, "remove_butn");
  run_for(app, now, 1000);
  const long drawn = app.frames_presented();
  long frames = 0;
  for (auto _ : state) {
    now += 40;
    app.step(now);
    ++frames;
  }
  state.counters["drawn_share"] = static_cast<double>(app.frames_presented() - drawn) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleLobbyStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
