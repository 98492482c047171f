// The card pictures as painted at a table's size: each court rank is a figure of its own that keeps
// clear of the corner index; the hint's mark, in the card's top right corner, covers nothing of any
// face, and on the joker at its table it leaves the joker's letters and WILD mark in sight (saved
// as a screenshot); the Deuces Wild table's first cards are a back, with nothing of a face; and the
// deuces of the Deuces Wild hand carry a WILD mark that no other table's deuces have.
#include "frontend/card_art.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "desktop_driver.h"
#include "table/hint_switch.h"
#include "table/machine_traits.h"
#include "table/table_layout.h"

namespace brightdraw::desktop::testing {
namespace {

using frontend::DeckColours;
using frontend::Raster;

constexpr int kCardW = 200;  // a card slot's design size
constexpr int kCardH = 290;

struct Rgb {
  int r, g, b;
};

// Paints faces with the game's fonts, one pixel a design unit.
class CardArt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    text_ = std::make_unique<frontend::TextRenderer>(renderer_, find_font_files());
  }
  void TearDown() override {
    text_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  std::vector<Rgb> paint(int face, bool wild = false, DeckColours deck = DeckColours::Two) {
    Raster r(kCardW, kCardH);
    frontend::paint_card(r, *text_, face, deck, wild);
    std::vector<Rgb> out;
    for (const std::uint32_t p : r.to_argb8888(nullptr)) {
      out.push_back({static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff)});
    }
    return out;
  }
  frontend::IndexExtent index_of(int face) { return frontend::index_extent(*text_, face, kCardW, kCardH); }

  static const Rgb& at(const std::vector<Rgb>& card, int x, int y) { return card[static_cast<size_t>(y * kCardW + x)]; }
  static bool differ(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<frontend::TextRenderer> text_;
};

// Suit blocks: 1-13 spades, 14-26 hearts, 27-39 clubs, 40-52 diamonds; the king is 13, 26, ...
TEST_F(CardArt, EachCourtRankIsAFigureOfItsOwnClearOfTheCornerIndex) {
  for (const int king : {13, 26, 39, 52}) {
    const int jack = king - 2;
    const int queen = king - 1;
    std::vector<std::vector<Rgb>> courts;
    for (const int face : {jack, queen, king}) courts.push_back(paint(face));
    // Outside the corner index the three pictures have little in common.
    for (size_t a = 0; a < courts.size(); ++a) {
      for (size_t b = a + 1; b < courts.size(); ++b) {
        int different = 0;
        int compared = 0;
        for (int y = 0; y < kCardH; ++y) {
          for (int x = 0; x < kCardW; ++x) {
            if (x < 100 && y < 145) continue;  // the index's quarter
            ++compared;
            different += differ(at(courts[a], x, y), at(courts[b], x, y));
          }
        }
        EXPECT_GT(different, compared / 5) << "faces " << king - 2 + static_cast<int>(a) << " and "
                                           << king - 2 + static_cast<int>(b) << " are too alike";
      }
    }
    // Within the index's reach only the index is painted: ink on white, no frame, gold or figure.
    if (king == 13 || king == 39) {  // black suits: every pixel there is a grey
      for (const int face : {jack, queen, king}) {
        const frontend::IndexExtent index = index_of(face);
        const std::vector<Rgb> card = paint(face);
        int coloured = 0;
        for (int y = 4; y < static_cast<int>(index.bottom); ++y) {
          for (int x = 4; x < static_cast<int>(index.right); ++x) {
            const Rgb& p = at(card, x, y);
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 12;
          }
        }
        EXPECT_EQ(coloured, 0) << "face " << face << ": something over its index";
        EXPECT_GT(index.bottom, kCardH * 0.4f) << "the index reaches below the small suit";
      }
    }
  }
}

TEST_F(CardArt, TheHintsMarkCoversNothingOfAnyFace) {
  // The mark as the tables place it on a card.
  engine::Stage stage;
  const table::MachineTraits& machine = table::machine_of(app::Screen::JokersWild);
  table::build_table_layout(stage, machine);
  table::build_table_panels(stage, machine);
  table::HintSwitch::build_stage(stage, machine);
  const engine::Element& mark = stage.get(table::hint_element::hint_marker(machine.slots[0]));
  const int x0 = static_cast<int>(mark.x - mark.width / 2), x1 = static_cast<int>(mark.x + mark.width / 2);
  const int y0 = static_cast<int>(mark.y - mark.height / 2), y1 = static_cast<int>(mark.y + mark.height / 2);
  ASSERT_GT(x0, kCardW / 2);
  ASSERT_LT(y1, kCardH / 3);
  for (int face = 1; face <= 53; ++face) {
    for (const bool wild : {false, true}) {
      const std::vector<Rgb> card = paint(face, wild);
      int inked = 0;
      for (int y = std::max(y0, 0); y < std::min(y1, kCardH); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, kCardW - 6); ++x) {
          const Rgb& p = at(card, x, y);
          inked += std::min({p.r, p.g, p.b}) < 225;  // anything but the card's white
        }
      }
      EXPECT_EQ(inked, 0) << "face " << face << (wild ? " wild" : "") << " has ink under the mark";
    }
  }
}

