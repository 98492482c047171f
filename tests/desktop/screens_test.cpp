// The real front-end on SDL's offscreen driver: the splash, the title and the lobby drawn, clicked
// through with synthetic mouse and touch input, saved as screenshots and checked by their pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

bool near(Colour c, int r, int g, int b, int tolerance = 60) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
bool reddish(Colour c) { return c.r > 120 && c.r > c.g * 2 && c.r > c.b * 2; }
bool goldish(Colour c) { return c.r > 150 && c.g > 100 && c.b < c.g && c.r > c.b + 60; }

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fresh_dir("screens");
    shots_ = screenshot_dir(data_ + "/shots");
  }
  std::string data_;
  std::string shots_;
};

TEST_F(ScreensTest, SplashTitleAndLobbyAreDrawnAndClickable) {
  DesktopDriver d(data_);
  EXPECT_EQ(d.game().screen(), app::Screen::Splash);
  d.wait(200);
  ASSERT_TRUE(d.save(shots_ + "/splash.png"));
  EXPECT_TRUE(goldish(d.pixel({640, 560})) || goldish(d.pixel({560, 560}))) << "the gold logo";

  d.wait(2400);
  ASSERT_EQ(d.game().screen(), app::Screen::Title);
  d.wait(200);
  ASSERT_TRUE(d.save(shots_ + "/title.png"));
  const Colour felt = d.pixel({60, 700});
  EXPECT_GT(felt.g, felt.r) << "green felt";
  EXPECT_TRUE(goldish(d.pixel(d.centre_of("login")))) << "the gold sign-in button";
  EXPECT_TRUE(d.app().host().full_screen_asked());

  d.tap("login");
  ASSERT_EQ(d.game().screen(), app::Screen::Lobby);
  // The sandbox sign-in greets the player in a dialog that goes by itself.
  EXPECT_TRUE(d.app().overlay().showing());
  d.wait(2100);
  EXPECT_FALSE(d.app().overlay().showing());
  // The day's bonus wheel pops open on the first entry; it is closed for the picture.
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  ASSERT_TRUE(d.save(shots_ + "/lobby.png"));
  // The three cabinets in their colours.
  EXPECT_TRUE(reddish(d.pixel({140, 420})));
  const Colour jokers = d.pixel({500, 420});
  EXPECT_GT(jokers.b, jokers.g) << "purple cabinet";
  const Colour deuces = d.pixel({1160, 420});
  EXPECT_GT(deuces.b, deuces.r) << "blue cabinet";
  // The heading stands whole in the gap above the cabinets, whose tops are at y 180: its letters
  // end before the strip just above them.
  EXPECT_GT(d.count({640, 156}, 420, 20, goldish, 2), 150) << "CHOOSE YOUR MACHINE";
  EXPECT_LT(d.count({640, 175}, 420, 6, goldish, 2), 5) << "the heading runs on under the cabinets";

  // The help page: its text drawn line by line inside its window.
  d.tap("help_line");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("help_page").visible);
  ASSERT_TRUE(d.save(shots_ + "/help.png"));
  int ink = 0;
  for (double y = 130; y < 640; y += 4) {
    for (double x = 180; x < 1100; x += 4) {
      const Colour p = d.pixel({x, y});
      if (p.r > 200 && p.g > 200) ++ink;
    }
  }
  EXPECT_GT(ink, 600) << "lines of help text";
  // The text runs on far below its window, which alone shows it.
  const auto white = [](Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  EXPECT_EQ(d.count({640, 708}, 900, 16, white, 2), 0) << "help text below its window";
  // The gold scroll thumb at the top of the window's track: the reading has just begun.
  const engine::Point window = d.centre_of("help_mask");
  EXPECT_TRUE(goldish(d.pixel({window.x + 478, window.y - 220}))) << "the scroll thumb at the top";
  EXPECT_FALSE(goldish(d.pixel({window.x + 478, window.y + 220}))) << "the empty track below it";
  d.tap("close_help");
  d.wait(700);

  // Touch takes the same path as the mouse: the lobby's back button goes to the title.
  d.touch("back_button1");
  EXPECT_EQ(d.game().screen(), app::Screen::Title);
}

TEST_F(ScreensTest, BackKeyOpensTheExitDialogAndEscapeQuitsWhereTheGameLeavesIt) {
  DesktopDriver d(data_);
  d.key(SDLK_ESCAPE);  // the splash takes no key: the system default ends the app
  EXPECT_TRUE(d.app().finished());
}

TEST_F(ScreensTest, BackKeyOnTheLobbyShowsTheDialogAndNoHidesIt) {
  DesktopDriver d(data_);
  d.wait(2600);
  d.tap("login");
  d.wait(2100);
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.key(SDLK_AC_BACK);
  ASSERT_TRUE(d.game().current_stage().get("you_want").visible);
  EXPECT_FALSE(d.app().finished());
  d.wait(100);
  ASSERT_TRUE(d.save(shots_ + "/exit_dialog.png"));
  const engine::Point yes = d.centre_of("yes");
  EXPECT_TRUE(near(d.pixel({yes.x - 75, yes.y + 18}), 30, 140, 60, 70)) << "green yes";
  d.key(SDLK_F10);  // the menu key does nothing
  EXPECT_TRUE(d.game().current_stage().get("you_want").visible);
  d.tap("no");
  EXPECT_FALSE(d.game().current_stage().get("you_want").visible);
  d.key(SDLK_ESCAPE);
  d.tap("yes");
  EXPECT_TRUE(d.app().finished());
}

}  // namespace
}  // namespace brightdraw::desktop::testing
