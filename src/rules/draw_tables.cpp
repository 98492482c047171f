// Builds the draw tables: every set of four cards is extended by each other card and the hand
// classified; a smaller set's counts are the sum over its extensions by one card, each hand having
// been reached once through each of its cards outside the set.
#include "rules/draw_tables.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <thread>

namespace brightdraw::rules {

namespace {

// Calls f(ascending cards, colex rank) for every set of `size` cards out of 0..deck_size-1, in colex
// order (so the rank counts up from 0).
template <class F>
void for_each_set(int deck_size, int size, F&& f) {
  std::array<int, 5> cards{};
  for (int j = 0; j < size; ++j) cards[static_cast<std::size_t>(j)] = j;
  for (std::size_t rank = 0;; ++rank) {
    f(cards.data(), rank);
    // Colex successor: raise the first card that can move up without meeting the next one.
    int j = 0;
    while (j < size) {
      const int limit = j + 1 < size ? cards[static_cast<std::size_t>(j) + 1] : deck_size;
      if (cards[static_cast<std::size_t>(j)] + 1 < limit) break;
      ++j;
    }
    if (j == size) return;
    ++cards[static_cast<std::size_t>(j)];
    for (int i = 0; i < j; ++i) cards[static_cast<std::size_t>(i)] = i;
  }
}

// Counts of the sets of four cards whose largest card is `top`.
void count_fours_under(const FastClassifier& classifier, int deck_size, int index_count, int top, std::uint8_t* fours) {
  std::array<HandKey, kJoker> keys{};
  for (int card = 0; card < deck_size; ++card) keys[static_cast<std::size_t>(card)] = classifier.card_key(card + 1);
  const auto key_of = [&](int card) { return keys[static_cast<std::size_t>(card)]; };
  for (int c = 0; c < top; ++c) {
    for (int b = 0; b < c; ++b) {
      for (int a = 0; a < b; ++a) {
        const std::array<int, 4> set{a, b, c, top};
        std::uint8_t* row = fours + colex_rank(set.data(), 4) * static_cast<std::size_t>(index_count);
        const HandKey partial = key_of(a) + key_of(b) + key_of(c) + key_of(top);
        // The fifth card runs over the gaps between the four, never meeting one of them.
        int from = 0;
        for (const int to : {a, b, c, top, deck_size}) {
          for (int e = from; e < to; ++e) ++row[classifier.index_of_key(partial + key_of(e))];
          from = to + 1;
        }
      }
    }
  }
}

// Zeros after a table's last row, so that a row can be read as kMaxIndices elements.
std::size_t row_padding(int index_count) { return static_cast<std::size_t>(kMaxIndices - index_count); }

// counts of sets of `size` cards from those of `size` + 1: each hand holding the set has 5 - size
// cards outside it, so it is reached that many times.
template <class Bigger, class Smaller>
void sum_extensions(int deck_size, int index_count, int size, const std::vector<Bigger>& bigger,
                    std::vector<Smaller>& smaller) {
  const auto n = static_cast<std::size_t>(index_count);
  smaller.assign(static_cast<std::size_t>(kBinomial(deck_size, size)) * n + row_padding(index_count), 0);
  for_each_set(deck_size, size, [&](const int* cards, std::size_t rank) {
    std::array<std::int64_t, kMaxIndices> sum{};
    std::array<int, 5> extended{};
    for (int e = 0; e < deck_size; ++e) {
      const int* at = std::lower_bound(cards, cards + size, e);
      if (at != cards + size && *at == e) continue;
      int* out = std::copy(cards, at, extended.data());
      *out++ = e;
      std::copy(at, cards + size, out);
      const Bigger* row = bigger.data() + colex_rank(extended.data(), size + 1) * n;
      for (std::size_t i = 0; i < n; ++i) sum[i] += row[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
      assert(sum[i] % (5 - size) == 0);
      smaller[rank * n + i] = static_cast<Smaller>(sum[i] / (5 - size));
    }
  });
}

}  // namespace

DrawTables::DrawTables(const FastClassifier& classifier, int threads)
    : classifier_(&classifier),
      deck_size_(classifier.machine().deck_size),
      index_count_(static_cast<int>(classifier.machine().pay_table.size()) + 1) {
  assert(index_count_ <= kMaxIndices);
  fours_.assign(static_cast<std::size_t>(kBinomial(deck_size_, 4) * index_count_) + row_padding(index_count_), 0);

  // Sets are shared out by their largest card, the biggest shares first; each set's row is written
  // by one thread only.
  std::atomic<int> next_top{deck_size_ - 1};
  const auto work = [&] {
    for (int top = next_top--; top >= 3; top = next_top--) {
      count_fours_under(classifier, deck_size_, index_count_, top, fours_.data());
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (auto& helper : helpers) helper.join();

  sum_extensions(deck_size_, index_count_, 3, fours_, threes_);
  sum_extensions(deck_size_, index_count_, 2, threes_, small_[2]);
  sum_extensions(deck_size_, index_count_, 1, small_[2], small_[1]);
  sum_extensions(deck_size_, index_count_, 0, small_[1], small_[0]);
}

std::size_t DrawTables::table_bytes() const {
  std::size_t bytes = fours_.size() * sizeof(fours_[0]) + threes_.size() * sizeof(threes_[0]);
  for (const auto& level : small_) bytes += level.size() * sizeof(level[0]);
  return bytes;
}

}  // namespace brightdraw::rules
