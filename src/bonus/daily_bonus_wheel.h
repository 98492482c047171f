// The once-a-day bonus wheel of the lobby: the day rule, the pop-up when a spin is owed, the spin
// drawn at the play button and slowed tick by tick, the sector found under the pointer, the credit.
#pragma once

#include <cstdint>

#include "app/component.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::bonus {

class DailyBonusWheel final : public app::Component {
 public:
  using Component::Component;

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // Lobby set-up: the wheel sound, the page hidden, the day rule and the pop-up when a spin is owed.
  void setup_lobby();
  // Leaving the lobby: the spin step detached, so a spin in progress pays nothing.
  void leave_lobby();

  void check_daily_bonus_rewards();
  void get_howmuch_bonus();
  void play_button_fn();
  void rotate_fn();
  void tim_daily_bonus_coins_function();
  void close_spin_page_fun();

  // The wheel's clockwise turn from its starting position, in degrees.
  [[nodiscard]] double rotation() const { return rotation_; }

 private:
  engine::Stage& lobby();
  void set_rotation(double degrees);
  void stop_turning();

  double rotation_no = 0;
  std::int64_t numb_add = 0;
  int f1 = 0;
  int f2 = 0;
  double rotation_ = 0;
};

}  // namespace brightdraw::bonus
