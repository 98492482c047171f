// The sandbox leaderboard kept in SQLite in the data directory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/leaderboard.h"

struct sqlite3;

namespace brightdraw::sandbox {

inline constexpr const char* kLeaderboardFile = "sandbox_leaderboard.sqlite";

// The file is there but is not a sound database: it can be set aside and a new one made.
struct DamagedLeaderboard : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqliteLeaderboard final : public Leaderboard {
 public:
  // Opens (creating if needed) "<data_dir>/sandbox_leaderboard.sqlite"; throws DamagedLeaderboard
  // when the file is not a sound database, std::runtime_error when it cannot be opened or written.
  // Every call later throws the same way when SQLite fails (the file locked, damaged or out of reach).
  explicit SqliteLeaderboard(const std::string& data_dir);
  // A board that lives as long as the run.
  [[nodiscard]] static std::unique_ptr<SqliteLeaderboard> in_memory();
  ~SqliteLeaderboard() override;
  // A board in the run's memory with what this one holds, as far as that can still be read whole; the
  // house players alone when it cannot.
  [[nodiscard]] std::unique_ptr<SqliteLeaderboard> copy_in_memory() const;
  // False for a board in the run's memory.
  [[nodiscard]] bool on_file() const;
  SqliteLeaderboard(const SqliteLeaderboard&) = delete;
  SqliteLeaderboard& operator=(const SqliteLeaderboard&) = delete;

  void submit(const std::string& leaderboard, const std::string& player, std::int64_t score) override;
  [[nodiscard]] std::vector<LeaderboardEntry> top(const std::string& leaderboard, int count) override;
  [[nodiscard]] std::optional<LeaderboardEntry> entry_of(const std::string& leaderboard,
                                                         const std::string& player) override;

 private:
  struct InMemory {};
  explicit SqliteLeaderboard(InMemory);
  // Opens `location` (a path or ":memory:"), checks it and makes the table.
  void open(const std::string& location);
  void seed(const std::string& leaderboard);

  sqlite3* db_ = nullptr;
};

}  // namespace brightdraw::sandbox
