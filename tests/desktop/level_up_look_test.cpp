// The message of a level reached on the real front-end: a plate with "LEVEL n!" over the level bar
// right after the tenth win, gone a few seconds later with the bar under it drawn as before. Saved
// as a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

TEST(LevelUpLook, ThePlateOverTheLevelBarComesWithTheTenthWinAndGoesByItself) {
  DesktopDriver d(fresh_dir("level-up"));
  const std::string shots = screenshot_dir(fresh_dir("level-up-shots"));
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.game().profile().set("levels_var", 2);
  d.game().profile().set("levels_between_var", 9);  // the next win is the tenth
  d.game().profile().set("Rate_app_var", 1);        // no rating prompt over the table
  d.tap("jacks_or_better");
  d.wait(700);
  const engine::Point plate = d.centre_of("level_up");
  auto plate_pink = [&] {
    return d.count(plate, 300, 50, [](Colour c) { return c.r > 90 && c.r > c.g * 2 && c.b > c.g; });
  };
  EXPECT_EQ(plate_pink(), 0);

  d.cards({11, 24, 2, 16, 31});  // a pair of jacks
  d.tap("deal");
  d.wait(700);
  for (const char* slot : {"card_1", "card_2"}) d.tap(slot);
  d.tap("deal");
  d.wait(1200);
  ASSERT_TRUE(d.game().current_stage().get("level_up").visible);
  ASSERT_EQ(d.game().current_stage().get("level_up").text, "LEVEL 3!");
  ASSERT_TRUE(d.save(shots + "/level_up.png"));
  EXPECT_GT(plate_pink(), 300) << "the plate";
  EXPECT_GT(d.count(plate, 180, 36, [](Colour c) { return hue_of(c) == Hue::Gold && c.r > 220; }), 100)
      << "its gold letters";

  d.wait(2500);
  EXPECT_FALSE(d.game().current_stage().get("level_up").visible);
  EXPECT_EQ(plate_pink(), 0);
}

}  // namespace
}  // namespace brightdraw::desktop::testing
