// The hands table of the history file: its schema, a row packed for it, and rows read back, each
// checked against what the game can write. Reading also goes on through a damaged file, taking
// every row SQLite can still give.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/hand_history.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brightdraw::host::history_rows {

extern const char* const kSchema;
// Adds a row: ?1 its id (NULL for the next one), then its columns (bind_row).
extern const char* const kInsert;
// Completes a row with its double-up (bind_double_up).
extern const char* const kUpdate;

// `id` 0 binds NULL, so the store gives the next id.
void bind_row(sqlite3_stmt* insert, const platform::HandRecord& hand, std::int64_t id);
void bind_double_up(sqlite3_stmt* update, std::int64_t id, const platform::DoubleUpOutcome& outcome);

// Every row in id order, those the game cannot have written left out and counted; nullopt when the
// file cannot be read to the end (the database's error code tells why).
std::optional<platform::LoadedHands> load(sqlite3* db);

struct Salvage {
  platform::LoadedHands rows;
  // Read to the end without an error and with no id missing between the first and the last: the file
  // holds nothing more than `rows` (and the rows left out).
  bool whole = false;
};

// What a damaged file still gives: the rows in id order up to an error, then, past it, from the next
// id that reads again, and so on to the end.
Salvage salvage(sqlite3* db);

}  // namespace brightdraw::host::history_rows
