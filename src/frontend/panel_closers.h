// The panels Escape (and the browser's Back) closes before it is the back key, the same on the
// desktop and on the web page: each open panel named by the element that closes it, top-most first.
#pragma once

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/stage.h"

namespace brightdraw::frontend {

// The close buttons (or the felt, for the chips pull-down) of the panels open on `stage`, top-most first.
std::vector<std::string> panel_closers(const engine::Stage& stage);

// Touches the close button of the top-most panel that a touch can reach. False when none is open
// (or none can be reached): the key is then the game's back key.
bool close_top_panel(engine::Stage& stage, engine::Input& input);

}  // namespace brightdraw::frontend
