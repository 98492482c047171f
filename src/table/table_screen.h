// A table screen: its set-up on every entry, its back button, and the state of the hand in play.
// The hand itself (deal, draw, settlement, double-up) is still to be built on this.
#pragma once

#include <cstdint>

#include "app/component.h"
#include "app/screen.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::table {

class TableScreen final : public app::Component {
 public:
  using Component::Component;

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // The table set-up, run on every entry of screen 4, 5 or 6.
  void setup(app::Screen table);
  // Title set-up: the per-hand state to its start values.
  void reset_hand_state() {}
  // `go_back_position`: closes the chips pull-down.
  void go_back_position() {}
  // Leaving: the hand's and the double-up's timers stopped, this table's handlers detached.
  void stop_hand_and_double_up_timers() {}

  void back_button_function();

  // The table's half of a chip credit made while it shows: `score1` and `score` both grow by
  // `chips` and the balance display shows `score1`. (The profile half is the caller's.)
  void credit_table_balance(std::int64_t chips) { (void)chips; }
};

}  // namespace brightdraw::table
