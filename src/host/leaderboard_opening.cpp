// The leaderboard's fall-backs, in the order that keeps the most.
#include "host/leaderboard_opening.h"

#include <iostream>
#include <stdexcept>

#include "host/set_aside.h"

namespace brightdraw::host {

namespace {

std::unique_ptr<sandbox::SqliteLeaderboard> in_memory_because(const std::string& why) {
  std::cerr << "brightdraw: " << why << "; this run keeps the sandbox leaderboard in memory\n";
  return sandbox::SqliteLeaderboard::in_memory();
}

}  // namespace

std::unique_ptr<sandbox::SqliteLeaderboard> open_sandbox_leaderboard(const std::string& data_dir) {
  const std::string path = data_dir + "/" + sandbox::kLeaderboardFile;
  try {
    return std::make_unique<sandbox::SqliteLeaderboard>(data_dir);
  } catch (const sandbox::DamagedLeaderboard& damaged) {
    const std::optional<std::string> aside = set_file_aside(path, "unreadable");
    if (!aside) return in_memory_because(std::string(damaged.what()) + ", and it could not be moved aside");
    std::cerr << "brightdraw: " << damaged.what() << "; kept aside as " << *aside << "; a new board is made\n";
    try {
      return std::make_unique<sandbox::SqliteLeaderboard>(data_dir);
    } catch (const std::runtime_error& again) {
      return in_memory_because(again.what());
    }
  } catch (const std::runtime_error& unreachable) {
    return in_memory_because(unreachable.what());
  }
}

}  // namespace brightdraw::host
