// One analysis per machine and bet class, the draw tables built once per machine.
#include "trainer/perfect_play.h"

namespace brightdraw::trainer {

const rules::MachineReturn& AnalysedPerfectPlay::at(rules::GameVariant machine, int bet) {
  const std::lock_guard lock(mutex_);
  Machine& entry = machines_[static_cast<std::size_t>(machine)];
  const bool five = bet == rules::kMaxBet;
  auto& cached = entry.by_bet_class[five ? 1 : 0];
  if (!cached) {
    if (!entry.advisor) entry.advisor = std::make_unique<rules::Advisor>(machine, threads_);
    const int coins = five ? rules::kMaxBet : rules::kMinBet;
    cached = rules::analyse_machine(*entry.advisor, rules::payouts_for_bet(entry.advisor->machine(), coins), coins,
                                    threads_);
  }
  return *cached;
}

}  // namespace brightdraw::trainer
