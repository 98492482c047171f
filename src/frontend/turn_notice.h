// On a phone held upright, a panel laid out only for a wide screen is covered by a notice asking
// for the phone to be turned, with a button that closes the panel; turned, the panel shows as it
// is. The game behind it is only covered.
#pragma once

#include "engine/stage.h"
#include "frontend/art_cache.h"
#include "frontend/canvas.h"

namespace brightdraw::frontend {

// The stage shows such a panel in the arrangement.
[[nodiscard]] bool needs_turning(const engine::Stage& stage, Arrangement arrangement);

// The notice's button that closes the panel under it (as the back key does), in the design area.
[[nodiscard]] Box turn_notice_close_button(DesignArea area);

void draw_turn_notice(Canvas& canvas, ArtCache& art);

}  // namespace brightdraw::frontend
