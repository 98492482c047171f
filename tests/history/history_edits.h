// A history file made of sample hands and changed behind the game's back, as a player or a failing
// disk could: raw SQL on the file, pages overwritten.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "history/sample_hands.h"
#include "host/sqlite_hand_history.h"
#include "support/temp_dir.h"

namespace brightdraw::history_tests {

inline constexpr std::int64_t kPageBytes = 4096;  // SQLite's default page size

// A closed history in `dir` of sample hands `first` to `last`.
inline void record_samples(const std::string& dir, std::int64_t first, std::int64_t last) {
  host::SqliteHandHistory store(dir);
  for (std::int64_t n = first; n <= last; ++n) ASSERT_NE(store.record_hand(sample_hand(n)), 0);
}

// Runs `sql` on the file itself, as another program would.
inline void edit_history(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << sql << ": " << message;
}

// The page of the file at 0-based `page` filled with bytes no page holds.
inline void overwrite_page(const std::string& file, std::int64_t page) {
  std::string bytes = testing::read_file(file);
  ASSERT_LE((page + 1) * kPageBytes, static_cast<std::int64_t>(bytes.size()));
  bytes.replace(static_cast<std::size_t>(page * kPageBytes), kPageBytes, kPageBytes, '\x5a');
  testing::write_file(file, bytes);
}

inline std::int64_t pages_of(const std::string& file) {
  return static_cast<std::int64_t>(testing::read_file(file).size()) / kPageBytes;
}

}  // namespace brightdraw::history_tests
