// One advisor per machine for the whole run, built at its first use: its draw tables take far longer
// to build than a deal takes to rank, so the hint, the trainer and the hand record share them.
#pragma once

#include <array>
#include <memory>

#include "rules/advisor.h"

namespace brightdraw::table {

// Threads for building the draw tables and analysing a machine: a few, never more than the machine has.
int advisor_threads();

class MachineAdvisors {
 public:
  const rules::Advisor& of(rules::GameVariant variant);

 private:
  std::array<std::unique_ptr<rules::Advisor>, 3> advisors_;
};

}  // namespace brightdraw::table
