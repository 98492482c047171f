// The sandbox leaderboard: best scores per player and leaderboard, kept in SQLite in the data
// directory. A few house players are put on every new board so that a first look is not empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace brightdraw::sandbox {

inline constexpr const char* kLeaderboardFile = "sandbox_leaderboard.sqlite";

struct LeaderboardEntry {
  int rank = 0;
  std::string player;
  std::int64_t score = 0;
};

// The file is there but is not a sound database: it can be set aside and a new one made.
struct DamagedLeaderboard : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqliteLeaderboard {
 public:
  // Opens (creating if needed) "<data_dir>/sandbox_leaderboard.sqlite"; throws DamagedLeaderboard
  // when the file is not a sound database, std::runtime_error when it cannot be opened or written.
  explicit SqliteLeaderboard(const std::string& data_dir);
  // A board that lives as long as the run.
  [[nodiscard]] static std::unique_ptr<SqliteLeaderboard> in_memory();
  ~SqliteLeaderboard();
  SqliteLeaderboard(const SqliteLeaderboard&) = delete;
  SqliteLeaderboard& operator=(const SqliteLeaderboard&) = delete;

  // Keeps the player's best: a lower score leaves the board as it was.
  void submit(const std::string& leaderboard, const std::string& player, std::int64_t score);
  [[nodiscard]] std::vector<LeaderboardEntry> top(const std::string& leaderboard, int count);
  [[nodiscard]] std::optional<LeaderboardEntry> entry_of(const std::string& leaderboard, const std::string& player);

 private:
  struct InMemory {};
  explicit SqliteLeaderboard(InMemory);
  // Opens `location` (a path or ":memory:"), checks it and makes the table.
  void open(const std::string& location);
  void seed(const std::string& leaderboard);

  sqlite3* db_ = nullptr;
};

}  // namespace brightdraw::sandbox
