// The counting routines the three chains share: sequence count, suit counts, rank tally and the
// gap counts that tell whether wild cards can complete a straight.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace brightdraw::rules {

// Ascending sort of a hand's few ranks (at most five entries).
void sort_ranks(std::span<int> ranks);

// Number of neighbouring entries of an ascending list whose difference is exactly 1.
int count_unit_steps(std::span<const int> sorted);

// Sequence count (0 to 4): sorts card_mod_arr ascending in place, then counts the unit steps of a
// copy in which a king next to an ace reads 13 and the ace 14, or a lone first king reads 13.
// Five ranks are a straight exactly when the count is 4.
int straight_calc(std::span<int> card_mod_arr);

// The other machines' names for the same steps.
inline int straight_jokers_wild_calc(std::span<int> card_mod_arr) { return straight_calc(card_mod_arr); }
inline int straight_deuces_wild_calc(std::span<int> card_mod_arr) { return straight_calc(card_mod_arr); }

// Suit counts: how many codes lie in the suit block of a reference card.
// flush_calc: the reference is slot 1 and every code counts.
int flush_calc(std::span<const int> card_arr);
// The reference is the first natural card; the joker lies in no block, so it never counts.
int flush_jokers_wild_calc(std::span<const int> card_arr);
// Deuces are left out: the reference is the first non-deuce and only non-deuces count.
int flush_deuces_wild_calc(std::span<const int> card_arr);

// Rank tally. A rank that does not occur has no entry: find() gives nothing rather than 0.
class RankTally {
 public:
  void add(int rank) { ++occurrences_[static_cast<std::size_t>(rank)]; }
  std::optional<int> find(int rank) const {
    const int times = occurrences_[static_cast<std::size_t>(rank)];
    return times == 0 ? std::nullopt : std::optional<int>(times);
  }
  int distinct() const;
  // Whether some rank occurs exactly `times` times.
  bool has_rank_occurring(int times) const;

 private:
  std::array<int, 13> occurrences_{};
};

RankTally countItems(std::span<const int> ranks);

// Numbers of neighbouring differences equal to 1, 2, 3 and 4 in the sorted natural ranks.
struct GapCounts {
  int count_one = 0;
  int count_two = 0;
  int count_three = 0;
  int count_four = 0;
};

// Whether `wilds` wild cards (1 to 3) complete naturals with these gap counts to a sequence.
bool completes_sequence(const GapCounts& gaps, int wilds);

// Gap counts of one to four natural ranks (the wild cards make up the five): king reads 13, the ace
// 1; when that reading completes no sequence and an ace is present, the ace reads 14 instead and
// the counts are those of the second reading.
GapCounts straight_calc_jkr_deuces_wild(std::span<const int> natural_ranks);

// The Jokers Wild case: four natural ranks and the joker.
GapCounts straight_calc_jkr(std::span<const int> four_ranks);

}  // namespace brightdraw::rules
