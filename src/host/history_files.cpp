// lstat rather than open: looking at a FIFO must not wait for a writer, nor a link lead anywhere.
#include "host/history_files.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace brightdraw::host {

namespace {

// The size of a write-ahead log's header; the frames come after it.
constexpr off_t kLogHeaderBytes = 32;

}  // namespace

// Missing covers ENOTDIR too, where a parent on the way is itself a file, so nothing can exist
// there. Other errors become OutOfReach, which read_history_file reports instead of showing an
// empty history.
FoundFile find_file(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FoundFile::Missing : FoundFile::OutOfReach;
  return S_ISREG(st.st_mode) ? FoundFile::Regular : FoundFile::NotAFile;
}

std::optional<std::string> history_path_in(const std::string& data_dir) {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::canonical(data_dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) return std::nullopt;
  return (dir / kHandHistoryFile).string();
}

std::optional<std::string> side_file_not_a_file(const std::string& path) {
  for (const char* suffix : kHistorySideSuffixes) {
    // A side file that is missing is normal and passes; only one found as something else stops the
    // search.
    if (find_file(path + suffix) == FoundFile::NotAFile) return path + suffix;
  }
  return std::nullopt;
}

bool log_holds_frames(const std::string& path) {
  struct stat st {};
  // A log of exactly 32 bytes is a bare header and gives false, as does one lstat cannot look at.
  return ::lstat((path + "-wal").c_str(), &st) == 0 && st.st_size > kLogHeaderBytes;
}

sqlite3* open_without_links(const std::string& name, int flags, std::string& why) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    return db;
  }
  // SQLite can hand back a handle even when opening fails. Its message must be copied before the
  // close frees it.
  why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_close(db);
  return nullptr;
}

std::string immutable_uri(const std::string& path) {
  std::string uri = "file:";
  // Unsigned, so that a byte such as 0xC3 prints as two hex digits and not as a sign-extended int.
  for (const unsigned char c : path) {
    // A raw '?', '#' or '%' would change how the URI is parsed: "a?b" becomes "a%3Fb".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace brightdraw::host
