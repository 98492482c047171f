// The keyboard on the real front-end: each playing key touches the element a player would, and
// only where a touch could reach it, so a hidden or covered button stays out of a key's reach as
// it is out of a finger's; Escape closes the top-most panel before it is the back key.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"
#include "services/rate_prompt.h"

namespace brightdraw::desktop::testing {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { data_ = fresh_dir("keyboard"); }
  // From the start to the Jacks or Better table, signed in with the keyboard.
  static void to_table(DesktopDriver& d) {
    d.wait(2600);
    d.key(SDLK_RETURN);
    d.wait(2100);
    ASSERT_EQ(d.game().screen(), app::Screen::Lobby) << "Enter signs in";
    if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
    d.wait(600);
    d.tap("jacks_or_better");
    d.wait(700);
  }
  static bool shown(DesktopDriver& d, const std::string& name) { return d.game().current_stage().get(name).shown(); }
  static const std::string& text(DesktopDriver& d, const std::string& name) {
    return d.game().current_stage().get(name).text;
  }
  std::string data_;
};

TEST_F(KeyboardTest, AHandPlayedWithKeysOnly) {
  DesktopDriver d(data_);
  to_table(d);

  // Before the deal the cards take no touch, so their keys hold nothing; the double-up is hidden.
  d.key(SDLK_1);
  d.key(SDLK_d);
  EXPECT_FALSE(shown(d, "card_1_hold_visible"));
  EXPECT_FALSE(shown(d, "double_nothing"));

  struct BetCase {
    SDL_Keycode key;
    const char* bet_after;
  };
  for (const BetCase& c :
       {BetCase{SDLK_UP, "2"}, BetCase{SDLK_EQUALS, "3"}, BetCase{SDLK_DOWN, "2"}, BetCase{SDLK_MINUS, "1"}}) {
    d.key(c.key);
    EXPECT_EQ(text(d, "bet_txt"), c.bet_after) << SDL_GetKeyName(c.key);
  }

  d.cards({3, 16, 35, 48, 13});  // 3 3 9 9 K: two pairs
  d.key(SDLK_SPACE);
  d.wait(700);
  for (SDL_Keycode k : {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5, SDLK_5}) d.key(k);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(shown(d, "card_" + std::to_string(slot) + "_hold_visible"), slot != 5) << "card " << slot;
  }
  d.key(SDLK_5);
  d.key(SDLK_RETURN);
  d.wait(1200);
  EXPECT_EQ(text(d, "winner_kind"), "TWO PAIRS");

  // Double-up by keys: D opens it, S calls small on a four, C is no longer there to press.
  d.key(SDLK_d);
  d.wait(1300);
  ASSERT_TRUE(shown(d, "small"));
  d.random().queue(platform::RandomPurpose::DoubleUp, 3.5 / 52);  // code 4, a four
  d.key(SDLK_s);
  d.wait(700);
  EXPECT_TRUE(shown(d, "big_small_win")) << "a right call";
  d.key(SDLK_c);
  d.wait(1600);
  EXPECT_FALSE(shown(d, "double_nothing")) << "collected";
}

TEST_F(KeyboardTest, EscapeClosesThePanelOnTopBeforeItIsTheBackKey) {
  DesktopDriver d(data_);
  to_table(d);
  d.key(SDLK_p);
  ASSERT_TRUE(shown(d, "pay_table_info"));
  d.key(SDLK_ESCAPE);
  EXPECT_FALSE(shown(d, "pay_table_info"));
  EXPECT_FALSE(shown(d, "you_want"));
  d.key(SDLK_ESCAPE);
  EXPECT_TRUE(shown(d, "you_want")) << "with nothing left to close, the back key";
  EXPECT_FALSE(d.app().finished());
}

TEST_F(KeyboardTest, EscapeClosesTheStatisticsPageInTheLobbyAndOnATable) {
  DesktopDriver d(data_);
  to_table(d);
  for (const app::Screen screen : {app::Screen::JacksOrBetter, app::Screen::Lobby}) {
    ASSERT_EQ(d.game().screen(), screen);
    d.tap("stats_button");
    ASSERT_TRUE(shown(d, "stats_page"));
    d.tap("stats_view");  // the pictures view closes the same way
    d.key(SDLK_ESCAPE);
    EXPECT_FALSE(shown(d, "stats_page"));
    EXPECT_EQ(d.game().screen(), screen) << "the page closed, the screen stays";
    EXPECT_FALSE(shown(d, "you_want"));
    if (screen != app::Screen::Lobby) {
      d.tap("back_button");
      d.wait(1500);
    }
  }
}

TEST_F(KeyboardTest, NothingUnderTheRatingPanelTakesATouchOrAKey) {
  DesktopDriver d(data_);
  to_table(d);
  d.cards({3, 16, 35, 48, 13});
  d.tap("deal");
  d.wait(700);
  d.game().rate_prompt().offer_rating_after_win();
  d.wait(100);
  ASSERT_TRUE(shown(d, "apprate"));
  const int dealt = d.game().current_stage().get("card_1").frame();

  d.tap("card_2");
  d.tap("card_1");
  d.key(SDLK_3);
  d.key(SDLK_SPACE);
  d.tap("deal");
  d.wait(1200);
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_FALSE(shown(d, "card_" + std::to_string(slot) + "_hold_visible")) << slot;
  EXPECT_EQ(d.game().current_stage().get("card_1").frame(), dealt) << "no draw happened";
  // The table behind it is dimmed: the felt beside the panel is darker than with it gone.
  const Colour dim = d.pixel({100, 520});
  d.tap("rate_cancel");
  d.wait(400);
  ASSERT_FALSE(shown(d, "apprate"));
  const Colour bright = d.pixel({100, 520});
  EXPECT_LT(dim.g + 20, bright.g);
  d.key(SDLK_1);
  EXPECT_TRUE(shown(d, "card_1_hold_visible")) << "the cards take keys again";
}

TEST_F(KeyboardTest, TheHelpTextScrollsWithKeysAndTheWheel) {
  DesktopDriver d(data_);
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("help_line");
  d.wait(600);
  ASSERT_TRUE(shown(d, "help_page"));
  const engine::Element& text = d.game().current_stage().get("help_1");
  const double top = text.y;
  d.key(SDLK_PAGEDOWN);
  const double paged = text.y;
  EXPECT_LT(paged, top) << "Page Down reads on down the text";
  d.wheel(1);  // a notch away from the player: back up
  EXPECT_GT(text.y, paged);
  d.key(SDLK_ESCAPE);
  d.wait(600);
  EXPECT_FALSE(shown(d, "help_page"));
}

}  // namespace
}  // namespace brightdraw::desktop::testing
