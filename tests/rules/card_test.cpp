// A card's rank, suit and text at the edges of the suit blocks, and the joker.
#include "rules/card.h"

#include <gtest/gtest.h>

namespace brightdraw::rules {
namespace {

// Checks Card by building one from each code in a table and comparing what its accessors return
// with the row. HasItsRankSuitAndText is the single test body, and GoogleTest runs it once per
// CardCase as a test of its own. A new edge case therefore needs only a new row with its own name.
struct CardCase {
  const char* name;
  int code;
  int rank;
  int suit;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is shown by name instead of
// as raw bytes.
void PrintTo(const CardCase& c, std::ostream* out) { *out << c.name; }

class CardOfCode : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardOfCode, HasItsRankSuitAndText) {
  const CardCase& c = GetParam();
  const Card card(c.code);
  EXPECT_EQ(card.code(), c.code);
  EXPECT_EQ(card.rank(), c.rank);
  EXPECT_EQ(card.suit(), c.suit);
  EXPECT_EQ(card.joker(), c.code == kJoker);
  EXPECT_EQ(card.text(), c.text);
}

// Suits are blocks of 13 codes: 38 is 2 * 13 + 12, the twelfth card of block 3, a queen. The
// joker's suit 0 belongs to no block.
INSTANTIATE_TEST_SUITE_P(Codes, CardOfCode,
                         ::testing::Values(CardCase{"AceOfTheFirstBlock", 1, kAce, 1, "A\u2660"},
                                           CardCase{"TenKeepsTwoDigits", 10, kTen, 1, "10\u2660"},
                                           CardCase{"KingClosesABlock", 13, kKing, 1, "K\u2660"},
                                           CardCase{"AceOpensTheSecondBlock", 14, kAce, 2, "A\u2665"},
                                           CardCase{"QueenOfTheThirdBlock", 38, kQueen, 3, "Q\u2663"},
                                           CardCase{"LastKing", 52, kKing, 4, "K\u2666"},
                                           CardCase{"Joker", kJoker, 1, 0, "Joker"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brightdraw::rules
