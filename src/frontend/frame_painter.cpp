#include "frontend/frame_painter.h"

#include "frontend/balance_plate.h"
#include "table/deck_colour_switch.h"

namespace brightdraw::frontend {

bool FramePainter::paint(app::ScreenController& game, std::optional<engine::Point> pointer_down, engine::Millis now,
                         int width, int height, bool only_if_changed) {
  tools_.canvas->set_output(width, height);
  tools_.art->begin_frame(tools_.canvas->art_scale());
  tools_.text->begin_frame();
  // The dialogs over the stage are drawn while they show and once more as they go.
  const bool overlay = tools_.overlay->showing();
  const bool keep = only_if_changed && !overlay && !overlay_shown_;
  overlay_shown_ = overlay;
  tools_.renderer->set_deck_colours(table::four_colour_deck(game.context()) ? DeckColours::Four : DeckColours::Two);
  if (!tools_.renderer->draw(game.current_stage(), game.screen(), now, pointer_down, keep)) return false;
  draw_balance_plate(*tools_.canvas, *tools_.art, game);
  tools_.overlay->draw(*tools_.canvas, *tools_.art);
  return true;
}

}  // namespace brightdraw::frontend
