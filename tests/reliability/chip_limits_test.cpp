// Chips and counters at the edge of their range, as a hand-edited profile can hold them: a credit,
// payout, double-up or level step that would pass its limit stops there, never wrapping round to a
// negative balance or a level that can no longer be reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "app/chip_arithmetic.h"
#include "bonus/facebook_rewards.h"
#include "table/table_fixture.h"

namespace brightdraw::reliability {
namespace {

using table_testing::kJacks;
namespace hands = table_testing::hands;

constexpr std::int64_t kMax = app::kMaxChips;
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SaturatingArithmetic, SumsAndProductsStopAtTheLimitsOfTheirType) {
  struct Case {
    std::int64_t a, b, sum, product;
  };
  const Case cases[] = {
      {kMax - 10, 30, kMax, kMax},
      {kMax, kMax, kMax, kMax},
      {1000, std::int64_t{1} << 62, (std::int64_t{1} << 62) + 1000, kMax},
      {kMin, -1, kMin, kMax},
      {kMin + 5, kMax, 4, kMin},
      {-7, 3, -4, -21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(app::saturating_add(c.a, c.b), c.sum);
    EXPECT_EQ(app::saturating_multiply(c.a, c.b), c.product);
  }
  constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(app::saturating_add(kMax32 - 1, std::int32_t{5}), kMax32);
  EXPECT_EQ(app::saturating_add(-kMax32, std::int32_t{-5}), std::numeric_limits<std::int32_t>::min());
}

class ChipLimits : public table_testing::TableFixture {
 protected:
  void win_two_pairs_at_five_coins() {
    set_bet(5);
    play_hand(hands::kTwoPairs);  // pays 10
  }
};

TEST_F(ChipLimits, TheBalanceStopsAtItsMaximumWhateverAddsToIt) {
  struct Case {
    const char* what;
    std::int64_t balance;
    std::function<void()> add;
  };
  const Case cases[] = {
      {"a share claimed at a table", kMax - 10, [this] { h.game().facebook().claim_share_chips(); }},
      {"2^62 friends' invite reward", 500,
       [this] {
         h.game().profile().set("invite_rewards", std::int64_t{1} << 62);
         h.game().facebook().claim_invite_chips();
       }},
      {"a win's payout", kMax, [this] { win_two_pairs_at_five_coins(); }},
      {"a double-up won and collected", kMax - 5,
       [this] {
         win_two_pairs_at_five_coins();
         h.tap("double_up");
         h.wait(1200);
         h.random().queue(platform::RandomPurpose::DoubleUp, (10 - 0.5) / 52);  // a ten: big is right
         h.tap("big");
         h.wait(4450);
         h.tap("collect");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.restart();
    enter(kJacks, c.balance);
    c.add();
    h.wait(5000);
    EXPECT_EQ(disk_score(), kMax);
    EXPECT_EQ(field("score1"), kMax);
    EXPECT_EQ(el("score_txt").text, std::to_string(kMax));
  }
}

// A count of wins the game never writes (it makes a level at the tenth and starts again from 0) is
// an odd value, far out of range or just past nine: the next win counts from nothing, never
// wrapping and never skipping the level; a level at its maximum stays there.
TEST_F(ChipLimits, AWinCountOutOfRangeCountsAgainFromNothingAndALevelStopsAtItsMaximum) {
  struct Case {
    std::int64_t between, level, between_after, level_after;
  };
  const Case cases[] = {
      {9, 7, 0, 8},
      {10, 7, 1, 7},
      {std::numeric_limits<std::int32_t>::max(), 7, 1, 7},
      {std::int64_t{1} << 31, 7, 1, 7},
      {(std::int64_t{1} << 32) + 3, 7, 1, 7},
      {kMax, 7, 1, 7},
      {9, kMax, 0, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.between) + " wins, level " + std::to_string(c.level));
    h.restart();
    h.game().profile().set("levels_between_var", c.between);
    h.game().profile().set("levels_var", c.level);
    h.game().profile().write();
    enter(kJacks, 1000);
    win_two_pairs_at_five_coins();
    EXPECT_EQ(saved("levels_between_var"), c.between_after);
    EXPECT_EQ(saved("levels_var"), c.level_after);
    EXPECT_EQ(el("level_txt").text, std::to_string(c.level_after));
  }
}

}  // namespace
}  // namespace brightdraw::reliability
