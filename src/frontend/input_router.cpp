/*
 * Decides at press time who owns the pointer, asking the dialogs first, then the cover, then the
 * game, and keeps that answer in two flags until the release, so a cover that comes or goes
 * mid-press does not redirect it. Activity changes pass through a flag that drops repeats.
 */
#include "frontend/input_router.h"

namespace brightdraw::frontend {

void InputRouter::press(engine::Point at) {
  down_at_ = at;
  overlay_owns_press_ = overlay_.press(at);
  // covered_ is asked only once the dialogs have refused the press, and may be unset.
  press_covered_ = !overlay_owns_press_ && covered_ && covered_();
  if (!overlay_owns_press_ && !press_covered_) game_.input().press(game_.current_stage(), at);
}

void InputRouter::move(engine::Point at) {
  down_at_ = at;
  if (!overlay_owns_press_ && !press_covered_) game_.input().move(game_.current_stage(), at);
}

void InputRouter::release(engine::Point at) {
  down_at_.reset();
  if (overlay_owns_press_) {
    overlay_owns_press_ = false;
    overlay_.release(at);
    return;
  }
  if (press_covered_) {
    press_covered_ = false;
    if (cover_tapped_) cover_tapped_(at);
    return;
  }
  // A dialog that opened during the press takes the release, and the game forgets the press.
  if (overlay_.showing()) {
    game_.input().forget_press();
    return;
  }
  game_.input().release(game_.current_stage(), at);
}

void InputRouter::deactivate() {
  if (!active_) return;
  active_ = false;
  game_.input().on_deactivate.call();
}

void InputRouter::activate() {
  if (active_) return;
  active_ = true;
  game_.input().on_activate.call();
}

}  // namespace brightdraw::frontend
