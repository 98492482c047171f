// The wheel's page on the lobby, its day rule and its spin on the per-refresh step.
#include "bonus/daily_bonus_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/chip_credit.h"
#include "app/game_context.h"
#include "app/named_handler.h"
#include "app/popup_tweens.h"
#include "bonus/daily_bonus_wheel_layout.h"
#include "bonus/day_number.h"
#include "bonus/free_chips_page.h"
#include "bonus/wheel_prizes.h"

namespace brightdraw::bonus {

using app::Screen;
using engine::Point;

namespace {

// The wheel's geometry in design units: markers sit on a ring, the pointer over the ring's top. A marker
// meets the pointer while it is within about 17 degrees of the top; every row stops within 11.1 degrees
// of its own marker and more than 48 from the next, so exactly one marker is found at each stop.
constexpr double kWheelSize = 440;
constexpr double kMarkerRing = 150;  // from the wheel's centre to each marker's centre
constexpr double kMarkerSize = 60;
constexpr double kPointerSize = 30;
constexpr Point kWheelCentre{310, 300};  // in the page

std::string marker_name(int row) { return "obj_" + std::to_string(row + 1); }

// Bounding boxes overlap (touching edges do not count).
bool boxes_overlap(const engine::Element& a, const engine::Element& b) {
  const Point ca = a.absolute_centre();
  const Point cb = b.absolute_centre();
  const double reach_x = (a.width * std::abs(a.scale_x) + b.width * std::abs(b.scale_x)) / 2;
  const double reach_y = (a.height * std::abs(a.scale_y) + b.height * std::abs(b.scale_y)) / 2;
  return std::abs(ca.x - cb.x) < reach_x && std::abs(ca.y - cb.y) < reach_y;
}

}  // namespace

// The wheel's handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (DailyBonusWheel::*)()> spin_wheel{"play_button_fn", &DailyBonusWheel::spin_wheel};
constexpr app::NamedHandler<void (DailyBonusWheel::*)()> turn_wheel{"rotate_fn", &DailyBonusWheel::turn_wheel};
constexpr app::NamedHandler<void (DailyBonusWheel::*)()> close_after_prize{"tim_daily_bonus_coins_function",
                                                                           &DailyBonusWheel::close_after_prize};
constexpr app::NamedHandler<void (DailyBonusWheel::*)()> close_spin_page{"close_spin_page_fun",
                                                                         &DailyBonusWheel::close_spin_page};
}  // namespace handler

DailyBonusWheel::DailyBonusWheel(app::GameContext& game)
    : Component(game), coins_timer_(game.timers().handle(kDailyBonusCoinsTimer)) {}

void DailyBonusWheel::create_lobby_timer() { game_.timers().create(kDailyBonusCoinsTimer, 2200, 1); }

void DailyBonusWheel::stop_lobby_timer() { coins_timer_.stop_and_clear(); }

void DailyBonusWheel::build_stage(app::Stages& stages) {
  engine::Stage& lobby = stages.of(Screen::Lobby);
  // Only the page's buttons take touches: the lobby stays usable around them while the wheel shows.
  auto& page = lobby.add("", wheel::kSpinPage, Point{640, 360}, 620, 700);
  page.visible = false;
  page.ignores_touches = true;
  page.text = "DAILY BONUS";
  auto& wheel = lobby.add(wheel::kSpinPage, wheel::kMidCrc, kWheelCentre, kWheelSize, kWheelSize);
  wheel.ignores_touches = true;
  for (int row = 0; row < static_cast<int>(kWheelRows.size()); ++row) {
    auto& marker = lobby.add(wheel::kMidCrc, marker_name(row), Point{}, kMarkerSize, kMarkerSize);
    marker.text = std::to_string(kWheelRows[static_cast<size_t>(row)].prize);
    marker.ignores_touches = true;
  }
  lobby
      .add(wheel::kSpinPage, wheel::kHitObj, Point{kWheelCentre.x, kWheelCentre.y - kMarkerRing}, kPointerSize,
           kPointerSize)
      .ignores_touches = true;
  auto& caption = lobby.add(wheel::kSpinPage, wheel::kYouWonTitle, kWheelCentre, 380, 110, 4);
  caption.visible = false;
  caption.ignores_touches = true;
  auto& coins = lobby.add(wheel::kSpinPage, wheel::kCoinsSpin, kWheelCentre, 600, 600, 12);
  coins.visible = false;
  coins.ignores_touches = true;
  lobby.add(wheel::kSpinPage, wheel::kPlayButton, Point{310, 640}, 240, 80).text = "SPIN";
  lobby.add(wheel::kSpinPage, wheel::kRemoveButn, Point{580, 40}, 70, 70).text = "X";
  set_rotation(0);
}

void DailyBonusWheel::dump(nlohmann::json& fields) const {
  fields["rotation_no"] = rotation_no;
  fields["numb_add"] = numb_add;
  fields["f1"] = f1;
  fields["f2"] = f2;
  fields["mid_crc_rotation"] = rotation_;
}

