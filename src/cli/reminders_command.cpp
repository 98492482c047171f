// `brightdraw-cli reminders --data-dir DIR`: the reminders the desktop game's scheduler holds, in the
// order they fall due, with their fire dates in the local time zone. The file is the game's, but a
// hand-edited one must not reach the terminal raw nor print a date the calendar cannot hold.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/local_time_text.h"
#include "cli/terminal_text.h"
#include "host/file_reminder_scheduler.h"
#include "host/system_time_zone.h"
#include "platform/calendar_range.h"

namespace brightdraw::cli {

namespace {

int error(const std::string& message, int status) {
  std::cerr << "brightdraw-cli reminders: " << message << "\n";
  return status;
}

}  // namespace

int reminders_command(Args args) {
  std::string data_dir;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data-dir") {
      if (i + 1 >= args.size()) return error("--data-dir needs a value", 2);
      data_dir = std::string(args[++i]);
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << "usage: brightdraw-cli reminders --data-dir DIR\n"
                   "Lists the scheduled reminders, one a line: local fire date, code, title, body.\n"
                   "Control characters in the file are shown as \\xNN.\n";
      return 0;
    } else {
      return error("unexpected argument '" + escape_controls(args[i]) + "'", 2);
    }
  }
  if (data_dir.empty()) return error("--data-dir DIR is required", 2);
  std::error_code failed;
  if (!std::filesystem::is_directory(data_dir, failed)) {
    return error(escape_controls(data_dir) +
                     (std::filesystem::exists(data_dir, failed) ? " is not a directory" : " does not exist"),
                 1);
  }
  // No file yet: the game has scheduled nothing in this directory.
  if (!std::filesystem::exists(data_dir + "/" + host::kReminderFile, failed)) return 0;
  std::optional<host::HeldReminders> held = host::read_reminder_file(data_dir);
  if (!held) return error(std::string("no readable ") + host::kReminderFile + " in " + escape_controls(data_dir), 1);
  std::stable_sort(held->begin(), held->end(),
                   [](const auto& a, const auto& b) { return a.second.fire_epoch_ms < b.second.fire_epoch_ms; });
  host::SystemTimeZone zone;
  int status = 0;
  for (const auto& [code, r] : *held) {
    if (!platform::in_calendar_range(r.fire_epoch_ms)) {
      status = error("reminder " + escape_controls(code) + ": fire date " + std::to_string(r.fire_epoch_ms) +
                         " is outside years 1 to 9999",
                     1);
      continue;
    }
    std::cout << format_local(zone.local(r.fire_epoch_ms)) << "  " << escape_controls(code) << "  "
              << escape_controls(r.title) << ": " << escape_controls(r.body) << "\n";
  }
  return status;
}

}  // namespace brightdraw::cli
