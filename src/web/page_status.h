// What the program tells the page: `Module.status` (set up by boot.js) is read by the page's own
// script and by the browser tests.
#pragma once

#include <vector>

#include "frontend/arrangement.h"
#include "frontend/canvas.h"
#include "frontend/overlay_dialogs.h"
#include "shell/screen_controller.h"

namespace brightdraw::web {

// The game is running; `Module.readDataFile(name)` then gives the text of a file in /data (or null).
void report_ready();
void report_frames(int stepped, int drawn);
// After a frame that drew: the arrangement and its design area, the screen, the saved balance,
// where each button of the screen is (its centre and size in design units), whether the notice to
// turn the phone covers it (then its button is the only one), on a table the cards showing, and the
// sandbox dialog in front, if any, with its title and buttons.
void report_game(app::ScreenController& game, const frontend::OverlayDialogs& overlay,
                 frontend::Arrangement arrangement, bool turn_notice);
// `Module.status.texts`: every string the last frame shows, with its size and place in design units.
void report_texts(const std::vector<frontend::DrawnText>& texts);

}  // namespace brightdraw::web
