// The rows a table writes: a hand's row when its draw is decided (its deal, hold, the best hold and
// both values, the final hand and payout), its double-up's calls as each is decided and its outcome,
// and no row for a hand left before its draw.
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

using platform::DoubleUpEnd;
using platform::HandRecord;

class HandRecordTest : public TableFixture {
 protected:
  // The rows as the data directory's history file gives them back.
  std::vector<HandRecord> rows() { return h.hand_history().load_all().hands; }
};

TEST_F(HandRecordTest, SettledHandsAreWrittenWithTheirHoldPricedAgainstTheBest) {
  enter(kJacks, 100);
  set_bet(2);
  // Kept jacks: the best hold; drawn into three of a kind.
  deal(hands::kJacksPair);
  hold({0, 1});
  draw({37, 4, 5});
  // The same deal thrown away: a mistake, drawn into nothing.
  deal(hands::kJacksPair);
  draw({3, 17, 32, 47, 9});  // 3 4 6 8 9 of mixed suits
  const std::vector<HandRecord> written = rows();
  ASSERT_EQ(written.size(), 2U);

  const HandRecord& kept = written[0];
  EXPECT_EQ(kept.id, 1);
  EXPECT_EQ(kept.machine, rules::GameVariant::JacksOrBetter);
  EXPECT_EQ(kept.bet, 2);
  EXPECT_EQ(kept.dealt, (std::array<int, 5>{11, 24, 2, 16, 31}));
  EXPECT_EQ(kept.held, 0b00011U);
  EXPECT_EQ(kept.best, 0b00011U);
  EXPECT_DOUBLE_EQ(kept.held_value, kept.best_value);
  EXPECT_EQ(kept.final_cards, (std::array<int, 5>{11, 24, 37, 4, 5}));
  ASSERT_GT(kept.hand_index, 0);
  EXPECT_EQ(rules::machine_rules(kept.machine).pay_table[static_cast<std::size_t>(kept.hand_index - 1)].name,
            "THREE OF A KIND");
  EXPECT_EQ(kept.payout, 6);
  EXPECT_EQ(kept.time_ms, h.wall_clock().epoch_ms());
  EXPECT_EQ(kept.double_up.end, DoubleUpEnd::NotPlayed);

  const HandRecord& thrown = written[1];
  EXPECT_EQ(thrown.held, 0U);
  EXPECT_EQ(thrown.best, 0b00011U);
  EXPECT_LT(thrown.held_value, thrown.best_value);
  EXPECT_EQ(thrown.hand_index, 0);
  EXPECT_EQ(thrown.payout, 0);
}

TEST_F(HandRecordTest, AHandLeftBeforeItsDrawIsNotWritten) {
  enter(kJacks, 100);
  deal(hands::kJacksPair);
  hold({0});
  leave();
  EXPECT_TRUE(rows().empty());
}

struct DoubleUpCase {
  const char* name;
  std::vector<int> calls;  // card codes drawn by big calls, in order
  bool collect;            // collect after the calls (a wrong call ends the game by itself)
  platform::DoubleUpOutcome outcome;
};
void PrintTo(const DoubleUpCase& c, std::ostream* out) { *out << c.name; }

class DoubleUpRow : public HandRecordTest, public ::testing::WithParamInterface<DoubleUpCase> {};

// Two pairs at five coins win 10.
TEST_P(DoubleUpRow, BringsTheHandsRowUpToDateWithItsGame) {
  const DoubleUpCase& c = GetParam();
  enter(kJacks, 100);
  set_bet(5);
  play_hand(hands::kTwoPairs);
  h.tap("double_up");
  h.wait(1500);
  for (const int code : c.calls) {
    h.random().queue(platform::RandomPurpose::DoubleUp, (code - 0.5) / 52);
    h.tap("big");
    h.wait(4500);  // the card shown and the next call offered
  }
  if (c.collect) {
    h.tap("collect");
    h.wait(3000);
  }
  ASSERT_EQ(rows().size(), 1U);
  EXPECT_EQ(rows()[0].payout, 10);
  EXPECT_EQ(rows()[0].double_up, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Games, DoubleUpRow,
    ::testing::Values(DoubleUpCase{"CollectedAtOnce", {}, true, {0, DoubleUpEnd::Collected, 10}},
                      DoubleUpCase{"TwoRightCallsCollected", {13, 12}, true, {2, DoubleUpEnd::Collected, 40}},
                      DoubleUpCase{"LostOnTheSecondCall", {13, 2}, false, {2, DoubleUpEnd::Lost, 0}},
                      // Each call is in the row once decided, even in a game never ended.
                      DoubleUpCase{"LeftAfterARightCall", {13}, false, {1, DoubleUpEnd::NotPlayed, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brightdraw::table_testing
