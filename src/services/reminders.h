// The seven reminder notifications, rescheduled by every set-up. Still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::services {

class Reminders final : public app::Component {
 public:
  using Component::Component;
  void set_codes() {}  // splash set-up
  void FlaSample() {}  // last step of every set-up: cancel and schedule again
};

}  // namespace brightdraw::services
