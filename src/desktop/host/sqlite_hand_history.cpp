// One table, one row per hand; the five cards of a hand are packed into one integer (six bits a
// code) so that reading 100,000 hands stays a matter of milliseconds.
#include "desktop/host/sqlite_hand_history.h"

#include <sqlite3.h>

#include <filesystem>

#include "desktop/host/set_aside.h"

namespace brightdraw::host {

namespace {

// Keeps played hands in an SQLite file and replaces that file when it turns out to be damaged.
// open checks the database and prepares the two write statements; record_hand inserts a row and
// returns its id, which record_double_up later uses to complete the same row. When a file fails,
// start_afresh moves it aside and opens a new one. After a failed open, db_ is null, and the
// recording and loading methods then do nothing. load_rows serves both the live object and the
// read-only read_hand_history.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS hands (id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, machine INTEGER NOT NULL, "
    "bet INTEGER NOT NULL, dealt INTEGER NOT NULL, held INTEGER NOT NULL, best INTEGER NOT NULL, "
    "held_value REAL NOT NULL, best_value REAL NOT NULL, final_cards INTEGER NOT NULL, hand_index INTEGER NOT NULL, "
    "payout INTEGER NOT NULL, double_up_calls INTEGER NOT NULL DEFAULT 0, double_up_end INTEGER NOT NULL DEFAULT 0, "
    "double_up_collected INTEGER NOT NULL DEFAULT 0)";
// The numbers must agree with the bind calls in record_hand. The three double_up columns are
// absent here and stay 0 until kUpdate fills them.
constexpr const char* kInsert =
    "INSERT INTO hands (time_ms, machine, bet, dealt, held, best, held_value, best_value, final_cards, hand_index, "
    "payout) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
constexpr const char* kUpdate =
    "UPDATE hands SET double_up_calls = ?2, double_up_end = ?3, double_up_collected = ?4 WHERE id = ?1";
// load_rows reads these columns by position, counting from 0, so a column added or moved here has
// to change there too.
constexpr const char* kSelect =
    "SELECT id, time_ms, machine, bet, dealt, held, best, held_value, best_value, final_cards, hand_index, payout, "
    "double_up_calls, double_up_end, double_up_collected FROM hands ORDER BY id";

constexpr int kCodeBits = 6;

// The last slot goes in first, so slot 0 ends in the lowest six bits: {1, 2, 3, 4, 5} grows from 5
// to 324, 20739, 1327298 and then 84947073. A code must lie in 0 to 63, or it would spill into its
// neighbour's bits.
std::int64_t pack_cards(const std::array<int, 5>& cards) {
  std::int64_t packed = 0;
  for (std::size_t slot = cards.size(); slot-- > 0;) packed = packed << kCodeBits | cards[slot];
  return packed;
}

// Takes the slots off from the low end, the reverse of pack_cards: 84947073 & 63 gives 1 for slot
// 0, and the shift brings slot 1 down.
std::array<int, 5> unpack_cards(std::int64_t packed) {
  std::array<int, 5> cards{};
  for (int& code : cards) {
    code = static_cast<int>(packed & ((1 << kCodeBits) - 1));
    packed >>= kCodeBits;
  }
  return cards;
}

// Tells a broken file from a passing failure such as a lock or a full disk. When recording, only
// these two codes cause the file to be set aside.
bool is_damage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// A row the game could have written: a machine, a bet and cards it knows of.
bool plausible(const platform::HandRecord& hand) {
  // Checked before the lookup below, because the value is a plain cast of whatever integer the row
  // held.
  if (hand.machine != rules::GameVariant::JacksOrBetter && hand.machine != rules::GameVariant::JokersWild &&
      hand.machine != rules::GameVariant::DeucesWild) {
    return false;
  }
  const rules::MachineRules& machine = rules::machine_rules(hand.machine);
  for (const auto& cards : {hand.dealt, hand.final_cards}) {
    for (const int code : cards) {
      if (!rules::in_deck(machine, code)) return false;
    }
  }
  // held and best are unsigned, so a stored -1 has become a huge number and fails the upper bound.
  // hand_index may equal the size of the pay table, one past its last row.
  return hand.bet >= rules::kMinBet && hand.bet <= rules::kMaxBet && hand.held < 32 && hand.best < 32 &&
         hand.hand_index >= 0 && hand.hand_index <= static_cast<int>(machine.pay_table.size());
}

// Every row in id order, rows the game could not have written left out; nullopt when the file
// cannot be read to the end.
std::optional<std::vector<platform::HandRecord>> load_rows(sqlite3* db) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) != SQLITE_OK) return std::nullopt;
  std::vector<platform::HandRecord> hands;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    const auto column = [&](int i) { return sqlite3_column_int64(select, i); };
    platform::HandRecord hand;
    hand.id = column(0);
    hand.time_ms = column(1);
    hand.machine = static_cast<rules::GameVariant>(column(2));
    hand.bet = static_cast<int>(column(3));
    hand.dealt = unpack_cards(column(4));
    hand.held = static_cast<unsigned>(column(5));
    hand.best = static_cast<unsigned>(column(6));
    hand.held_value = sqlite3_column_double(select, 7);
    hand.best_value = sqlite3_column_double(select, 8);
    hand.final_cards = unpack_cards(column(9));
    hand.hand_index = static_cast<int>(column(10));
    hand.payout = column(11);
    hand.double_up = {static_cast<int>(column(12)), static_cast<platform::DoubleUpEnd>(column(13)), column(14)};
    if (plausible(hand)) hands.push_back(hand);
  }
  sqlite3_finalize(select);
  // The loop also ends on an error; the rows gathered so far are then dropped, so that a partial
  // history is not taken for a whole one.
  if (code != SQLITE_DONE) return std::nullopt;
  return hands;
}

}  // namespace

