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
// (below kMaxPayout times ~10^7), the cards kept, then the reversed mask, which also names the hold.
constexpr int kCountShift = 5;
constexpr int kPayoutShift = 8;
constexpr std::int64_t kReversedMaskBits = (1 << kCountShift) - 1;

// SSE2, the x86-64 baseline, has the minimum and maximum of two pairs of doubles but nothing alike
// for 64-bit integers. Every key is a whole number below 2^53, so as a double it is exact and orders
// the same.
constexpr std::int64_t kLargestKey =
    (kMaxPayout * std::max(kDrawFactors[0][0], kDrawFactors[1][0])) << kPayoutShift | 0xFF;
static_assert(kLargestKey < std::int64_t{1} << 53);

double order_key(const HoldValue& hold, const DrawFactors& factors) {
  const int held = hold.held_count();
  const std::int64_t scaled = hold.total * factors[static_cast<std::size_t>(5 - held)];
  return static_cast<double>(scaled << kPayoutShift | held << kCountShift | kReversedMasks[hold.held]);
}

// Two keys in one SSE2 register: the 32 keys as two columns of 16, one per lane.
using KeyPair = double __attribute__((vector_size(16)));
constexpr std::size_t kColumn = kHoldCount / 2;

// The smaller key of each lane to `low`, the larger to `high`; written so that the compiler makes
// them minpd and maxpd.
void exchange(KeyPair& low, KeyPair& high) {
  const KeyPair smaller = low < high ? low : high;
  high = high < low ? low : high;
  low = smaller;
}

// Batcher's odd-even merge sort of kColumn places: visit(low, high) for each compare-exchange, in order.
template <class Visit>
constexpr void for_each_column_exchange(Visit&& visit) {
  constexpr auto n = static_cast<int>(kColumn);
  for (int p = 1; p < n; p *= 2) {
    for (int k = p; k >= 1; k /= 2) {
      for (int j = k % p; j + k < n; j += 2 * k) {
        for (int i = 0; i < std::min(k, n - j - k); ++i) {
          if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) {
            visit(static_cast<std::size_t>(i + j), static_cast<std::size_t>(i + j + k));
          }
        }
      }
    }
  }
}

constexpr std::size_t kColumnExchangeCount = [] {
  std::size_t count = 0;
  for_each_column_exchange([&](std::size_t, std::size_t) { ++count; });
  return count;
}();

constexpr auto kColumnExchanges = [] {
  std::array<std::pair<std::size_t, std::size_t>, kColumnExchangeCount> exchanges{};
  std::size_t next = 0;
  for_each_column_exchange([&](std::size_t low, std::size_t high) { exchanges[next++] = {low, high}; });
  return exchanges;
}();

}  // namespace

