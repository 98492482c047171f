// One table, one row per hand. Reading 100,000 hands costs about one microsecond a hand per column,
// so the small fields are packed: the ten card codes into `cards` (six bits each, the dealt cards
// first) and machine, bet, both holds, hand index and the double-up's end and calls into `play`.
#include "host/sqlite_hand_history.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "host/set_aside.h"

namespace brightdraw::host {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS hands (id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, cards INTEGER NOT NULL, "
    "play INTEGER NOT NULL, held_value REAL NOT NULL, best_value REAL NOT NULL, payout INTEGER NOT NULL, "
    "double_up_collected INTEGER NOT NULL DEFAULT 0)";
constexpr const char* kInsert =
    "INSERT INTO hands (time_ms, cards, play, held_value, best_value, payout) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// ?2 keeps the bits of `play` that are not the double-up's, ?3 brings the double-up's.
constexpr const char* kUpdate = "UPDATE hands SET play = (play & ?2) | ?3, double_up_collected = ?4 WHERE id = ?1";
constexpr const char* kSelect =
    "SELECT id, time_ms, cards, play, held_value, best_value, payout, double_up_collected FROM hands ORDER BY id";

// A field of a packed column: its lowest bit and its width.
struct Bits {
  int shift;
  int width;
  std::int64_t mask() const { return ((std::int64_t{1} << width) - 1) << shift; }
  std::int64_t put(std::int64_t value) const { return (value << shift) & mask(); }
  std::int64_t get(std::int64_t packed) const { return (packed & mask()) >> shift; }
};

constexpr int kCodeBits = 6;
constexpr Bits kMachine{0, 2};
constexpr Bits kBet{2, 3};
constexpr Bits kHeld{5, 5};
constexpr Bits kBest{10, 5};
constexpr Bits kHandIndex{15, 4};
constexpr Bits kDoubleUpEnd{19, 2};
constexpr Bits kDoubleUpCalls{21, 20};

Bits code_bits(std::size_t card) { return {static_cast<int>(card) * kCodeBits, kCodeBits}; }

std::int64_t pack_cards(const platform::HandRecord& hand) {
  std::int64_t packed = 0;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    packed |= code_bits(slot).put(hand.dealt[slot]) | code_bits(slot + 5).put(hand.final_cards[slot]);
  }
  return packed;
}

std::int64_t pack_double_up(const platform::DoubleUpOutcome& outcome) {
  return kDoubleUpEnd.put(static_cast<std::int64_t>(outcome.end)) | kDoubleUpCalls.put(outcome.calls);
}

std::int64_t pack_play(const platform::HandRecord& hand) {
  return kMachine.put(static_cast<std::int64_t>(hand.machine)) | kBet.put(hand.bet) | kHeld.put(hand.held) |
         kBest.put(hand.best) | kHandIndex.put(hand.hand_index) | pack_double_up(hand.double_up);
}

platform::HandRecord unpack(std::int64_t cards, std::int64_t play) {
  platform::HandRecord hand;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    hand.dealt[slot] = static_cast<int>(code_bits(slot).get(cards));
    hand.final_cards[slot] = static_cast<int>(code_bits(slot + 5).get(cards));
  }
  hand.machine = static_cast<rules::GameVariant>(kMachine.get(play));
  hand.bet = static_cast<int>(kBet.get(play));
  hand.held = static_cast<unsigned>(kHeld.get(play));
  hand.best = static_cast<unsigned>(kBest.get(play));
  hand.hand_index = static_cast<int>(kHandIndex.get(play));
  hand.double_up.end = static_cast<platform::DoubleUpEnd>(kDoubleUpEnd.get(play));
  hand.double_up.calls = static_cast<int>(kDoubleUpCalls.get(play));
  return hand;
}

bool is_damage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// A row the game could have written: a machine, a bet and cards it knows of.
bool plausible(const platform::HandRecord& hand) {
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
  return hand.bet >= rules::kMinBet && hand.bet <= rules::kMaxBet && hand.held < 32 && hand.best < 32 &&
         hand.hand_index >= 0 && hand.hand_index <= static_cast<int>(machine.pay_table.size());
}

