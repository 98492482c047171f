// The player's chips where a decision to spend or claim them is made and the game itself shows
// none: the lobby, and the free-chips page wherever it opens. Drawn by the desktop over the stage,
// from the saved balance; nothing of the game's changes.
#pragma once

#include "shell/screen_controller.h"
#include "desktop/art_cache.h"
#include "desktop/canvas.h"

namespace brightdraw::desktop {

void draw_balance_plate(Canvas& canvas, ArtCache& art, app::ScreenController& game);

}  // namespace brightdraw::desktop
