// One pass over the hands; the perfect-play figures are looked up once per machine and bet.
#include "trainer/statistics.h"

#include <algorithm>

namespace brightdraw::trainer {

namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

// [machine][bet]: the perfect-play figures, fetched once each.
class PerfectPlayByBet {
 public:
  explicit PerfectPlayByBet(PerfectPlay& source) : source_(source) {}
  const rules::MachineReturn& at(const HandRecord& hand) {
    const rules::MachineReturn*& entry =
        table_[static_cast<std::size_t>(hand.machine)][static_cast<std::size_t>(hand.bet)];
    if (entry == nullptr) entry = &source_.at(hand.machine, hand.bet);
    return *entry;
  }

 private:
  PerfectPlay& source_;
  std::array<std::array<const rules::MachineReturn*, rules::kMaxBet + 1>, kMachineCount> table_{};
};

// Payout per coin compared exactly: a.payout / a.bet above b.payout / b.bet.
bool pays_more_per_coin(const HandRecord& a, const HandRecord& b) { return a.payout * b.bet > b.payout * a.bet; }

void add(Tally& tally, const HandRecord& hand, double perfect_return) {
  ++tally.hands;
  tally.coins_bet += hand.bet;
  tally.coins_won += hand.payout;
  tally.double_up_net += final_win(hand) - hand.payout;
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
  tally.double_up_calls_won += hand.double_up.calls - (lost ? 1 : 0);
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
    const rules::MachineReturn& best_play = perfect.at(hand);
    add(stats.all_time, hand, static_cast<double>(best_play.return_rate));
    if (hand.time_ms >= run_started_ms) add(stats.this_run, hand, static_cast<double>(best_play.return_rate));
    FinalHandFrequency& final_hands = stats.final_hands[static_cast<std::size_t>(hand.machine)];
    ++final_hands.counts[static_cast<std::size_t>(hand.hand_index)];
    for (std::size_t i = 0; i < final_hands.perfect_play_share.size(); ++i) {
      final_hands.perfect_play_share[i] += static_cast<double>(best_play.probabilities[i]);
    }
  }
  for (std::size_t m = 0; m < kMachineCount; ++m) {
    const auto played = static_cast<double>(stats.all_time.per_machine[m].hands);
    if (played == 0) continue;
    for (double& share : stats.final_hands[m].perfect_play_share) share /= played;
  }
  const std::size_t window = std::min(hands.size(), kBalanceWindow);
  std::int64_t balance = 0;
  for (const HandRecord& hand : hands.last(window)) {
    balance += final_win(hand) - hand.bet;
    stats.balance.push_back(balance);
  }
  return stats;
}

}  // namespace brightdraw::trainer
