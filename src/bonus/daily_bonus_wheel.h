// The once-a-day bonus wheel of the lobby: the day rule, the pop-up when a spin is owed, the spin
// drawn at the play button and slowed tick by tick, the sector found under the pointer, the credit.
#pragma once

#include <cstdint>

#include "app/component.h"
#include "engine/timer.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::bonus {

// Hides the wheel's coin shower a while after a prize; made afresh by every lobby set-up.
inline constexpr const char* kDailyBonusCoinsTimer = "tim_daily_bonus_coins";

class DailyBonusWheel final : public app::Component {
 public:
  explicit DailyBonusWheel(app::GameContext& game);

  void build_stage(app::Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // Lobby set-up: `tim_daily_bonus_coins` made afresh; leaving the lobby stops it and drops its handler.
  void create_lobby_timer();
  void stop_lobby_timer();
  // Lobby set-up: the wheel sound, the page hidden, the day rule and the pop-up when a spin is owed.
  void setup_lobby();
  // Leaving the lobby: the spin step detached, so a spin in progress pays nothing.
  void leave_lobby();

  void check_daily_bonus_rewards();
  void show_spin_page();     // `get_howmuch_bonus`
  void spin_wheel();         // `play_button_fn`
  void turn_wheel();         // `rotate_fn`
  void close_after_prize();  // `tim_daily_bonus_coins_function`
  void close_spin_page();    // `close_spin_page_fun`

  // The wheel's clockwise turn from its starting position, in degrees.
  [[nodiscard]] double rotation() const { return rotation_; }

 private:
  engine::Stage& lobby();
  engine::TimerHandle coins_timer_;
  void set_rotation(double degrees);
  void stop_turning();

  double rotation_no = 0;
  std::int64_t numb_add = 0;
  int f1 = 0;
  int f2 = 0;
  double rotation_ = 0;
};

}  // namespace brightdraw::bonus
