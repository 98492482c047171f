// Where the plate stands: in the lobby's top bar beside the back button (on a phone as tall as the
// bar's buttons), and at the free-chips page's top corner across from its close button.
#include "frontend/balance_plate.h"

#include <string>

#include "bonus/free_chips_page_layout.h"
#include "frontend/looks.h"

namespace brightdraw::frontend {

void draw_balance_plate(Canvas& canvas, ArtCache& art, app::ScreenController& game) {
  const engine::Stage& stage = game.current_stage();
  const engine::Element* page = stage.find(bonus::page::kGetFreechipsPage);
  const bool on_page = page && page->shown();
  if (game.screen() != app::Screen::Lobby && !on_page) return;
  const std::string balance = std::to_string(game.profile().number("score").value_or(0));
  Box at = on_page ? Box{300, 118, 220, 60} : Box{270, 60, 220, 64};
  if (on_phone(canvas.arrangement())) {
    at = on_page ? Box{300, 118, 240, 80} : Box{270, 60, 240, 80};
    if (canvas.arrangement() == Arrangement::Upright && !on_page) at = Box{327, 62, 290, 92};
  }
  look::display_at(canvas, art, at, "BALANCE", balance, rgb(0xffffff));
}

}  // namespace brightdraw::frontend
