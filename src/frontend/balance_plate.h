// The player's chips where a decision to spend or claim them is made and the game itself shows
// none: the lobby, and the free-chips page wherever it opens. Drawn by the front-end over the stage,
// from the saved balance; nothing of the game's changes.
#pragma once

#include "frontend/art_cache.h"
#include "frontend/canvas.h"
#include "shell/screen_controller.h"

namespace brightdraw::frontend {

void draw_balance_plate(Canvas& canvas, ArtCache& art, app::ScreenController& game);

}  // namespace brightdraw::frontend
