// The advisor: the counts of the final hands holding each subset of the dealt hand, weighted by the
// payouts, then an inclusion-exclusion over the discards (a signed sum over supersets) gives each
// hold's total over the draws that avoid every discarded card.
#include "rules/advisor.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace brightdraw::rules {

Payouts payouts_for_bet(const MachineRules& machine, int bet_count) {
  Payouts payouts{};
  for (int index = 1; index <= static_cast<int>(machine.pay_table.size()); ++index) {
    payouts[static_cast<std::size_t>(index)] = payout(machine.pay_table, index, bet_count);
  }
  return payouts;
}

Payouts payouts_for_multipliers(std::span<const int> multipliers, int coins) {
  assert(static_cast<int>(multipliers.size()) < kMaxIndices);
  Payouts payouts{};
  for (std::size_t row = 0; row < multipliers.size(); ++row) {
    payouts[row + 1] = static_cast<std::int64_t>(multipliers[row]) * coins;
    assert(payouts[row + 1] >= 0 && payouts[row + 1] <= kMaxPayout);
  }
  return payouts;
}

int HoldValue::held_count() const { return kHeldCounts[held]; }

bool better_hold(const HoldValue& a, const HoldValue& b) {
  // Totals are at most kMaxPayout times the draws, so these products fit in 64 bits.
  const std::int64_t a_scaled = a.total * b.draws;
  const std::int64_t b_scaled = b.total * a.draws;
  if (a_scaled != b_scaled) return a_scaled > b_scaled;
  if (a.held_count() != b.held_count()) return a.held_count() > b.held_count();
  const unsigned differ = a.held ^ b.held;
  return (a.held & differ & (~differ + 1)) != 0;  // the lowest differing bit is the first slot
}

namespace {

// For a deck with `unseen` cards left, per number of cards drawn: the least common multiple of the
// numbers of draws C(unseen, 0) to C(unseen, 5) divided by that number. Every expected payout times
// its factor is a whole number, so holds compare without dividing or cross-multiplying.
using DrawFactors = std::array<std::int64_t, 6>;

constexpr DrawFactors draw_factors(int unseen) {
  std::int64_t multiple = 1;
  for (int drawn = 0; drawn <= 5; ++drawn) {
    const std::int64_t draws = kBinomial(unseen, drawn);
    std::int64_t a = multiple;
    std::int64_t b = draws;
    while (b != 0) a = std::exchange(b, a % b);
    multiple = multiple / a * draws;
  }
  DrawFactors factors{};
  for (int drawn = 0; drawn <= 5; ++drawn) {
    factors[static_cast<std::size_t>(drawn)] = multiple / kBinomial(unseen, drawn);
  }
  return factors;
}

// The decks leave 47 cards unseen, or 48 with the joker.
constexpr int kFewestUnseen = 47;
constexpr std::array<DrawFactors, 2> kDrawFactors{draw_factors(kFewestUnseen), draw_factors(kFewestUnseen + 1)};

// Slot 1 in the top bit: of two holds keeping as many cards, the larger reversed mask keeps the
// first slot where they differ.
constexpr std::array<unsigned, kHoldCount> kReversedMasks = [] {
  std::array<unsigned, kHoldCount> reversed{};
  for (unsigned held = 0; held < kHoldCount; ++held) {
    for (unsigned slot = 0; slot < 5; ++slot) reversed[held] |= ((held >> slot) & 1U) << (4 - slot);
  }
  return reversed;
}();

// One whole number per hold, larger when better_hold puts it first: the scaled expected payout
// (below kMaxPayout times ~10^7, so with 8 bits more it stays far within 64 bits), the cards kept,
// then the reversed mask, which also names the hold.
constexpr int kCountShift = 5;
constexpr int kPayoutShift = 8;

std::uint64_t order_key(const HoldValue& hold, const DrawFactors& factors) {
  const int held = hold.held_count();
  const auto scaled = static_cast<std::uint64_t>(hold.total * factors[static_cast<std::size_t>(5 - held)]);
  return scaled << kPayoutShift | static_cast<std::uint64_t>(held) << kCountShift | kReversedMasks[hold.held];
}

}  // namespace

void sort_best_first(std::array<HoldValue, kHoldCount>& holds, int unseen) {
  assert(unseen == kFewestUnseen || unseen == kFewestUnseen + 1);
  const DrawFactors& factors = kDrawFactors[static_cast<std::size_t>(unseen - kFewestUnseen)];
  std::array<std::uint64_t, kHoldCount> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const HoldValue& hold = holds[i];
    assert(hold.total >= 0 && hold.total <= kMaxPayout * hold.draws);
    assert(hold.draws == kBinomial(unseen, 5 - hold.held_count()));
    keys[i] = order_key(hold, factors);
  }
  // Keys are all different, so each hold's place is the number of keys above its own: a fixed
  // count of comparisons without the branches a comparison sort mispredicts on keys this close.
  const std::array<HoldValue, kHoldCount> unsorted = holds;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t above = 0;
    for (const std::uint64_t key : keys) above += key > keys[i] ? 1 : 0;
    holds[above] = unsorted[i];
  }
}

