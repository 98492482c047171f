// Touching an element the way a finger does: where a touch would land on it, and a press and a
// release there. Whatever a touch may not do (a disarmed button, a panel lying over it), these may
// not do either; the keys of the desktop and the page's back key touch elements through them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/stage.h"

namespace brightdraw::frontend {

// A point of `element` where a touch reaches it and nothing else: null when it is hidden, or covered
// everywhere (by a modal panel, say).
std::optional<engine::Point> reach_point(const engine::Stage& stage, const engine::Element& element);

// Touches the first of `names` that can be reached: a press and a release there. False when none.
bool tap_first(engine::Stage& stage, engine::Input& input, const std::vector<std::string>& names);

}  // namespace brightdraw::frontend
