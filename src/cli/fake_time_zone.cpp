// Fixed-offset local time through the civil calendar of <chrono>.
#include "cli/fake_time_zone.h"

#include <chrono>

namespace brightdraw::cli {

using namespace std::chrono;

// Converts between epoch milliseconds and calendar fields with one constant offset, so daylight
// saving and the system's zone play no part. local adds the offset and splits the sum as if it
// were UTC; epoch_ms builds that shifted instant from the fields and takes the offset off again.
platform::LocalDateTime FixedOffsetTimeZone::local(std::int64_t epoch_ms) {
  const sys_time<milliseconds> at{milliseconds{epoch_ms + offset_ms_}};
  // floor rounds towards the past where a plain cast would truncate, which keeps the time of day
  // non-negative before 1970: at offset zero, -1 ms becomes 1969-12-31 23:59:59.999.
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> time{at - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

std::int64_t FixedOffsetTimeZone::epoch_ms(const platform::LocalDateTime& local) {
  const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} / static_cast<unsigned>(local.day)};
  const milliseconds since_midnight = hours{local.hour} + minutes{local.minute} + seconds{local.second} +
                                      milliseconds{local.millisecond};
  return (sys_time<milliseconds>{day} + since_midnight).time_since_epoch().count() - offset_ms_;
}

}  // namespace brightdraw::cli
