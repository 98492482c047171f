// The wall clock: real time since the epoch, for day numbers and reminder dates. Distinct from the
// event loop's virtual clock, which only paces the game.
#pragma once

#include <cstdint>

namespace brightdraw::platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t epoch_ms() = 0;
};

}  // namespace brightdraw::platform
