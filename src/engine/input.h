// Input dispatch: one pointer (mouse or a single touch) and the app's keys and lifecycle events,
// delivered to the stage that is showing.
#pragma once

#include "engine/handlers.h"
#include "engine/stage.h"

namespace brightdraw::engine {

enum class Key { Back, Menu, Other };

struct KeyEvent {
  Key key = Key::Other;
  bool consumed = false;  // a handler that consumes the key stops its delivery and the system's default
};

class Input {
 public:
  // Tap = press and release on the same element. Touch-down handlers act at the press.
  void press(Stage& stage, Point at);
  void move(Stage& stage, Point at);
  void release(Stage& stage, Point at);

  // Returns whether some handler consumed the key.
  bool key_down(Key key);

  HandlerList<KeyEvent&> on_key_down;
  HandlerList<> on_activate;
  HandlerList<> on_deactivate;

  void forget_press() { pressed_ = nullptr; }

 private:
  const Stage* pressed_stage_ = nullptr;
  Element* pressed_ = nullptr;
};

}  // namespace brightdraw::engine
