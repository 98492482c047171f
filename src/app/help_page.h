// The lobby's help page with its drag scroller. Hook called by the lobby set-up; still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::app {

class HelpPage final : public Component {
 public:
  using Component::Component;
  void setup_lobby() {}  // `help_page` hidden, a new scroller, the help buttons attached
};

}  // namespace brightdraw::app
