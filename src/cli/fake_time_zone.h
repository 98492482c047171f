// A time zone at a fixed offset from UTC, so that headless runs and tests read the same local dates
// on every machine.
#pragma once

#include <cstdint>

#include "platform/time_zone.h"

namespace brightdraw::cli {

class FixedOffsetTimeZone final : public platform::TimeZone {
 public:
  explicit FixedOffsetTimeZone(int offset_minutes = 0) : offset_ms_(std::int64_t{offset_minutes} * 60000) {}

  platform::LocalDateTime local(std::int64_t epoch_ms) override;
  std::int64_t epoch_ms(const platform::LocalDateTime& local) override;

 private:
  std::int64_t offset_ms_;
};

}  // namespace brightdraw::cli
