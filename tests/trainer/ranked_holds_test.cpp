// The trainer's list of holds at a table: only with the trainer on and dealt cards waiting; the
// deal's 32 holds best first with their values in coins, five in the window and the rest reached by
// dragging; the player's hold highlighted; a tap on a row holds its cards; the close button and the
// next press of Deal put it away.
#include <set>
#include <string>
#include <vector>

#include "table/ranked_holds_panel.h"
#include "table/table_fixture.h"
#include "table/table_layout.h"
#include "table/trainer_switch.h"

namespace brightdraw::table_testing {
namespace {

namespace hel = table::holds_element;

class RankedHoldsTest : public TableFixture {
 protected:
  // At one coin, J J 2 3 5 (keeping the jacks is best).
  void deal_jacks(bool trainer_on) {
    enter(kJacks, 100);
    if (trainer_on) h.tap(table::trainer_element::kTrainerSwitch);
    deal(hands::kJacksPair);
  }
  bool showing(const char* name) { return el(name).visible; }
  std::string row_text(int n) { return el(hel::row(n)).text; }
  std::string row_hold(int n) { return row_text(n).substr(0, 5); }
  double row_value(int n) { return std::stod(row_text(n).substr(row_text(n).rfind(' ') + 1)); }
  // The rows lying wholly inside the list's window, by number.
  std::vector<int> rows_in_window() {
    const engine::Element& window = el(hel::kHoldsMask);
    const double top = window.absolute_centre().y - window.height / 2;
    const double bottom = window.absolute_centre().y + window.height / 2;
    std::vector<int> out;
    for (int n = 1; n <= rules::kHoldCount; ++n) {
      const double y = el(hel::row(n)).absolute_centre().y;
      if (y - table::kHoldRowHeight / 2 >= top - 1e-9 && y + table::kHoldRowHeight / 2 <= bottom + 1e-9)
        out.push_back(n);
    }
    return out;
  }
  // A finger on the list's window dragged `moves` times up (reading on down) or down.
  void drag(int moves, bool up) {
    const engine::Point at = el(hel::kHoldsMask).absolute_centre();
    const engine::Point to{at.x, at.y + (up ? -10 : 10)};
    h.press(at);
    for (int i = 0; i < moves; ++i) h.move(to);
    h.release(to);
  }
};

TEST_F(RankedHoldsTest, WithTheTrainerOffNothingOfItShows) {
  deal_jacks(false);
  EXPECT_FALSE(showing(hel::kHoldsButton));
  EXPECT_FALSE(showing(hel::kHoldsPanel));
  EXPECT_FALSE(fields().contains("ranked_holds"));
}

TEST_F(RankedHoldsTest, ItsButtonShowsOnlyWhileTheDealtCardsWaitForTheDraw) {
  enter(kJacks, 100);
  h.tap(table::trainer_element::kTrainerSwitch);
  EXPECT_FALSE(showing(hel::kHoldsButton)) << "no deal yet";
  deal(hands::kJacksPair);
  EXPECT_TRUE(showing(hel::kHoldsButton));
  h.tap(table::trainer_element::kTrainerSwitch);
  EXPECT_FALSE(showing(hel::kHoldsButton)) << "the trainer turned off";
  h.tap(table::trainer_element::kTrainerSwitch);
  EXPECT_TRUE(showing(hel::kHoldsButton));
  hold({0, 1});
  draw({37, 4, 5});
  EXPECT_FALSE(showing(hel::kHoldsButton)) << "drawn";
}

TEST_F(RankedHoldsTest, ListsThe32HoldsOfTheDealBestFirstWithTheTopFiveInTheWindow) {
  deal_jacks(true);
  h.tap(hel::kHoldsButton);
  ASSERT_TRUE(showing(hel::kHoldsPanel));
  EXPECT_FALSE(showing(hel::kHoldsButton));
  std::set<std::string> holds;
  for (int n = 1; n <= rules::kHoldCount; ++n) {
    holds.insert(row_hold(n));
    if (n > 1) {
      EXPECT_LE(row_value(n), row_value(n - 1)) << "row " << n;
    }
  }
  EXPECT_EQ(holds.size(), 32U);
  EXPECT_EQ(row_text(1).rfind("HH---  EV 1.5", 0), 0U);
  // Keeping all five keeps the pair of jacks, which pays one coin for one: worth exactly 1.
  for (int n = 1; n <= rules::kHoldCount; ++n) {
    if (row_hold(n) == "HHHHH") {
      EXPECT_EQ(row_text(n), "HHHHH  EV 1.00");
    }
  }
  EXPECT_EQ(rows_in_window(), (std::vector<int>{1, 2, 3, 4, 5}));
  const json dumped = field("ranked_holds");
  EXPECT_EQ(dumped["holds"].size(), 32U);
  EXPECT_EQ(dumped["holds"][0], "HH---");
  EXPECT_EQ(dumped["chosen"], "-----");
}

TEST_F(RankedHoldsTest, DraggingReachesTheLastRowAndStopsThere) {
  deal_jacks(true);
  h.tap(hel::kHoldsButton);
  drag(3, true);
  EXPECT_EQ(rows_in_window().front(), 3) << "three steps of 20 take a row and a half out of the window";
  drag(200, true);
  EXPECT_EQ(rows_in_window().back(), 32);
  const double end = el(hel::kHoldsList).y;
  drag(5, true);
  EXPECT_EQ(el(hel::kHoldsList).y, end) << "past its end the list stays";
  EXPECT_TRUE(showing(hel::kHoldsPanel)) << "a drag is no tap on a row";
  drag(200, false);
  EXPECT_EQ(rows_in_window(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RankedHoldsTest, TheLastRowScrolledIntoSightCanBeTapped) {
  deal_jacks(true);
  h.tap(hel::kHoldsButton);
  drag(200, true);
  const std::string last = row_hold(32);
  ASSERT_NE(last, "-----") << "the test needs a row that holds cards";
  h.tap(hel::row(32));
  EXPECT_FALSE(showing(hel::kHoldsPanel));
  std::vector<bool> held;
  for (char c : last) held.push_back(c == 'H');
  EXPECT_EQ(field("hold"), json(held));
}

TEST_F(RankedHoldsTest, ThePlayersHoldIsHighlighted) {
  deal_jacks(true);
  hold({2});
  h.tap(hel::kHoldsButton);
  int highlighted = 0;
  for (int n = 1; n <= rules::kHoldCount; ++n) {
    if (el(hel::row(n)).frame() == table::kHoldRowChosen) {
      ++highlighted;
      EXPECT_EQ(row_hold(n), "--H--");
    }
  }
  EXPECT_EQ(highlighted, 1);
}

TEST_F(RankedHoldsTest, TappingARowHoldsItsCardsAndTheBestDrawsWithoutAWarning) {
  deal_jacks(true);
  hold({2, 3});
  h.tap(hel::kHoldsButton);
  h.tap(hel::row(1));
  EXPECT_FALSE(showing(hel::kHoldsPanel));
  EXPECT_EQ(field("hold"), json({true, true, false, false, false}));
  for (std::size_t s = 0; s < 5; ++s) EXPECT_EQ(el(table::element::hold_marker(machine.slots[s])).visible, s < 2);
  draw({37, 4, 5});
  EXPECT_FALSE(showing(table::trainer_element::kTrainerPanel));
  EXPECT_EQ(field("count"), 0) << "drawn";
}

TEST_F(RankedHoldsTest, ARowOutOfTheWindowCannotBeTapped) {
  deal_jacks(true);
  h.tap(hel::kHoldsButton);
  h.tap(hel::row(7));  // under the window's foot, behind the panel's edge
  EXPECT_EQ(field("hold"), json(std::vector<bool>(5, false)));
}

TEST_F(RankedHoldsTest, TheCloseButtonPutsItAwayAndTheHoldStays) {
  deal_jacks(true);
  hold({0});
  h.tap(hel::kHoldsButton);
  h.tap(hel::kHoldsClose);
  EXPECT_FALSE(showing(hel::kHoldsPanel));
  EXPECT_TRUE(showing(hel::kHoldsButton));
  EXPECT_FALSE(fields().contains("ranked_holds"));
  EXPECT_EQ(field("hold"), json({true, false, false, false, false}));
}

}  // namespace
}  // namespace brightdraw::table_testing
