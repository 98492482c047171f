// The hand history in an SQLite file of the data directory, in WAL mode: each hand is one short
// transaction (no fsync on commit, so tens of microseconds; a killed process loses only the hand not
// yet written). The file is made with the first hand. Only regular files are opened, never through a
// link; anything else at the history's names is set aside. A file that fails its check is set aside
// with every row that can still be read from it carried over into a new one. When no file can be
// written the history is off for the run (what the file holds is still read) and the game plays on.
#pragma once

#include <string>
#include <vector>

#include "host/history_files.h"
#include "platform/hand_history.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brightdraw::host {

class SqliteHandHistory final : public platform::HandHistory {
 public:
  explicit SqliteHandHistory(const std::string& data_dir);
  ~SqliteHandHistory() override;
  SqliteHandHistory(const SqliteHandHistory&) = delete;
  SqliteHandHistory& operator=(const SqliteHandHistory&) = delete;

  std::int64_t record_hand(const platform::HandRecord& hand) override;
  void record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) override;
  platform::LoadedHands load_all() override;

  // False once no file could be opened or made: nothing is kept.
  bool available() const { return state_ != State::Off; }
  // Where the files set aside so far were moved.
  const std::vector<std::string>& set_aside() const { return set_aside_; }

 private:
  enum class State { NotMade, Open, Off };
  enum class Opening { Ready, Damaged, Unavailable };
  // Leaves the file closed unless Ready.
  Opening open(bool create);
  Opening try_open(bool create);
  void close();
  // Opens the history for writing, making the file when there is none; false when it is off.
  bool ready_to_write();
  // Moves whatever is not a regular file away from the history's names.
  void set_aside_what_is_not_a_file();
  // Moves the damaged file (and its write-ahead log) aside and opens a new one holding every row
  // that could be read from it.
  void start_afresh();
  bool carry_over(const std::vector<platform::HandRecord>& hands);

  std::string path_;  // empty when the data directory cannot be found
  State state_ = State::NotMade;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  std::vector<std::string> set_aside_;
  std::int64_t carried_over_ = 0;
};

}  // namespace brightdraw::host
