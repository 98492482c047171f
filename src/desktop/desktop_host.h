// What the game asks of the application: quitting, and full screen (switched on by the title
// set-up; a window asked for with --windowed stays a window until F11).
#pragma once

#include "desktop/window.h"
#include "platform/app_host.h"

namespace brightdraw::desktop {

class DesktopHost final : public platform::AppHost {
 public:
  DesktopHost(Window& window, bool stay_windowed) : window_(window), stay_windowed_(stay_windowed) {}

  void quit() override { quit_ = true; }
  void enter_full_screen() override {
    full_screen_asked_ = true;
    if (!stay_windowed_) window_.set_full_screen(true);
  }

  [[nodiscard]] bool quit_asked() const { return quit_; }
  [[nodiscard]] bool full_screen_asked() const { return full_screen_asked_; }

 private:
  Window& window_;
  bool stay_windowed_;
  bool quit_ = false;
  bool full_screen_asked_ = false;
};

}  // namespace brightdraw::desktop
