// The screen controller: owns the six screens, the engine objects, the profile store, the run state
// and one component per feature; runs each screen's set-up on every entry and every move between them.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config.h"
#include "app/key_value_store.h"
#include "app/ports.h"
#include "app/run_state.h"
#include "app/screen.h"
#include "app/sound_board.h"
#include "app/stages.h"
#include "app/wallet.h"
#include "engine/event_loop.h"
#include "engine/input.h"

namespace brightdraw::bonus {
class FreeChipsCountdown;
class DailyBonusWheel;
class FacebookRewards;
class VideoRewards;
}  // namespace brightdraw::bonus
namespace brightdraw::services {
class GameServices;
class Interstitials;
class Reminders;
class RatePrompt;
}  // namespace brightdraw::services
namespace brightdraw::table {
class TableScreen;
}

namespace brightdraw::app {

class SoundSystem;
class HelpPage;

inline constexpr const char* kProfileStore = "brindlecove1111";

class ScreenController {
 public:
  ScreenController(engine::EventLoop& loop, Ports ports, Config config);
  ~ScreenController();
  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;

  // The app starts: the splash screen and its set-up.
  void start();

  // --- what every feature reaches through the controller
  engine::EventLoop& loop() { return loop_; }
  engine::TimerRegistry& timers() { return loop_.timers(); }
  engine::Tweens& tweens() { return loop_.tweens(); }
  engine::Input& input() { return input_; }
  Stages& stages() { return stages_; }
  engine::Stage& stage(Screen s) { return stages_.of(s); }
  engine::Stage& current_stage() { return stages_.of(screen_); }
  [[nodiscard]] Screen screen() const { return screen_; }
  [[nodiscard]] bool table_showing() const { return is_table(screen_); }
  KeyValueStore& profile() { return *profile_; }
  [[nodiscard]] bool profile_open() const { return profile_ != nullptr; }
  SoundBoard& sounds() { return sounds_; }
  Ports& ports() { return ports_; }
  [[nodiscard]] const Config& config() const { return config_; }
  // The click rule: the click effect, if the sound is on.
  void click();
  // `go_back_position`: closes a table's chips pull-down (a no-op until the table has one).
  void close_chips_pull_down();

  RunState run;
  Wallet& wallet() { return wallet_; }

  SoundSystem& sound_system() { return *sound_system_; }
  HelpPage& help_page() { return *help_page_; }
  table::TableScreen& table() { return *table_; }
  bonus::FreeChipsCountdown& free_chips() { return *free_chips_; }
  bonus::DailyBonusWheel& daily_wheel() { return *daily_wheel_; }
  bonus::FacebookRewards& facebook() { return *facebook_; }
  bonus::VideoRewards& video() { return *video_; }
  services::GameServices& game_services() { return *game_services_; }
  services::Interstitials& interstitials() { return *interstitials_; }
  services::Reminders& reminders() { return *reminders_; }
  services::RatePrompt& rate_prompt() { return *rate_prompt_; }

  // --- screen flow
  // Shows a screen and runs its set-up (every entry, not only the first).
  void go_to(Screen s);
  [[nodiscard]] bool quit_requested() const { return quit_; }

  // --- handlers of the shell, under their names
  void tim_initial_function();
  void login_function();
  void close_game_fn();
  void display_toggle_fn1();
  void test_fn(engine::KeyEvent& event);
  void you_want_no_function();
  void you_want_yes_function();
  void jacks_or_better_function() { leave_lobby_for_table(Screen::JacksOrBetter); }
  void jokers_wild_function() { leave_lobby_for_table(Screen::JokersWild); }
  void deuces_wild_function() { leave_lobby_for_table(Screen::DeucesWild); }
  void back_button1_function();
  // A table's back button: the shared steps of leaving a table for the lobby.
  void leave_table_for_lobby();

  // `you_want` with `yes` and `no` hidden and armed again, and `test_fn` on the keys (lobby and tables).
  void arm_exit_dialog(engine::Stage& stage);
  void attach_key_handler();
  // Touch input as single touch points (a finger acts as one pointer).
  void use_single_touch_points() { single_touch_points_ = true; }

  // Every field of the controller and its components under their names.
  [[nodiscard]] nlohmann::json dump_fields() const;

 private:
  void splash_setup();
  void title_setup();
  void lobby_setup();
  void leave_lobby_for_table(Screen table);
  void stop_lobby_reward_timers();
  void stop_and_detach(const char* timer_name);
  void quit();

  engine::EventLoop& loop_;
  Ports ports_;
  Config config_;
  engine::Input input_;
  Stages stages_;
  SoundBoard sounds_;
  Screen screen_ = Screen::Splash;
  std::unique_ptr<KeyValueStore> profile_;
  Wallet wallet_;
  bool quit_ = false;
  bool single_touch_points_ = false;

  std::unique_ptr<SoundSystem> sound_system_;
  std::unique_ptr<HelpPage> help_page_;
  std::unique_ptr<table::TableScreen> table_;
  std::unique_ptr<bonus::FreeChipsCountdown> free_chips_;
  std::unique_ptr<bonus::DailyBonusWheel> daily_wheel_;
  std::unique_ptr<bonus::FacebookRewards> facebook_;
  std::unique_ptr<bonus::VideoRewards> video_;
  std::unique_ptr<services::GameServices> game_services_;
  std::unique_ptr<services::Interstitials> interstitials_;
  std::unique_ptr<services::Reminders> reminders_;
  std::unique_ptr<services::RatePrompt> rate_prompt_;
};

}  // namespace brightdraw::app
