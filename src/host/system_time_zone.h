// The machine's local time zone through the C library, which follows the TZ variable and the
// system's zone files (daylight-saving rules included).
#pragma once

#include "platform/time_zone.h"

namespace brightdraw::host {

class SystemTimeZone final : public platform::TimeZone {
 public:
  platform::LocalDateTime local(std::int64_t epoch_ms) override;
  std::int64_t epoch_ms(const platform::LocalDateTime& local) override;
};

}  // namespace brightdraw::host
