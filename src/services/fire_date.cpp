// Calendar arithmetic on local dates through the civil calendar of <chrono>.
#include "services/fire_date.h"

#include <chrono>

namespace brightdraw::services {

// Moves a moment forward by calendar days: epoch to local time, the date through a plain day
// count, then back through the same zone. January 31 plus 1 becomes February 1, while the time of
// day is copied unchanged.
platform::LocalDateTime add_calendar_days(const platform::LocalDateTime& local, int days) {
  using namespace std::chrono;
  const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                            day{static_cast<unsigned>(local.day)}};
  const year_month_day later{sys_days{date} + std::chrono::days{days}};
  platform::LocalDateTime out = local;
  out.year = static_cast<int>(later.year());
  out.month = static_cast<int>(static_cast<unsigned>(later.month()));
  out.day = static_cast<int>(static_cast<unsigned>(later.day()));
  return out;
}

std::int64_t fire_date(platform::TimeZone& zone, std::int64_t now_ms, int days) {
  // Adding 24 hours per day instead would shift the clock time across a daylight-saving change.
  return zone.epoch_ms(add_calendar_days(zone.local(now_ms), days));
}

}  // namespace brightdraw::services
