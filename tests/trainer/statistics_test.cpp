// Statistics of a short history worked out by hand, the balance window, and the perfect-play
// figures shared by the bets that pay in proportion.
#include "trainer/statistics.h"

#include <gtest/gtest.h>

#include <limits>

namespace brightdraw::trainer {
namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;
using rules::GameVariant;

// Round figures per machine and bet class, so the expected sums can be worked by hand.
class FixedPerfectPlay final : public PerfectPlay {
 public:
  FixedPerfectPlay() {
    set(GameVariant::JacksOrBetter, 0.98, 0.99, 10);
    set(GameVariant::JokersWild, 0.95, 0.96, 12);
    set(GameVariant::DeucesWild, 0.93, 0.94, 11);
    chances(GameVariant::JacksOrBetter, false)[0] = 0.6;
    chances(GameVariant::JacksOrBetter, false)[8] = 0.2;
    chances(GameVariant::JacksOrBetter, true)[0] = 0.5;
    chances(GameVariant::JacksOrBetter, true)[1] = 0.1;
    chances(GameVariant::DeucesWild, false)[10] = 0.25;
    chances(GameVariant::DeucesWild, true)[0] = 0.7;
  }
  const rules::MachineReturn& at(GameVariant machine, int bet) override { return entry(machine, bet == 5); }

 private:
  rules::MachineReturn& entry(GameVariant machine, bool five) {
    return figures_[static_cast<std::size_t>(machine)][five ? 1 : 0];
  }
  std::vector<long double>& chances(GameVariant machine, bool five) { return entry(machine, five).probabilities; }
  void set(GameVariant machine, double low_bets, double five_coins, std::size_t indices) {
    entry(machine, false) = {low_bets, std::vector<long double>(indices, 0), 0, 0};
    entry(machine, true) = {five_coins, std::vector<long double>(indices, 0), 0, 0};
  }
  std::array<std::array<rules::MachineReturn, 2>, 3> figures_;
};

HandRecord hand(std::int64_t id, GameVariant machine, int bet, double chosen, double best, int index,
                std::int64_t payout, platform::DoubleUpOutcome double_up = {}) {
  HandRecord record;
  record.id = id;
  record.time_ms = id * 1000;
  record.machine = machine;
  record.bet = bet;
  record.held_value = chosen;
  record.best_value = best;
  record.hand_index = index;
  record.payout = payout;
  record.double_up = double_up;
  return record;
}

// A royal at five coins; two pair kept as one pair, doubled twice and collected; a deuces mistake
// of half a chip that paid nothing; a deuces three of a kind at two coins, lost on the third call.
const std::vector<HandRecord> kHistory{
    hand(1, GameVariant::JacksOrBetter, 5, 4605.0 / 47, 4605.0 / 47, 1, 4000),
    hand(2, GameVariant::JacksOrBetter, 1, 0.830095591, 2.595744681, 8, 2, {2, DoubleUpEnd::Collected, 8}),
    hand(3, GameVariant::DeucesWild, 5, 1.0, 1.5, 0, 0),
    hand(4, GameVariant::DeucesWild, 2, 3.0, 3.0, 10, 2, {3, DoubleUpEnd::Lost, 0}),
};

TEST(Statistics, AllTimeAndThisRunFromAShortHistory) {
  FixedPerfectPlay perfect;
  const Statistics stats = compute_statistics(kHistory, 3000, perfect);

  const Tally& all = stats.all_time.overall;
  EXPECT_EQ(all.hands, 4);
  EXPECT_EQ(all.coins_bet, 13);
  EXPECT_EQ(all.coins_won, 4004);
  EXPECT_EQ(all.double_up_net, 6 - 2);
  EXPECT_EQ(all.net_won(), 4004 + 4);  // the double-ups' gains and losses counted in
  EXPECT_DOUBLE_EQ(all.actual_return(), 4008.0 / 13);
  EXPECT_DOUBLE_EQ(all.chosen_return(), (4605.0 / 47 + 0.830095591 + 1.0 + 3.0) / 13);
  // Like with like: the best holds on the same deals, not the machines' long-run returns.
  EXPECT_DOUBLE_EQ(all.best_return(), (4605.0 / 47 + 2.595744681 + 1.5 + 3.0) / 13);
  EXPECT_EQ(all.mistakes, 2);
  EXPECT_DOUBLE_EQ(all.mistake_cost, (2.595744681 - 0.830095591) + 0.5);
  ASSERT_TRUE(all.largest_mistake && all.best_hand);
  EXPECT_EQ(all.largest_mistake->id, 2);
  EXPECT_EQ(all.best_hand->id, 1);
  EXPECT_EQ(all.double_up_calls_won, 2 + 2);
  EXPECT_EQ(all.double_up_calls_lost, 1);

  const Tally& run = stats.this_run.overall;
  EXPECT_EQ(run.hands, 2);
  EXPECT_EQ(run.coins_bet, 7);
  EXPECT_EQ(run.mistakes, 1);
  ASSERT_TRUE(run.largest_mistake && run.best_hand);
  EXPECT_EQ(run.largest_mistake->id, 3);
  EXPECT_EQ(run.best_hand->id, 4);
  EXPECT_EQ(stats.this_run.per_machine[0].hands, 0);

  const auto& jacks = stats.all_time.per_machine[static_cast<std::size_t>(GameVariant::JacksOrBetter)];
  const auto& jokers = stats.all_time.per_machine[static_cast<std::size_t>(GameVariant::JokersWild)];
  EXPECT_EQ(jacks.coins_bet, 6);
  EXPECT_EQ(jacks.coins_won, 4002);
  EXPECT_DOUBLE_EQ(jacks.best_return(), (4605.0 / 47 + 2.595744681) / 6);
  EXPECT_EQ(jacks.net_won(), 4000 + 8);
  EXPECT_EQ(jokers.hands, 0);
  EXPECT_EQ(jokers.actual_return(), 0);
  EXPECT_FALSE(jokers.best_hand);

  EXPECT_EQ(stats.balance, (std::vector<std::int64_t>{3995, 4002, 3997, 3995}));
}

TEST(Statistics, FinalHandsAgainstPerfectPlayAtTheBetsPlayed) {
  FixedPerfectPlay perfect;
  const Statistics stats = compute_statistics(kHistory, 3000, perfect);
  struct Case {
    bool all_time;
    GameVariant machine;
    std::size_t index;
    std::int64_t count;
    double expected;  // the sum of the chances at each hand's bet
  };
  const Case kCases[] = {
      {true, GameVariant::JacksOrBetter, 0, 0, 0.6 + 0.5}, {true, GameVariant::JacksOrBetter, 1, 1, 0.1},
      {true, GameVariant::JacksOrBetter, 8, 1, 0.2},       {true, GameVariant::DeucesWild, 0, 1, 0.7},
      {true, GameVariant::DeucesWild, 10, 1, 0.25},        {true, GameVariant::JokersWild, 0, 0, 0},
      {false, GameVariant::JacksOrBetter, 1, 0, 0},        {false, GameVariant::DeucesWild, 0, 1, 0.7},
      {false, GameVariant::DeucesWild, 10, 1, 0.25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.machine)) + " index " + std::to_string(c.index) +
                 (c.all_time ? " all time" : " this run"));
    const Tally& tally =
        (c.all_time ? stats.all_time : stats.this_run).per_machine[static_cast<std::size_t>(c.machine)];
    EXPECT_EQ(tally.final_hand_counts.at(c.index), c.count);
    EXPECT_NEAR(tally.expected_final_hands.at(c.index), c.expected, 1e-12);
  }
  EXPECT_EQ(stats.all_time.per_machine[static_cast<std::size_t>(GameVariant::JokersWild)].final_hand_counts.size(),
            12U);
  EXPECT_TRUE(stats.all_time.overall.final_hand_counts.empty());  // the machines name their hands apart
}

