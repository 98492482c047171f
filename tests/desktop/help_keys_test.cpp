// The keyboard's keys along the help page's foot belong to the front-end played with a keyboard:
// the desktop draws them, and the same stage drawn with the looks' defaults (the page's, touch
// first) has none there and is otherwise the same picture. The same holds for the first hand's
// prompt, which names the keys that hold only where there is a keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "desktop/fonts.h"
#include "desktop_driver.h"
#include "frontend/stage_renderer.h"

namespace brightdraw::desktop::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFootTop = 678;
constexpr int kFootBottom = 692;

// The stage drawn by a renderer of its own with `options`, on a software surface, as RGBA rows.
std::vector<Uint8> drawn_with(const frontend::LookOptions& options, const engine::Stage& stage,
                              app::Screen screen = app::Screen::Lobby) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::vector<Uint8> rgba;
  {
    frontend::TextRenderer text(sdl, find_font_files());
    frontend::Canvas canvas(sdl, text);
    frontend::ArtCache art(sdl);
    frontend::StageRenderer renderer(canvas, art, text, options);
    canvas.set_output(kWidth, kHeight);
    renderer.draw(stage, screen, 0, std::nullopt);
    SDL_RenderFlush(sdl);
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < kHeight; ++y)
      rgba.insert(rgba.end(), pixels + y * surface->pitch, pixels + y * surface->pitch + kWidth * 4);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  return rgba;
}

bool key_gold(Uint8 r, Uint8 g, Uint8 b) { return r > 200 && g > 170 && b < 170; }

TEST(HelpKeysTest, TheDesktopListsItsKeysAtTheHelpPagesFootAndTheTouchLooksDoNot) {
  DesktopDriver d(fresh_dir("help-keys"));
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("help_line");
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("help_page").visible);

  // The lower half of the line along the page's foot, under the text's window (the window's frame
  // reaches the upper half).
  const auto gold_at_foot = [](const std::vector<Uint8>& rgba) {
    int gold = 0;
    for (int y = kFootTop; y < kFootBottom; ++y) {
      for (int x = 140; x < 1140; ++x) {
        const Uint8* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        gold += key_gold(p[0], p[1], p[2]);
      }
    }
    return gold;
  };
  const std::vector<Uint8> keyboard = drawn_with({.keyboard_keys = true}, d.game().current_stage());
  const std::vector<Uint8> touch = drawn_with({}, d.game().current_stage());
  EXPECT_GT(gold_at_foot(keyboard), 400) << "KEYS: ... along the foot";
  EXPECT_EQ(gold_at_foot(touch), 0);

  // Above the foot the two pictures are the same.
  const size_t foot = static_cast<size_t>(kFootTop - 20) * kWidth * 4;
  EXPECT_TRUE(std::equal(keyboard.begin(), keyboard.begin() + static_cast<long>(foot), touch.begin()));

  // The desktop itself draws the keyboard's list.
  int window_gold = 0;
  for (double x = 140; x < 1140; x += 1) {
    for (double y = kFootTop; y < kFootBottom; y += 1) {
      const Colour c = d.pixel({x, y});
      window_gold += key_gold(c.r, c.g, c.b);
    }
  }
  EXPECT_GT(window_gold, 400);
}

TEST(HelpKeysTest, TheFirstHandsPromptNamesTheHoldingKeysOnlyWithAKeyboard) {
  DesktopDriver d(fresh_dir("prompt-keys"));
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("jacks_or_better");
  d.wait(700);
  d.cards({36, 6, 3, 17, 28});  // ten of clubs, six, three, four of hearts, two of clubs: no win dealt
  d.tap("deal");
  d.wait(700);

  // The prompt's yellow letters in the tag under the cards: the longer text has more of them.
  const auto prompt_ink = [](const std::vector<Uint8>& rgba) {
    int ink = 0;
    for (int y = 458; y < 490; ++y) {
      for (int x = 270; x < 1010; ++x) {
        const Uint8* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        ink += p[0] > 200 && p[1] > 190 && p[2] < 160;
      }
    }
    return ink;
  };
  const int keyboard =
      prompt_ink(drawn_with({.keyboard_keys = true}, d.game().current_stage(), app::Screen::JacksOrBetter));
  const int touch = prompt_ink(drawn_with({}, d.game().current_stage(), app::Screen::JacksOrBetter));
  EXPECT_GT(touch, 300) << "the touch prompt is drawn";
  EXPECT_GT(keyboard, touch + touch / 5) << "\"(KEYS 1-5)\" adds about a third more letters";
}

}  // namespace
}  // namespace brightdraw::desktop::testing
