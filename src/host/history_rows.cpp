// One table, one row per hand. Reading 100,000 hands costs about one microsecond a hand per column,
// so the small fields are packed: the ten card codes into `cards` (six bits each, the dealt cards
// first) and machine, bet, both holds, hand index and the double-up's end and calls into `play`.
#include "host/history_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "platform/hand_record_check.h"
#include "rules/saturating.h"

namespace brightdraw::host::history_rows {

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS hands (id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, cards INTEGER NOT NULL, "
    "play INTEGER NOT NULL, held_value REAL NOT NULL, best_value REAL NOT NULL, payout INTEGER NOT NULL, "
    "double_up_collected INTEGER NOT NULL DEFAULT 0)";
const char* const kInsert =
    "INSERT INTO hands (id, time_ms, cards, play, held_value, best_value, payout, double_up_collected) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// ?2 keeps the bits of `play` that are not the double-up's, ?3 brings the double-up's.
const char* const kUpdate = "UPDATE hands SET play = (play & ?2) | ?3, double_up_collected = ?4 WHERE id = ?1";

namespace {

using platform::HandRecord;
using platform::LoadedHands;

constexpr const char* kSelectFrom =
    "SELECT id, time_ms, cards, play, held_value, best_value, payout, double_up_collected FROM hands "
    "WHERE id >= ?1 ORDER BY id";
constexpr std::int64_t kFirstId = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastId = std::numeric_limits<std::int64_t>::max();

// A field of a packed column: its lowest bit and its width.
struct Bits {
  int shift;
  int width;
  std::int64_t mask() const { return ((std::int64_t{1} << width) - 1) << shift; }
  std::int64_t put(std::int64_t value) const { return (value << shift) & mask(); }
  std::int64_t get(std::int64_t packed) const { return (packed & mask()) >> shift; }
};

constexpr int kCodeBits = 6;
constexpr Bits kAllCards{0, 10 * kCodeBits};
constexpr Bits kMachine{0, 2};
constexpr Bits kBet{2, 3};
constexpr Bits kHeld{5, 5};
constexpr Bits kBest{10, 5};
constexpr Bits kHandIndex{15, 4};
constexpr Bits kDoubleUpEnd{19, 2};
constexpr Bits kDoubleUpCalls{21, 20};
constexpr Bits kAllPlay{0, 41};

Bits code_bits(std::size_t card) { return {static_cast<int>(card) * kCodeBits, kCodeBits}; }

std::int64_t pack_cards(const HandRecord& hand) {
  std::int64_t packed = 0;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    packed |= code_bits(slot).put(hand.dealt[slot]) | code_bits(slot + 5).put(hand.final_cards[slot]);
  }
  return packed;
}

std::int64_t pack_double_up(const platform::DoubleUpOutcome& outcome) {
  return kDoubleUpEnd.put(static_cast<std::int64_t>(outcome.end)) | kDoubleUpCalls.put(outcome.calls);
}

std::int64_t pack_play(const HandRecord& hand) {
  return kMachine.put(static_cast<std::int64_t>(hand.machine)) | kBet.put(hand.bet) | kHeld.put(hand.held) |
         kBest.put(hand.best) | kHandIndex.put(hand.hand_index) | pack_double_up(hand.double_up);
}

HandRecord unpack(std::int64_t cards, std::int64_t play) {
  HandRecord hand;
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

// Whether the row under the statement's cursor holds what the game writes: whole numbers where it
// writes them, no bit outside the packed fields, an id from 1 on and a hand it can play. `hand` gets
// the row either way.
bool read_row(sqlite3_stmt* select, HandRecord& hand) {
  for (const int column : {0, 1, 2, 3, 6, 7}) {
    if (sqlite3_column_type(select, column) != SQLITE_INTEGER) return false;
  }
  for (const int column : {4, 5}) {
    const int type = sqlite3_column_type(select, column);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
  }
  const auto column = [&](int i) { return sqlite3_column_int64(select, i); };
  const std::int64_t cards = column(2);
  const std::int64_t play = column(3);
  if ((cards & ~kAllCards.mask()) != 0 || (play & ~kAllPlay.mask()) != 0) return false;
  hand = unpack(cards, play);
  hand.id = column(0);
  hand.time_ms = column(1);
  hand.held_value = sqlite3_column_double(select, 4);
  hand.best_value = sqlite3_column_double(select, 5);
  hand.payout = column(6);
  hand.double_up.collected = column(7);
  return hand.id >= 1 && platform::game_could_write(hand);
}

// Reads rows in rising id order from a given id on.
class RowReader {
 public:
  explicit RowReader(sqlite3* db) { sqlite3_prepare_v2(db, kSelectFrom, -1, &select_, nullptr); }
  ~RowReader() { sqlite3_finalize(select_); }
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  [[nodiscard]] bool ready() const { return select_ != nullptr; }
  // The id after the last row read: where a reading that stopped goes on.
  [[nodiscard]] std::int64_t next_id() const { return next_; }
  // A row was read after another whose id was not the one before it.
  [[nodiscard]] bool skipped_ids() const { return skipped_; }

  // Every row from `first` on into `out`; SQLITE_DONE at the end, else the error that stopped it. An
  // id that does not rise (only a damaged file gives one) stops it as an error does.
  int read_from(std::int64_t first, LoadedHands& out) {
    start(first);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select_)) == SQLITE_ROW) {
      const std::int64_t id = sqlite3_column_int64(select_, 0);
      if (id < std::max(first, next_)) return SQLITE_CORRUPT;
      skipped_ = skipped_ || (any_ && id != next_);
      any_ = true;
      // Read in place: a row left out is taken back off.
      if (!read_row(select_, out.hands.emplace_back())) {
        out.hands.pop_back();
        ++out.left_out;
      }
      if (id == kLastId) return SQLITE_DONE;  // no id can follow
      next_ = id + 1;
    }
    return code;
  }

