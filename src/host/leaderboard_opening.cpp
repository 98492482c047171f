// The leaderboard's fall-backs, in the order that keeps the most.
#include "host/leaderboard_opening.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "host/set_aside.h"
#include "sandbox/sqlite_leaderboard.h"

namespace brightdraw::host {

namespace {

void say_in_memory_because(const std::string& why) {
  std::cerr << "brightdraw: " << why << "; this run keeps the sandbox leaderboard in memory\n";
}

std::unique_ptr<sandbox::SqliteLeaderboard> in_memory_because(const std::string& why) {
  say_in_memory_because(why);
  return sandbox::SqliteLeaderboard::in_memory();
}

// The board on its file until SQLite first fails there (the file locked by another program, damaged,
// removed with its directory, the disk gone read-only); from then on a copy in the run's memory, with
// this run's own scores put back on it, so that neither that call nor a later one fails.
class FallingBackLeaderboard final : public sandbox::Leaderboard {
 public:
  explicit FallingBackLeaderboard(std::unique_ptr<sandbox::SqliteLeaderboard> board) : board_(std::move(board)) {}

  void submit(const std::string& leaderboard, const std::string& player, std::int64_t score) override {
    std::int64_t& best = own_scores_.try_emplace({leaderboard, player}, score).first->second;
    best = std::max(best, score);
    on_board([&](sandbox::Leaderboard& board) { board.submit(leaderboard, player, score); });
  }
  std::vector<sandbox::LeaderboardEntry> top(const std::string& leaderboard, int count) override {
    return on_board([&](sandbox::Leaderboard& board) { return board.top(leaderboard, count); });
  }
  std::optional<sandbox::LeaderboardEntry> entry_of(const std::string& leaderboard,
                                                    const std::string& player) override {
    return on_board([&](sandbox::Leaderboard& board) { return board.entry_of(leaderboard, player); });
  }

 private:
  template <typename Call>
  std::invoke_result_t<const Call&, sandbox::Leaderboard&> on_board(const Call& call) {
    try {
      return call(*board_);
    } catch (const std::runtime_error& failed) {
      if (!board_->on_file()) throw;
      move_to_memory(failed.what());
      return call(*board_);
    }
  }

  void move_to_memory(const std::string& why) {
    say_in_memory_because(why);
    std::unique_ptr<sandbox::SqliteLeaderboard> memory = board_->copy_in_memory();
    for (const auto& [key, score] : own_scores_) memory->submit(key.first, key.second, score);
    board_ = std::move(memory);
  }

  std::unique_ptr<sandbox::SqliteLeaderboard> board_;
  // This run's best score of each player on each board: what the run's memory must not lose.
  std::map<std::pair<std::string, std::string>, std::int64_t> own_scores_;
};

std::unique_ptr<sandbox::SqliteLeaderboard> open_file_board(const std::string& data_dir) {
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

}  // namespace

std::unique_ptr<sandbox::Leaderboard> open_sandbox_leaderboard(const std::string& data_dir) {
  return std::make_unique<FallingBackLeaderboard>(open_file_board(data_dir));
}

}  // namespace brightdraw::host
