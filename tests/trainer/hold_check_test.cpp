// The trainer's verdict on a hold, with figures worked by hand, and the one-deal ranking that
// needs no draw tables giving exactly the advisor's ranking.
#include "trainer/hold_check.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/advisor_one_deal.h"

namespace brightdraw::trainer {
namespace {

using rules::GameVariant;
using Hand = std::array<int, 5>;

const rules::Advisor& advisor_for(GameVariant variant) {
  static std::map<GameVariant, rules::Advisor> advisors;
  auto found = advisors.find(variant);
  if (found == advisors.end()) found = advisors.emplace(variant, rules::Advisor(variant, 4)).first;
  return found->second;
}

TEST(HoldCheck, PricesTheChosenHoldAgainstTheBest) {
  struct Case {
    const char* name;
    Hand dealt;
    int bet;
    unsigned held;
    bool mistake;
    double chosen;  // expected payouts, worked by hand
    double best;
  };
  // Ten to king of spades and the ace of clubs: four to the royal draw 47 cards for 4000 + 250 +
  // 7 x 30 + 5 x 20 + 9 x 5 = 4605 chips; the straight pays 20.
  // Pairs of deuces and fours: two pair draws 4 full houses and 43 two pairs (122 / 47); either
  // pair alone is worth 0.830095591.
  const Case kCases[] = {
      {"the best hold", {10, 11, 12, 13, 40}, 5, 0b01111, false, 4605.0 / 47, 4605.0 / 47},
      {"the straight instead of four to the royal", {10, 11, 12, 13, 40}, 5, 0b11111, true, 20, 4605.0 / 47},
      {"one pair instead of two", {2, 15, 4, 30, 19}, 1, 0b01100, true, 0.830095591, 122.0 / 47},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const HoldCheck check = check_hold(advisor_for(GameVariant::JacksOrBetter), c.dealt, c.held, c.bet);
    EXPECT_EQ(check.chosen.held, c.held);
    EXPECT_EQ(check.mistake(), c.mistake);
    EXPECT_NEAR(check.chosen.expected(), c.chosen, 1e-9);
    EXPECT_NEAR(check.best.expected(), c.best, 1e-9);
    EXPECT_NEAR(check.cost(), c.best - c.chosen, 1e-9);
    EXPECT_EQ(check.best.held, check.ranked.front().held);
  }
}

TEST(HoldCheck, AHoldWorthAsMuchAsTheBestIsNoMistake) {
  // Four kings and a seven: keeping the seven too is worth exactly as much (the quads pay either
  // way), and the order puts keeping all five first.
  const Hand dealt{13, 26, 39, 52, 7};
  const HoldCheck check = check_hold(advisor_for(GameVariant::JacksOrBetter), dealt, 0b01111, 3);
  EXPECT_EQ(check.best.held, 0b11111U);
  EXPECT_FALSE(check.mistake());
  EXPECT_EQ(check.cost(), 0);
}

TEST(RankHoldsOfOneDeal, SameHoldsAndOrderAsTheAdvisor) {
  struct Case {
    GameVariant variant;
    int bet;
    Hand dealt;
  };
  const Case kCases[] = {
      {GameVariant::JacksOrBetter, 5, {10, 11, 12, 13, 40}}, {GameVariant::JacksOrBetter, 1, {2, 15, 4, 30, 19}},
      {GameVariant::JokersWild, 5, {53, 13, 17, 32, 48}},    {GameVariant::JokersWild, 3, {1, 14, 27, 40, 52}},
      {GameVariant::DeucesWild, 5, {2, 15, 28, 41, 7}},      {GameVariant::DeucesWild, 2, {9, 22, 4, 17, 6}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.dealt));
    const rules::Advisor& advisor = advisor_for(c.variant);
    const auto payouts = rules::payouts_for_bet(advisor.machine(), c.bet);
    const auto expected = advisor.rank_holds(c.dealt, payouts);
    const auto got = rules::rank_holds_of_one_deal(c.variant, c.dealt, payouts);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].held, expected[i].held) << "place " << i;
      EXPECT_EQ(got[i].total, expected[i].total) << "place " << i;
      EXPECT_EQ(got[i].draws, expected[i].draws) << "place " << i;
    }
  }
}

}  // namespace
}  // namespace brightdraw::trainer
