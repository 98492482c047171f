// The help page's text for players: how to play, wild cards, levels, the three pay tables, the
// double-up, the hint, the trainer and its list of holds, the statistics, the settings, the
// leaderboard and the free chips. Pre-broken into lines, so its height in the design space is known.
#pragma once

#include <string>

namespace brightdraw::app {

inline constexpr int kHelpLineChars = 64;      // the longest line
inline constexpr double kHelpLineHeight = 24;  // design units per line

[[nodiscard]] const std::string& help_text();

}  // namespace brightdraw::app
