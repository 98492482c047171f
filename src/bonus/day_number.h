// The day number of the daily rules (bonus wheel, share counter): whole days since 1970-01-01 00:00
// UTC, rounded up, so a new day begins just after midnight UTC whatever the device's time zone.
#pragma once

#include <cstdint>

namespace brightdraw::bonus {

inline constexpr std::int64_t kMsPerDay = 86'400'000;

// Milliseconds since the epoch divided by a day, rounded towards positive infinity.
[[nodiscard]] constexpr std::int64_t day_number(std::int64_t epoch_ms) {
  const std::int64_t q = epoch_ms / kMsPerDay;  // rounds towards zero
  return q + ((epoch_ms % kMsPerDay) > 0 ? 1 : 0);
}

}  // namespace brightdraw::bonus