engine::Stage& DailyBonusWheel::lobby() { return game_.stage(Screen::Lobby); }

void DailyBonusWheel::set_rotation(double degrees) {
  rotation_ = degrees;
  // The stage has no rotation of its own: each marker is placed where the turn carries it, so the
  // overlap with the pointer is tested on the markers as they stand.
  engine::Stage& page = lobby();
  for (int row = 0; row < static_cast<int>(kWheelRows.size()); ++row) {
    const double angle = (marker_rest_angle(row) + degrees) * std::numbers::pi / 180;
    engine::Element& marker = page.get(marker_name(row));
    marker.x = kWheelSize / 2 + kMarkerRing * std::sin(angle);
    marker.y = kWheelSize / 2 - kMarkerRing * std::cos(angle);
  }
}

void DailyBonusWheel::setup_lobby() {
  engine::Stage& page = lobby();
  // The wheel sound is made from its resource by the sound board on each play.
  f1 = 0;
  f2 = 0;
  page.get(wheel::kSpinPage).visible = false;
  app::attach(coins_timer_->on_tick, *this, handler::close_after_prize);
  coins_at_rest(page.get(wheel::kCoinsSpin));
  check_daily_bonus_rewards();
  if (game_.profile().number("check_daily_bonus") == 1) show_spin_page();
  page.get(wheel::kYouWonTitle).visible = false;
  // The page comes back as drawn on each visit: the play button shown, the wheel at rest.
  page.get(wheel::kPlayButton).visible = true;
  set_rotation(0);
  app::attach(page.get(wheel::kPlayButton).on_tap, *this, handler::spin_wheel);
  app::attach(page.get(wheel::kRemoveButn).on_tap, *this, handler::close_spin_page);
}

void DailyBonusWheel::check_daily_bonus_rewards() {
  app::KeyValueStore& profile = game_.profile();
  const std::int64_t today = day_number(game_.ports().wall_clock->epoch_ms());
  const std::optional<std::int64_t> granted = profile.number("saving_date_daily_bonus");
  if (!granted) {
    profile.set("saving_date_daily_bonus", today);
    profile.set("check_daily_bonus", 1);
    profile.write();
  } else if (today > *granted) {
    // One spin however many days were skipped; the store sees it with the next write.
    profile.set("saving_date_daily_bonus", today);
    profile.set("check_daily_bonus", 1);
  }
}

void DailyBonusWheel::show_spin_page() { app::pop_up(game_.tweens(), lobby().get(wheel::kSpinPage)); }

void DailyBonusWheel::spin_wheel() {
  engine::Stage& page = lobby();
  game_.click();
  const double u = game_.ports().random->uniform(platform::RandomPurpose::Wheel);
  const auto k = std::clamp(static_cast<int>(u * static_cast<double>(kWheelRows.size())), 0,
                            static_cast<int>(kWheelRows.size()) - 1);
  const WheelRow& row = kWheelRows[static_cast<size_t>(k)];
  numb_add = row.prize;
  rotation_no = row.speed;
  set_rotation(0);
  page.get(wheel::kPlayButton).visible = false;
  page.get(wheel::kYouWonTitle).visible = false;
  app::attach(game_.loop().on_frame, *this, handler::turn_wheel);
  game_.profile().set("check_daily_bonus", 0);  // spent from now on, whatever happens next
}

void DailyBonusWheel::turn_wheel() {
  engine::Stage& page = lobby();
  rotation_no -= kWheelSlowdown;
  set_rotation(rotation_ + rotation_no);
  const engine::Element& pointer = page.get(wheel::kHitObj);
  for (int row = 0; row < static_cast<int>(kWheelRows.size()); ++row) {
    if (boxes_overlap(page.get(marker_name(row)), pointer)) f1 = row + 1;
  }
  if (f2 != f1) game_.sounds().effect("wheel_sound", game_.run.sound_var);
  f2 = f1;
  if (rotation_no > kWheelStopSpeed) return;
  game_.sounds().effect("claim_sound", game_.run.sound_var);
  stop_turning();
  engine::Element& caption = page.get(wheel::kYouWonTitle);
  caption.visible = true;
  caption.hold(caption_picture_of(numb_add));
  app::credit_chips(game_, numb_add);
  engine::Element& coins = page.get(wheel::kCoinsSpin);
  coins.visible = true;
  coins.play_from(1);
  coins_timer_->restart();
}

void DailyBonusWheel::stop_turning() { app::detach(game_.loop().on_frame, handler::turn_wheel); }

void DailyBonusWheel::close_after_prize() {
  stop_turning();
  lobby().get(wheel::kSpinPage).visible = false;
}

void DailyBonusWheel::close_spin_page() {
  engine::Stage& page = lobby();
  game_.click();
  page.get(wheel::kSpinPage).visible = false;
  coins_at_rest(page.get(wheel::kCoinsSpin));
  stop_turning();
}

void DailyBonusWheel::leave_lobby() { stop_turning(); }

}  // namespace brightdraw::bonus
