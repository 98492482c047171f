// Reminders held by code; scheduling a code again replaces its reminder.
#include "cli/fake_notifications.h"

#include <algorithm>

#include "cli/local_time_text.h"

namespace brightdraw::cli {

// Keeps reminders in a vector in scheduling order, at most one per code. Scheduling a held code
// again moves it to the end, and cancelling an unknown code changes nothing. The count goes up
// with each schedule call and is not lowered by cancel.
void FakeNotifications::cancel(const std::string& code) {
  std::erase_if(held_, [&](const auto& entry) { return entry.first == code; });
}

void FakeNotifications::schedule(const std::string& code, const platform::Reminder& reminder) {
  // Without this the old entry would stay in front and find would return it instead of the new
  // one.
  cancel(code);
  held_.emplace_back(code, reminder);
  ++scheduled_count_;
}

// The pointer leads into the vector, so don't keep it past the next schedule or cancel.
const platform::Reminder* FakeNotifications::find(const std::string& code) const {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& entry) { return entry.first == code; });
  return it == held_.end() ? nullptr : &it->second;
}

nlohmann::json FakeNotifications::dump(platform::TimeZone& zone) const {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [code, r] : held_) {
    // Made an object at once, so that a reminder without action data is written as {} and not
    // null.
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : r.action_data) data[key] = value;
    out.push_back({{"code", code},
                   {"title", r.title},
                   {"body", r.body},
                   {"fire", format_local(zone.local(r.fire_epoch_ms))},
                   {"fire_epoch_ms", r.fire_epoch_ms},
                   {"action_label", r.action_label},
                   {"sound", r.sound_name},
                   {"number", r.number_annotation},
                   {"action_data", data}});
  }
  return out;
}

}  // namespace brightdraw::cli
