// The rate-the-game prompt on the tables. Hooks called by the set-ups; still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::services {

class RatePrompt final : public app::Component {
 public:
  using Component::Component;
  void setup_table() {}  // `apprate` hidden, `rate_count` 5, its buttons armed
  void win_check_it_fun() {}  // tries the prompt at the run's fifth winning hand
};

}  // namespace brightdraw::services
