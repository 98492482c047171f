// Scores in one table keyed by leaderboard and player; ranks by score, ties by name.
#include "sandbox/sqlite_leaderboard.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brightdraw::sandbox {

namespace {

// Damage is told from trouble reaching the file: only a damaged file may be set aside.
[[noreturn]] void fail(sqlite3* db, int result) {
  // A database in memory has an empty or null file name; both are reported as "in memory".
  const char* file = sqlite3_db_filename(db, "main");
  const std::string message =
      std::string("sandbox leaderboard ") + (file && *file ? file : "in memory") + ": " + sqlite3_errmsg(db);
  // SQLite gives primary result codes unless extended ones are switched on, so comparing with the
  // plain constants is enough. A locked file or a full disk falls through to the general error.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw DamagedLeaderboard(message);
  throw std::runtime_error(message);
}

// One prepared statement, finalised on every path; any error on the way throws.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // When preparing fails, the constructor throws and the destructor never runs; SQLite has left
    // stmt_ null by then, so there is nothing to finalise.
    if (const int result = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); result != SQLITE_OK) fail(db, result);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
  // SQLite copy the text, so the string need not live until step. Returning the statement lets a
  // temporary be bound, stepped and finalised in one expression.
  Statement& bind(int i, const std::string& text) {
    sqlite3_bind_text(stmt_, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int i, std::int64_t number) {
    sqlite3_bind_int64(stmt_, i, number);
    return *this;
  }
  // True with a row to read, false when the statement is done.
  bool step() {
    const int result = sqlite3_step(stmt_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(db_, result);
    return result == SQLITE_ROW;
  }
  [[nodiscard]] std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    // A NULL column reads as empty text. The pointer is valid only until the next step, so the
    // text is copied into a string.
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  [[nodiscard]] std::int64_t number(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// "ok", or what SQLite found wrong (a file damaged past its header opens and fails later).
std::string quick_check(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
  // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first is
  // enough for the message.
  return check.step() ? check.text(0) : "no answer to quick_check";
}

// RANK leaves gaps after ties: scores 500, 500 and 300 get ranks 1, 1 and 3. The outer ORDER BY
// settles the listing of equals by name without changing their rank.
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
    // SQLite usually hands back a handle even when opening fails, and it must still be closed. The
    // message belongs to that handle, so it is copied first; a null handle means there was no
    // memory for one.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("sandbox leaderboard " + location + ": " + message);
  }
  try {
    // Damage found now is not met in the middle of a game.
    if (const std::string found = quick_check(db_); found != "ok") {
      throw DamagedLeaderboard("sandbox leaderboard " + location + ": " + found);
    }
    Statement(db_,
              "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, player TEXT NOT NULL, "
              "score INTEGER NOT NULL, PRIMARY KEY (leaderboard, player))")
        .step();
  } catch (...) {
    // An exception leaving the constructor skips the destructor, so the handle is closed here. The
    // statements above are already finalised by then, which sqlite3_close needs in order to
    // succeed.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteLeaderboard::~SqliteLeaderboard() { sqlite3_close(db_); }

bool SqliteLeaderboard::on_file() const {
  const char* file = sqlite3_db_filename(db_, "main");
  return file && *file;
}

std::unique_ptr<SqliteLeaderboard> SqliteLeaderboard::copy_in_memory() const {
  std::unique_ptr<SqliteLeaderboard> copy = in_memory();
  sqlite3_backup* backup = sqlite3_backup_init(copy->db_, "main", db_, "main");
  // A step of -1 copies all pages in one go. The outcome is taken before the finish call, which
  // releases the backup and accepts null when init failed.
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  sqlite3_backup_finish(backup);
  try {
    // Pages are copied as they are, damaged ones too.
    if (copied && quick_check(copy->db_) == "ok") return copy;
  } catch (const std::runtime_error&) {
  }
  // The failed copy may hold only part of the pages, so an empty board is made instead; seed adds
  // the house players on first use.
  return in_memory();
}

void SqliteLeaderboard::seed(const std::string& leaderboard) {
  Statement count(db_, "SELECT COUNT(*) FROM scores WHERE leaderboard = ?1");
  count.bind(1, leaderboard);
  // One row is enough to count as seeded. Since submit and top both seed first, a player's score
  // never lands on a board without house players.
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
  // Keeps the best score in a single statement: with 300 stored, submitting 200 leaves MAX(300,
  // 200) = 300, and submitting 450 stores 450.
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
  // The size is tested before stepping, so a count of zero or less reads no row. The columns are
  // player, score and rank, in that order.
  while (static_cast<int>(out.size()) < count && query.step()) {
    out.push_back({static_cast<int>(query.number(2)), query.text(0), query.number(1)});
  }
  return out;
}

std::optional<LeaderboardEntry> SqliteLeaderboard::entry_of(const std::string& leaderboard, const std::string& player) {
  Statement query(db_, kRankedQuery);
  query.bind(1, leaderboard);
  // The player is picked out here and not in the SQL: a WHERE on the player would filter before
  // RANK is worked out, and everyone would be first. This call does not seed, so a board not yet
  // used gives nullopt.
  while (query.step()) {
    if (query.text(0) == player) return LeaderboardEntry{static_cast<int>(query.number(2)), player, query.number(1)};
  }
  return std::nullopt;
}

}  // namespace brightdraw::sandbox
