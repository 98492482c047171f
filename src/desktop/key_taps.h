// The keyboard as a second pair of hands: a key names the elements a player would touch for it, and
// pressing the key touches the first of them that a touch can reach (frontend::tap_first), so whatever
// a touch may not do (a disarmed button, a panel lying over it), the key may not do either.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/stage.h"

namespace brightdraw::desktop {

// The elements key `code` touches, in order of preference (empty: the key touches nothing).
// Escape names the close buttons of the panels that may be open, top-most first.
std::vector<std::string> elements_for_key(SDL_Keycode code, const engine::Stage& stage);

// Help-text steps for a key or a wheel notch: positive reads on down the text, 0 for other keys.
int scroll_steps_for_key(SDL_Keycode code);
// Drags the help text, or the trainer's list of holds, by `steps` steps, as a finger would, if it
// shows and can be reached.
bool drag_help_text(engine::Stage& stage, engine::Input& input, int steps);

}  // namespace brightdraw::desktop
