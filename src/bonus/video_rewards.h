// Rewarded-video chips. Hooks called by the set-ups; still to be built.
#pragma once

#include "app/component.h"

namespace brightdraw::bonus {

class VideoRewards final : public app::Component {
 public:
  using Component::Component;
  void setup_lobby() {}  // `ADCTest` and `playV4VC` wiring
  void setup_table() {}
};

}  // namespace brightdraw::bonus
