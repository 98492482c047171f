// Cost on the game's thread of rescheduling the seven reminders at a screen entry: the desktop
// scheduler's cancels and schedules with its one atomic write of the reminder file, and the whole
// set-up step (building the reminders, drawing their texts, local dates) against the in-memory fake.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/harness.h"
#include "host/file_reminder_scheduler.h"
#include "services/reminders.h"

namespace {

std::string scratch_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brightdraw-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

void BM_ReminderFileRescheduleAndWrite(benchmark::State& state) {
  const std::string dir = scratch_dir();
  brightdraw::engine::EventLoop loop;
  brightdraw::host::FileReminderScheduler scheduler(dir, loop);
  brightdraw::platform::Reminder reminder;
  reminder.title = "Brightdraw";
  reminder.body = "Don't miss daily bonus!";
  reminder.action_data = {{"sampleData", "Hello World!"}};
  for (auto _ : state) {
    for (const auto& kind : brightdraw::services::kReminderKinds) scheduler.cancel(kind.code);
    for (const auto& kind : brightdraw::services::kReminderKinds) scheduler.schedule(kind.code, reminder);
    loop.run_posted();  // the one write of the turn
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReminderFileRescheduleAndWrite)->Unit(benchmark::kMicrosecond);

void BM_RescheduleRemindersInMemory(benchmark::State& state) {
  const std::string dir = scratch_dir();
  {
    brightdraw::cli::Harness h({.data_dir = dir});
    for (auto _ : state) h.game().reminders().reschedule_reminders();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RescheduleRemindersInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
