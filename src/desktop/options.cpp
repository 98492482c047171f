// Parsing the desktop game's arguments.
#include "desktop/options.h"

#include <stdexcept>

#include "desktop/window.h"

namespace brightdraw::desktop {

namespace {

// Turns argv into a DesktopOptions in one pass from left to right, so a repeated option keeps its
// last value. Options that take a value pull it from the next argument, and the numeric ones must
// be used up to their last character. Failures of the standard number parsers are caught and
// thrown again in the option's own words.
std::pair<int, int> parse_size(const std::string& text) {
  const auto x = text.find('x');
  try {
    // The empty message never gets out: this, the throw below and stoi's own invalid_argument and
    // out_of_range all derive from std::logic_error, so the one handler rewords them.
    if (x == std::string::npos) throw std::invalid_argument("");
    size_t used_w = 0;
    size_t used_h = 0;
    const int w = std::stoi(text.substr(0, x), &used_w);
    const int h = std::stoi(text.substr(x + 1), &used_h);
    // stoi stops quietly at the first character it cannot use, hence the counts. In "1280x720" x
    // is 4 and the sides use 4 and 3 characters, which fits; "1280x720p" uses 3 of its last 4 and
    // is refused.
    if (used_w != x || used_h != text.size() - x - 1 || w < kMinimumWidth || h < kMinimumHeight || w > 16384 ||
        h > 16384) {
      throw std::invalid_argument("");
    }
    return {w, h};
  } catch (const std::logic_error&) {
    throw std::invalid_argument("--windowed wants WIDTHxHEIGHT (at least " + std::to_string(kMinimumWidth) + "x" +
                                std::to_string(kMinimumHeight) + "), not '" + text + "'");
  }
}

}  // namespace

std::string usage() {
  return "usage: brightdraw [--windowed WIDTHxHEIGHT] [--data-dir DIR] [--config FILE] [--seed N]\n"
         "       brightdraw --help | --version\n"
         "  --windowed WxH  start in a window of that size (the game keeps its shape in it); F11 toggles full screen\n"
         "  --data-dir DIR  keep the profile files in DIR instead of the user's data directory\n"
         "  --config FILE   service identifiers and addresses (JSON)\n"
         "  --seed N        a fixed random seed\n"
         "keys: 1-5 hold, Space/Enter deal and draw, Up/Down or +/- bet, D double up, S/Left small,\n"
         "      B/Right big, C collect, P pay table, H hint, M sound, Escape close or back, F10 menu,\n"
         "      F11 full screen; wheel, arrows and PageUp/PageDown scroll the help and the list of holds\n";
}

DesktopOptions parse_options(int argc, char** argv) {
  DesktopOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      // Moving i on keeps the loop from reading the value as an option of its own.
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // The scan goes on after this, so a bad argument later in the line still throws instead of
      // help being shown.
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--windowed") {
      options.windowed = parse_size(value());
    } else if (arg == "--data-dir") {
      options.data_dir = value();
    } else if (arg == "--config") {
      options.config_file = value();
    } else if (arg == "--seed") {
      const std::string text = value();
      try {
        size_t used = 0;
        options.seed = std::stoull(text, &used);
        if (used != text.size()) throw std::invalid_argument("");
      } catch (const std::logic_error&) {
        throw std::invalid_argument("--seed wants a whole number, not '" + text + "'");
      }
    } else {
      throw std::invalid_argument("unknown argument '" + arg + "'");
    }
  }
  return options;
}

}  // namespace brightdraw::desktop
