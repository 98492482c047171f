// Mapping SDL events onto the game's input; keys become the touches a player would make. Only the
// first finger down is the pointer until it lifts; touches never also arrive as mouse events.
#include "desktop/input_mapper.h"

#include "desktop/key_taps.h"
#include "frontend/element_taps.h"

namespace brightdraw::desktop {

void InputMapper::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouse_down_ = true;
      router_.press(window_.to_design(e.button.x + 0.5, e.button.y + 0.5));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
      router_.move(window_.to_design(e.motion.x + 0.5, e.motion.y + 0.5));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
      mouse_down_ = false;
      router_.release(window_.to_design(e.button.x + 0.5, e.button.y + 0.5));
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouse_down_) break;
      finger_ = e.tfinger.fingerId;
      router_.press(window_.fraction_to_design(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (finger_ != e.tfinger.fingerId) break;
      router_.move(window_.fraction_to_design(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      router_.release(window_.fraction_to_design(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_MOUSEWHEEL:
      wheel(e.wheel);
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) key(e.key);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          router_.deactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          router_.activate();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          break;
      }
      break;
    // Android's lifecycle, as SDL reports it.
    case SDL_APP_WILLENTERBACKGROUND:
      router_.deactivate();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      router_.activate();
      break;
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    default:
      break;
  }
}

void InputMapper::key(const SDL_KeyboardEvent& k) {
  const SDL_Keycode code = k.keysym.sym;
  if (code == SDLK_F11) {
    window_.toggle_full_screen();
    return;
  }
  // The sandbox's dialogs are answered with the pointer; and a key never cuts into a press.
  if (overlay_.showing() || mouse_down_ || finger_) return;
  engine::Stage& stage = game_.current_stage();
  if (drag_help_text(stage, game_.input(), scroll_steps_for_key(code))) return;
  if (frontend::tap_first(stage, game_.input(), elements_for_key(code, stage))) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    // The system's default for a back key the game did not take: the app goes away.
    if (!game_.input().key_down(engine::Key::Back)) quit_ = true;
  } else if (code == SDLK_F10 || code == SDLK_MENU || code == SDLK_APPLICATION) {
    game_.input().key_down(engine::Key::Menu);
  } else {
    game_.input().key_down(engine::Key::Other);
  }
}

void InputMapper::wheel(const SDL_MouseWheelEvent& w) {
  if (overlay_.showing() || mouse_down_ || finger_) return;
  const int notches = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
  // A notch away from the player reads on down the text, as on a web page.
  drag_help_text(game_.current_stage(), game_.input(), -2 * notches);
}

}  // namespace brightdraw::desktop
