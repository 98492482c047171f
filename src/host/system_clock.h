// The wall clock of the machine.
#pragma once

#include "platform/wall_clock.h"

namespace brightdraw::host {

class SystemWallClock final : public platform::WallClock {
 public:
  std::int64_t epoch_ms() override;
};

}  // namespace brightdraw::host
