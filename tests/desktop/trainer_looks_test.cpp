// The trainer's panel and the statistics page on the real front-end: both drawn over the table when
// they open (their area changes colour), saved as screenshots.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"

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
  d.wait(2600);
  d.tap("login");
  d.wait(2100);
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("jacks_or_better");
  d.wait(700);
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

}  // namespace
}  // namespace brightdraw::desktop::testing
