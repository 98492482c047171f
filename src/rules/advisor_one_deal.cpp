// Walks every set of up to five cards not dealt once, carrying the sum of their keys; a set of k
// cards completes each hold of 5 - k cards.
#include "rules/advisor_one_deal.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace brightdraw::rules {

namespace {

class DrawWalk {
 public:
  DrawWalk(const FastClassifier& classifier, std::span<const int, 5> dealt) : classifier_(classifier) {
    for (int code = 1; code <= classifier.machine().deck_size; ++code) {
      if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen_.push_back(classifier.card_key(code));
    }
    for (unsigned held = 0; held < kHoldCount; ++held) {
      for (std::size_t slot = 0; slot < 5; ++slot) {
        if ((held >> slot) & 1U) held_keys_[held] += classifier.card_key(dealt[slot]);
      }
      by_drawn_[static_cast<std::size_t>(5 - kHeldCounts[held])].push_back(held);
    }
    extend(0, 0, 0);
  }

  int unseen() const { return static_cast<int>(unseen_.size()); }
  // finals(held)[i]: the draws of that hold ending in hand index i.
  const std::array<std::int64_t, kMaxIndices>& finals(unsigned held) const { return finals_[held]; }

 private:
  void extend(std::size_t from, int drawn, HandKey drawn_key) {
    for (const unsigned held : by_drawn_[static_cast<std::size_t>(drawn)]) {
      ++finals_[held][static_cast<std::size_t>(classifier_.index_of_key(drawn_key + held_keys_[held]))];
    }
    if (drawn == 4) {
      // The last card drawn completes only the empty hold: counted here rather than one call deeper.
      auto& discard_all = finals_[0];
      for (std::size_t next = from; next < unseen_.size(); ++next) {
        ++discard_all[static_cast<std::size_t>(classifier_.index_of_key(drawn_key + unseen_[next]))];
      }
      return;
    }
    for (std::size_t next = from; next < unseen_.size(); ++next) extend(next + 1, drawn + 1, drawn_key + unseen_[next]);
  }

  const FastClassifier& classifier_;
  std::vector<HandKey> unseen_;
  std::array<HandKey, kHoldCount> held_keys_{};
  std::array<std::vector<unsigned>, 6> by_drawn_;
  std::array<std::array<std::int64_t, kMaxIndices>, kHoldCount> finals_{};
};

}  // namespace

std::array<HoldValue, kHoldCount> rank_holds_of_one_deal(GameVariant variant, std::span<const int, 5> dealt,
                                                         const Payouts& payouts) {
  const DrawWalk walk(fast_classifier(variant), dealt);
  std::array<HoldValue, kHoldCount> holds{};
  for (unsigned held = 0; held < kHoldCount; ++held) {
    HoldValue& hold = holds[held];
    hold.held = held;
    hold.draws = kBinomial(walk.unseen(), 5 - kHeldCounts[held]);
    for (std::size_t i = 0; i < kMaxIndices; ++i) hold.total += walk.finals(held)[i] * payouts[i];
    assert(hold.draws == [&] {
      std::int64_t draws = 0;
      for (const std::int64_t count : walk.finals(held)) draws += count;
      return draws;
    }());
  }
  sort_best_first(holds, walk.unseen());
  return holds;
}

}  // namespace brightdraw::rules
