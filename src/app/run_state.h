// The run state: set once by the splash set-up, kept across every move between screens, never saved.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace brightdraw::app {

struct RunState {
  int win_number = 0;    // winning hands in this run
  int rate_us_var = 1;   // the rating prompt may still be offered in this run
  int tim_count_working = 0;  // free-chips countdown state
  int timer_var = 0;
  int timer_var_1 = 0;
  double tim_count_1 = 0;  // seconds left over 60, a fraction
  int minut_1 = 0;
  std::int64_t winning_earned = 0;       // chips won in this run (the leaderboard score)
  std::int64_t winning_earned_temp = 0;  // the value last posted to the leaderboard
  int deal_want = 0;     // 1 while a settled hand waits for the deal-again press
  int sound_var = 0;     // the sound flag in memory
  int coins_blink_win_var = 0;  // 1: a reward was credited at a table; its balance blinks when the panel closes

  void dump(nlohmann::json& fields) const;
};

}  // namespace brightdraw::app
