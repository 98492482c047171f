// Opening, writing and setting aside the history file; its rows are history_rows'.
#include "host/sqlite_hand_history.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "host/hand_history_reading.h"
#include "host/history_rows.h"
#include "host/set_aside.h"

namespace brightdraw::host {

namespace {

// Kept for good: something whose rows were not all read into the new history (or that is not a file).
constexpr const char* kKeptLabel = "damaged";
// Every row read into the new history: only the newest few are kept.
constexpr const char* kCarriedLabel = "carried-over";

bool is_damage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

void say(const std::string& line) { std::cerr << "brightdraw: " << line << "\n"; }

// The rows a damaged file still gives, read from its own connection. With writable_schema SQLite
// reads a file shorter than its header says (one cut off) instead of refusing it whole; the
// connection is read-only all the same.
history_rows::Salvage salvage_file(const std::string& path) {
  std::string why;
  sqlite3* db = open_without_links(path, SQLITE_OPEN_READONLY, why);
  if (db == nullptr) return {};
  sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
  history_rows::Salvage found = history_rows::salvage(db);
  sqlite3_close(db);
  return found;
}

// Renames the database and its write-ahead log; their new names, the database's first, or none when
// the database could not be moved (its log then stays with it).
std::vector<std::pair<std::string, std::string>> move_history_aside(const std::string& path, const char* label,
                                                                    Pruning pruning) {
  const auto database = set_file_aside(path, label, pruning);
  if (!database) return {};
  std::vector<std::pair<std::string, std::string>> moved{{path, *database}};
  const std::string log = path + "-wal";
  if (find_file(log) != FoundFile::Missing) {
    if (const auto aside = set_file_aside(log, label, pruning)) moved.emplace_back(log, *aside);
  }
  ::unlink((path + "-shm").c_str());  // the log's index, remade from the log
  return moved;
}

}  // namespace

SqliteHandHistory::SqliteHandHistory(const std::string& data_dir) {
  const auto path = history_path_in(data_dir);
  if (!path) {
    state_ = State::Off;
    say("the data directory " + data_dir + " cannot be found; this run keeps no hand history");
    return;
  }
  path_ = *path;
  set_aside_what_is_not_a_file();
  switch (find_file(path_)) {
    case FoundFile::Missing:
      state_ = State::NotMade;
      return;
    case FoundFile::OutOfReach:
    case FoundFile::NotAFile:  // set aside already, so only when it could not be moved
      state_ = State::Off;
      return;
    case FoundFile::Regular:
      break;
  }
  switch (open(false)) {
    case Opening::Ready:
      state_ = State::Open;
      break;
    case Opening::Damaged:
      start_afresh();
      break;
    case Opening::Unavailable:
      state_ = State::Off;
      break;
  }
}

SqliteHandHistory::~SqliteHandHistory() { close(); }

void SqliteHandHistory::set_aside_what_is_not_a_file() {
  // The side files first: a log beside a database that is moved away goes with it.
  while (const auto side = side_file_not_a_file(path_)) {
    const auto aside = set_file_aside(*side, kKeptLabel, Pruning::None);
    if (!aside) return;
    set_aside_.push_back(*aside);
    say(*side + " is not a regular file; it is kept as " + *aside + ", never opened");
  }
  if (find_file(path_) != FoundFile::NotAFile) return;
  const auto moved = move_history_aside(path_, kKeptLabel, Pruning::None);
  for (const auto& [file, aside] : moved) set_aside_.push_back(aside);
  if (!moved.empty()) {
    say("the hand history " + path_ + " is not a regular file; it is kept as " + moved.front().second +
        ", never followed or opened, and a new history is started");
  }
}

SqliteHandHistory::Opening SqliteHandHistory::open(bool create) {
  const Opening opening = try_open(create);
  if (opening != Opening::Ready) close();
  return opening;
}

SqliteHandHistory::Opening SqliteHandHistory::try_open(bool create) {
  // Only a file SQLite finds damaged, or one holding some other table, is set aside: a file that is
  // busy (another copy of the game) or cannot be reached or written is left as it is.
  const auto failed = [](int code) { return is_damage(code) ? Opening::Damaged : Opening::Unavailable; };
  std::string why;
  db_ = open_without_links(path_, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), why);
  if (db_ == nullptr) return Opening::Unavailable;
  if (sqlite3_db_readonly(db_, "main") != 0) return Opening::Unavailable;
  int code = SQLITE_OK;
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", history_rows::kSchema}) {
    if ((code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(code);
  }
  sqlite3_stmt* check = nullptr;
  if ((code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK) return failed(code);
  code = sqlite3_step(check);
  const unsigned char* verdict = code == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  const bool healthy = verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return failed(code);
  if (!healthy) return Opening::Damaged;
  if (sqlite3_prepare_v2(db_, history_rows::kInsert, -1, &insert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, history_rows::kUpdate, -1, &update_, nullptr) != SQLITE_OK) {
    return Opening::Damaged;
  }
  return Opening::Ready;
}

void SqliteHandHistory::close() {
  sqlite3_finalize(insert_);
  sqlite3_finalize(update_);
  sqlite3_close(db_);
  insert_ = update_ = nullptr;
  db_ = nullptr;
}

bool SqliteHandHistory::ready_to_write() {
  if (state_ == State::NotMade) {
    set_aside_what_is_not_a_file();
    state_ = open(true) == Opening::Ready ? State::Open : State::Off;
    if (state_ == State::Off) say("the hand history " + path_ + " cannot be made; this run keeps no hands");
  }
  return state_ == State::Open;
}

void SqliteHandHistory::start_afresh() {
  close();
  const history_rows::Salvage found = salvage_file(path_);
  const auto moved = move_history_aside(path_, found.whole ? kCarriedLabel : kKeptLabel,
                                        found.whole ? Pruning::NewestFew : Pruning::None);
  if (moved.empty()) {
    state_ = State::Off;
    say("the hand history " + path_ + " is damaged and cannot be moved aside; this run keeps no hands");
    return;
  }
  const auto hands = static_cast<std::int64_t>(found.rows.hands.size());
  if (open(true) != Opening::Ready || !carry_over(found.rows.hands)) {
    // The damaged file goes back: its rows exist nowhere else, and a later run tries again.
    close();
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((path_ + suffix).c_str());
    for (const auto& [file, aside] : moved) {
      std::error_code ec;
      std::filesystem::rename(aside, file, ec);
    }
    state_ = State::Off;
    say("the hand history " + path_ + " is damaged and no new one can be made; this run keeps no hands");
    return;
  }
  for (const auto& [file, aside] : moved) set_aside_.push_back(aside);
  state_ = State::Open;
  carried_over_ = hands;
  say("the hand history " + path_ + " was damaged: " +
      (hands == 0   ? std::string("no hand could be read from it")
       : hands == 1 ? std::string("the 1 hand read from it is carried over")
                    : "the " + std::to_string(hands) + " hands read from it are carried over") +
      " into a new history; the damaged file is kept as " + moved.front().second);
}

bool SqliteHandHistory::carry_over(const std::vector<platform::HandRecord>& hands) {
  if (hands.empty()) return true;
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const platform::HandRecord& hand : hands) {
    history_rows::bind_row(insert_, hand, hand.id);
    const int code = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (code != SQLITE_DONE) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::int64_t SqliteHandHistory::record_hand(const platform::HandRecord& hand) {
  for (int attempt = 0; attempt < 2 && ready_to_write(); ++attempt) {
    history_rows::bind_row(insert_, hand, 0);
    const int code = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (code == SQLITE_DONE) return sqlite3_last_insert_rowid(db_);
    if (!is_damage(code)) return 0;
    start_afresh();
  }
  return 0;
}

void SqliteHandHistory::record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) {
  // A damaged file found here is set aside; its row, carried over when it could be read, is completed.
  for (int attempt = 0; attempt < 2 && id > 0 && state_ == State::Open; ++attempt) {
    history_rows::bind_double_up(update_, id, outcome);
    const int code = sqlite3_step(update_);
    sqlite3_reset(update_);
    if (!is_damage(code)) return;
    start_afresh();
  }
}

platform::LoadedHands SqliteHandHistory::load_all() {
  if (state_ == State::Off && !path_.empty()) return read_history_file(path_).loaded.value_or(platform::LoadedHands{});
  for (int attempt = 0; attempt < 2 && state_ == State::Open; ++attempt) {
    if (auto loaded = history_rows::load(db_)) {
      loaded->carried_over = carried_over_;
      return std::move(*loaded);
    }
    if (!is_damage(sqlite3_errcode(db_))) break;
    start_afresh();
  }
  return {};
}

}  // namespace brightdraw::host
