// A machine's return under perfect play: every deal played with its best hold, the draws counted
// exactly, giving the expected payout per coin bet and the chance of each final hand index.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/advisor.h"

namespace brightdraw::rules {

struct MachineReturn {
  long double return_rate = 0;             // expected payout divided by the bet
  std::vector<long double> probabilities;  // of each final hand index, 0 first
  std::int64_t deals = 0;                  // deals counted (every five-card deal of the deck)
  std::int64_t deal_classes = 0;           // deals actually played, one per suit class
};

// `bet` divides the expected payout; it is the coins the payouts were worked out for.
MachineReturn analyse_machine(const Advisor& advisor, const Payouts& payouts, int bet, int threads = 1);

}  // namespace brightdraw::rules
