// Counts the hand index of every five-card hand of a machine's deck.
#include "rules/census.h"

namespace brightdraw::rules {

std::vector<std::int64_t> census(const MachineRules& machine, JokerFilter filter) {
  std::vector<std::int64_t> counts(machine.pay_table.size() + 1, 0);
  for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) {
    if (filter != JokerFilter::Any) {
      // Codes are ascending, so the joker can only be the last.
      const bool with_joker = is_joker(hand[4]);
      if (with_joker != (filter == JokerFilter::WithJoker)) return;
    }
    ++counts[static_cast<std::size_t>(classify(machine, hand))];
  });
  return counts;
}

}  // namespace brightdraw::rules