std::array<char, 5> hold_text(unsigned held) {
  std::array<char, 5> text{};
  for (std::size_t slot = 0; slot < text.size(); ++slot) text[slot] = (held >> slot) & 1U ? 'H' : '-';
  return text;
}

// A dealt hand with its cards ascending; subsets are masks over these sorted positions.
struct Advisor::Deal {
  std::array<int, 5> sorted{};                  // 0-based cards
  std::array<unsigned, kHoldCount> slots{};     // the slots each subset's cards lie in
  std::array<std::size_t, kHoldCount> ranks{};  // colex rank of each subset among its size
  int hand_index = 0;
};

Advisor::Advisor(GameVariant variant, int threads) : tables_(fast_classifier(variant), threads) {}

Advisor::Deal Advisor::prepare(std::span<const int, 5> dealt) const {
  std::array<std::pair<int, int>, 5> by_card{};
  for (int slot = 0; slot < 5; ++slot) {
    assert(in_deck(machine(), dealt[static_cast<std::size_t>(slot)]));
    by_card[static_cast<std::size_t>(slot)] = {dealt[static_cast<std::size_t>(slot)] - 1, slot};
  }
  std::sort(by_card.begin(), by_card.end());
  Deal deal;
  for (std::size_t j = 0; j < 5; ++j) {
    assert(j == 0 || by_card[j].first != by_card[j - 1].first);
    deal.sorted[j] = by_card[j].first;
  }
  for (unsigned subset = 1; subset < kHoldCount; ++subset) {
    const int top = std::bit_width(subset) - 1;  // the largest card, last of the subset
    deal.slots[subset] = deal.slots[subset & ~(1U << top)] | 1U << by_card[static_cast<std::size_t>(top)].second;
    deal.ranks[subset] =
        deal.ranks[subset & ~(1U << top)] +
        static_cast<std::size_t>(kBinomial(deal.sorted[static_cast<std::size_t>(top)], kHeldCounts[subset]));
  }
  deal.hand_index = tables_.classifier().classify(dealt);
  return deal;
}

std::array<HoldValue, kHoldCount> Advisor::hold_values(const Deal& deal, const Payouts& payouts) const {
  const auto indices = static_cast<std::size_t>(tables_.index_count());
  // Payouts summed over the five-card hands that contain each subset.
  std::array<std::int64_t, kHoldCount> totals{};
  for (unsigned subset = 0; subset + 1 < kHoldCount; ++subset) {
    totals[subset] = tables_.with_counts(kHeldCounts[subset], deal.ranks[subset], [&](const auto* counts) {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < indices; ++i) sum += static_cast<std::int64_t>(counts[i]) * payouts[i];
      return sum;
    });
  }
  totals[kHoldCount - 1] = payouts[static_cast<std::size_t>(deal.hand_index)];
  // Leave out the hands holding any discarded card: after this, totals[h] covers exactly the hands
  // that contain h and no other dealt card.
  for (unsigned bit = 1; bit < kHoldCount; bit <<= 1) {
    for (unsigned subset = 0; subset < kHoldCount; ++subset) {
      if ((subset & bit) == 0) totals[subset] -= totals[subset | bit];
    }
  }
  std::array<HoldValue, kHoldCount> holds{};
  for (unsigned subset = 0; subset < kHoldCount; ++subset) {
    holds[subset] = {deal.slots[subset], totals[subset], kBinomial(unseen(), 5 - kHeldCounts[subset])};
  }
  return holds;
}

std::array<HoldValue, kHoldCount> Advisor::rank_holds(std::span<const int, 5> dealt, const Payouts& payouts) const {
  auto holds = hold_values(prepare(dealt), payouts);
  sort_best_first(holds, unseen());
  return holds;
}

Advisor::Best Advisor::best_hold(std::span<const int, 5> dealt, const Payouts& payouts) const {
  const Deal deal = prepare(dealt);
  const auto holds = hold_values(deal, payouts);
  unsigned best = 0;
  for (unsigned subset = 1; subset < kHoldCount; ++subset) {
    if (better_hold(holds[subset], holds[best])) best = subset;
  }
  Best result{holds[best], {}};
  const auto indices = static_cast<std::size_t>(tables_.index_count());
  for (unsigned subset = best; subset < kHoldCount; subset = (subset + 1) | best) {
    const std::int64_t sign = (kHeldCounts[subset ^ best] & 1) != 0 ? -1 : 1;
    if (subset == kHoldCount - 1) {
      result.finals[static_cast<std::size_t>(deal.hand_index)] += sign;
    } else {
      tables_.with_counts(kHeldCounts[subset], deal.ranks[subset], [&](const auto* counts) {
        for (std::size_t i = 0; i < indices; ++i) result.finals[i] += sign * static_cast<std::int64_t>(counts[i]);
      });
    }
  }
  return result;
}

}  // namespace brightdraw::rules
