// Numbered names for files kept aside.
#include "desktop/host/set_aside.h"

#include <filesystem>

namespace brightdraw::host {

// Tries the suffixes 1 to 9999 in turn, passing over names already taken, even by a dangling link,
// and gives up at the first rename that fails.
std::optional<std::string> set_file_aside(const std::string& path, const std::string& label) {
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = path + "." + label + "-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace brightdraw::host
