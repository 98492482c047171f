// Pointer and key dispatch.
#include "engine/input.h"

namespace brightdraw::engine {

void Input::press(Stage& stage, Point at) {
  pressed_stage_ = &stage;
  pressed_ = stage.hit_test(at);
  if (pressed_) pressed_->on_down.call(PointerEvent{at});
}

void Input::move(Stage& stage, Point at) { stage.on_move.call(PointerEvent{at}); }

void Input::release(Stage& stage, Point at) {
  Element* over = stage.hit_test(at);
  Element* pressed = pressed_stage_ == &stage ? pressed_ : nullptr;
  pressed_ = nullptr;
  pressed_stage_ = nullptr;
  const PointerEvent event{at};
  if (over) over->on_up.call(event);
  // A tap needs the release on the element pressed, still shown after the release handlers ran.
  if (over && over == pressed && stage.find(over->name()) == over && over->shown()) over->on_tap.call(event);
  stage.on_release.call(event);
}

bool Input::key_down(Key key) {
  KeyEvent event{key, false};
  // Delivery stops at the handler that consumes the key.
  on_key_down.call_while([&] { return !event.consumed; }, event);
  return event.consumed;
}

}  // namespace brightdraw::engine
