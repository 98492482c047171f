// Keeping a file that cannot be used: it is moved to the first free numbered name beside it, so
// neither it nor an earlier casualty is ever overwritten or deleted.
#pragma once

#include <optional>
#include <string>

namespace brightdraw::host {

// Renames `path` to "<path>.<label>-N" for the smallest free N; returns the new name, or nullopt
// when the file could not be moved.
std::optional<std::string> set_file_aside(const std::string& path, const std::string& label);

}  // namespace brightdraw::host
