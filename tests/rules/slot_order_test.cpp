// The hand index does not depend on the slots the cards lie in: every ordering of a sample that
// holds every index with every number of wild cards (so jokers and deuces reach every slot).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "rules/census.h"

namespace brightdraw::rules {
namespace {

using Hand = std::array<int, 5>;

int wild_cards_in(const MachineRules& machine, const Hand& hand) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), [&](int code) {
    return (machine.wild == WildCards::Joker && is_joker(code)) ||
           (machine.wild == WildCards::Deuces && rank_of(code) == kDeuce);
  }));
}

// From each (index, wild cards) class: its first few hands and then every 1009th, up to 16.
std::vector<Hand> sample_hands(const MachineRules& machine) {
  std::map<std::pair<int, int>, int> seen;
  std::vector<Hand> sample;
  for_each_hand(machine.deck_size, [&](const Hand& hand) {
    int& n = seen[{classify(machine, hand), wild_cards_in(machine, hand)}];
    if (n < 4 || (n % 1009 == 0 && n / 1009 < 12)) sample.push_back(hand);
    ++n;
  });
  return sample;
}

void expect_same_index_in_every_order(GameVariant variant) {
  const MachineRules& machine = machine_rules(variant);
  for (const Hand& hand : sample_hands(machine)) {
    const int expected = classify(machine, hand);
    std::array<std::size_t, 5> slots{0, 1, 2, 3, 4};
    do {
      Hand ordered{};
      for (std::size_t i = 0; i < slots.size(); ++i) ordered[i] = hand[slots[i]];
      ASSERT_EQ(classify(machine, ordered), expected) << ::testing::PrintToString(ordered);
    } while (std::next_permutation(slots.begin(), slots.end()));
  }
}

TEST(SlotOrder, JacksOrBetter) { expect_same_index_in_every_order(GameVariant::JacksOrBetter); }
TEST(SlotOrder, JokersWild) { expect_same_index_in_every_order(GameVariant::JokersWild); }
TEST(SlotOrder, DeucesWild) { expect_same_index_in_every_order(GameVariant::DeucesWild); }

}  // namespace
}  // namespace brightdraw::rules
