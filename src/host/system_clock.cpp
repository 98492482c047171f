// Milliseconds since 1970-01-01 00:00 UTC from the system clock.
#include "host/system_clock.h"

#include <chrono>

namespace brightdraw::host {

std::int64_t SystemWallClock::epoch_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace brightdraw::host
