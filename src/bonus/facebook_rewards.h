// The free-chips page's Facebook share and invite rewards. Hooks called by the set-ups; still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::bonus {

class FacebookRewards final : public app::Component {
 public:
  using Component::Component;
  void setup_lobby() {}  // lobby set-up: the page hidden and wired, the invite store opened
  void setup_table() {}  // table set-up: the page hidden and its buttons armed
};

}  // namespace brightdraw::bonus
