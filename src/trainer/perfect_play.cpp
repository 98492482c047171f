// One analysis per machine and bet class, on the run's draw tables.
#include "trainer/perfect_play.h"

namespace brightdraw::trainer {

const rules::MachineReturn& AnalysedPerfectPlay::at(rules::GameVariant machine, int bet) {
  const bool five = bet == rules::kMaxBet;
  Analysis& analysis = analyses_[static_cast<std::size_t>(machine)][five ? 1 : 0];
  std::call_once(analysis.made, [&] {
    const rules::Advisor& advisor = advisors_.of(machine);
    const int coins = five ? rules::kMaxBet : rules::kMinBet;
    analysis.figures =
        rules::analyse_machine(advisor, rules::payouts_for_bet(advisor.machine(), coins), coins, threads_);
  });
  return *analysis.figures;
}

}  // namespace brightdraw::trainer
