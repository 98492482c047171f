// Ranks the deal once and finds the chosen hold among the ranked ones.
#include "trainer/hold_check.h"

#include <algorithm>
#include <cassert>

namespace brightdraw::trainer {

bool HoldCheck::mistake() const {
  // Cross-multiplied whole numbers, so a hold as good as the best is never flagged by rounding.
  return chosen.total * best.draws < best.total * chosen.draws;
}

HoldCheck check_hold(const rules::Advisor& advisor, std::span<const int, 5> dealt, unsigned held, int bet) {
  assert(held < rules::kHoldCount);
  HoldCheck check;
  check.ranked = advisor.rank_holds(dealt, rules::payouts_for_bet(advisor.machine(), bet));
  check.best = check.ranked.front();
  check.chosen = *std::find_if(check.ranked.begin(), check.ranked.end(),
                               [held](const rules::HoldValue& hold) { return hold.held == held; });
  return check;
}

}  // namespace brightdraw::trainer
