// One advisor per machine for the whole run, built at its first use: its draw tables take far longer
// to build than a deal takes to rank, so the hint, the trainer, the hand record and the perfect-play
// analysis share them. Safe to use from several threads: each advisor is built once, by whichever
// thread asks first (the others wait for that one alone), and never changes after.
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "rules/advisor.h"

namespace brightdraw::trainer {

// Threads for building the draw tables and analysing a machine: a few, never more than the machine has.
int advisor_threads();

class MachineAdvisors {
 public:
  const rules::Advisor& of(rules::GameVariant variant);

 private:
  struct Slot {
    std::once_flag built;
    std::unique_ptr<rules::Advisor> advisor;
  };
  std::array<Slot, 3> slots_;
};

}  // namespace brightdraw::trainer
