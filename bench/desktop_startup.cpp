// Start-up of the real front-end to its first drawn frame: SDL, the window and renderer, fonts,
// the ports, the controller's start and the splash screen painted and presented.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/desktop_app.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software renderer, and no EGL: the offscreen driver would otherwise load Mesa's GL stack
  // (tens of MB, and its offscreen buffers grow without a display).
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
  const auto dir = std::filesystem::temp_directory_path() / "brightdraw-bench-startup";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    brightdraw::desktop::DesktopOptions options;
    options.data_dir = dir.string();
    options.windowed = std::make_pair(1280, 720);
    auto app = std::make_unique<brightdraw::desktop::DesktopApp>(options);
    app->step(0);
    state.PauseTiming();
    app.reset();  // closing down is not part of the start-up
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
