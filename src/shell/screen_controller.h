// The shell: owns the game context and one component per feature, runs each screen's set-up in its
// documented order on every entry, and hands the features the links through which they reach each
// other. Front-ends (desktop, headless driver, tests) drive the game through it.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "app/game_context.h"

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
namespace brightdraw::trainer {
class MachineFigures;
}

namespace brightdraw::app {

class SoundSystem;
class HelpPage;
class StatisticsPage;

inline constexpr const char* kInitialTimer = "tim_initial";

class ScreenController final : private GameContext, private ScreenFlowLink {
 public:
  ScreenController(engine::EventLoop& loop, Ports ports, Config config);
  ~ScreenController();
  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;

  // The app starts: the splash screen and its set-up.
  void start();

  // --- what the front-ends read and drive; the features are handed the whole context
  GameContext& context() { return *this; }
  using GameContext::click;
  using GameContext::config;
  using GameContext::current_stage;
  using GameContext::input;
  using GameContext::loop;
  using GameContext::ports;
  using GameContext::profile;
  using GameContext::profile_open;
  using GameContext::run;
  using GameContext::screen;
  using GameContext::sounds;
  using GameContext::stage;
  using GameContext::stages;
  using GameContext::table_showing;
  using GameContext::timers;
  using GameContext::tweens;
  using GameContext::wallet;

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

  // --- handlers of the shell, with their given names
  void leave_splash();                                      // `tim_initial_function`
  void log_in();                                            // `login_function`
  void close_game();                                        // `close_game_fn`
  void ask_for_full_screen();                               // `display_toggle_fn1`
  void handle_back_and_menu_keys(engine::KeyEvent& event);  // `test_fn`
  void stay_in_game();                                      // `you_want_no_function`
  void confirm_quit();                                      // `you_want_yes_function`
  // `jacks_or_better_function`, `jokers_wild_function`, `deuces_wild_function`
  void open_jacks_or_better() { leave_lobby_for_table(Screen::JacksOrBetter); }
  void open_jokers_wild() { leave_lobby_for_table(Screen::JokersWild); }
  void open_deuces_wild() { leave_lobby_for_table(Screen::DeucesWild); }
  void return_to_title();  // `back_button1_function`
  // A table's back button: the shared steps of leaving a table for the lobby.
  void leave_table_for_lobby() override;

  // Every field of the shell and its components under their names.
  [[nodiscard]] nlohmann::json dump_fields() const;

 private:
  void splash_setup();
  void title_setup();
  void lobby_setup();
  void table_setup(Screen table);
  // `you_want` with `yes` and `no` hidden and armed again (lobby and tables).
  void arm_exit_dialog(engine::Stage& stage);
  // `test_fn` on the keys.
  void attach_key_handler();
  void leave_lobby_for_table(Screen table);
  void stop_lobby_reward_timers();
  void quit();

  bool quit_ = false;
  engine::TimerHandle initial_timer_;  // the splash's pause before the title

  // Before the components that use it, so it outlives them; its work ahead stops with it.
  std::unique_ptr<trainer::MachineFigures> machine_figures_;
  std::unique_ptr<SoundSystem> sound_system_;
  std::unique_ptr<HelpPage> help_page_;
  std::unique_ptr<StatisticsPage> statistics_page_;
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
