// Start-up of the real front-end to its first drawn frame: SDL, the window and renderer, fonts,
// the ports, the controller's start and the splash screen painted and presented.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/desktop_app.h"
#include "desktop_bench_steps.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  brightdraw::bench::use_offscreen_software_video();
  for (auto _ : state) {
    const brightdraw::desktop::DesktopOptions options = brightdraw::bench::fresh_options("startup");
    auto app = std::make_unique<brightdraw::desktop::DesktopApp>(options);
    app->step(0);
    state.PauseTiming();
    app.reset();  // closing down is not part of the start-up
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
