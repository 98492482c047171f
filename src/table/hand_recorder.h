// The table's side of the hand history: at the draw it prices the hold against the best one (the
// trainer reads the same check), when the hand settles it writes the hand's row, and when the hand's
// double-up ends it completes that row. A hand left before it settles is never written.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/hand_history.h"
#include "table/hand_state.h"
#include "table/machine_traits.h"
#include "trainer/hold_check.h"
#include "trainer/machine_advisors.h"

namespace brightdraw::app {
class GameContext;
}

namespace brightdraw::table {

class HandRecorder {
 public:
  HandRecorder(app::GameContext& game, trainer::MachineAdvisors& advisors);

  // Draw pressed: the dealt cards and the holds are final.
  const trainer::HoldCheck& draw_pressed(const MachineTraits& machine, const HandState& hand);
  // The final hand is named and paid: its row is written.
  void hand_settled(const HandState& hand);
  // A call of the double-up was made; its game ended with a collect (of `collected` chips) or a loss.
  void double_up_called() { ++calls_; }
  void double_up_collected(std::int64_t collected);
  void double_up_lost();

  // The last row written in this run.
  [[nodiscard]] const std::optional<platform::HandRecord>& last() const { return last_; }

 private:
  void double_up_ended(platform::DoubleUpEnd end, std::int64_t collected);

  app::GameContext& game_;
  trainer::MachineAdvisors& advisors_;
  platform::HandRecord drawing_;  // the hand between its draw and its settlement
  trainer::HoldCheck check_{};
  std::optional<platform::HandRecord> last_;
  int calls_ = 0;
};

}  // namespace brightdraw::table
