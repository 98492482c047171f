// Row names and payouts of the three pay tables, at one coin and at the full bet of five.
#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "rules/machine_rules.h"

namespace brightdraw::rules {
namespace {

// One expected table row: at_one_coin doubles as the multiplier for bets of two to four, while
// at_five_coins is held apart because the top row breaks that pattern, paying 4000 where 250 * 5
// would give 1250.
struct Row {
  std::string_view name;
  int at_one_coin;
  int at_five_coins;
};

void expect_rows(GameVariant variant, std::span<const Row> rows) {
  const auto table = machine_rules(variant).pay_table;
  // A size mismatch leaves the helper here, before table[i] could be read past its end.
  ASSERT_EQ(table.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // payout takes a one-based index while the table is indexed from zero, so the royal flush at
    // table[0] is index 1.
    const int index = static_cast<int>(i) + 1;
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(table[i].name, rows[i].name);
    EXPECT_EQ(payout(table, index, 1), rows[i].at_one_coin);
    EXPECT_EQ(payout(table, index, 5), rows[i].at_five_coins);
    // Between one and five coins every row, the top one included, pays its multiplier per coin.
    for (int bet = 2; bet <= 4; ++bet) EXPECT_EQ(payout(table, index, bet), rows[i].at_one_coin * bet);
  }
  // Index 0 stands for a hand that wins nothing, and it must pay 0 at each bet.
  for (int bet = 1; bet <= 5; ++bet) EXPECT_EQ(payout(table, 0, bet), 0);
}

TEST(PayTable, JacksOrBetter) {
  constexpr Row kRows[] = {
      {"ROYAL FLUSH", 250, 4000}, {"STRAIGHT FLUSH", 50, 250}, {"FOUR OF A KIND", 25, 125},
      {"FULL HOUSE", 9, 45},      {"FLUSH", 6, 30},            {"STRAIGHT", 4, 20},
      {"THREE OF A KIND", 3, 15}, {"TWO PAIRS", 2, 10},        {"JACKS OR BETTER", 1, 5},
  };
  expect_rows(GameVariant::JacksOrBetter, kRows);
}

TEST(PayTable, JokersWild) {
  // The last two rows both pay 1, so only their names and order tell them apart.
  constexpr Row kRows[] = {
      {"NATURAL ROYAL FLUSH", 250, 4000}, {"JOKER ROYAL FLUSH", 150, 750}, {"FIVE OF A KIND", 100, 500},
      {"STRAIGHT FLUSH", 40, 200},        {"FOUR OF A KIND", 20, 100},     {"FULL HOUSE", 6, 30},
      {"FLUSH", 4, 20},                   {"STRAIGHT", 3, 15},             {"THREE OF A KIND", 2, 10},
      {"TWO PAIR", 1, 5},                 {"KINGS OR BETTER", 1, 5},
  };
  expect_rows(GameVariant::JokersWild, kRows);
}

TEST(PayTable, DeucesWild) {
  // FLUSH and STRAIGHT pay the same, so swapping them would show only in the name check.
  constexpr Row kRows[] = {
      {"NATURAL ROYAL FLUSH", 250, 4000}, {"FOUR DEUCES", 200, 1000}, {"WILD ROYAL FLUSH", 25, 125},
      {"FIVE OF A KIND", 15, 75},         {"STRAIGHT FLUSH", 9, 45},  {"FOUR OF A KIND", 4, 20},
      {"FULL HOUSE", 3, 15},              {"FLUSH", 2, 10},           {"STRAIGHT", 2, 10},
      {"THREE OF A KIND", 1, 5},
  };
  expect_rows(GameVariant::DeucesWild, kRows);
}

}  // namespace
}  // namespace brightdraw::rules
