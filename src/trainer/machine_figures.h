// What the machines' rules work out for the whole run: each machine's draw tables (the first draw
// on a machine needs them, about 35 ms) and its perfect-play analyses (the statistics page needs
// them, 0.1 to 0.3 s each). Built ahead of time on the platform's own thread where it has one, so
// the frame waits only when it needs a piece before it is ready, and then for that piece alone.
#pragma once

#include <memory>

#include "platform/work_ahead.h"
#include "trainer/machine_advisors.h"
#include "trainer/perfect_play.h"

namespace brightdraw::trainer {

class MachineFigures {
 public:
  MachineFigures();
  ~MachineFigures();
  MachineFigures(const MachineFigures&) = delete;
  MachineFigures& operator=(const MachineFigures&) = delete;

  MachineAdvisors& advisors() { return advisors_; }
  PerfectPlay& perfect_play() { return perfect_play_; }

  // Starts building every piece on `work`, the draw tables first; null: nothing ahead.
  void work_ahead(platform::WorkAhead* work);

 private:
  MachineAdvisors advisors_;
  AnalysedPerfectPlay perfect_play_;
  std::unique_ptr<platform::WorkAhead::Running> ahead_;  // last: stopped before what it builds goes
};

}  // namespace brightdraw::trainer
