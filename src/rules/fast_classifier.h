// Table-driven hand index: every card has a 32-bit key, the sum of five keys names the hand's rank
// pattern and whether its natural cards share a suit, and one table built from the chain maps that
// sum to the hand index. Same answer as the chain for every hand, a few nanoseconds a hand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/card.h"
#include "rules/machine_rules.h"

namespace brightdraw::rules {

// Sum of the keys of some cards. Bits 0..15 are four 4-bit suit fields (one per suit block); bits
// 16 and up the sum of the rank keys, which is different for every multiset of five ranks.
using HandKey = std::uint64_t;

class FastClassifier {
 public:
  // Builds the table from the machine's chain, asked once per rank pattern; about 1 ms.
  explicit FastClassifier(const MachineRules& machine);

  const MachineRules& machine() const { return *machine_; }

  // Key of a card code of the machine's deck (1 to deck_size).
  HandKey card_key(int code) const { return card_keys_[static_cast<std::size_t>(code)]; }

  // Hand index of five cards whose keys sum to `key`.
  int index_of_key(HandKey key) const {
    // A suit field reaches 5 exactly when every natural card is of that suit (wild cards add one to
    // every field); adding 3 carries such a field, and only such a field, into its top bit.
    const HandKey one_suit = ((key + kSuitProbe) & kSuitTopBits) != 0 ? 1 : 0;
    return table_[((key >> kRankShift) << 1) | one_suit];
  }

  // Hand index of five different codes of the machine's deck, in any slot order.
  template <class Code>
  int classify(std::span<const Code, 5> codes) const {
    return index_of_key(card_key(codes[0]) + card_key(codes[1]) + card_key(codes[2]) + card_key(codes[3]) +
                        card_key(codes[4]));
  }
  int classify(const std::array<int, 5>& codes) const { return classify(std::span<const int, 5>(codes)); }

  // Bytes held by the table.
  std::size_t table_bytes() const { return table_.size() * sizeof(table_[0]); }

  static constexpr int kRankShift = 16;
  static constexpr HandKey kSuitProbe = 0x3333;
  static constexpr HandKey kSuitTopBits = 0x8888;

 private:
  const MachineRules* machine_;
  std::array<HandKey, kJoker + 1> card_keys_{};
  std::vector<std::uint8_t> table_;
};

// The classifier of each machine, built once at first use (safe from any thread) and never changed.
const FastClassifier& fast_classifier(GameVariant variant);

}  // namespace brightdraw::rules
