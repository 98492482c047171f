// The 40-minute free-chips countdown that runs from start-up on every screen: the clock box on the
// tables, the free-chips panel when it ends, the 100-chip claim with its coin shower, and the clock's
// message box.
#pragma once

#include <cstdint>
#include <string>

#include "app/component.h"
#include "app/feature_links.h"
#include "engine/timer.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::bonus {

inline constexpr int kCountdownSeconds = 2400;
inline constexpr std::int64_t kFreeChipsReward = 100;
// What the clock box shows on each table entry until the next tick writes the time.
inline constexpr const char* kClockInitialText = "00 : -- : --";
// The countdown's second ticks and the claim's coin shower; made afresh by the splash set-up.
inline constexpr const char* kCountdownTimer = "tim_timer";
inline constexpr const char* kClaimCoinsTimer = "tim_for_timer_chips";
// The clock's message box on each table.
inline constexpr const char* kTimerMsgbox = "timer_msgbox";

// The clock text for a number of seconds left: "00 : MM : SS".
[[nodiscard]] std::string clock_text(int seconds_left);

class FreeChipsCountdown final : public app::Component, public app::CountdownBoxLink {
 public:
  explicit FreeChipsCountdown(app::GameContext& game);

  void build_stage(app::Stages& stages) override;

  void create_timers();  // splash set-up
  // Starts a new countdown unless one runs (splash set-up and the claim).
  void start_countdown();  // `start_freechips_timer`
  // Table set-up: the countdown panel's first state, the waiting panel popped up if it ended.
  void setup_table_panel();

  void tick_countdown();            // `timer_function`
  void end_countdown();             // `tim_timer_complete_function`
  void blink_after_panel_pop_up();  // `timer_freechips_comp_fun`
  void claim_free_chips();          // `timer_freechips_claim_fun`
  void end_claim_coins();           // `tim_for_timer_chips_function`
  void show_message_box();          // `timer_box_fun`
  void close_message_box();         // `timer_msgbox_invisible_fun`

  void hide_message_box(engine::Stage& table) override;

 private:
  engine::TimerHandle countdown_timer_;
  engine::TimerHandle claim_coins_timer_;
  void arm_claim(engine::Stage& table);
  // The table of the last claim, whose coin shower `tim_for_timer_chips` ends even after leaving it.
  engine::Stage* claim_stage_ = nullptr;
};

}  // namespace brightdraw::bonus
