// Keeping a file that cannot be used, or a copy of one before a value read from it is replaced: it
// goes under the next number beside it ("<path>.<label>-N", N one above any there), so nothing kept
// is ever overwritten, and only the newest few are kept, so damaged starts cannot fill the disk.
#pragma once

#include <optional>
#include <string>

#include "host/file_ops.h"

namespace brightdraw::host {

inline constexpr int kKeptFiles = 5;  // per path and label

// Whether older copies of the same path and label are pruned to the newest kKeptFiles.
enum class Pruning { NewestFew, None };

// Renames `path` (a link itself, never what it points to) to the next numbered name; returns the new
// name, or nullopt when it could not be moved.
std::optional<std::string> set_file_aside(const std::string& path, const std::string& label,
                                          Pruning pruning = Pruning::NewestFew);

// Writes `bytes` under the next numbered name (atomically); returns it, or nullopt when it failed.
std::optional<std::string> keep_file_copy(FileOps& ops, const std::string& path, const std::string& label,
                                          const std::string& bytes);

}  // namespace brightdraw::host
