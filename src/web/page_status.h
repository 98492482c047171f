// What the program tells the page: `Module.status` (set up by boot.js) is read by the page's own
// script and by the browser tests.
#pragma once

#include "shell/screen_controller.h"

namespace brightdraw::web {

// The game is running.
void report_ready();
void report_frames(int stepped, int drawn);
// The screen, the saved balance and where each button of the screen is (its centre in design
// units), after a frame that drew.
void report_game(app::ScreenController& game);

}  // namespace brightdraw::web
