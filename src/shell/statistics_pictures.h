// The statistics page's two pictures as the page hands them to the front-end: each series is
// written into its picture element's text, so a picture changes exactly when its element does and
// the headless dump shows what the picture shows. The looks read the series back from the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/machine_rules.h"
#include "trainer/statistics.h"

namespace brightdraw::app::stats_picture {

// The balance after each hand, oldest first: whole numbers separated by spaces.
std::string balance_text(std::span<const std::int64_t> balance);
std::vector<std::int64_t> read_balance(std::string_view text);

// One bar of the final-hands picture: how often the hand came up against its chance under perfect play.
struct HandBar {
  std::string name;
  std::int64_t count = 0;
  double perfect_play_share = 0;
  bool operator==(const HandBar&) const = default;
};

// The period the hands were played in ("THIS RUN", "ALL TIME") on the first line; then one line a
// final hand of `machine`'s tally in pay-table order (the best first), "NO WIN" last: name, count
// and chance under perfect play at the bets played, separated by tabs.
std::string hand_bars_text(rules::GameVariant machine, const trainer::Tally& tally, std::string_view period);
std::vector<HandBar> read_hand_bars(std::string_view text);
std::string read_hand_bars_period(std::string_view text);

}  // namespace brightdraw::app::stats_picture
