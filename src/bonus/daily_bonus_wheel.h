// The once-a-day bonus wheel of the lobby. Hooks called by the set-ups; the wheel is still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::bonus {

class DailyBonusWheel final : public app::Component {
 public:
  using Component::Component;
  void setup_lobby() {}  // lobby set-up: the wheel sound, the daily check and the pop-up when due
  void leave_lobby() {}  // the spin step detached: a spin in progress pays nothing
};

}  // namespace brightdraw::bonus