// Every row in id order, rows the game could not have written left out; nullopt when the file
// cannot be read to the end.
std::optional<std::vector<platform::HandRecord>> load_rows(sqlite3* db) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) != SQLITE_OK) return std::nullopt;
  std::vector<platform::HandRecord> hands;
  // Ids count up from 1, so the largest is the number of rows (or a little more): one allocation.
  sqlite3_stmt* largest = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT max(id) FROM hands", -1, &largest, nullptr) == SQLITE_OK &&
      sqlite3_step(largest) == SQLITE_ROW) {
    hands.reserve(static_cast<std::size_t>(std::max<sqlite3_int64>(0, sqlite3_column_int64(largest, 0))));
  }
  sqlite3_finalize(largest);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    const auto column = [&](int i) { return sqlite3_column_int64(select, i); };
    platform::HandRecord hand = unpack(column(2), column(3));
    hand.id = column(0);
    hand.time_ms = column(1);
    hand.held_value = sqlite3_column_double(select, 4);
    hand.best_value = sqlite3_column_double(select, 5);
    hand.payout = column(6);
    hand.double_up.collected = column(7);
    if (plausible(hand)) hands.push_back(hand);
  }
  sqlite3_finalize(select);
  if (code != SQLITE_DONE) return std::nullopt;
  return hands;
}

}  // namespace

SqliteHandHistory::SqliteHandHistory(const std::string& data_dir) : path_(data_dir + "/" + kHandHistoryFile) {
  if (open() == Opening::Damaged) start_afresh();
}

SqliteHandHistory::~SqliteHandHistory() { close(); }

SqliteHandHistory::Opening SqliteHandHistory::open() {
  const Opening opening = try_open();
  if (opening != Opening::Ready) close();
  return opening;
}

SqliteHandHistory::Opening SqliteHandHistory::try_open() {
  // Only a file SQLite finds damaged, or one holding some other table, is set aside: a file that is
  // busy (another copy of the game) or cannot be reached is left as it is.
  const auto failed = [](int code) { return is_damage(code) ? Opening::Damaged : Opening::Unavailable; };
  int code =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) return failed(code);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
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
  if (sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kUpdate, -1, &update_, nullptr) != SQLITE_OK) {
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

void SqliteHandHistory::start_afresh() {
  close();
  // The log belongs to the damaged file: a new file must not replay it.
  for (const std::string& file : {path_, path_ + "-wal"}) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    if (const auto aside = set_file_aside(file, "damaged")) set_aside_.push_back(*aside);
  }
  std::error_code ec;
  std::filesystem::remove(path_ + "-shm", ec);
  open();
}

std::int64_t SqliteHandHistory::record_hand(const platform::HandRecord& hand) {
  for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
    sqlite3_bind_int64(insert_, 1, hand.time_ms);
    sqlite3_bind_int64(insert_, 2, pack_cards(hand));
    sqlite3_bind_int64(insert_, 3, pack_play(hand));
    sqlite3_bind_double(insert_, 4, hand.held_value);
    sqlite3_bind_double(insert_, 5, hand.best_value);
    sqlite3_bind_int64(insert_, 6, hand.payout);
    const int code = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (code == SQLITE_DONE) return sqlite3_last_insert_rowid(db_);
    if (!is_damage(code)) return 0;
    start_afresh();
  }
  return 0;
}

void SqliteHandHistory::record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) {
  if (db_ == nullptr || id <= 0) return;
  sqlite3_bind_int64(update_, 1, id);
  sqlite3_bind_int64(update_, 2, ~(kDoubleUpEnd.mask() | kDoubleUpCalls.mask()));
  sqlite3_bind_int64(update_, 3, pack_double_up(outcome));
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
  if (is_damage(sqlite3_errcode(db_))) start_afresh();
  return {};
}

std::optional<std::vector<platform::HandRecord>> read_hand_history(const std::string& data_dir) {
  const std::string path = data_dir + "/" + kHandHistoryFile;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::vector<platform::HandRecord>{};
  sqlite3* db = nullptr;
  std::optional<std::vector<platform::HandRecord>> hands;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
    hands = load_rows(db);
  sqlite3_close(db);
  return hands;
}

}  // namespace brightdraw::host
