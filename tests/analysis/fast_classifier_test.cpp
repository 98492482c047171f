// The fast classifier gives the chain's hand index for every hand of every machine's deck, and any
// slot order of the five cards gives the same key.
#include "rules/fast_classifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/census.h"
#include "analysis/variant_names.h"

namespace brightdraw::rules {
namespace {

class FastClassifierTest : public ::testing::TestWithParam<GameVariant> {};

TEST_P(FastClassifierTest, AgreesWithTheChainOnEveryHand) {
  const MachineRules& machine = machine_rules(GetParam());
  const FastClassifier& fast = fast_classifier(GetParam());
  std::int64_t hands = 0;
  std::int64_t disagreements = 0;
  for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) {
    ++hands;
    const int expected = classify(machine, hand);
    const int got = fast.classify(hand);
    if (got != expected && disagreements++ < 5) {
      ADD_FAILURE() << hand[0] << ' ' << hand[1] << ' ' << hand[2] << ' ' << hand[3] << ' ' << hand[4] << ": chain "
                    << expected << ", fast " << got;
    }
  });
  EXPECT_EQ(disagreements, 0);
  EXPECT_EQ(hands, machine.deck_size == 53 ? 2869685 : 2598960);
}

TEST_P(FastClassifierTest, ByteCodesInAnyOrderGiveTheSameIndex) {
  const FastClassifier& fast = fast_classifier(GetParam());
  // A wild card (joker or deuce) among four suited naturals, so the suit fields matter.
  std::array<std::uint8_t, 5> codes{2, 10, 11, 12, 53};
  if (GetParam() != GameVariant::JokersWild) codes[4] = 13;
  const int expected = classify(fast.machine(), std::array<int, 5>{codes[0], codes[1], codes[2], codes[3], codes[4]});
  std::sort(codes.begin(), codes.end());
  do {
    EXPECT_EQ(fast.classify(std::span<const std::uint8_t, 5>(codes)), expected);
  } while (std::next_permutation(codes.begin(), codes.end()));
}

INSTANTIATE_TEST_SUITE_P(Machines, FastClassifierTest,
                         ::testing::Values(GameVariant::JacksOrBetter, GameVariant::JokersWild,
                                           GameVariant::DeucesWild),
                         [](const auto& info) { return variant_test_name(info.param); });

}  // namespace
}  // namespace brightdraw::rules
