// Frame time of the lobby while the daily bonus wheel turns, on the real front-end (SDL's offscreen
// driver, the software renderer): the sectors, spokes, bulbs and turned prize labels drawn at the
// wheel's angle every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cli/fakes.h"
#include "bonus/daily_bonus_wheel.h"
#include "desktop/desktop_app.h"
#include "desktop_bench_steps.h"

namespace {

using brightdraw::desktop::DesktopApp;
using brightdraw::engine::Millis;

using brightdraw::bench::fresh_options;
using brightdraw::bench::run_for;
using brightdraw::bench::use_offscreen_software_video;
using brightdraw::bench::tap;

void BM_TurningWheelFrame(benchmark::State& state) {
  use_offscreen_software_video();
  brightdraw::cli::ScriptedRandom random(3);
  const brightdraw::desktop::DesktopOptions options = fresh_options("wheel");
  DesktopApp app(options, {&random});
  Millis now = 0;
  run_for(app, now, 2600);
  tap(app, "login");
  run_for(app, now, 2700);
  auto& game = app.game();
  long drawn = 0;
  for (auto _ : state) {
    // A spin lasts about 4 s of game time; another starts whenever one ends. Frames come every 16 ms,
    // as on a display; the wheel turns on the game's 40 ms frames.
    const bool turning = !game.current_stage().get("play_button").visible && !game.current_stage().get("you_won_title").visible;
    if (!turning) {
      state.PauseTiming();
      // The stopped wheel's page closes by itself 2.2 s later; then the day's spin is owed again.
      run_for(app, now, 2400);
      game.profile().set("check_daily_bonus", 1);
      game.daily_wheel().setup_lobby();
      run_for(app, now, 600);
      random.queue(brightdraw::platform::RandomPurpose::Wheel, 0.95);
      tap(app, "play_button");
      state.ResumeTiming();
    }
    now += 16;
    const long before = app.frames_presented();
    app.step(now);
    drawn += app.frames_presented() - before;
  }
  // Steps that found nothing changed draw nothing: the share of steps that drew a frame.
  state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(std::max<long>(1, state.iterations()));
}
BENCHMARK(BM_TurningWheelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
