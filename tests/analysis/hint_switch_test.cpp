// The tables' hint switch: off by default with nothing marked and no key in the profile; when on,
// the best hold is marked after the deal and unmarked at the draw, the pay-table panel shows the
// return at the current bet, and the setting survives a restart.
#include "table/hint_switch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "rules/machine_analysis.h"
#include "table/table_fixture.h"

namespace brightdraw::table_testing {
namespace {

class HintSwitchTest : public TableFixture {
 protected:
  // The hold the marks show, as "HH-H-".
  std::string marks() {
    std::string shown;
    for (const char* slot : machine.slots) shown += el(table::hint_element::hint_marker(slot)).visible ? 'H' : '-';
    return shown;
  }
  void turn_switch() { h.tap(table::hint_element::kHintSwitch); }
};

TEST_F(HintSwitchTest, OffByDefaultMarksNothing) {
  enter(kJacks, 500);
  deal(hands::kRoyalFlush);
  EXPECT_EQ(marks(), "-----");
  EXPECT_EQ(field("hint_hold"), "");
  EXPECT_EQ(el(table::hint_element::kHintSwitch).frame(), table::kHintSwitchOff);
  EXPECT_FALSE(h.game().profile().has(table::kHintSwitchKey));
  h.tap("pay_table");
  EXPECT_FALSE(el(table::hint_element::kPayReturnTxt).visible);
}

struct MarkCase {
  Machine machine;
  std::vector<int> cards;
  const char* best;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << app::screen_name(c.machine.screen) << ' ' << c.best; }

class HintMarkTest : public HintSwitchTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(HintMarkTest, MarksTheBestHoldAfterTheDealUntilTheDraw) {
  enter(GetParam().machine, 500);
  turn_switch();
  EXPECT_EQ(el(table::hint_element::kHintSwitch).frame(), table::kHintSwitchOn);
  deal(GetParam().cards);
  EXPECT_EQ(marks(), GetParam().best);
  EXPECT_EQ(field("hint_hold"), GetParam().best);
  draw();
  EXPECT_EQ(marks(), "-----");
  EXPECT_EQ(field("hint_hold"), "");
}

INSTANTIATE_TEST_SUITE_P(Hands, HintMarkTest,
                         ::testing::Values(MarkCase{kJacks, hands::kRoyalFlush, "HHHHH"},
                                           MarkCase{kJacks, {4, 17, 35, 46, 28}, "HH---"},   // low pair, nothing else
                                           MarkCase{kJokers, {53, 13, 26, 4, 34}, "HHH--"},  // joker and two kings
                                           // Drawing to four deuces cannot lose them: all five kept.
                                           MarkCase{kDeuces, hands::kFourDeuces, "HHHHH"}));

TEST_F(HintSwitchTest, TurnedOnOrOffMidHandAndKeptInTheProfile) {
  enter(kJacks, 500);
  deal(hands::kJacksPair);
  turn_switch();
  EXPECT_EQ(marks(), "HH---");
  EXPECT_EQ(saved(table::kHintSwitchKey), 1);
  turn_switch();
  EXPECT_EQ(marks(), "-----");
  EXPECT_EQ(saved(table::kHintSwitchKey), 0);
  turn_switch();

  h.restart();
  enter(kDeuces);
  EXPECT_EQ(el(table::hint_element::kHintSwitch).frame(), table::kHintSwitchOn);
  deal(hands::kFourDeuces);
  EXPECT_EQ(marks(), "HHHHH");
}

TEST_F(HintSwitchTest, PayTableShowsTheReturnAtTheCurrentBet) {
  enter(kJacks, 500);
  turn_switch();
  const rules::Advisor advisor(rules::GameVariant::JacksOrBetter, 2);
  const auto expected_text = [&](int bet) {
    const auto result = rules::analyse_machine(advisor, rules::payouts_for_bet(advisor.machine(), bet), bet, 2);
    char text[32];
    std::snprintf(text, sizeof text, "RETURN %.2Lf%%", result.return_rate * 100);
    return std::string(text);
  };
  h.tap("pay_table");
  const engine::Element& text = el(table::hint_element::kPayReturnTxt);
  EXPECT_TRUE(text.visible);
  EXPECT_EQ(text.text, expected_text(1));
  set_bet(5);
  EXPECT_EQ(text.text, expected_text(5));
  EXPECT_NE(text.text, expected_text(1));  // the 4000 of the top row is worth something
  turn_switch();
  EXPECT_FALSE(text.visible);
}

}  // namespace
}  // namespace brightdraw::table_testing
