// A hand on each of the three tables through synthetic input on the real front-end: rigged deals,
// every card held, the draw settled as a win; the pictures show the dealt faces in their colours,
// the pay-table panel and the double-up, and the sounds of the hand reach the mixer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

enum class Ink { Red, Black, Joker };

// Counts the red and the near-black pixels inside a card slot: a red card has plenty of the one and
// almost none of the other, a black card the reverse; the joker has gold and purple instead.
struct InkCount {
  int red = 0;
  int black = 0;
  int gold = 0;
};

InkCount count_ink(DesktopDriver& d, const std::string& slot) {
  const engine::Element& e = d.game().current_stage().get(slot);
  const engine::Point c = e.absolute_centre();
  InkCount n;
  // The top four fifths: the hold marker sits below.
  for (double y = c.y - e.height / 2 + 6; y < c.y + e.height * 0.3; y += 2) {
    for (double x = c.x - e.width / 2 + 6; x < c.x + e.width / 2 - 6; x += 2) {
      const Colour p = d.pixel({x, y});
      if (p.r > 150 && p.g < 80 && p.b < 90) ++n.red;
      if (p.r < 60 && p.g < 60 && p.b < 60) ++n.black;
      if (p.r > 180 && p.g > 120 && p.b < 90) ++n.gold;
    }
  }
  return n;
}

void expect_ink(DesktopDriver& d, const std::string& slot, Ink ink) {
  const InkCount n = count_ink(d, slot);
  switch (ink) {
    case Ink::Red:
      EXPECT_GT(n.red, 400) << slot;
      EXPECT_LT(n.black, 100) << slot;
      break;
    case Ink::Black:
      EXPECT_GT(n.black, 250) << slot;
      EXPECT_LT(n.red, 100) << slot;
      break;
    case Ink::Joker: EXPECT_GT(n.gold, 300) << slot; break;
  }
}

struct TableCase {
  const char* name;
  const char* machine_button;
  app::Screen screen;
  std::array<const char*, 5> slots;
  std::vector<int> hand;  // dealt and all held
  std::array<Ink, 5> inks;
  const char* hand_name;
};
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

// Suit blocks: 1-13 spades, 14-26 hearts, 27-39 clubs, 40-52 diamonds; 53 the joker.
const TableCase kTables[] = {
    {"jacks_or_better", "jacks_or_better", app::Screen::JacksOrBetter,
     {"card_1", "card_2", "card_3", "card_4", "card_5"}, {3, 16, 35, 48, 13},
     {Ink::Black, Ink::Red, Ink::Black, Ink::Red, Ink::Black}, "TWO PAIRS"},
    {"jokers_wild", "jokers_wild", app::Screen::JokersWild,
     {"card_1", "card_2", "card_3", "card_4", "card_5"}, {53, 26, 13, 31, 48},
     {Ink::Joker, Ink::Red, Ink::Black, Ink::Black, Ink::Red}, "THREE OF A KIND"},
    {"deuces_wild", "deuces_wild", app::Screen::DeucesWild,
     {"card_11", "card_12", "card_13", "card_14", "card_15"}, {2, 20, 33, 46, 12},
     {Ink::Black, Ink::Red, Ink::Black, Ink::Red, Ink::Black}, "FOUR OF A KIND"},
};

// From the start to the table, past the sign-in greeting and the day's wheel.
void enter_table(DesktopDriver& d, const TableCase& t) {
  d.wait(2600);
  d.tap("login");
  d.wait(2100);
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap(t.machine_button);
  ASSERT_EQ(d.game().screen(), t.screen);
  d.wait(700);
}

// At the table, the machine's hand dealt, every card held and drawn: a win.
void play_winning_hand(DesktopDriver& d, const TableCase& t) {
  enter_table(d, t);
  d.cards(t.hand);
  d.tap("deal");
  d.wait(700);
  for (const char* slot : t.slots) d.tap(slot);
  d.tap("deal");
  d.wait(1200);
}

class TableTest : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override {
    data_ = fresh_dir(std::string("table-") + GetParam().name);
    shots_ = screenshot_dir(data_ + "/shots");
  }
  std::string data_;
  std::string shots_;
};

