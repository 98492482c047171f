// Draws a screen's stage: every shown element in drawing order, each by the look of its name,
// with the scales of its parents applied, and the masks that clip a panel to a window.
#pragma once

#include <optional>

#include "desktop/looks.h"

namespace brightdraw::desktop {

class StageRenderer {
 public:
  StageRenderer(Canvas& canvas, ArtCache& art, TextRenderer& text) : canvas_(canvas), art_(art), text_(text) {
    book_ = make_look_book();
  }

  void draw(const engine::Stage& stage, app::Screen screen, engine::Millis now,
            std::optional<engine::Point> pointer_down);
  LookBook& looks() { return book_; }
  // The last frame had a look that moves with time.
  [[nodiscard]] bool animating() const { return animating_; }

 private:
  struct Frame {
    float cx, cy;  // where the element's centre is drawn
    float sx, sy;  // cumulative scale
  };
  void draw_element(const engine::Element& e, const Frame& parent_frame, const engine::Element& parent);

  Canvas& canvas_;
  ArtCache& art_;
  TextRenderer& text_;
  LookBook book_;
  // Per draw call.
  const engine::Stage* stage_ = nullptr;
  app::Screen screen_ = app::Screen::Splash;
  engine::Millis now_ = 0;
  const engine::Element* pressed_ = nullptr;
  bool animating_ = false;
};

}  // namespace brightdraw::desktop
