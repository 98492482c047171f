// The local-notification scheduler: reminders kept by the device and shown at their fire date, each
// under a code; scheduling a code again replaces its earlier reminder.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brightdraw::platform {

struct Reminder {
  std::string title;
  std::string body;
  std::string action_label;
  std::string sound_name;
  int number_annotation = 0;
  std::vector<std::pair<std::string, std::string>> action_data;
  std::int64_t fire_epoch_ms = 0;  // the moment it is due
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Failures are silent: a scheduler that cannot keep a reminder just drops it.
  virtual void cancel(const std::string& code) = 0;
  virtual void schedule(const std::string& code, const Reminder& reminder) = 0;
};

}  // namespace brightdraw::platform
