// The seven reminder notifications, due 1 to 5, 10 and 15 days after the last screen entry: every
// set-up ends by cancelling them and scheduling them again from that moment.
#pragma once

#include <array>
#include <string>

#include "app/component.h"
#include "platform/notifications.h"

namespace brightdraw::services {

inline constexpr const char* kReminderTitle = "Brightdraw";
// The two texts of the random draw, by the number drawn.
inline constexpr const char* kDrawnReminderTexts[] = {"Did you notice changes in leader board?",
                                                      "Don't miss daily bonus!"};

struct ReminderKind {
  const char* field;  // the controller's field holding the code
  const char* code;
  int days;
  const char* body;  // null: one of the two drawn texts
};

inline constexpr std::array<ReminderKind, 7> kReminderKinds = {{
    {"NOTIFICATION_CODE_1", "NOTIFICATION_CODE_001", 1, nullptr},
    {"NOTIFICATION_CODE_2", "NOTIFICATION_CODE_002", 2, nullptr},
    {"NOTIFICATION_CODE_3", "NOTIFICATION_CODE_003", 3, nullptr},
    {"NOTIFICATION_CODE_4", "NOTIFICATION_CODE_004", 4, nullptr},
    {"NOTIFICATION_CODE_5", "NOTIFICATION_CODE_005", 5, nullptr},
    {"NOTIFICATION_CODE_10", "NOTIFICATION_CODE_0010", 10, "Feeling lucky to Brightdraw today?"},
    {"NOTIFICATION_CODE_15", "NOTIFICATION_CODE_0015", 15, "Checked new updates in Brightdraw?"},
}};

class Reminders final : public app::Component {
 public:
  using Component::Component;

  void dump(nlohmann::json& fields) const override;

  void set_codes();             // splash set-up
  void reschedule_reminders();  // last step of every set-up: cancel all seven, schedule all seven again

  // `notif_fun_1` ... `notif_fun_15`: builds the reminder of kind `index` and schedules it.
  void schedule_reminder(std::size_t index);  // `notif_fun`

 private:
  std::array<std::string, kReminderKinds.size()> codes_;
};

}  // namespace brightdraw::services
