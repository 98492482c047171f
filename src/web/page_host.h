// What the game asks of the application, in a page: a page cannot close its own tab, and the
// browser allows full screen only from a touch, which the title's set-up is not, so both are
// noted and go no further (the page itself asks for full screen at the first touch, index.html).
#pragma once

#include "platform/app_host.h"

namespace brightdraw::web {

class PageHost final : public platform::AppHost {
 public:
  void quit() override { quit_asked_ = true; }
  void enter_full_screen() override { full_screen_asked_ = true; }

  [[nodiscard]] bool quit_asked() const { return quit_asked_; }
  [[nodiscard]] bool full_screen_asked() const { return full_screen_asked_; }

 private:
  bool quit_asked_ = false;
  bool full_screen_asked_ = false;
};

}  // namespace brightdraw::web
