// The trainer's question before a draw: is the hold the player chose worth less than the best one,
// and by how much, with every hold of the deal priced exactly.
#pragma once

#include <array>
#include <span>

#include "rules/advisor.h"

namespace brightdraw::trainer {

struct HoldCheck {
  rules::HoldValue chosen;                                 // the player's hold
  rules::HoldValue best;                                   // the first of `ranked`
  std::array<rules::HoldValue, rules::kHoldCount> ranked;  // every hold, best first

  // Worth strictly less than the best (a hold of equal worth is no mistake).
  bool mistake() const;
  // Expected chips given up by drawing the chosen hold: 0 when it is as good as the best.
  double cost() const { return best.expected() - chosen.expected(); }
};

// `held`: bit s set when slot s (0 = slot 1) is kept; `bet`: 1 to 5 coins.
HoldCheck check_hold(const rules::Advisor& advisor, std::span<const int, 5> dealt, unsigned held, int bet);

}  // namespace brightdraw::trainer
