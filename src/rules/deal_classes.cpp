// A deal is four sets of ranks, one per suit block. Renaming suits permutes the four sets, so each
// class has exactly one member whose sets, read as 13-bit masks, never increase from block to block.
#include "rules/deal_classes.h"

#include <bit>
#include <cassert>

#include "rules/card.h"

namespace brightdraw::rules {

namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;

class ClassWalker {
 public:
  ClassWalker(int naturals, bool joker, std::vector<DealClass>& out) : naturals_(naturals), joker_(joker), out_(out) {
    for (unsigned mask = 0; mask < (1U << kRanks); ++mask) {
      const int size = std::popcount(mask);
      if (size <= naturals) by_size_[static_cast<std::size_t>(size)].push_back(mask);
    }
  }

  void walk(int suit, int left, unsigned bound) {
    if (suit == kSuits) {
      if (left == 0) emit();
      return;
    }
    // The last block takes all the cards that are left.
    const int smallest = suit == kSuits - 1 ? left : 0;
    for (int size = smallest; size <= left; ++size) {
      for (const unsigned mask : by_size_[static_cast<std::size_t>(size)]) {
        if (mask > bound) break;  // ascending within a size
        masks_[static_cast<std::size_t>(suit)] = mask;
        walk(suit + 1, left - size, mask);
      }
    }
  }

 private:
  void emit() {
    DealClass deal;
    std::size_t at = 0;
    for (int suit = 0; suit < kSuits; ++suit) {
      for (int rank = 0; rank < kRanks; ++rank) {
        if ((masks_[static_cast<std::size_t>(suit)] >> rank) & 1U) deal.codes[at++] = suit * kRanks + rank + 1;
      }
    }
    if (joker_) deal.codes[at++] = kJoker;
    assert(at == deal.codes.size());
    // Equal masks sit next to each other; a run of r equal ones divides the 24 renamings by r!.
    int weight = 24;
    for (int start = 0; start < kSuits;) {
      int end = start + 1;
      while (end < kSuits && masks_[static_cast<std::size_t>(end)] == masks_[static_cast<std::size_t>(start)]) ++end;
      for (int r = 2; r <= end - start; ++r) weight /= r;
      start = end;
    }
    deal.weight = weight;
    out_.push_back(deal);
  }

  int naturals_;
  bool joker_;
  std::vector<DealClass>& out_;
  std::array<std::vector<unsigned>, 6> by_size_{};
  std::array<unsigned, kSuits> masks_{};
};

}  // namespace

std::vector<DealClass> deal_classes(int deck_size) {
  assert(deck_size == 52 || deck_size == kJoker);
  std::vector<DealClass> classes;
  for (const bool joker : {false, true}) {
    if (joker && deck_size != kJoker) break;
    const int naturals = joker ? 4 : 5;
    ClassWalker walker(naturals, joker, classes);
    walker.walk(0, naturals, (1U << kRanks) - 1);
  }
  return classes;
}

}  // namespace brightdraw::rules
