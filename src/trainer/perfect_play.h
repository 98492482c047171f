// A machine's return and final-hand chances under perfect play, per bet. Bets of one to four coins
// pay in proportion, so they share one analysis; five coins (the 4000 of the top row) has its own.
#pragma once

#include <array>
#include <mutex>
#include <optional>

#include "rules/machine_analysis.h"
#include "trainer/machine_advisors.h"

namespace brightdraw::trainer {

class PerfectPlay {
 public:
  virtual ~PerfectPlay() = default;
  virtual const rules::MachineReturn& at(rules::GameVariant machine, int bet) = 0;
};

// Worked out by the machine analysis at first use (0.1 to 0.3 s a machine and bet class on one
// thread, with the machine's draw tables from `advisors`) and kept. Safe to use from several
// threads: each analysis is made once, by whichever thread asks first, and never changes after.
class AnalysedPerfectPlay final : public PerfectPlay {
 public:
  explicit AnalysedPerfectPlay(MachineAdvisors& advisors, int threads = 1) : advisors_(advisors), threads_(threads) {}
  const rules::MachineReturn& at(rules::GameVariant machine, int bet) override;

 private:
  struct Analysis {
    std::once_flag made;
    std::optional<rules::MachineReturn> figures;
  };
  MachineAdvisors& advisors_;
  int threads_;
  std::array<std::array<Analysis, 2>, 3> analyses_;  // [machine][1 to 4 coins, 5 coins]
};

}  // namespace brightdraw::trainer
