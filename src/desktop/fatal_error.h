// Why the game stops (it could not start: a data directory in use, a profile it cannot open, a bad
// configuration), told where the player looks: on stderr for a terminal, and in a window for a player
// who started it from a desktop menu and has no terminal to read.
#pragma once

#include <string>

namespace brightdraw::desktop {

// One line "brightdraw: MESSAGE" on stderr, then the message in a window until the player closes it.
// Without a display (or on SDL's headless video drivers) stderr alone, at once. True when the window
// showed.
bool report_fatal_error(const std::string& message);

}  // namespace brightdraw::desktop
