// The holds of a single deal without the draw tables: every draw of every hold is classified
// directly (2.6 million hands, a few milliseconds), where building the tables takes tens of
// milliseconds. For a one-off question; a game asking about every deal keeps an Advisor.
#pragma once

#include <array>
#include <span>

#include "rules/advisor.h"

namespace brightdraw::rules {

// The same holds, in the same order, as Advisor::rank_holds.
std::array<HoldValue, kHoldCount> rank_holds_of_one_deal(GameVariant variant, std::span<const int, 5> dealt,
                                                         const Payouts& payouts);

}  // namespace brightdraw::rules
