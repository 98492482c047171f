// The table's online services and hint on the real front-end: the hint switch and its BEST marks,
// the leaderboard button's pointing hand, the rating panel's lit and unlit stars, and the house
// advert drawn over the whole window; screenshots of each.
#include <gtest/gtest.h>

#include <string>

#include "desktop_driver.h"
#include "services/game_services.h"
#include "services/rate_prompt.h"

namespace brightdraw::desktop::testing {
namespace {

class ServicesLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fresh_dir("services-looks");
    shots_ = screenshot_dir(data_ + "/shots");
  }
  static void to_table(DesktopDriver& d) {
    d.to_lobby();
    if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
    d.wait(600);
    d.tap("jacks_or_better");
    d.wait(700);
  }
  std::string data_;
  std::string shots_;
};

bool white(Colour c) { return c.r > 215 && c.g > 210 && c.b > 195; }

TEST_F(ServicesLooksTest, HintMarksPointingHandAndTheRatingStars) {
  DesktopDriver d(data_);
  to_table(d);

  // The hint switch on, and a dealt pair of aces marked as the hold.
  d.tap("hint_switch");
  ASSERT_EQ(d.game().current_stage().get("hint_switch").frame(), 2);
  EXPECT_EQ(hue_of(d.pixel({d.centre_of("hint_switch").x - 60, d.centre_of("hint_switch").y + 12})), Hue::Green)
      << "the switch lit";
  d.cards({1, 14, 5, 20, 33});
  d.tap("deal");
  d.wait(900);
  for (const char* slot : {"card_1", "card_2"}) {
    const std::string mark = std::string(slot) + "_hint_visible";
    ASSERT_TRUE(d.game().current_stage().get(mark).visible) << mark;
    const engine::Point m = d.centre_of(mark);
    EXPECT_EQ(hue_of(d.pixel({m.x - 36, m.y + 6})), Hue::Green) << mark << " badge";
  }
  EXPECT_FALSE(d.game().current_stage().get("card_3_hint_visible").visible);
  // The machine's return in the pay-table panel's top strip, in green.
  d.tap("pay_table");
  d.wait(100);
  ASSERT_TRUE(d.game().current_stage().get("pay_return_txt").visible);
  EXPECT_GT(d.count(d.centre_of("pay_return_txt"), 300, 30, [](Colour c) { return hue_of(c) == Hue::Green; }, 1.5), 60)
      << "the return, " << d.game().current_stage().get("pay_return_txt").text;
  d.tap("closing_pay");

  // The leaderboard hint: a hand under the button.
  const engine::Point hand = d.centre_of("hand_animation");
  const int white_before = d.count(hand, 90, 100, white, 2);
  d.game().profile().set("google_play_connection_var", 1);
  d.game().game_services().on_network_reachable();
  ASSERT_TRUE(d.game().current_stage().get("hand_animation").visible);
  d.wait(200);
  EXPECT_GT(d.count(hand, 90, 110, white, 2), white_before + 250) << "the white glove";
  ASSERT_TRUE(d.save(shots_ + "/table_hint_and_hand.png"));

  // The rating panel: five stars lit, then three chosen.
  d.game().rate_prompt().offer_rating_after_win();
  d.wait(40);
  ASSERT_TRUE(d.game().current_stage().get("apprate").visible);
  auto star_hue = [&](int k) {
    const engine::Point s = d.centre_of("app_star_" + std::to_string(k));
    return hue_of(d.pixel({s.x, s.y + 11}));
  };
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(star_hue(k), Hue::Gold) << "star " << k << " lit at first";
  d.touch("app_star_3");
  d.wait(100);
  ASSERT_TRUE(d.save(shots_ + "/rate_prompt.png"));
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(star_hue(k), k <= 3 ? Hue::Gold : Hue::Grey) << "star " << k << " after choosing three";
  }
  const engine::Point rate = d.centre_of("rated");
  EXPECT_TRUE(hue_of(d.pixel({rate.x - 80, rate.y + 18})) == Hue::Gold) << "the gold rate button";
}

TEST_F(ServicesLooksTest, TheHouseAdvertCoversTheWholeWindowUntilClosed) {
  DesktopDriver d(data_);
  to_table(d);
  const Colour felt = d.pixel({60, 400});
  ASSERT_EQ(hue_of(felt), Hue::Green);
  // Seven minutes at the table bring the advert.
  d.jump(420000);
  for (int i = 0; i < 10 && !d.app().overlay().showing(); ++i) d.wait(40);
  ASSERT_TRUE(d.app().overlay().showing_advert());
  d.wait(100);
  ASSERT_TRUE(d.save(shots_ + "/house_advert.png"));
  for (engine::Point p : {engine::Point{60, 400}, engine::Point{1220, 680}, engine::Point{640, 700}}) {
    EXPECT_NE(hue_of(d.pixel(p)), Hue::Green) << "no felt at " << p.x << "," << p.y;
  }
  EXPECT_GT(d.count({640, 210}, 700, 100, [](Colour c) { return hue_of(c) == Hue::Gold; }, 3), 800) << "the gold name";
  ASSERT_TRUE(d.choose_dialog("Close"));
  d.wait(100);
  EXPECT_FALSE(d.app().overlay().showing());
  EXPECT_EQ(hue_of(d.pixel({60, 400})), Hue::Green) << "the table again";
}

}  // namespace
}  // namespace brightdraw::desktop::testing
