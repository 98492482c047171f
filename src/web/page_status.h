// What the program tells the page: `Module.status` (set up by boot.js) is read by the page's own
// script and by the browser tests.
#pragma once

#include "frontend/overlay_dialogs.h"
#include "shell/screen_controller.h"

namespace brightdraw::web {

// The game is running; `Module.readDataFile(name)` then gives the text of a file in /data (or null).
void report_ready();
void report_frames(int stepped, int drawn);
// After a frame that drew: the screen, the saved balance, where each button of the screen is (its
// centre in design units), on a table the cards showing, and the sandbox dialog in front, if any,
// with its title and buttons.
void report_game(app::ScreenController& game, const frontend::OverlayDialogs& overlay);

}  // namespace brightdraw::web
