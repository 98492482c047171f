// The page's events in the game's terms: the first finger down (or the mouse) as the one pointer in
// design coordinates, Escape as closing the top-most panel or else the back key, the tab hidden or shown as
// deactivate and activate. The first touch or key also starts the sound.
#pragma once

#include <SDL.h>

#include <optional>

#include "frontend/input_router.h"
#include "web/web_sound.h"

namespace brightdraw::web {

class PageInput {
 public:
  PageInput(app::ScreenController& game, frontend::InputRouter& router, WebSound& sound)
      : game_(game), router_(router), sound_(sound) {}

  // `width` x `height`: the canvas's size as SDL measures its window (mouse positions are in it),
  // showing the design area `area`.
  void handle(const SDL_Event& event, int width, int height, frontend::DesignArea area);
  // Escape, or the browser's Back, unless the pointer is held down: closes the top-most open panel,
  // or else is the back key.
  void back();

 private:
  app::ScreenController& game_;
  frontend::InputRouter& router_;
  WebSound& sound_;
  std::optional<SDL_FingerID> finger_;
  bool mouse_down_ = false;
};

}  // namespace brightdraw::web
