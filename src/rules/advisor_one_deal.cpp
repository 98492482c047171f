// Walks every set of up to five cards not dealt once, carrying the sum of their keys; a set of k
// cards completes each hold of 5 - k cards.
#include "rules/advisor_one_deal.h"

#include <algorithm>
#include <vector>

namespace brightdraw::rules {

namespace {

class DrawWalk {
 public:
  DrawWalk(const FastClassifier& classifier, std::span<const int, 5> dealt, const Payouts& payouts)
      : classifier_(classifier), payouts_(payouts) {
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
  // The payouts of every draw of that hold, summed.
  std::int64_t total(unsigned held) const { return totals_[held]; }

 private:
  std::int64_t payout_of(HandKey key) const {
    return payouts_[static_cast<std::size_t>(classifier_.index_of_key(key))];
  }

  void extend(std::size_t from, int drawn, HandKey drawn_key) {
    for (const unsigned held : by_drawn_[static_cast<std::size_t>(drawn)]) {
      totals_[held] += payout_of(drawn_key + held_keys_[held]);
    }
    if (drawn == 4) {
      // The last card drawn completes only the empty hold: summed here rather than one call deeper,
      // in a local so that the sum is not a chain of stores and loads.
      std::int64_t discard_all = 0;
      for (std::size_t next = from; next < unseen_.size(); ++next) discard_all += payout_of(drawn_key + unseen_[next]);
      totals_[0] += discard_all;
      return;
    }
    for (std::size_t next = from; next < unseen_.size(); ++next) extend(next + 1, drawn + 1, drawn_key + unseen_[next]);
  }

  const FastClassifier& classifier_;
  const Payouts& payouts_;
  std::vector<HandKey> unseen_;
  std::array<HandKey, kHoldCount> held_keys_{};
  std::array<std::vector<unsigned>, 6> by_drawn_;
  std::array<std::int64_t, kHoldCount> totals_{};
};

}  // namespace

std::array<HoldValue, kHoldCount> rank_holds_of_one_deal(GameVariant variant, std::span<const int, 5> dealt,
                                                         const Payouts& payouts) {
  const DrawWalk walk(fast_classifier(variant), dealt, payouts);
  std::array<HoldValue, kHoldCount> holds{};
  for (unsigned held = 0; held < kHoldCount; ++held) {
    holds[held] = {held, walk.total(held), kBinomial(walk.unseen(), 5 - kHeldCounts[held])};
  }
  sort_best_first(holds, walk.unseen());
  return holds;
}

}  // namespace brightdraw::rules
