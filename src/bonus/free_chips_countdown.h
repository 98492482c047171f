// The 40-minute free-chips countdown that runs from start-up on every screen.
// Hooks called by the set-ups; the countdown itself is still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::bonus {

class FreeChipsCountdown final : public app::Component {
 public:
  using Component::Component;
  void start_freechips_timer() {}       // splash set-up
  void setup_table_panel() {}           // table set-up: the countdown panel's first state
};

}  // namespace brightdraw::bonus