SqliteHandHistory::SqliteHandHistory(const std::string& data_dir) : path_(data_dir + "/" + kHandHistoryFile) {
  if (!open()) start_afresh();
}

SqliteHandHistory::~SqliteHandHistory() { close(); }

bool SqliteHandHistory::open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and it has to be closed all
    // the same.
    close();
    return false;
  }
  sqlite3_stmt* check = nullptr;
  // The chain stops at the first step that fails. A sound database answers quick_check with the
  // single row "ok"; otherwise the first row describes a problem. The text belongs to the
  // statement, so it is compared before check is finalized.
  const bool healthy =
      sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW &&
      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  // Needed on failure too: close() does not know this statement, and a connection with an
  // unfinalized statement refuses to close. On null it does nothing.
  sqlite3_finalize(check);
  if (!healthy || sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kUpdate, -1, &update_, nullptr) != SQLITE_OK) {
    close();
    return false;
  }
  return true;
}

void SqliteHandHistory::close() {
  // Statements go before their connection. Null pointers are accepted here and reset below, so a
  // second close(), as when start_afresh follows a failed open, is harmless.
  sqlite3_finalize(insert_);
  sqlite3_finalize(update_);
  sqlite3_close(db_);
  insert_ = update_ = nullptr;
  db_ = nullptr;
}

void SqliteHandHistory::start_afresh() {
  close();
  // The log belongs to the damaged file: a new file must not replay it.
  for (const std::string& file : {path_, path_ + "-wal"}) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    if (const auto aside = set_file_aside(file, "damaged")) set_aside_.push_back(*aside);
  }
  std::error_code ec;
  // The -shm file is only an index into the log that SQLite rebuilds, so it is deleted and not
  // kept.
  std::filesystem::remove(path_ + "-shm", ec);
  open();
}

std::int64_t SqliteHandHistory::record_hand(const platform::HandRecord& hand) {
  // The second round repeats the insert in the new file after damage. db_ is tested again because
  // start_afresh may have failed to open one.
  for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
    sqlite3_bind_int64(insert_, 1, hand.time_ms);
    sqlite3_bind_int(insert_, 2, static_cast<int>(hand.machine));
    sqlite3_bind_int(insert_, 3, hand.bet);
    sqlite3_bind_int64(insert_, 4, pack_cards(hand.dealt));
    sqlite3_bind_int(insert_, 5, static_cast<int>(hand.held));
    sqlite3_bind_int(insert_, 6, static_cast<int>(hand.best));
    sqlite3_bind_double(insert_, 7, hand.held_value);
    sqlite3_bind_double(insert_, 8, hand.best_value);
    sqlite3_bind_int64(insert_, 9, pack_cards(hand.final_cards));
    sqlite3_bind_int(insert_, 10, hand.hand_index);
    sqlite3_bind_int64(insert_, 11, hand.payout);
    const int code = sqlite3_step(insert_);
    // A statement must be reset before it can be bound again, so this comes ahead of every return
    // that leaves it in use.
    sqlite3_reset(insert_);
    if (code == SQLITE_DONE) return sqlite3_last_insert_rowid(db_);
    // The 0 stands for a hand that was not stored; record_double_up ignores such an id.
    if (!is_damage(code)) return 0;
    start_afresh();
  }
  return 0;
}

void SqliteHandHistory::record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) {
  if (db_ == nullptr || id <= 0) return;
  sqlite3_bind_int64(update_, 1, id);
  sqlite3_bind_int(update_, 2, outcome.calls);
  sqlite3_bind_int(update_, 3, static_cast<int>(outcome.end));
  sqlite3_bind_int64(update_, 4, outcome.collected);
  // A damaged file found here is set aside; the row it held is gone with it, so nothing is retried.
  if (is_damage(sqlite3_step(update_))) {
    sqlite3_reset(update_);
    start_afresh();
    return;
  }
  sqlite3_reset(update_);
}

std::vector<platform::HandRecord> SqliteHandHistory::load_all() {
  if (db_ == nullptr) return {};
  if (auto hands = load_rows(db_)) return std::move(*hands);
  start_afresh();
  // The new file holds no hands yet, so the empty list matches it.
  return {};
}

// Works on a connection of its own and sets nothing aside. No file found gives an empty list,
// while a file that cannot be opened or read to the end gives nullopt.
std::optional<std::vector<platform::HandRecord>> read_hand_history(const std::string& data_dir) {
  const std::string path = data_dir + "/" + kHandHistoryFile;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::vector<platform::HandRecord>{};
  sqlite3* db = nullptr;
  std::optional<std::vector<platform::HandRecord>> hands;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) hands = load_rows(db);
  sqlite3_close(db);
  return hands;
}

}  // namespace brightdraw::host
