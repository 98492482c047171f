// The hand history in an SQLite file of the data directory, in WAL mode: each hand is one short
// transaction (no fsync on commit, so tens of microseconds; a killed process loses only the hand not
// yet written). A file that will not open or fails its check is set aside and a new one started;
// when even that fails the history is off and the game plays on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/hand_history.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brightdraw::host {

inline constexpr const char* kHandHistoryFile = "hand_history.sqlite";

class SqliteHandHistory final : public platform::HandHistory {
 public:
  explicit SqliteHandHistory(const std::string& data_dir);
  ~SqliteHandHistory() override;
  SqliteHandHistory(const SqliteHandHistory&) = delete;
  SqliteHandHistory& operator=(const SqliteHandHistory&) = delete;

  std::int64_t record_hand(const platform::HandRecord& hand) override;
  void record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) override;
  std::vector<platform::HandRecord> load_all() override;

  // False when no file could be opened or made: nothing is kept.
  bool available() const { return db_ != nullptr; }
  // Where the damaged files found so far were moved.
  const std::vector<std::string>& set_aside() const { return set_aside_; }

 private:
  enum class Opening { Ready, Damaged, Unavailable };
  // Leaves the file closed unless Ready.
  Opening open();
  Opening try_open();
  void close();
  // Moves the damaged file (and its write-ahead log) aside and opens a new one.
  void start_afresh();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  std::vector<std::string> set_aside_;
};

// The hands of the history in `data_dir` without changing anything there: an empty list when there
// is no history, nullopt when the file cannot be read.
std::optional<std::vector<platform::HandRecord>> read_hand_history(const std::string& data_dir);

}  // namespace brightdraw::host
