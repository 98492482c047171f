// Every five-card hand of a deck, and the count of each hand index over them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/card.h"
#include "rules/machine_rules.h"

namespace brightdraw::rules {

// Calls visit(const std::array<int, 5>&) once for every set of five different codes 1..deck_size,
// each in ascending order.
template <class Visit>
void for_each_hand(int deck_size, Visit&& visit) {
  std::array<int, 5> hand{};
  for (hand[0] = 1; hand[0] <= deck_size - 4; ++hand[0]) {
    for (hand[1] = hand[0] + 1; hand[1] <= deck_size - 3; ++hand[1]) {
      for (hand[2] = hand[1] + 1; hand[2] <= deck_size - 2; ++hand[2]) {
        for (hand[3] = hand[2] + 1; hand[3] <= deck_size - 1; ++hand[3]) {
          for (hand[4] = hand[3] + 1; hand[4] <= deck_size; ++hand[4]) visit(std::as_const(hand));
        }
      }
    }
  }
}

// Which hands of the Jokers Wild deck to count; the other decks hold no joker.
enum class JokerFilter { Any, WithJoker, WithoutJoker };

// counts[i] = number of hands with hand index i, for i from 0 to the number of pay-table rows.
std::vector<std::int64_t> census(const MachineRules& machine, JokerFilter filter = JokerFilter::Any);

}  // namespace brightdraw::rules
