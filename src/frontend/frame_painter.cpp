/*
 * Paints a whole frame in layers: the stage, the balance plate, the turn notice when needed, then
 * the overlay. The canvas gets its output size first, since the art's frame begins with the scale
 * it reports. Texts drawn over the stage are logged apart from the renderer's own, and the two
 * lists are joined on request.
 */
#include "frontend/frame_painter.h"

#include "frontend/balance_plate.h"
#include "frontend/turn_notice.h"
#include "table/deck_colour_switch.h"

namespace brightdraw::frontend {

bool FramePainter::paint(app::ScreenController& game, std::optional<engine::Point> pointer_down, engine::Millis now,
                         int width, int height, bool only_if_changed, Arrangement arrangement) {
  tools_.canvas->set_output(width, height, arrangement);
  tools_.art->begin_frame(tools_.canvas->art_scale());
  tools_.text->begin_frame();
  // The dialogs over the stage are drawn while they show and once more as they go.
  const bool overlay = tools_.overlay->showing();
  // The frame after the overlay closes must be painted too, or its last picture would stay; hence
  // the test of the old flag before it is updated.
  const bool keep = only_if_changed && !overlay && !overlay_shown_;
  overlay_shown_ = overlay;
  tools_.renderer->set_deck_colours(table::four_colour_deck(game.context()) ? DeckColours::Four : DeckColours::Two);
  // On false the logged texts and notice flag still describe the last painted frame.
  if (!tools_.renderer->draw(game.current_stage(), game.screen(), now, pointer_down, keep)) return false;
  over_stage_texts_.clear();
  tools_.canvas->log_texts(&over_stage_texts_);
  draw_balance_plate(*tools_.canvas, *tools_.art, game);
  notice_shown_ = needs_turning(game.current_stage(), arrangement);
  if (notice_shown_) {
    // Only the notice is read: what it covers is out of reach.
    over_stage_texts_.clear();
    draw_turn_notice(*tools_.canvas, *tools_.art);
  }
  tools_.overlay->draw(*tools_.canvas, *tools_.art);
  tools_.canvas->log_texts(nullptr);
  return true;
}

std::vector<DrawnText> FramePainter::drawn_texts() const {
  std::vector<DrawnText> texts;
  if (!notice_shown_) texts = tools_.renderer->drawn_texts();
  texts.insert(texts.end(), over_stage_texts_.begin(), over_stage_texts_.end());
  return texts;
}

}  // namespace brightdraw::frontend
