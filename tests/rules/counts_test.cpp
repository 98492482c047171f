// The card code and the counting routines: block bounds, sequence count, suit counts with a wild
// card in slot 1, the rank tally and the gap counts that let wild cards complete a straight.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "rules/card.h"
#include "rules/counts.h"
#include "rules/machine_rules.h"

namespace brightdraw::rules {
namespace {

TEST(CardCode, BlockBoundsAndRanks) {
  struct Case {
    int code, block, rank;
  };
  constexpr Case kCases[] = {{1, 1, kAce},   {13, 1, kKing},   {14, 2, kAce}, {26, 2, kKing}, {27, 3, kAce},
                             {39, 3, kKing}, {40, 4, kAce},    {52, 4, kKing}, {11, 1, kJack}, {51, 4, kQueen},
                             {41, 4, kDeuce}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(block_of(c.code), c.block);
    EXPECT_EQ(rank_of(c.code), c.rank);
  }
  EXPECT_EQ(block_of(kJoker), 0);
}

TEST(StraightCalc, AceHighOrLowButNeverRoundTheCorner) {
  struct Case {
    std::array<int, 5> ranks;
    bool straight;
  };
  constexpr Case kCases[] = {
      {{9, 10, 11, 12, 0}, true},   // 9 to king
      {{10, 11, 12, 0, 1}, true},   // 10 to ace
      {{1, 2, 3, 4, 5}, true},      // ace to 5
      {{0, 1, 2, 3, 4}, false},     // K-A-2-3-4
      {{12, 0, 1, 2, 3}, false},    // Q-K-A-2-3
      {{11, 12, 0, 1, 2}, false},   // J-Q-K-A-2
      {{0, 0, 11, 12, 10}, false},  // a second king stays 0
  };
  for (const Case& c : kCases) {
    std::array<int, 5> ranks = c.ranks;
    EXPECT_EQ(straight_calc(ranks) == 4, c.straight) << ::testing::PrintToString(c.ranks);
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
  }
}

TEST(SuitCount, ReferenceIsTheFirstNaturalCard) {
  EXPECT_EQ(flush_calc(std::array{1, 14, 15, 16, 17}), 1);
  EXPECT_EQ(flush_calc(std::array{14, 1, 15, 16, 17}), 4);
  EXPECT_EQ(flush_jokers_wild_calc(std::array{53, 1, 2, 3, 4}), 4);
  EXPECT_EQ(flush_jokers_wild_calc(std::array{1, 2, 53, 3, 17}), 3);
  // A deuce of another block in slot 1 neither sets the block nor counts.
  EXPECT_EQ(flush_deuces_wild_calc(std::array{15, 1, 3, 4, 5}), 4);
  EXPECT_EQ(flush_deuces_wild_calc(std::array{15, 28, 3, 16, 5}), 2);
}

TEST(CountItems, AbsentRankHasNoEntry) {
  const RankTally tally = countItems(std::array{0, 1, 1, 9});
  EXPECT_EQ(tally.find(kAce), 2);
  EXPECT_EQ(tally.find(kKing), 1);
  EXPECT_FALSE(tally.find(kDeuce).has_value());
  EXPECT_EQ(tally.distinct(), 3);
}

// Whether the wild cards that make up five complete these natural ranks to a sequence.
bool completes(std::vector<int> naturals) {
  return completes_sequence(straight_calc_jkr_deuces_wild(naturals), 5 - static_cast<int>(naturals.size()));
}

TEST(GapCounts, JokerCompletesFourRanks) {
  const std::vector<std::vector<int>> kSequences = {
      {1, 2, 3, 4}, {1, 2, 3, 5}, {2, 3, 4, 5}, {9, 10, 11, 0}, {10, 11, 12, 0},
      {11, 12, 0, 1}, {10, 12, 0, 1}, {10, 11, 0, 1}, {10, 11, 12, 1}};
  for (const auto& ranks : kSequences) {
    const GapCounts gaps = straight_calc_jkr(ranks);
    EXPECT_TRUE(completes_sequence(gaps, 1)) << ::testing::PrintToString(ranks);
  }
  const std::vector<std::vector<int>> kOthers = {{12, 0, 1, 2}, {5, 5, 6, 7}, {1, 2, 3, 6}, {9, 10, 11, 1}};
  for (const auto& ranks : kOthers) {
    EXPECT_FALSE(completes_sequence(straight_calc_jkr(ranks), 1)) << ::testing::PrintToString(ranks);
  }
}

TEST(GapCounts, DeucesCompleteNaturals) {
  const std::vector<std::vector<int>> kSequences = {
      {1, 3, 4, 5}, {5, 6, 7, 8}, {5, 6, 8, 9}, {11, 12, 0, 1},  // one deuce
      {5, 6, 7}, {5, 6, 8}, {5, 6, 9}, {5, 7, 9}, {12, 0, 1}, {10, 12, 1}, {3, 4, 7},  // two
      {3, 4}, {3, 7}, {9, 0}, {0, 1}, {1, 5}};  // three
  for (const auto& ranks : kSequences) EXPECT_TRUE(completes(ranks)) << ::testing::PrintToString(ranks);
  const std::vector<std::vector<int>> kOthers = {
      {1, 3, 4, 6}, {5, 5, 6, 7}, {12, 0, 1, 3},  // one deuce
      {5, 6, 10}, {5, 5, 6}, {0, 1, 3}, {3, 4, 8},   // two
      {3, 8}, {9, 9}, {1, 9}, {0, 3}};              // three
  for (const auto& ranks : kOthers) EXPECT_FALSE(completes(ranks)) << ::testing::PrintToString(ranks);
}

TEST(CardModArr, JokerLeftOutOnJokersWildOnly) {
  const std::array kHand{2, 53, 13, 15, 27};
  CardModArr jokers = make_card_mod_arr(machine_rules(GameVariant::JokersWild), kHand);
  EXPECT_EQ(std::vector(jokers.span().begin(), jokers.span().end()), (std::vector{2, 0, 2, 1}));
  const std::array kDeuces{2, 40, 13, 15, 27};
  CardModArr deuces = make_card_mod_arr(machine_rules(GameVariant::DeucesWild), kDeuces);
  EXPECT_EQ(std::vector(deuces.span().begin(), deuces.span().end()), (std::vector{2, 1, 0, 2, 1}));
}

}  // namespace
}  // namespace brightdraw::rules
