// The desktop's local-notification scheduler: the reminders it holds are kept in "reminders.json" in
// the data directory (replaced atomically), one per code; scheduling a code again replaces it.
// Changes made in one turn of the event loop reach the file together, in one write.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event_loop.h"
#include "host/file_ops.h"
#include "platform/notifications.h"

namespace brightdraw::host {

inline constexpr const char* kReminderFile = "reminders.json";  // the file of app::kReminderStore

using HeldReminders = std::vector<std::pair<std::string, platform::Reminder>>;

// The reminders in a data directory's file, in the order they were scheduled; nullopt when there is
// no file or it cannot be read as one.
[[nodiscard]] std::optional<HeldReminders> read_reminder_file(const std::string& data_dir);

class FileReminderScheduler final : public platform::Notifications {
 public:
  // Starts from the file's reminders (none when it is missing or unreadable: it is only rewritten).
  FileReminderScheduler(std::string data_dir, engine::EventLoop& loop, FileOps& ops = system_file_ops());
  ~FileReminderScheduler() override;  // writes what is still pending
  FileReminderScheduler(const FileReminderScheduler&) = delete;
  FileReminderScheduler& operator=(const FileReminderScheduler&) = delete;

  void cancel(const std::string& code) override;
  void schedule(const std::string& code, const platform::Reminder& reminder) override;

  [[nodiscard]] const HeldReminders& held() const { return held_; }
  // Puts pending changes in the file now; false when the write failed (they stay pending).
  bool flush();

 private:
  void changed();

  std::string path_;
  engine::EventLoop& loop_;
  FileOps& ops_;
  HeldReminders held_;
  bool dirty_ = false;
  bool flush_posted_ = false;
  // The posted write checks this, so a scheduler gone before the loop runs it is never touched.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace brightdraw::host
