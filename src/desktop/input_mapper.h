// SDL's events in the game's terms: mouse and touch as one pointer in design coordinates, the
// playing keys and the wheel as touches (see key_taps.h), Escape and the Android back key as the
// back key once no panel is left for them to close, F10 and the menu key as the menu key, focus lost or
// minimised as deactivate and focus back as activate, the window's close as quitting.
#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/window.h"
#include "frontend/input_router.h"
#include "frontend/overlay_dialogs.h"
#include "shell/screen_controller.h"

namespace brightdraw::desktop {

class InputMapper {
 public:
  InputMapper(app::ScreenController& game, Window& window, frontend::OverlayDialogs& overlay)
      : game_(game), window_(window), overlay_(overlay), router_(game, overlay) {}

  void handle(const SDL_Event& event);

  // The app should end: the window was closed, or a back key that the game left alone.
  [[nodiscard]] bool quit() const { return quit_; }
  [[nodiscard]] bool active() const { return router_.active(); }
  // Where the pointer is held down, if it is (the renderer shows the pressed button).
  [[nodiscard]] std::optional<engine::Point> pointer_down() const { return router_.pointer_down(); }

 private:
  void key(const SDL_KeyboardEvent& key);
  void wheel(const SDL_MouseWheelEvent& wheel);

  app::ScreenController& game_;
  Window& window_;
  frontend::OverlayDialogs& overlay_;
  frontend::InputRouter router_;
  bool quit_ = false;
  std::optional<SDL_FingerID> finger_;
  bool mouse_down_ = false;
};

}  // namespace brightdraw::desktop
