// Scores in one table keyed by leaderboard and player; ranks by score, ties by name.
#include "sandbox/sqlite_leaderboard.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brightdraw::sandbox {

namespace {

// Damage is told from trouble reaching the file: only a damaged file may be set aside.
[[noreturn]] void fail(sqlite3* db, int result) {
  const std::string message = std::string("sandbox leaderboard: ") + sqlite3_errmsg(db);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw DamagedLeaderboard(message);
  throw std::runtime_error(message);
}

// One prepared statement, finalised on every path.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (const int result = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); result != SQLITE_OK) fail(db, result);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int i, const std::string& text) {
    sqlite3_bind_text(stmt_, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int i, std::int64_t number) {
    sqlite3_bind_int64(stmt_, i, number);
    return *this;
  }
  bool step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
  // Runs a statement that must succeed; the error code comes with the message.
  void run(sqlite3* db) {
    const int result = sqlite3_step(stmt_);
    if (result != SQLITE_DONE && result != SQLITE_ROW) fail(db, result);
  }
  [[nodiscard]] std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  [[nodiscard]] std::int64_t number(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kRankedQuery =
    "SELECT player, score, RANK() OVER (ORDER BY score DESC) FROM scores WHERE leaderboard = ?1 "
    "ORDER BY score DESC, player";

}  // namespace

SqliteLeaderboard::SqliteLeaderboard(const std::string& data_dir) { open(data_dir + "/" + kLeaderboardFile); }

SqliteLeaderboard::SqliteLeaderboard(InMemory) { open(":memory:"); }

std::unique_ptr<SqliteLeaderboard> SqliteLeaderboard::in_memory() {
  return std::unique_ptr<SqliteLeaderboard>(new SqliteLeaderboard(InMemory{}));
}

void SqliteLeaderboard::open(const std::string& location) {
  if (sqlite3_open(location.c_str(), &db_) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("sandbox leaderboard " + location + ": " + message);
  }
  try {
    // A file damaged past its header opens and fails later, in the middle of a game: look now.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.step() || check.text(0) != "ok")
      throw DamagedLeaderboard("sandbox leaderboard " + location + ": " + check.text(0));
    Statement(db_,
              "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, player TEXT NOT NULL, "
              "score INTEGER NOT NULL, PRIMARY KEY (leaderboard, player))")
        .run(db_);
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteLeaderboard::~SqliteLeaderboard() { sqlite3_close(db_); }

void SqliteLeaderboard::seed(const std::string& leaderboard) {
  Statement count(db_, "SELECT COUNT(*) FROM scores WHERE leaderboard = ?1");
  count.bind(1, leaderboard);
  if (count.step() && count.number(0) > 0) return;
  for (const auto& [player, score] : house_players()) {
    Statement(db_, "INSERT OR IGNORE INTO scores VALUES (?1, ?2, ?3)")
        .bind(1, leaderboard)
        .bind(2, player)
        .bind(3, score)
        .step();
  }
}

void SqliteLeaderboard::submit(const std::string& leaderboard, const std::string& player, std::int64_t score) {
  seed(leaderboard);
  Statement(db_,
            "INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT (leaderboard, player) "
            "DO UPDATE SET score = MAX(score, excluded.score)")
      .bind(1, leaderboard)
      .bind(2, player)
      .bind(3, score)
      .step();
}

std::vector<LeaderboardEntry> SqliteLeaderboard::top(const std::string& leaderboard, int count) {
  seed(leaderboard);
  Statement query(db_, kRankedQuery);
  query.bind(1, leaderboard);
  std::vector<LeaderboardEntry> out;
  while (static_cast<int>(out.size()) < count && query.step()) {
    out.push_back({static_cast<int>(query.number(2)), query.text(0), query.number(1)});
  }
  return out;
}

std::optional<LeaderboardEntry> SqliteLeaderboard::entry_of(const std::string& leaderboard, const std::string& player) {
  Statement query(db_, kRankedQuery);
  query.bind(1, leaderboard);
  while (query.step()) {
    if (query.text(0) == player) return LeaderboardEntry{static_cast<int>(query.number(2)), player, query.number(1)};
  }
  return std::nullopt;
}

}  // namespace brightdraw::sandbox
