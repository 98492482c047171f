// Interstitial adverts every seven minutes at a table. Hooks called by the set-ups; still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::services {

class Interstitials final : public app::Component {
 public:
  using Component::Component;
  void setup_lobby() {}  // the ad unit from configuration, `advt_loaded` cleared
  void setup_table() {}  // `full_mob_tim` reset, started and its handler armed
  void leave_table() {}  // `full_mob_tim` stopped and its handler disarmed
};

}  // namespace brightdraw::services
