// The still layer changes nothing on screen: at moments of a hand where cards flip, panels open and
// stars play, the picture drawn over the kept layer equals the one drawn element by element; and a
// screen where nothing moves is not drawn again until something changes.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

// Pixels that differ between the layered picture and the plain one.
long differing_pixels(DesktopApp& app) {
  const DesktopApp::Picture layered = app.capture();
  app.renderer().set_layering(false);
  const DesktopApp::Picture plain = app.capture();
  app.renderer().set_layering(true);
  EXPECT_EQ(layered.rgba.size(), plain.rgba.size());
  EXPECT_FALSE(layered.rgba.empty());
  long differ = 0;
  for (size_t i = 0; i + 3 < std::min(layered.rgba.size(), plain.rgba.size()); i += 4) {
    if (layered.rgba[i] != plain.rgba[i] || layered.rgba[i + 1] != plain.rgba[i + 1] ||
        layered.rgba[i + 2] != plain.rgba[i + 2]) {
      ++differ;
    }
  }
  return differ;
}

TEST(LayeringTest, LayeredPicturesEqualPlainOnesThroughAHand) {
  DesktopDriver d(fresh_dir("layering"));
  d.wait(2600);
  d.tap("login");
  d.wait(2100);
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  EXPECT_EQ(differing_pixels(d.app()), 0) << "lobby";
  d.tap("jacks_or_better");
  d.wait(700);
  EXPECT_EQ(differing_pixels(d.app()), 0) << "table at rest";
  d.cards({3, 16, 35, 48, 13});
  d.tap("deal");
  // Mid-deal: some cards turning over the still ones.
  for (int step = 0; step < 6; ++step) {
    d.wait(60);
    EXPECT_EQ(differing_pixels(d.app()), 0) << "dealing, step " << step;
  }
  d.wait(400);
  for (const char* slot : {"card_1", "card_2", "card_3", "card_4", "card_5"}) d.tap(slot);
  d.tap("deal");
  // The you-win panel opening over the cards, its stars playing, then standing.
  for (int step = 0; step < 8; ++step) {
    d.wait(80);
    EXPECT_EQ(differing_pixels(d.app()), 0) << "winning, step " << step;
  }
  d.tap("pay_table");
  d.wait(400);
  EXPECT_EQ(differing_pixels(d.app()), 0) << "pay table";
}

TEST(LayeringTest, AScreenWhereNothingMovesIsNotDrawnAgain) {
  DesktopDriver d(fresh_dir("layering-still"));
  d.wait(2600);
  ASSERT_EQ(d.game().screen(), app::Screen::Title);
  d.wait(400);
  const long before = d.app().frames_presented();
  d.wait(1000);
  EXPECT_EQ(d.app().frames_presented(), before) << "the title at rest";
  // Pressing the sign-in button changes its picture: drawn again.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(d.app().window().sdl());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  std::tie(e.button.x, e.button.y) = d.app().window().to_window(d.centre_of("login"));
  d.push(e);
  d.wait(20);
  EXPECT_GT(d.app().frames_presented(), before);
}

}  // namespace
}  // namespace brightdraw::desktop::testing
