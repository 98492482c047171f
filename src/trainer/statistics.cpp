// One pass over the hands; the perfect-play figures are looked up once per machine and bet.
#include "trainer/statistics.h"

#include <algorithm>

#include "rules/saturating.h"

namespace brightdraw::trainer {

namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

// [machine][bet]: the perfect-play figures, fetched once each, and the hands played at each.
class PerfectPlayByBet {
 public:
  explicit PerfectPlayByBet(PerfectPlay& source) : source_(source) {}

  // The return at the hand's bet; counts the hand.
  double count(const HandRecord& hand) {
    Entry& entry = table_[static_cast<std::size_t>(hand.machine)][static_cast<std::size_t>(hand.bet)];
    if (entry.figures == nullptr) {
      entry.figures = &source_.at(hand.machine, hand.bet);
      entry.return_rate = static_cast<double>(entry.figures->return_rate);
    }
    ++entry.hands;
    return entry.return_rate;
  }

  // Hands of each final index expected on the machine, the chances at each bet weighted by the
  // hands played at it.
  void add_expected_hands(std::size_t machine, std::vector<double>& expected) const {
    for (const Entry& entry : table_[machine]) {
      if (entry.hands == 0) continue;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] += static_cast<double>(entry.figures->probabilities[i]) * static_cast<double>(entry.hands);
      }
    }
  }

 private:
  struct Entry {
    const rules::MachineReturn* figures = nullptr;
    double return_rate = 0;
    std::int64_t hands = 0;
  };
  PerfectPlay& source_;
  std::array<std::array<Entry, rules::kMaxBet + 1>, kMachineCount> table_{};
};

using rules::saturating_add;

// Payout per coin compared exactly: a.payout / a.bet above b.payout / b.bet.
bool pays_more_per_coin(const HandRecord& a, const HandRecord& b) {
  return rules::saturating_multiply(a.payout, std::int64_t{b.bet}) >
         rules::saturating_multiply(b.payout, std::int64_t{a.bet});
}

// Sums stop at the limits of their numbers: a double-up collected at the largest number the table
// holds, or a great many hands, must not wrap a figure round to its opposite.
void add(Tally& tally, const HandRecord& hand, double perfect_return) {
  ++tally.hands;
  tally.coins_bet = saturating_add(tally.coins_bet, std::int64_t{hand.bet});
  tally.coins_won = saturating_add(tally.coins_won, hand.payout);
  tally.double_up_net = saturating_add(tally.double_up_net, final_win(hand) - hand.payout);
  tally.chosen_value += hand.held_value;
  tally.perfect_value += perfect_return * hand.bet;
  const double cost = hand.best_value - hand.held_value;
  if (cost > 0) {
    ++tally.mistakes;
    tally.mistake_cost += cost;
    if (!tally.largest_mistake || cost > tally.largest_mistake->best_value - tally.largest_mistake->held_value) {
      tally.largest_mistake = hand;
    }
  }
  if (hand.payout > 0 && (!tally.best_hand || pays_more_per_coin(hand, *tally.best_hand))) tally.best_hand = hand;
  // Every call but a losing last one was won.
  const bool lost = hand.double_up.end == DoubleUpEnd::Lost;
  tally.double_up_calls_lost += lost ? 1 : 0;
  tally.double_up_calls_won =
      saturating_add(tally.double_up_calls_won, std::int64_t{hand.double_up.calls} - (lost ? 1 : 0));
}

void add(Tallies& tallies, const HandRecord& hand, double perfect_return) {
  add(tallies.overall, hand, perfect_return);
  add(tallies.per_machine[static_cast<std::size_t>(hand.machine)], hand, perfect_return);
}

}  // namespace

std::int64_t final_win(const HandRecord& hand) {
  switch (hand.double_up.end) {
    case DoubleUpEnd::Collected:
      return hand.double_up.collected;
    case DoubleUpEnd::Lost:
      return 0;
    case DoubleUpEnd::NotPlayed:
      break;
  }
  return hand.payout;
}

Statistics compute_statistics(std::span<const HandRecord> hands, std::int64_t run_started_ms,
                              PerfectPlay& perfect_play) {
  Statistics stats;
  PerfectPlayByBet perfect(perfect_play);
  for (std::size_t m = 0; m < kMachineCount; ++m) {
    const std::size_t indices = rules::machine_rules(static_cast<rules::GameVariant>(m)).pay_table.size() + 1;
    stats.final_hands[m].counts.assign(indices, 0);
    stats.final_hands[m].perfect_play_share.assign(indices, 0);
  }
  for (const HandRecord& hand : hands) {
    const double perfect_return = perfect.count(hand);
    add(stats.all_time, hand, perfect_return);
    if (hand.time_ms >= run_started_ms) add(stats.this_run, hand, perfect_return);
    ++stats.final_hands[static_cast<std::size_t>(hand.machine)].counts[static_cast<std::size_t>(hand.hand_index)];
  }
  for (std::size_t m = 0; m < kMachineCount; ++m) {
    const auto played = static_cast<double>(stats.all_time.per_machine[m].hands);
    if (played == 0) continue;
    std::vector<double>& shares = stats.final_hands[m].perfect_play_share;
    perfect.add_expected_hands(m, shares);
    for (double& share : shares) share /= played;
  }
  const std::size_t window = std::min(hands.size(), kBalanceWindow);
  std::int64_t balance = 0;
  for (const HandRecord& hand : hands.last(window)) {
    balance = saturating_add(balance, final_win(hand) - hand.bet);
    stats.balance.push_back(balance);
  }
  return stats;
}

}  // namespace brightdraw::trainer
