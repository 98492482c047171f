// The front-ends' way into the game's input: one pointer, given to the sandbox's dialogs while one
// shows and else to the game (unless the front-end covers the game), and the app's activity told to
// the game once per change (a minimise brings both "focus lost" and "minimised", a hidden tab both
// "hidden" and "blur").
#pragma once

#include <functional>
#include <optional>

#include "engine/stage.h"
#include "frontend/overlay_dialogs.h"
#include "shell/screen_controller.h"

namespace brightdraw::frontend {

class InputRouter {
 public:
  InputRouter(app::ScreenController& game, OverlayDialogs& overlay) : game_(game), overlay_(overlay) {}

  void press(engine::Point at);
  void move(engine::Point at);
  void release(engine::Point at);
  void deactivate();
  void activate();
  // While `covered()` holds as a press begins, the front-end covers the game with something of its
  // own: the press reaches the sandbox's dialogs, or else only the cover, whose `tapped` gets the
  // point of its release.
  void set_cover(std::function<bool()> covered, std::function<void(engine::Point)> tapped) {
    covered_ = std::move(covered);
    cover_tapped_ = std::move(tapped);
  }

  [[nodiscard]] bool active() const { return active_; }
  // Where the pointer is held down, if it is (the renderer shows the pressed button).
  [[nodiscard]] std::optional<engine::Point> pointer_down() const { return down_at_; }

 private:
  app::ScreenController& game_;
  OverlayDialogs& overlay_;
  bool active_ = true;
  bool overlay_owns_press_ = false;
  bool press_covered_ = false;  // the press began on the cover and reaches nothing
  std::function<bool()> covered_;
  std::function<void(engine::Point)> cover_tapped_;
  std::optional<engine::Point> down_at_;
};

}  // namespace brightdraw::frontend
