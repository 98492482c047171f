// The wall-clock times the game takes: 0001-01-01 to 9999-12-31 UTC. Inside it the calendar code has
// room for a time zone's offset and a reminder's days without overflowing, and a date prints with
// four digits of year. The headless driver refuses a clock outside it; a hand history row dated
// outside it is not one the game wrote.
#pragma once

#include <cstdint>

namespace brightdraw::platform {

inline constexpr std::int64_t kEarliestEpochMs = -62'135'596'800'000;
inline constexpr std::int64_t kLatestEpochMs = 253'402'300'799'999;

[[nodiscard]] constexpr bool in_calendar_range(std::int64_t epoch_ms) {
  return epoch_ms >= kEarliestEpochMs && epoch_ms <= kLatestEpochMs;
}

}  // namespace brightdraw::platform
