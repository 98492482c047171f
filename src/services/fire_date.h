// The fire date of a reminder: the local date and time of now with the calendar day advanced, the
// time of day kept; month and year roll over, and a daylight-saving change keeps the wall-clock time.
#pragma once

#include <cstdint>

#include "platform/time_zone.h"

namespace brightdraw::services {

[[nodiscard]] platform::LocalDateTime add_calendar_days(const platform::LocalDateTime& local, int days);
[[nodiscard]] std::int64_t fire_date(platform::TimeZone& zone, std::int64_t now_ms, int days);

}  // namespace brightdraw::services
