// The table's options on the real front-end. The four-colour deck: with it off clubs are black and
// diamonds red; turned on at the table, the same cards are drawn at once with green clubs and blue
// diamonds while hearts stay red and spades black. The trainer's list of holds: drawn over the table
// with the deal's cards in small on each row, scrolled with the keys and the wheel as the help text
// is, closed by Escape before Escape is the back key. Both saved as screenshots. And a panel that
// takes every touch drawn over what the stage gained after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

// From the start to the Jacks or Better table, the day's wheel put away.
void to_table(DesktopDriver& d) {
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("jacks_or_better");
  d.wait(700);
}

// The commonest hue in the middle of the big suit symbol of a pip card in slot `slot` (0 to 4).
Hue suit_hue(DesktopDriver& d, int slot) {
  const engine::Element& card = d.game().current_stage().get("card_" + std::to_string(slot + 1));
  const engine::Point symbol{card.absolute_centre().x + card.width * 0.1,
                             card.absolute_centre().y + card.height * 0.19};
  std::map<Hue, int> counts;
  for (int dx = -8; dx <= 8; dx += 4) {
    for (int dy = -8; dy <= 8; dy += 4) ++counts[hue_of(d.pixel({symbol.x + dx, symbol.y + dy}))];
  }
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

TEST(DeckColours, ClubsTurnGreenAndDiamondsBlueAtOnceWhenTheOptionIsOn) {
  const std::string data = fresh_dir("deck-colours");
  const std::string shots = screenshot_dir(data + "/shots");
  DesktopDriver d(data);
  to_table(d);
  d.cards({30, 43, 17, 4, 9});  // four of clubs, of diamonds, of hearts, of spades; a nine of spades
  d.tap("deal");
  d.wait(700);

  struct Case {
    int slot;
    Hue off;
    Hue on;
  };
  const std::array<Case, 4> cases{{{0, Hue::Dark, Hue::Green},   // clubs
                                   {1, Hue::Red, Hue::Blue},     // diamonds
                                   {2, Hue::Red, Hue::Red},      // hearts
                                   {3, Hue::Dark, Hue::Dark}}};  // spades
  for (const Case& c : cases) EXPECT_EQ(name_of(suit_hue(d, c.slot)), name_of(c.off)) << "slot " << c.slot << " off";
  d.tap("four_colour_switch");
  d.wait(100);
  for (const Case& c : cases) EXPECT_EQ(name_of(suit_hue(d, c.slot)), name_of(c.on)) << "slot " << c.slot << " on";
  ASSERT_TRUE(d.save(shots + "/four_colour_deck.png"));
  d.tap("four_colour_switch");
  d.wait(100);
  EXPECT_EQ(name_of(suit_hue(d, 0)), name_of(Hue::Dark)) << "off again, clubs are black";
}

bool shown(DesktopDriver& d, const std::string& name) { return d.game().current_stage().get(name).shown(); }

TEST(RankedHoldsLooks, TheListIsDrawnScrolledByKeysAndWheelAndClosedByEscape) {
  const std::string data = fresh_dir("ranked-holds");
  const std::string shots = screenshot_dir(data + "/shots");
  DesktopDriver d(data);
  to_table(d);
  d.tap("trainer_switch");
  d.cards({11, 24, 2, 16, 31});  // J J 2 3 5
  d.tap("deal");
  d.wait(700);
  ASSERT_TRUE(shown(d, "ranked_holds_button"));
  d.tap("ranked_holds_button");
  d.wait(100);
  ASSERT_TRUE(shown(d, "ranked_holds"));
  // The best row keeps the two jacks: its first two card tiles are bright, the other three faint.
  const engine::Element& best = d.game().current_stage().get("ranked_holds_row_1");
  const auto brightness_of_small_card = [&](int s) {
    const double tile_h = best.height - 6;
    const double tile_w = tile_h * 1.9;
    const engine::Point c{best.absolute_centre().x - best.width / 2 + 30 + tile_w / 2 + s * (tile_w + 8),
                          best.absolute_centre().y};
    long sum = 0;
    d.count(c, tile_w - 4, tile_h - 4, [&](Colour p) {
      sum += p.r + p.g + p.b;
      return true;
    });
    return sum;
  };
  for (int faint = 2; faint < 5; ++faint) {
    EXPECT_GT(brightness_of_small_card(0), brightness_of_small_card(faint) * 7 / 5) << "card " << faint;
    EXPECT_GT(brightness_of_small_card(1), brightness_of_small_card(faint) * 7 / 5) << "card " << faint;
  }
  ASSERT_TRUE(d.save(shots + "/ranked_holds.png"));

  const engine::Element& list = d.game().current_stage().get("ranked_holds_list");
  const double top = list.y;
  d.key(SDLK_PAGEDOWN);
  const double paged = list.y;
  EXPECT_LT(paged, top) << "Page Down reads on down the list";
  d.wheel(1);  // a notch away from the player: back up
  EXPECT_GT(list.y, paged);
  EXPECT_TRUE(shown(d, "ranked_holds")) << "scrolling picks no row";

  d.key(SDLK_ESCAPE);
  EXPECT_FALSE(shown(d, "ranked_holds"));
  EXPECT_FALSE(shown(d, "you_want")) << "Escape closed the list, it was not the back key";
  EXPECT_EQ(d.game().screen(), app::Screen::JacksOrBetter);
}

// The shell puts its statistics button on every table after the table's own panels; a panel that
// takes every touch must still be drawn over it, as over anything else it keeps out of reach.
TEST(ModalPanels, AreDrawnOverElementsAddedToTheStageAfterThem) {
  DesktopDriver d(fresh_dir("modal-on-top"));
  to_table(d);
  d.tap("trainer_switch");
  d.cards({11, 24, 2, 16, 31});
  d.tap("deal");
  d.wait(700);
  d.tap("ranked_holds_button");
  d.wait(100);
  ASSERT_TRUE(shown(d, "ranked_holds"));
  const engine::Point spot{1100, 660};  // inside the list's panel, right of its rows
  const auto picture_at_spot = [&] {
    long sum = 0;
    d.count(spot, 100, 60, [&](Colour p) {
      sum += p.r * 3 + p.g * 5 + p.b * 7;
      return true;
    });
    return sum;
  };
  const long panel_only = picture_at_spot();
  engine::Element& stats = d.game().current_stage().get("stats_button");
  stats.x = spot.x;
  stats.y = spot.y;
  d.wait(40);
  EXPECT_EQ(picture_at_spot(), panel_only) << "the statistics button shows through the panel";
}

}  // namespace
}  // namespace brightdraw::desktop::testing
