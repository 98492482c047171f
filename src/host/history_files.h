// The files of the hand history: the database and the ones SQLite keeps beside it. Only regular
// files are ever opened: a link is never followed (its target could be anything, anywhere), and a
// FIFO or a device is never opened at all (SQLite would wait on it for ever).
#pragma once

#include <array>
#include <optional>
#include <string>

struct sqlite3;

namespace brightdraw::host {

inline constexpr const char* kHandHistoryFile = "hand_history.sqlite";

// The write-ahead log, its index and the rollback journal of a database.
inline constexpr std::array<const char*, 3> kHistorySideSuffixes{"-wal", "-shm", "-journal"};

enum class FoundFile {
  Missing,
  Regular,
  NotAFile,    // a link, a FIFO, a device, a socket or a directory
  OutOfReach,  // cannot even be looked at (a directory on the way that cannot be searched)
};

[[nodiscard]] FoundFile find_file(const std::string& path);

// The history's path with its directory's links resolved, so that nothing but the file's own name
// is a link a store could follow; nullopt when the directory cannot be found.
[[nodiscard]] std::optional<std::string> history_path_in(const std::string& data_dir);

// The first of the side files that is there but is not a regular file.
[[nodiscard]] std::optional<std::string> side_file_not_a_file(const std::string& path);

// Whether a write-ahead log beside `path` holds frames (hands not yet in the database itself).
[[nodiscard]] bool log_holds_frames(const std::string& path);

// sqlite3_open_v2 that never follows a link at the file or its side files' names; the handle, or
// nullptr (closed) with the reason in `why` when it fails.
sqlite3* open_without_links(const std::string& name, int flags, std::string& why);

// The path as an SQLite URI that opens it read-only as a file nobody changes: it is read without
// its write-ahead log and without locks, as it must be where nothing can be written beside it.
[[nodiscard]] std::string immutable_uri(const std::string& path);

}  // namespace brightdraw::host
