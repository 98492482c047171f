// What the game asks of the application around it: quitting, and the full-screen display mode.
#pragma once

namespace brightdraw::platform {

class AppHost {
 public:
  virtual ~AppHost() = default;
  virtual void quit() = 0;
  // Stretches the design area to the whole screen (width and height scaled on their own) in the
  // interactive full-screen mode, where keys still reach the game.
  virtual void enter_full_screen() = 0;
};

}  // namespace brightdraw::platform
