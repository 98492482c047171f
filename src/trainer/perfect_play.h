// A machine's return and final-hand chances under perfect play, per bet. Bets of one to four coins
// pay in proportion, so they share one analysis; five coins (the 4000 of the top row) has its own.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "rules/machine_analysis.h"

namespace brightdraw::trainer {

class PerfectPlay {
 public:
  virtual ~PerfectPlay() = default;
  virtual const rules::MachineReturn& at(rules::GameVariant machine, int bet) = 0;
};

// Worked out by the machine analysis at first use (0.1 to 0.3 s a machine and bet class on one
// thread, with the machine's draw tables) and kept.
class AnalysedPerfectPlay final : public PerfectPlay {
 public:
  explicit AnalysedPerfectPlay(int threads = 1) : threads_(threads) {}
  const rules::MachineReturn& at(rules::GameVariant machine, int bet) override;

 private:
  struct Machine {
    std::unique_ptr<rules::Advisor> advisor;
    std::array<std::optional<rules::MachineReturn>, 2> by_bet_class;  // 1 to 4 coins, 5 coins
  };
  int threads_;
  std::mutex mutex_;
  std::array<Machine, 3> machines_;
};

}  // namespace brightdraw::trainer