TEST_F(CardArt, TheDeucesWildBackReadsTheSameUpsideDownAsNoFaceDoes) {
  // The share of the card, beyond the medallion of a back (its gold is lit from above), that changes
  // when the card is turned half round.
  auto turned_difference = [&](int face, bool wild) {
    const std::vector<Rgb> card = paint(face, wild);
    int different = 0;
    int compared = 0;
    for (int y = 0; y < kCardH; ++y) {
      for (int x = 0; x < kCardW; ++x) {
        if (std::hypot(x + 0.5 - kCardW / 2.0, y + 0.5 - kCardH / 2.0) < kCardW * 0.3) continue;
        ++compared;
        different += differ(at(card, x, y), at(card, kCardW - 1 - x, kCardH - 1 - y));
      }
    }
    return static_cast<double>(different) / compared;
  };
  EXPECT_LT(turned_difference(table::machine_of(app::Screen::DeucesWild).entry_face, false), 0.002);
  for (const int deuce : {2, 15, 28, 41}) EXPECT_GT(turned_difference(deuce, true), 0.05) << "deuce " << deuce;
}

// A hand dealt at `table` with a deuce in the first place: the purple of the WILD mark under its top
// right corner, in design pixels counted.
int wild_mark_purple(const char* table, app::Screen screen) {
  DesktopDriver d(fresh_dir(std::string("wild-") + table));
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap(table);
  EXPECT_EQ(d.game().screen(), screen);
  d.wait(700);
  d.cards({2, 20, 33, 46, 12});
  d.tap("deal");
  d.wait(900);
  const std::string slot = table::machine_of(screen).slots[0].data();
  const engine::Element& card = d.game().current_stage().get(slot);
  const engine::Point c = card.absolute_centre();
  return d.count(
      {c.x + card.width * 0.21, c.y - card.height * 0.24}, card.width * 0.4, card.height * 0.1,
      [](Colour p) { return hue_of(p) == Hue::Purple; }, 1);
}

TEST(HintOnTheJoker, TheBestMarkLeavesTheJokersLettersAndItsWildMarkInSight) {
  DesktopDriver d(fresh_dir("hint-joker"));
  const std::string shots = screenshot_dir(fresh_dir("hint-joker-shots"));
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("jokers_wild");
  d.wait(700);
  d.tap("hint_switch");
  d.cards({53, 13, 26, 5, 33});  // the joker and two kings: the best hold keeps all three
  d.tap("deal");
  d.wait(900);
  ASSERT_TRUE(d.game().current_stage().get("card_1_hint_visible").visible);
  ASSERT_TRUE(d.save(shots + "/jokers_wild_hint.png"));
  const engine::Element& joker = d.game().current_stage().get("card_1");
  const engine::Point c = joker.absolute_centre();
  auto purple = [](Colour p) { return hue_of(p) == Hue::Purple; };
  // The letters down the corner, and the WILD badge under the BEST mark.
  EXPECT_GT(d.count({c.x - joker.width * 0.36, c.y - joker.height * 0.27}, joker.width * 0.16, joker.height * 0.42,
                    purple, 1),
            250);
  EXPECT_GT(d.count({c.x + joker.width * 0.21, c.y - joker.height * 0.24}, joker.width * 0.4, joker.height * 0.1,
                    purple, 1),
            600);
}

TEST(WildMark, TheDeucesOfTheDeucesWildHandAreMarkedWildAndNoOtherTablesAre) {
  EXPECT_GT(wild_mark_purple("deuces_wild", app::Screen::DeucesWild), 600);
  EXPECT_EQ(wild_mark_purple("jacks_or_better", app::Screen::JacksOrBetter), 0);
}

}  // namespace
}  // namespace brightdraw::desktop::testing
