// The trainer's panel and the statistics page on the real front-end: both drawn over the table when
// they open (their area changes colour), the page's pictures drawn where their series put them,
// saved as screenshots.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "desktop_driver.h"
#include "frontend/statistics_charts.h"
#include "shell/statistics_pictures.h"
#include "support/walk_to_table.h"

namespace brightdraw::desktop::testing {
namespace {

// Pixels of an element's box that are not the table's dark felt.
int lit_pixels(DesktopDriver& d, const std::string& element) {
  const engine::Element& e = d.game().current_stage().get(element);
  return d.count(e.absolute_centre(), e.width, e.height, [](Colour c) { return hue_of(c) != Hue::Dark; });
}

TEST(TrainerLooks, TheWarningPanelAndTheStatisticsPageAreDrawnOverTheTable) {
  const std::string data = fresh_dir("trainer-looks");
  const std::string shots = screenshot_dir(data + "/shots");
  DesktopDriver d(data);
  brightdraw::testing::walk_to_table(d, "jacks_or_better");
  d.tap("trainer_switch");
  d.cards({11, 24, 2, 16, 31});  // J J 2 3 5: throwing the jacks away is a mistake
  d.tap("deal");
  d.wait(700);
  d.tap("card_3");
  d.wait(100);
  const int panel_closed = lit_pixels(d, "trainer_panel");
  d.tap("deal");
  d.wait(100);
  ASSERT_TRUE(d.game().current_stage().get("trainer_panel").visible);
  EXPECT_NE(lit_pixels(d, "trainer_panel"), panel_closed);
  ASSERT_TRUE(d.save(shots + "/trainer_panel.png"));

  d.cards({3, 17, 32, 47});
  d.tap("trainer_draw_anyway");
  d.wait(1200);
  const int page_closed = lit_pixels(d, "stats_page");
  d.tap("stats_button");
  d.wait(100);
  ASSERT_TRUE(d.game().current_stage().get("stats_page").visible);
  EXPECT_NE(lit_pixels(d, "stats_page"), page_closed);
  ASSERT_TRUE(d.save(shots + "/statistics_page.png"));
}

frontend::Box box_of(const engine::Element& e) {
  const engine::Point c = e.absolute_centre();
  return {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(e.width), static_cast<float>(e.height)};
}

TEST(TrainerLooks, TheStatisticsPicturesDrawTheBalanceLineAndTheHandBarsWhereTheSeriesSay) {
  const std::string data = fresh_dir("statistics-pictures");
  const std::string shots = screenshot_dir(data + "/shots");
  DesktopDriver d(data);
  brightdraw::testing::walk_to_table(d, "jacks_or_better");
  // Two losing hands and a royal flush, every card held: the balance goes -1, -2, +247.
  for (const std::vector<int>& cards : {std::vector<int>{2, 17, 32, 47, 10}, std::vector<int>{2, 17, 32, 47, 10},
                                        std::vector<int>{1, 10, 11, 12, 13}}) {
    d.cards(cards);
    d.tap("deal");
    d.wait(700);
    for (const char* card : {"card_1", "card_2", "card_3", "card_4", "card_5"}) d.tap(card);
    d.tap("deal");
    d.wait(1500);
  }
  d.tap("stats_button");
  d.wait(100);
  d.tap("stats_view");
  d.wait(100);
  const engine::Stage& stage = d.game().current_stage();
  const std::vector<std::int64_t> balance = app::stats_picture::read_balance(stage.get("stats_balance_chart").text);
  ASSERT_EQ(balance, (std::vector<std::int64_t>{-1, -2, 247}));
  ASSERT_TRUE(d.save(shots + "/statistics_pictures.png"));

  const auto hue_at = [&](float x, float y) { return hue_of(d.pixel({x, y})); };
  const auto line = frontend::stats_chart::balance_scale(box_of(stage.get("stats_balance_chart")), balance);
  const float rising_x = (line.x_of(1) + line.x_of(2)) / 2;        // half-way up from -2 to +247
  EXPECT_EQ(hue_at(line.x_of(2) - 1, line.y_of(247)), Hue::Gold);  // the line ends at the balance now
  EXPECT_EQ(hue_at(line.x_of(0) + 1, line.y_of(-1)), Hue::Gold);
  EXPECT_EQ(hue_at(rising_x, line.y_of(122)), Hue::Gold);
  EXPECT_EQ(hue_at(rising_x, line.y_of(0)), Hue::Grey);  // the zero line
  EXPECT_EQ(hue_at(rising_x, line.y_of(200)), Hue::Dark);
  EXPECT_EQ(hue_at(rising_x, line.y_of(50)), Hue::Dark);

  // Rows: the royal flush first (a third of the hands), no win last (two thirds).
  const auto rows = frontend::stats_chart::hand_rows(box_of(stage.get("stats_hands_chart")), 10);
  const float short_bar = rows.x_of(0.2);
  EXPECT_EQ(hue_at(short_bar, rows.row(0).cy), Hue::Gold);
  EXPECT_EQ(hue_at(short_bar, rows.row(1).cy), Hue::Dark);  // no straight flush: no bar
  EXPECT_EQ(hue_at(rows.x_of(0.5), rows.row(0).cy), Hue::Dark);
  EXPECT_EQ(hue_at(rows.x_of(0.5), rows.row(9).cy), Hue::Gold);
  // The perfect-play mark of the full house (about 1.15% of hands) on its empty row.
  const std::vector<app::stats_picture::HandBar> bars =
      app::stats_picture::read_hand_bars(stage.get("stats_hands_chart").text);
  ASSERT_EQ(bars.size(), 10U);
  EXPECT_EQ(hue_at(rows.x_of(bars[3].perfect_play_share), rows.row(3).cy), Hue::Grey);
  EXPECT_EQ(hue_at(rows.x_of(bars[3].perfect_play_share) + 6, rows.row(3).cy), Hue::Dark);
}

// A balance from just below zero to the largest number a double-up can reach: its range does not fit
// in one whole number, and the line still runs from the frame's foot to its top.
TEST(TrainerLooks, TheBalanceScaleSpansTheWholeRangeOfTheNumbers) {
  const frontend::Box chart{640, 360, 450, 390};
  const std::vector<std::int64_t> balance{-5, std::numeric_limits<std::int64_t>::max()};
  const auto line = frontend::stats_chart::balance_scale(chart, balance);
  EXPECT_FLOAT_EQ(line.y_of(static_cast<double>(balance[0])), line.plot.bottom());
  EXPECT_FLOAT_EQ(line.y_of(static_cast<double>(balance[1])), line.plot.top());
  EXPECT_GT(line.y_of(0), line.plot.top());
  EXPECT_LE(line.y_of(0), line.plot.bottom());
}

}  // namespace
}  // namespace brightdraw::desktop::testing
