// Game-services sign-in and the leaderboard. Hooks called by the set-ups; still to be built.
#pragma once

#include <cstdint>

#include "app/component.h"

namespace brightdraw::services {

class GameServices final : public app::Component {
 public:
  using Component::Component;
  void init() {}                    // the title's sign-in button starts the sign-in, not waited for
  void set_leaderboard_id() {}      // title set-up
  void setup_lobby() {}             // `leader_board_click_var` = 0
  void setup_table() {}             // `leaderboard_btn` armed
  void check_network_fun() {}       // the connectivity probe, tried at the run's third winning hand
  void submit_score(std::int64_t winning_earned) { (void)winning_earned; }  // the score post at a deal-again
};

}  // namespace brightdraw::services
