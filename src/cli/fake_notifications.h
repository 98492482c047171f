// The in-memory notification scheduler of the headless runs: the reminders it holds by code, kept
// across restarts like a device's, and how many it was asked to schedule. The dumps show what it holds
// rather than logging fourteen calls per screen entry.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/notifications.h"
#include "platform/time_zone.h"

namespace brightdraw::cli {

class FakeNotifications final : public platform::Notifications {
 public:
  void cancel(const std::string& code) override;
  void schedule(const std::string& code, const platform::Reminder& reminder) override;

  // Held reminders in the order they were scheduled.
  [[nodiscard]] const std::vector<std::pair<std::string, platform::Reminder>>& held() const { return held_; }
  [[nodiscard]] const platform::Reminder* find(const std::string& code) const;
  [[nodiscard]] std::size_t scheduled_count() const { return scheduled_count_; }

  // One entry per held reminder: code, body, fire date in local time and as epoch ms, and the rest.
  [[nodiscard]] nlohmann::json dump(platform::TimeZone& zone) const;

 private:
  std::vector<std::pair<std::string, platform::Reminder>> held_;
  std::size_t scheduled_count_ = 0;
};

}  // namespace brightdraw::cli
