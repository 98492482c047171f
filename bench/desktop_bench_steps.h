// What the desktop benchmarks share: the headless video and audio set-up, a fresh data directory,
// tapping an element, and stepping the loop through game time at 20 ms a step (a 50 Hz display).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "desktop/desktop_app.h"

namespace brightdraw::bench {

// SDL's offscreen video with the software renderer and no EGL (the offscreen driver would otherwise
// load Mesa's GL stack: tens of MB, and its offscreen buffers grow without a display), dummy audio.
inline void use_offscreen_software_video() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
}

// A 1280x720 window on an empty data directory of its own under the temporary directory.
inline desktop::DesktopOptions fresh_options(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("brightdraw-bench-" + name);
  std::filesystem::remove_all(dir);
  desktop::DesktopOptions options;
  options.data_dir = dir.string();
  options.windowed = std::make_pair(1280, 720);
  return options;
}

inline void tap(desktop::DesktopApp& app, const std::string& name) {
  auto& game = app.game();
  const auto at = game.current_stage().get(name).absolute_centre();
  game.input().press(game.current_stage(), at);
  game.input().release(game.current_stage(), at);
}

inline void run_for(desktop::DesktopApp& app, engine::Millis& now, engine::Millis ms) {
  for (engine::Millis end = now + ms; now < end;) {
    now += 20;
    app.step(now);
  }
}

}  // namespace brightdraw::bench