void sort_best_first(std::array<HoldValue, kHoldCount>& holds, int unseen) {
  assert(unseen == kFewestUnseen || unseen == kFewestUnseen + 1);
  const DrawFactors& factors = kDrawFactors[static_cast<std::size_t>(unseen - kFewestUnseen)];
  // Key i in lane i / kColumn, place i % kColumn; a key's low bits tell which hold it came from.
  std::array<KeyPair, kColumn> keys{};
  std::array<std::size_t, kHoldCount> hold_of_reversed_mask{};
  for (std::size_t i = 0; i < kHoldCount; ++i) {
    const HoldValue& hold = holds[i];
    assert(hold.total >= 0 && hold.total <= kMaxPayout * hold.draws);
    assert(hold.draws == kBinomial(unseen, 5 - hold.held_count()));
    keys[i % kColumn][i / kColumn] = order_key(hold, factors);
    hold_of_reversed_mask[kReversedMasks[hold.held]] = i;
  }
  // A sorting network: the same fixed steps for any keys, without the branches a comparison sort
  // mispredicts on keys this close. First each lane's column ascending, both lanes at once.
#pragma GCC unroll 64
  for (const auto& [low, high] : kColumnExchanges) exchange(keys[low], keys[high]);
  // Then the two columns merged as one sequence of 32, lane 0 before lane 1: place r of one column
  // against place kColumn - 1 - r of the other leaves the smaller 16 in lane 0 and the larger in
  // lane 1, each lane rising then falling; halving steps put each lane in order.
  for (std::size_t r = 0; r < kColumn / 2; ++r) {
    KeyPair& top = keys[r];
    KeyPair& bottom = keys[kColumn - 1 - r];
    const KeyPair crossed = __builtin_shufflevector(bottom, bottom, 1, 0);
    const KeyPair smaller = top < crossed ? top : crossed;
    const KeyPair larger = crossed < top ? top : crossed;
    top = __builtin_shufflevector(smaller, larger, 0, 3);
    bottom = __builtin_shufflevector(smaller, larger, 1, 2);
  }
  for (std::size_t half = kColumn / 2; half >= 1; half /= 2) {
    for (std::size_t r = 0; r < kColumn; ++r) {
      if ((r & half) == 0) exchange(keys[r], keys[r + half]);
    }
  }
  // Ascending: lane 0 from place 0, then lane 1; best first is the other way round.
  const std::array<HoldValue, kHoldCount> unsorted = holds;
  for (std::size_t i = 0; i < kHoldCount; ++i) {
    const std::size_t last = kHoldCount - 1 - i;
    const auto key = static_cast<std::int64_t>(keys[last % kColumn][last / kColumn]);
    holds[i] = unsorted[hold_of_reversed_mask[static_cast<std::size_t>(key & kReversedMaskBits)]];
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

namespace {

// The cards of a deal as (card << 3 | slot), put in order by a fixed network of compare-exchanges.
constexpr int kSlotBits = 3;
constexpr std::array<std::pair<std::size_t, std::size_t>, 9> kFiveSorter{
    {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3}, {0, 2}, {1, 4}, {1, 3}, {1, 2}}};

// The subsets of the five sorted cards, fewest cards first, and where each size starts.
constexpr std::array<unsigned, kHoldCount> kSubsetsBySize = [] {
  std::array<unsigned, kHoldCount> subsets{};
  std::size_t next = 0;
  for (int size = 0; size <= 5; ++size) {
    for (unsigned subset = 0; subset < kHoldCount; ++subset) {
      if (kHeldCounts[subset] == size) subsets[next++] = subset;
    }
  }
  return subsets;
}();
constexpr std::array<std::size_t, 7> kFirstOfSize = [] {
  std::array<std::size_t, 7> first{};
  for (int size = 0; size <= 5; ++size) {
    first[static_cast<std::size_t>(size) + 1] = first[static_cast<std::size_t>(size)] + kBinomial(5, size);
  }
  return first;
}();

// Payouts summed over the hands a row of counts counts, for the `weights` (zero past the machine's
// indices). A fixed length, so the loop has no trip count to test.
template <class Count>
std::int64_t weighed(const Count* counts, const Payouts& weights) {
  std::int64_t sum = 0;
#pragma GCC unroll 12
  for (std::size_t i = 0; i < kMaxIndices; ++i) sum += static_cast<std::int64_t>(counts[i]) * weights[i];
  return sum;
}

template <int kSize>
void weigh_subsets(const DrawTables& tables, const std::array<std::size_t, kHoldCount>& ranks, const Payouts& weights,
                   std::array<std::int64_t, kHoldCount>& totals) {
  for (std::size_t i = kFirstOfSize[kSize]; i < kFirstOfSize[kSize + 1]; ++i) {
    const unsigned subset = kSubsetsBySize[i];
    totals[subset] = weighed(tables.counts<kSize>(ranks[subset]), weights);
  }
}

}  // namespace

Advisor::Deal Advisor::prepare(std::span<const int, 5> dealt) const {
  std::array<int, 5> by_card{};
  for (std::size_t slot = 0; slot < 5; ++slot) {
    assert(in_deck(machine(), dealt[slot]));
    by_card[slot] = (dealt[slot] - 1) << kSlotBits | static_cast<int>(slot);
  }
  for (const auto& [low, high] : kFiveSorter) {
    const int smaller = std::min(by_card[low], by_card[high]);
    by_card[high] = std::max(by_card[low], by_card[high]);
    by_card[low] = smaller;
  }
  Deal deal;
  for (std::size_t j = 0; j < 5; ++j) {
    deal.sorted[j] = by_card[j] >> kSlotBits;
    assert(j == 0 || deal.sorted[j] != deal.sorted[j - 1]);
  }
  for (unsigned subset = 1; subset < kHoldCount; ++subset) {
    const int top = std::bit_width(subset) - 1;  // the largest card, last of the subset
    const auto card = static_cast<std::size_t>(top);
    deal.slots[subset] = deal.slots[subset & ~(1U << top)] | 1U << (by_card[card] & ((1 << kSlotBits) - 1));
    deal.ranks[subset] =
        deal.ranks[subset & ~(1U << top)] + static_cast<std::size_t>(kBinomial(deal.sorted[card], kHeldCounts[subset]));
  }
  deal.hand_index = tables_.classifier().classify(dealt);
  return deal;
}

std::array<HoldValue, kHoldCount> Advisor::hold_values(const Deal& deal, const Payouts& payouts) const {
  Payouts weights{};
  std::copy_n(payouts.begin(), tables_.index_count(), weights.begin());
  // Payouts summed over the five-card hands that contain each subset.
  std::array<std::int64_t, kHoldCount> totals{};
  weigh_subsets<0>(tables_, deal.ranks, weights, totals);
  weigh_subsets<1>(tables_, deal.ranks, weights, totals);
  weigh_subsets<2>(tables_, deal.ranks, weights, totals);
  weigh_subsets<3>(tables_, deal.ranks, weights, totals);
  weigh_subsets<4>(tables_, deal.ranks, weights, totals);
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