  // Whether a reading from `first` gets past its first step: to the end, or to a row at `first` or after.
  bool reads_at(std::int64_t first) {
    start(first);
    const int code = sqlite3_step(select_);
    return code == SQLITE_DONE || (code == SQLITE_ROW && sqlite3_column_int64(select_, 0) >= first);
  }

 private:
  void start(std::int64_t first) {
    sqlite3_reset(select_);
    sqlite3_bind_int64(select_, 1, first);
  }

  sqlite3_stmt* select_ = nullptr;
  std::int64_t next_ = kFirstId;
  bool any_ = false;
  bool skipped_ = false;
};

// The first id from `from` on at which reading works, or nullopt when none does: probes twice as far
// each time find one, then halving the distance finds the first.
std::optional<std::int64_t> next_readable(RowReader& reader, std::int64_t from) {
  if (reader.reads_at(from)) return from;
  std::int64_t bad = from;
  std::int64_t good = 0;
  for (std::int64_t step = 1;; step = step > kLastId / 2 ? kLastId : step * 2) {
    const std::int64_t probe = bad > kLastId - step ? kLastId : bad + step;
    if (reader.reads_at(probe)) {
      good = probe;
      break;
    }
    if (probe == kLastId) return std::nullopt;
    bad = probe;
  }
  // The two are never further apart than the last step, so their distance fits.
  while (good - bad > 1) {
    const std::int64_t middle = bad + (good - bad) / 2;
    (reader.reads_at(middle) ? good : bad) = middle;
  }
  return good;
}

// The first value of a query's first row, 0 when it gives none.
std::int64_t query_number(sqlite3* db, const char* sql) {
  sqlite3_stmt* query = nullptr;
  std::int64_t value = 0;
  if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
    value = sqlite3_column_int64(query, 0);
  }
  sqlite3_finalize(query);
  return value;
}

// How many rows to make room for at once. Ids count up from 1, so the largest is the number of rows,
// unless someone else wrote the file: then never more than its pages can hold (a cell takes at
// least kLeastRowBytes), so an id of 1e15 in a small file costs nothing.
std::int64_t rows_to_expect(sqlite3* db) {
  constexpr std::int64_t kLeastRowBytes = 12;
  const std::int64_t file_bytes =
      rules::saturating_multiply(query_number(db, "PRAGMA page_count"), query_number(db, "PRAGMA page_size"));
  return std::clamp<std::int64_t>(query_number(db, "SELECT max(id) FROM hands"), 0, file_bytes / kLeastRowBytes);
}

}  // namespace

void bind_row(sqlite3_stmt* insert, const HandRecord& hand, std::int64_t id) {
  if (id == 0) {
    sqlite3_bind_null(insert, 1);
  } else {
    sqlite3_bind_int64(insert, 1, id);
  }
  sqlite3_bind_int64(insert, 2, hand.time_ms);
  sqlite3_bind_int64(insert, 3, pack_cards(hand));
  sqlite3_bind_int64(insert, 4, pack_play(hand));
  sqlite3_bind_double(insert, 5, hand.held_value);
  sqlite3_bind_double(insert, 6, hand.best_value);
  sqlite3_bind_int64(insert, 7, hand.payout);
  sqlite3_bind_int64(insert, 8, hand.double_up.collected);
}

void bind_double_up(sqlite3_stmt* update, std::int64_t id, const platform::DoubleUpOutcome& outcome) {
  sqlite3_bind_int64(update, 1, id);
  sqlite3_bind_int64(update, 2, ~(kDoubleUpEnd.mask() | kDoubleUpCalls.mask()));
  sqlite3_bind_int64(update, 3, pack_double_up(outcome));
  sqlite3_bind_int64(update, 4, outcome.collected);
}

std::optional<LoadedHands> load(sqlite3* db) {
  RowReader reader(db);
  LoadedHands loaded;
  loaded.hands.reserve(static_cast<std::size_t>(rows_to_expect(db)));
  if (!reader.ready() || reader.read_from(kFirstId, loaded) != SQLITE_DONE) return std::nullopt;
  return loaded;
}

Salvage salvage(sqlite3* db) {
  RowReader reader(db);
  Salvage found;
  if (!reader.ready()) return found;
  bool errors = false;
  for (std::optional<std::int64_t> first = kFirstId; first;) {
    if (reader.read_from(*first, found.rows) == SQLITE_DONE) break;
    errors = true;
    if (*first == kLastId) break;
    // On after the last row read, and never from where this reading started again.
    first = next_readable(reader, std::max(reader.next_id(), *first + 1));
  }
  found.whole = !errors && !reader.skipped_ids();
  return found;
}

}  // namespace brightdraw::host::history_rows
