// For every set of up to four cards of a machine's deck, how many five-card hands of each hand
// index contain it. The advisor turns these counts into the draws of a hold by inclusion-exclusion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/fast_classifier.h"

namespace brightdraw::rules {

// Hand indices 0 to the largest number of pay-table rows (11), so every machine's counts fit.
inline constexpr int kMaxIndices = 12;

// binomial(n, k) for the deck sizes and hand sizes used here.
class Binomials {
 public:
  constexpr Binomials() {
    for (std::size_t n = 0; n < kN; ++n) {
      table_[n][0] = 1;
      for (std::size_t k = 1; k < kK; ++k) table_[n][k] = n == 0 ? 0 : table_[n - 1][k - 1] + table_[n - 1][k];
    }
  }
  constexpr std::int64_t operator()(int n, int k) const {
    return table_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
  }

 private:
  static constexpr std::size_t kN = 54;
  static constexpr std::size_t kK = 6;
  std::array<std::array<std::int64_t, kK>, kN> table_{};
};

inline constexpr Binomials kBinomial;

// Rank of a set of cards (0-based, ascending) among the sets of its size in colex order:
// sum over position j of binomial(card_j, j + 1).
inline std::size_t colex_rank(const int* ascending_cards, int size) {
  std::int64_t rank = 0;
  for (int j = 0; j < size; ++j) rank += kBinomial(ascending_cards[j], j + 1);
  return static_cast<std::size_t>(rank);
}

class DrawTables {
 public:
  // Counts every hand once through the fast classifier, spread over `threads` threads.
  explicit DrawTables(const FastClassifier& classifier, int threads = 1);

  const FastClassifier& classifier() const { return *classifier_; }
  int deck_size() const { return deck_size_; }
  int index_count() const { return index_count_; }  // pay-table rows + 1

  // The counts of the set of `kSize` cards (0 to 4) of colex rank `rank`: element i, below
  // index_count(), is the number of five-card hands of index i that contain it. The element type
  // depends on the size (a set of four is in at most 49 hands, so bytes suffice). Every table ends
  // in kMaxIndices - index_count() zeros, so kMaxIndices elements can be read from any row: those
  // past the row's own belong to the next row, or are these zeros.
  template <int kSize>
  const auto* counts(std::size_t rank) const {
    const std::size_t at = rank * static_cast<std::size_t>(index_count_);
    if constexpr (kSize == 4) {
      return fours_.data() + at;
    } else if constexpr (kSize == 3) {
      return threes_.data() + at;
    } else {
      return small_[kSize].data() + at;
    }
  }

  // Calls f(counts<size>(rank)) for a size known only at run time.
  template <class F>
  decltype(auto) with_counts(int size, std::size_t rank, F&& f) const {
    switch (size) {
      case 4:
        return f(counts<4>(rank));
      case 3:
        return f(counts<3>(rank));
      case 2:
        return f(counts<2>(rank));
      case 1:
        return f(counts<1>(rank));
      default:
        return f(counts<0>(rank));
    }
  }

  std::size_t table_bytes() const;

 private:
  const FastClassifier* classifier_;
  int deck_size_;
  int index_count_;
  std::vector<std::uint8_t> fours_;
  std::vector<std::uint16_t> threes_;
  std::array<std::vector<std::uint32_t>, 3> small_;  // sets of 0, 1 and 2 cards
};

}  // namespace brightdraw::rules
