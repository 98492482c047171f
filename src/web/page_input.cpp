/*
 * Turns SDL events into calls on the router, the sound and the back key, keeping one pointer at a
 * time: `finger_` or `mouse_down_` marks who holds it, and until that holder lets go a second
 * finger or the other device is passed over. Positions go through design_point first.
 */
#include "web/page_input.h"

#include "frontend/design_fit.h"
#include "frontend/panel_closers.h"

namespace brightdraw::web {

namespace {

engine::Point design_point(double x, double y, int width, int height, frontend::DesignArea area) {
  const frontend::DesignFit fit = frontend::fit_design(width, height, area);
  // Undoes the fit: with an offset of 100 and a scale of 2, canvas x 300 is design x 100.
  return {(x - fit.x) / fit.scale, (y - fit.y) / fit.scale};
}

}  // namespace

void PageInput::handle(const SDL_Event& e, int width, int height, frontend::DesignArea area) {
  // SDL gives finger positions as fractions of the window, but mouse positions as whole pixels,
  // whose middle is half a pixel further.
  const auto finger_at = [&] { return design_point(e.tfinger.x * width, e.tfinger.y * height, width, height, area); };
  const auto mouse_at = [&](int x, int y) { return design_point(x + 0.5, y + 0.5, width, height, area); };
  switch (e.type) {
    case SDL_FINGERDOWN:
      sound_.start();
      if (finger_ || mouse_down_) break;
      finger_ = e.tfinger.fingerId;
      router_.press(finger_at());
      break;
    case SDL_FINGERMOTION:
      // An empty `finger_` equals no id, so a finger that holds nothing stops here.
      if (finger_ == e.tfinger.fingerId) router_.move(finger_at());
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      // Let go first: back() does nothing while a pointer is held, so one called during the
      // release would be lost.
      finger_.reset();
      router_.release(finger_at());
      break;
    case SDL_MOUSEBUTTONDOWN:
      sound_.start();
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouse_down_ = true;
      router_.press(mouse_at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouse_down_) router_.move(mouse_at(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
      mouse_down_ = false;
      router_.release(mouse_at(e.button.x, e.button.y));
      break;
    case SDL_KEYDOWN:
      sound_.start();
      // A key held down counts once.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) back();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        router_.deactivate();
      if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) router_.activate();
      break;
    default:
      break;
  }
}

void PageInput::back() {
  if (finger_ || mouse_down_) return;
  // An open panel closes first, as on the desktop. A page cannot leave itself: a back key the game
  // does not take is left to the browser.
  if (!frontend::close_top_panel(game_.current_stage(), game_.input())) game_.input().key_down(engine::Key::Back);
}

}  // namespace brightdraw::web
