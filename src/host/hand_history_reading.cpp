// Read-only first; where that needs a file SQLite cannot make (the log's index in a read-only
// directory), the database is read as immutable.
#include "host/hand_history_reading.h"

#include <sqlite3.h>

#include "host/history_files.h"
#include "host/history_rows.h"

namespace brightdraw::host {

namespace {

// The rows of the database `name` names, or why they cannot be read; the error code in `code`.
std::optional<platform::LoadedHands> load_file(const std::string& name, int flags, std::string& why, int& code) {
  sqlite3* db = open_without_links(name, flags, why);
  if (db == nullptr) {
    code = SQLITE_CANTOPEN;
    return std::nullopt;
  }
  auto loaded = history_rows::load(db);
  code = sqlite3_errcode(db);
  if (!loaded) why = sqlite3_errmsg(db);
  sqlite3_close(db);
  return loaded;
}

}  // namespace

HistoryReading read_history_file(const std::string& path) {
  switch (find_file(path)) {
    case FoundFile::Missing:
      return {platform::LoadedHands{}, ""};
    case FoundFile::NotAFile:
      return {std::nullopt, "it is not a regular file"};
    case FoundFile::OutOfReach:
      return {std::nullopt, "it cannot be reached"};
    case FoundFile::Regular:
      break;
  }
  if (const auto side = side_file_not_a_file(path)) return {std::nullopt, *side + " is not a regular file"};
  std::string why;
  int code = SQLITE_OK;
  if (auto loaded = load_file(path, SQLITE_OPEN_READONLY, why, code)) return {std::move(*loaded), ""};
  if (code != SQLITE_READONLY && code != SQLITE_CANTOPEN) return {std::nullopt, why};
  auto loaded = load_file(immutable_uri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why, code);
  if (!loaded) return {std::nullopt, why};
  return {std::move(*loaded), log_holds_frames(path)
                                  ? "its newest hands, in its write-ahead log, cannot be read without writing beside it"
                                  : ""};
}

HistoryReading read_hand_history(const std::string& data_dir) {
  const auto path = history_path_in(data_dir);
  if (!path) return {std::nullopt, "its directory cannot be found"};
  return read_history_file(*path);
}

}  // namespace brightdraw::host
