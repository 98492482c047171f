// The window keeps the design area's shape: in a window of another shape, or after a resize, the
// game stands centred between black bars and the pointer still lands on what is drawn under it.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

bool black(Colour c) { return c.r < 8 && c.g < 8 && c.b < 8; }

struct FitCase {
  const char* name;
  int width, height;       // the window
  int bar_x, bar_y;        // a pixel on a bar
  int inside_x, inside_y;  // a pixel of the design area near its edge
};

const FitCase kFits[] = {
    {"wide", 1600, 720, 100, 360, 200, 360},  // bars of 160 either side
    {"tall", 1280, 900, 640, 40, 640, 110},   // bars of 90 above and below
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class WindowTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowTest, TheDesignAreaStandsBetweenBarsAndTakesClicksWhereItIsDrawn) {
  const FitCase& f = GetParam();
  DesktopDriver d(fresh_dir(std::string("window-") + f.name), f.width, f.height);
  d.wait(2600);
  EXPECT_TRUE(black(d.window_pixel(f.bar_x, f.bar_y))) << "a bar";
  EXPECT_FALSE(black(d.window_pixel(f.inside_x, f.inside_y))) << "the title's felt";
  ASSERT_TRUE(d.save(screenshot_dir(fresh_dir("window-shots")) + "/letterbox_" + f.name + ".png"));
  d.tap("login");
  d.wait(2100);
  EXPECT_EQ(d.game().screen(), app::Screen::Lobby) << "the click landed on the button drawn";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowResizeTest, AResizedWindowIsLetterboxedAndNeverSmallerThanItsMinimum) {
  DesktopDriver d(fresh_dir("window-resize"));
  d.wait(2600);
  SDL_SetWindowSize(d.app().window().sdl(), 1280, 1000);
  d.wait(40);
  EXPECT_TRUE(black(d.window_pixel(640, 60))) << "a bar above";
  EXPECT_FALSE(black(d.window_pixel(640, 500)));
  SDL_SetWindowSize(d.app().window().sdl(), 200, 100);
  d.wait(40);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(d.app().window().sdl(), &w, &h);
  EXPECT_GE(w, kMinimumWidth);
  EXPECT_GE(h, kMinimumHeight);
}

}  // namespace
}  // namespace brightdraw::desktop::testing
