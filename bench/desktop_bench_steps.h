// What the desktop benchmarks do to the real front-end between measurements: tap an element, and
// step the loop through a stretch of game time at 20 ms a step, as a 50 Hz display would.
#pragma once

#include <string>

#include "desktop/desktop_app.h"

namespace brightdraw::bench {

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
