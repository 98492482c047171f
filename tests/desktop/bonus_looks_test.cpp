// The bonus features on the real front-end: the daily wheel drawn turned by the game's angle, with
// the prize's colour under the pointer when it stops, and the countdown's clock, message box,
// claim panel and coin shower; screenshots of each.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "bonus/wheel_prizes.h"
#include "desktop_driver.h"

namespace brightdraw::desktop::testing {
namespace {

// The wheel's face in each prize's colour.
Hue colour_of_prize(std::int64_t prize) {
  switch (prize) {
    case 250: return Hue::Gold;
    case 100: return Hue::Red;
    case 50: return Hue::Blue;
    default: return Hue::Green;
  }
}

// A point on the wheel, `degrees` clockwise from straight up, `radius` from its centre.
engine::Point on_wheel(DesktopDriver& d, double degrees, double radius) {
  const engine::Point c = d.centre_of("mid_crc");
  const double a = degrees * std::numbers::pi / 180;
  return {c.x + radius * std::sin(a), c.y - radius * std::cos(a)};
}

// Between the prize labels and the rim, clear of the pointer's tip, the hub and the coin burst.
constexpr double kFaceRing = 180;

// The hue found at a few points of the sector centred `degrees` clockwise from the top, when most agree.
Hue sector_hue_at(DesktopDriver& d, double degrees) {
  int votes[8] = {};
  for (double off : {-20.0, -12.0, 12.0, 20.0}) {
    for (double r : {kFaceRing - 4, kFaceRing}) ++votes[static_cast<int>(hue_of(d.pixel(on_wheel(d, degrees + off, r))))];
  }
  int best = 0;
  for (int h = 1; h < 8; ++h) {
    if (votes[h] > votes[best]) best = h;
  }
  return votes[best] >= 6 ? static_cast<Hue>(best) : Hue::Dark;
}

double rotation(DesktopDriver& d) { return d.game().dump_fields().at("mid_crc_rotation").get<double>(); }

class BonusLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fresh_dir("bonus-looks");
    shots_ = screenshot_dir(data_ + "/shots");
  }
  std::string data_;
  std::string shots_;
};

TEST_F(BonusLooksTest, TheWheelTurnsByTheGameAngleAndStopsWithThePrizeUnderThePointer) {
  DesktopDriver d(data_);
  d.to_lobby();
  d.wait(600);
  ASSERT_TRUE(d.game().current_stage().get("spin_page").visible) << "the first lobby entry owes a spin";

  // At rest every sector shows its prize's colour around its marker.
  for (int row = 0; row < 6; ++row) {
    const Hue want = colour_of_prize(bonus::kWheelRows[static_cast<size_t>(row)].prize);
    EXPECT_EQ(sector_hue_at(d, bonus::marker_rest_angle(row)), want) << "sector of row " << row << " at rest";
  }

  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    if (row > 0) {
      // Another spin owed: out to a table and back, and the page pops up again.
      d.game().profile().set("check_daily_bonus", 1);
      d.tap("jacks_or_better");
      d.wait(100);
      d.tap("back_button");
      d.wait(600);
      ASSERT_TRUE(d.game().current_stage().get("spin_page").visible);
    }
    const std::int64_t before = *d.game().profile().number("score");
    d.random().queue(platform::RandomPurpose::Wheel, (row + 0.5) / 6);
    d.tap("play_button");
    if (row == 0) {
      d.wait(1000);
      ASSERT_TRUE(d.save(shots_ + "/bonus_wheel_turning.png"));
      // Mid-turn, each sector stands where the game's angle has carried its marker.
      const double turn = rotation(d);
      EXPECT_GT(std::fmod(turn, 360.0), 30) << "turned well away from its rest";
      for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(sector_hue_at(d, bonus::marker_rest_angle(k) + turn),
                  colour_of_prize(bonus::kWheelRows[static_cast<size_t>(k)].prize))
            << "sector of row " << k << " at turn " << turn;
      }
    }
    for (int i = 0; i < 100 && !d.game().current_stage().get("you_won_title").visible; ++i) d.jump(100);
    ASSERT_TRUE(d.game().current_stage().get("you_won_title").visible) << "the wheel stopped";
    const std::int64_t prize = *d.game().profile().number("score") - before;
    EXPECT_EQ(prize, bonus::kWheelRows[static_cast<size_t>(row)].prize);
    EXPECT_EQ(sector_hue_at(d, 0), colour_of_prize(prize)) << "the credited prize's sector is under the pointer";
    // The caption's red plate over the hub.
    const engine::Point caption = d.centre_of("you_won_title");
    EXPECT_EQ(hue_of(d.pixel({caption.x - 135, caption.y + 30})), Hue::Red);
    if (row == 0) {
      d.wait(160);
      ASSERT_TRUE(d.save(shots_ + "/bonus_wheel_won.png"));
    }
  }
}

bool gold(Colour c) { return hue_of(c) == Hue::Gold; }

TEST_F(BonusLooksTest, CountdownClockMessageBoxClaimPanelAndCoinShower) {
  DesktopDriver d(data_);
  d.to_lobby();
  if (d.game().current_stage().get("spin_page").visible) d.tap("remove_butn");
  d.wait(600);
  d.tap("jacks_or_better");
  d.wait(1100);
  // The clock's digits light up in the box.
  const engine::Point clock = d.centre_of("timer_txt");
  EXPECT_GT(d.count(clock, 200, 40, [](Colour c) { return hue_of(c) == Hue::Green; }, 1.5), 40) << "green digits";

  d.tap("timer_box");
  d.wait(600);
  ASSERT_TRUE(d.game().current_stage().get("timer_msgbox").visible);
  const engine::Point bubble = d.centre_of("timer_msgbox");
  EXPECT_GT(d.count({bubble.x, bubble.y - 20}, 340, 30, gold, 2), 60) << "the message's gold first line";
  d.tap("timer_msgbox");

  // Forty minutes later the claim panel pops up (behind the house adverts of those minutes).
  d.jump(2400 * 1000);
  for (int i = 0; i < 10 && d.choose_dialog("Close"); ++i) d.wait(100);
  d.wait(700);
  ASSERT_TRUE(d.game().current_stage().get("timer_freechips").visible);
  ASSERT_TRUE(d.save(shots_ + "/countdown_claim.png"));
  const engine::Point panel = d.centre_of("timer_freechips");
  EXPECT_EQ(hue_of(d.pixel({panel.x - 220, panel.y + 40})), Hue::Red) << "the panel's body";
  EXPECT_GT(d.count({panel.x, panel.y - 115}, 420, 50, gold, 2), 150) << "the gold title";
  const engine::Point claim = d.centre_of("claim");
  EXPECT_EQ(hue_of(d.pixel({claim.x - 80, claim.y + 15})), Hue::Green) << "the claim button";
  const int gold_before = d.count(panel, 480, 300, gold, 4);

  d.tap("claim");
  d.wait(300);
  ASSERT_TRUE(d.game().current_stage().get("super_coins").visible);
  ASSERT_TRUE(d.save(shots_ + "/countdown_coins.png"));
  EXPECT_GT(d.count(panel, 480, 300, gold, 4), gold_before + 400) << "coins falling over the panel";
}

}  // namespace
}  // namespace brightdraw::desktop::testing