TEST_P(TableTest, AHandPlayedByMouseShowsTheDealtFacesAndTheWin) {
  const TableCase& t = GetParam();
  DesktopDriver d(data_);
  d.app().sound().wait_until_ready();
  enter_table(d, t);
  EXPECT_TRUE(d.app().sound().playing("bg2")) << "the music plays at the table";
  d.app().sound().take_played();

  d.cards(t.hand);
  d.tap("deal");
  d.wait(700);
  for (const char* slot : t.slots) d.tap(slot);
  d.wait(100);
  ASSERT_TRUE(d.save(shots_ + "/" + t.name + "_held.png"));
  EXPECT_GT(d.count({640, 474}, 600, 30, [](Colour c) { return hue_of(c) == Hue::Green && c.g > 200; }), 100)
      << "the tag that names the win already dealt";
  // The slots show the dealt faces, each in its suit's colour, every one marked as held.
  for (size_t i = 0; i < t.slots.size(); ++i) {
    EXPECT_EQ(d.game().current_stage().get(t.slots[i]).frame(), t.hand[i]);
    EXPECT_TRUE(d.game().current_stage().get(std::string(t.slots[i]) + "_hold_visible").visible);
    expect_ink(d, t.slots[i], t.inks[i]);
  }
  d.tap("deal");
  d.wait(1200);
  ASSERT_TRUE(d.save(shots_ + "/" + t.name + "_win.png"));

  EXPECT_EQ(d.game().current_stage().get("winner_kind").text, t.hand_name);
  EXPECT_TRUE(d.game().current_stage().get("you_win").visible);
  // The whole final hand stays in view while the you-win banner shows, its held cards still marked
  // HELD in red though the game has taken its marks away.
  for (size_t i = 0; i < t.slots.size(); ++i) {
    expect_ink(d, t.slots[i], t.inks[i]);
    ASSERT_FALSE(d.game().current_stage().get(std::string(t.slots[i]) + "_hold_visible").visible);
    const engine::Point card = d.centre_of(t.slots[i]);
    EXPECT_GT(d.count({card.x, card.y + 117}, 140, 30, [](Colour c) { return hue_of(c) == Hue::Red; }), 200)
        << t.slots[i];
  }
  const std::vector<std::string> played = d.app().sound().take_played();
  EXPECT_NE(std::find(played.begin(), played.end(), "cards_sound"), played.end());
  EXPECT_NE(std::find(played.begin(), played.end(), "winning_sound"), played.end());
}

INSTANTIATE_TEST_SUITE_P(Machines, TableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

class TablePanelsTest : public TableTest {};

TEST_P(TablePanelsTest, PayTablePanelAndDoubleUpAfterAWin) {
  const TableCase& t = GetParam();
  DesktopDriver d(data_);
  play_winning_hand(d, t);

  // The pay-table panel over the table, the winning row marked.
  d.tap("pay_table");
  d.wait(200);
  ASSERT_TRUE(d.game().current_stage().get("pay_table_info").visible);
  ASSERT_TRUE(d.save(shots_ + "/" + t.name + "_pay_table.png"));
  const engine::Element* mark = nullptr;
  for (const auto& child : d.game().current_stage().get("pay_table_info").children()) {
    if (child->name().rfind("win_", 0) == 0 && child->visible) mark = child.get();
  }
  ASSERT_NE(mark, nullptr);
  const Colour row = d.pixel({mark->absolute_centre().x + 420, mark->absolute_centre().y});
  EXPECT_GT(row.r, row.b + 30) << "the winning row glows red";
  d.tap("closing_pay");
  EXPECT_FALSE(d.game().current_stage().get("pay_table_info").visible);

  // Double-up: the face-down card is offered; a king is drawn for a call of big.
  d.tap("double_up");
  d.wait(1300);
  ASSERT_TRUE(d.game().current_stage().get("big").visible);
  EXPECT_EQ(d.game().current_stage().get("shuffling_card").frame(), 54);
  d.random().queue(platform::RandomPurpose::DoubleUp, 12.5 / 52);  // code 13, the king of spades
  d.tap("big");
  d.wait(700);
  ASSERT_TRUE(d.save(shots_ + "/" + t.name + "_double_up.png"));
  EXPECT_EQ(d.game().current_stage().get("shuffling_card").frame(), 13);
  expect_ink(d, "shuffling_card", Ink::Black);
  EXPECT_TRUE(d.game().current_stage().get("big_small_win").visible);
}

INSTANTIATE_TEST_SUITE_P(Machines, TablePanelsTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleUpLostTest, ALostDoubleUpIsDrawnAsALoss) {
  const TableCase& t = kTables[0];
  DesktopDriver d(fresh_dir("double-up-lost"));
  const std::string shots = screenshot_dir(fresh_dir("double-up-lost-shots"));
  play_winning_hand(d, t);
  auto warm = [](Colour c) { return hue_of(c) == Hue::Gold || hue_of(c) == Hue::Red || hue_of(c) == Hue::Orange; };
  // Gold round the cards, short of the king's crown and of the HELD marks.
  auto stars = [&] {
    return d.count(
        {530, 280}, 860, 240, [](Colour c) { return c.r > 200 && c.g > 140 && c.b < 100; }, 2);
  };
  auto banner_warmth = [&] { return d.count({640, 128}, 940, 40, warm); };
  const int warm_won = banner_warmth();
  const int stars_won = stars();

  d.tap("double_up");
  d.wait(1300);
  d.random().queue(platform::RandomPurpose::DoubleUp, 12.5 / 52);  // a king: small is wrong
  d.tap("small");
  d.wait(3500);
  ASSERT_FALSE(d.game().current_stage().get("double_nothing").visible);
  ASSERT_TRUE(d.game().current_stage().get("you_win").visible);
  ASSERT_EQ(d.game().current_stage().get("winning_text").text, "0");
  ASSERT_TRUE(d.save(shots + "/double_up_lost.png"));
  // Still the texts the game set, but in grey: no gold or red banner, no glints round the cards.
  EXPECT_EQ(d.game().current_stage().get("winner_kind").text, t.hand_name);
  EXPECT_GT(warm_won, 2000);
  EXPECT_LT(banner_warmth(), warm_won / 20);
  EXPECT_GT(stars_won, 30);
  EXPECT_LT(stars(), stars_won / 5);
  EXPECT_GT(d.count({640, 128}, 940, 40, [](Colour c) { return hue_of(c) == Hue::Grey && c.r > 150; }), 150)
      << "the banner's grey texts";
}

}  // namespace
}  // namespace brightdraw::desktop::testing
