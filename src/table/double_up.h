// The double-up game after a win: one card from a fresh 52-card deck, called big or small; a right
// call doubles the amount at stake, a wrong one loses the hand's win; Collect takes the amount home.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/named_handler.h"
#include "engine/timer.h"

namespace brightdraw::app {
class GameContext;
}
namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::table {

class TableScreen;

// Card value of a code for the calls: ace 1, two to ten 2 to 10, jack 11, queen 12, king 13.
[[nodiscard]] constexpr int double_up_value(int code) {
  const int rank = code % 13;
  return rank == 0 ? 13 : rank;
}
// Small is ace to seven, big is seven to king: a seven makes either call right.
[[nodiscard]] constexpr bool call_is_right(int value, bool big) {
  return value == 7 || (big ? value >= 8 : value <= 6);
}

class DoubleUp {
 public:
  DoubleUp(app::GameContext& game, TableScreen& table);

  // Title set-up: the double-up's timers made afresh.
  void create_timers();
  // Title set-up: the game's fields to their start values.
  void reset_state();
  // The table set-up's steps for the panel (its coins animation, the panel and the `double_up` button).
  void setup_table(engine::Stage& stage);
  // Leaving the table: nothing of an unfinished game happens afterwards.
  void stop_timers();
  // The win settlement clears the guess flag at every win.
  void clear_guess() { double_up_var = 0; }

  void open_double_up();  // `double_up_fun`
  void collect_or_big_small();
  void show_card_to_call();            // `tim_big_nothing_fun`: Big and Small armed
  void call_big_or_small(bool small);  // `big_small_fun`
  void widen_called_card();            // `shuffling_card_comp_fun`: the card's flip ends
  void turn_called_card();             // `tim_rot_shuffl_card_fun`: the card drawn and the call judged
  void next_call_or_close();           // `tim_big_nothing_reset_fun`
  void press_collect();                // `collect_fun`
  void collect_winnings();             // `collect_final_fun`
  void end_collect_coins();            // `tim_collect_function`

  void dump(nlohmann::json& fields) const;

 private:
  void prepare_card();
  void decide_call();
  void arm_calls(bool armed);
  void stop_and_disarm_game_timers();
  void restart_timer(const engine::TimerHandle& timer, const app::NamedHandler<void (DoubleUp::*)()>& handler);

  app::GameContext& game_;
  TableScreen& table_;
  engine::TimerHandle collect_timer_;        // `tim_collect`
  engine::TimerHandle nothing_timer_;        // `tim_big_nothing`
  engine::TimerHandle nothing_reset_timer_;  // `tim_big_nothing_reset`
  engine::TimerHandle shuffle_timer_;        // `tim_rot_shuffl_card`

  std::vector<int> small_big_arr;
  int select_small_big = 0;         // the call: 0 small, 1 big
  int select_small_fail = 0;        // the last call: 1 right, 0 wrong
  int double_up_var = 0;            // 1 once a call was made in this game
  std::int64_t double_win_var = 0;  // the amount at stake
  int called_card_ = 0;             // drawn at the call, shown when the card turns
  bool call_right_ = false;
};

}  // namespace brightdraw::table
