// Every five-card hand of each machine: the number of hands of each index, and on Deuces Wild the
// same by number of deuces.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "rules/census.h"

namespace brightdraw::rules {
namespace {

using Counts = std::vector<std::int64_t>;  // element i: hands of index i

TEST(Census, JacksOrBetter) {
  const Counts expected{2062860, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};
  EXPECT_EQ(census(machine_rules(GameVariant::JacksOrBetter)), expected);
}

TEST(Census, JokersWildWithAndWithoutTheJoker) {
  const MachineRules& machine = machine_rules(GameVariant::JokersWild);
  const Counts without{2231820, 4, 0, 0, 36, 624, 3744, 5108, 10200, 54912, 123552, 168960};
  const Counts with{75852, 0, 20, 13, 144, 2496, 2808, 2696, 10332, 82368, 0, 93996};
  EXPECT_EQ(census(machine, JokerFilter::WithoutJoker), without);
  EXPECT_EQ(census(machine, JokerFilter::WithJoker), with);
  Counts all(with.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = with[i] + without[i];
  EXPECT_EQ(census(machine), all);
}

TEST(Census, DeucesWild) {
  const Counts expected{2119728, 4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080};
  EXPECT_EQ(census(machine_rules(GameVariant::DeucesWild)), expected);
}

TEST(Census, DeucesWildByNumberOfDeuces) {
  const MachineRules& machine = machine_rules(GameVariant::DeucesWild);
  std::array<Counts, 5> by_deuces;
  by_deuces.fill(Counts(machine.pay_table.size() + 1, 0));
  for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) {
    int deuces = 0;
    for (const int code : hand) deuces += rank_of(code) == kDeuce ? 1 : 0;
    ++by_deuces[static_cast<std::size_t>(deuces)][static_cast<std::size_t>(classify(machine, hand))];
  });
  EXPECT_EQ(by_deuces[1], (Counts{464688, 0, 0, 80, 48, 464, 8448, 9504, 7376, 34272, 253440}));
  // Two deuces always win at least three of a kind, three at least four of a kind.
  EXPECT_EQ(by_deuces[2], (Counts{0, 0, 0, 240, 288, 1080, 19008, 0, 3960, 19800, 59400}));
  EXPECT_EQ(by_deuces[3], (Counts{0, 0, 0, 160, 288, 496, 3568, 0, 0, 0, 0}));
  EXPECT_EQ(by_deuces[4], (Counts{0, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace brightdraw::rules
