// localtime_r and mktime; the zone decides whether daylight-saving time applies (tm_isdst = -1).
#include "host/system_time_zone.h"

#include <ctime>

namespace brightdraw::host {

platform::LocalDateTime SystemTimeZone::local(std::int64_t epoch_ms) {
  // Rounds down before 1970 too, so the milliseconds left over stay within 0 to 999: -1 gives
  // second -1 and 999 ms, where plain division would give second 0 and -1 ms.
  const std::int64_t floor_s = epoch_ms >= 0 ? epoch_ms / 1000 : -((-epoch_ms + 999) / 1000);
  const std::time_t seconds = static_cast<std::time_t>(floor_s);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
          tm.tm_min,         tm.tm_sec,     static_cast<int>(epoch_ms - floor_s * 1000)};
}

std::int64_t SystemTimeZone::epoch_ms(const platform::LocalDateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  tm.tm_isdst = -1;
  // mktime carries fields past their range into the next, so 32 January is read as 1 February.
  return static_cast<std::int64_t>(std::mktime(&tm)) * 1000 + local.millisecond;
}

}  // namespace brightdraw::host
