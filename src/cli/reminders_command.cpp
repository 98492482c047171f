// `brightdraw-cli reminders --data-dir DIR`: the reminders the desktop game's scheduler holds, in the
// order they fall due, with their fire dates in the local time zone.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/local_time_text.h"
#include "desktop/host/file_reminder_scheduler.h"
#include "desktop/host/system_time_zone.h"

namespace brightdraw::cli {

int reminders_command(Args args) {
  std::string data_dir;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      data_dir = std::string(args[++i]);
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << "usage: brightdraw-cli reminders --data-dir DIR\n"
                   "Lists the scheduled reminders, one a line: local fire date, code, title, body.\n";
      return 0;
    } else {
      std::cerr << "brightdraw-cli reminders: unexpected argument '" << args[i] << "'\n";
      return 2;
    }
  }
  if (data_dir.empty()) {
    std::cerr << "brightdraw-cli reminders: --data-dir DIR is required\n";
    return 2;
  }
  // No file yet: the game has scheduled nothing in this directory.
  if (!std::filesystem::exists(data_dir + "/" + host::kReminderFile)) return 0;
  std::optional<host::HeldReminders> held = host::read_reminder_file(data_dir);
  if (!held) {
    std::cerr << "brightdraw-cli reminders: no readable " << host::kReminderFile << " in " << data_dir << "\n";
    return 1;
  }
  std::stable_sort(held->begin(), held->end(),
                   [](const auto& a, const auto& b) { return a.second.fire_epoch_ms < b.second.fire_epoch_ms; });
  host::SystemTimeZone zone;
  for (const auto& [code, r] : *held) {
    std::cout << format_local(zone.local(r.fire_epoch_ms)) << "  " << code << "  " << r.title << ": " << r.body << "\n";
  }
  return 0;
}

}  // namespace brightdraw::cli
