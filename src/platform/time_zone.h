// The device's local time zone: moments as local calendar dates and times of day, and back. Kept
// apart from the wall clock so that a test can fix the zone without touching the process.
#pragma once

#include <cstdint>

namespace brightdraw::platform {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class TimeZone {
 public:
  virtual ~TimeZone() = default;
  [[nodiscard]] virtual LocalDateTime local(std::int64_t epoch_ms) = 0;
  // The moment of a valid local date and time. A time that a daylight-saving change skips comes out
  // as the zone's rules place it (normally moved on by the size of the jump).
  [[nodiscard]] virtual std::int64_t epoch_ms(const LocalDateTime& local) = 0;
};

}  // namespace brightdraw::platform