TEST(Statistics, TheBalanceCoversTheLastThousandHandsFromZero) {
  FixedPerfectPlay perfect;
  std::vector<HandRecord> history;
  for (std::int64_t id = 1; id <= 1005; ++id) {
    history.push_back(hand(id, GameVariant::JacksOrBetter, 1, 0, 0, 0, id == 1 ? 50 : 0));
  }
  const Statistics stats = compute_statistics(history, 0, perfect);
  ASSERT_EQ(stats.balance.size(), kBalanceWindow);
  EXPECT_EQ(stats.balance.front(), -1);
  EXPECT_EQ(stats.balance.back(), -1000);
}

// Hands the game can write that reach the ends of the numbers: double-ups collected at the largest
// number the table holds (a win doubled 52 times stops there) and a run of royals at five coins. The
// figures stop at the limits instead of wrapping round to their opposites.
TEST(Statistics, SumsAtTheEndsOfTheNumbersStopThere) {
  FixedPerfectPlay perfect;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const platform::DoubleUpOutcome collected_at_most{52, DoubleUpEnd::Collected, kMost};
  const std::vector<HandRecord> history{
      hand(1, GameVariant::JacksOrBetter, 5, 100, 100, 1, 4000, collected_at_most),
      hand(2, GameVariant::JacksOrBetter, 5, 100, 100, 1, 4000, collected_at_most),
      hand(3, GameVariant::JacksOrBetter, 5, 100, 100, 1, 4000, {1, DoubleUpEnd::Lost, 0}),
  };
  const Statistics stats = compute_statistics(history, 0, perfect);
  const Tally& all = stats.all_time.overall;
  EXPECT_EQ(all.double_up_net, kMost - 4000);  // at the limit after two, less the lost win
  EXPECT_EQ(all.coins_won, 12000);
  EXPECT_EQ(stats.balance, (std::vector<std::int64_t>{kMost - 5, kMost, kMost - 5}));
  EXPECT_EQ(all.double_up_calls_won, 52 + 52);
}

TEST(AnalysedPerfectPlay, BetsOfOneToFourShareTheirReturnAndFiveHasItsOwn) {
  MachineAdvisors advisors;
  AnalysedPerfectPlay perfect(advisors, 4);
  const rules::MachineReturn& low = perfect.at(GameVariant::JacksOrBetter, 3);
  EXPECT_EQ(&perfect.at(GameVariant::JacksOrBetter, 1), &low);
  EXPECT_NEAR(static_cast<double>(low.return_rate), 0.9837345695, 1e-10);
  EXPECT_NEAR(static_cast<double>(perfect.at(GameVariant::JacksOrBetter, 5).return_rate), 0.9954390437, 1e-10);
}

}  // namespace
}  // namespace brightdraw::trainer
