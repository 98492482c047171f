// The table's side of the hand history: at the draw it prices the hold against the best one (the
// trainer reads the same check), once the draw is decided it writes the hand's row, and each call of
// the hand's double-up, and its collect, update that row as they are decided. A hand left before its
// draw is never written.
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
  // The final hand is decided, named and paid: its row is written.
  void hand_decided(const HandState& hand);
  // A call of the double-up was decided: the row counts it, and a wrong one ends the game lost.
  void double_up_called(bool right);
  // The double-up ended with a collect of `collected` chips.
  void double_up_collected(std::int64_t collected);

  // The last row written in this run.
  [[nodiscard]] const std::optional<platform::HandRecord>& last() const { return last_; }

 private:
  void record_double_up(platform::DoubleUpEnd end, std::int64_t collected);

  app::GameContext& game_;
  trainer::MachineAdvisors& advisors_;
  platform::HandRecord drawing_;  // the hand from the draw press to its decision
  trainer::HoldCheck check_{};
  std::optional<platform::HandRecord> last_;
  int calls_ = 0;
};

}  // namespace brightdraw::table
