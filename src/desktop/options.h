// The desktop game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brightdraw::desktop {

struct DesktopOptions {
  std::string data_dir;     // empty: the user's data directory (SDL_GetPrefPath)
  std::string config_file;  // empty: the built-in configuration
  // Starts in a window of this size instead of switching to full screen; F11 toggles.
  std::optional<std::pair<int, int>> windowed;
  std::optional<std::uint64_t> seed;  // a fixed random seed, for replays
  bool help = false;
  bool version = false;
};

// Throws std::invalid_argument with a message naming the bad argument.
DesktopOptions parse_options(int argc, char** argv);
std::string usage();

}  // namespace brightdraw::desktop
