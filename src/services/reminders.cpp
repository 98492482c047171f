// Building the seven reminders and handing them to the local-notification scheduler.
#include "services/reminders.h"

#include <algorithm>
#include <cmath>

#include "app/game_context.h"
#include "services/fire_date.h"

namespace brightdraw::services {

// Keeps one pending notification per reminder kind by cancelling and scheduling under fixed codes.
// `set_codes` must run first, since `reschedule_reminders` and `schedule_reminder` both take the
// codes from `codes_`.
void Reminders::set_codes() {
  for (std::size_t i = 0; i < kReminderKinds.size(); ++i) codes_[i] = kReminderKinds[i].code;
}

void Reminders::reschedule_reminders() {
  platform::Notifications& scheduler = *game_.ports().notifications;
  // All the old ones go first; otherwise a reminder from an earlier set-up could still stand at
  // its old date.
  for (const std::string& code : codes_) scheduler.cancel(code);
  for (std::size_t i = 0; i < kReminderKinds.size(); ++i) schedule_reminder(i);
}

void Reminders::schedule_reminder(std::size_t index) {
  const ReminderKind& kind = kReminderKinds[index];
  platform::Reminder reminder;
  reminder.action_label = "OK";
  if (kind.body) {
    reminder.body = kind.body;
  } else {
    // A draw of 0.7 doubles to 1.4 and floors to 1, the second text; the clamp keeps a draw of
    // exactly 1.0 inside the two-entry array.
    const double u = game_.ports().random->uniform(platform::RandomPurpose::Reminder);
    const int draw = std::clamp(static_cast<int>(std::floor(u * 2)), 0, 1);
    reminder.body = kDrawnReminderTexts[draw];
  }
  reminder.title = kReminderTitle;
  reminder.sound_name = "fx05.caf";
  reminder.fire_epoch_ms = fire_date(*game_.ports().time_zone, game_.ports().wall_clock->epoch_ms(), kind.days);
  reminder.number_annotation = 1;
  reminder.action_data = {{"sampleData", "Hello World!"}};
  game_.ports().notifications->schedule(codes_[index], reminder);
}

void Reminders::dump(nlohmann::json& fields) const {
  for (std::size_t i = 0; i < kReminderKinds.size(); ++i) fields[kReminderKinds[i].field] = codes_[i];
}

}  // namespace brightdraw::services
