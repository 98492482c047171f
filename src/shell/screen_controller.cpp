// Set-ups of the six screens, the moves between screens and the shell's handlers. Each set-up runs
// its steps in a fixed order; a feature's steps are calls into its component.
#include "shell/screen_controller.h"

#include "app/exit_dialog_names.h"
#include "app/named_handler.h"
#include "bonus/daily_bonus_wheel.h"
#include "bonus/facebook_rewards.h"
#include "bonus/free_chips_countdown.h"
#include "bonus/video_rewards.h"
#include "services/game_services.h"
#include "services/interstitials.h"
#include "services/rate_prompt.h"
#include "services/reminders.h"
#include "shell/help_page.h"
#include "shell/screen_layout.h"
#include "shell/sound_system.h"
#include "shell/statistics_page.h"
#include "table/table_screen.h"
#include "trainer/machine_figures.h"

namespace brightdraw::app {

// The shell's handlers, by their given names.
namespace handler {
// Owns the feature components and takes the player from splash to title, lobby and tables. Each
// move goes through `go_to`, which shows the screen and then runs its set-up; the handlers
// attached there start the next move. A move out of the lobby or a table first stops the sounds,
// the tweens and the old screen's timers. Some timers are created in an earlier set-up than the
// one that uses them, so splash, title and lobby come before the first table. Components reach one
// another through `links`, which the constructor fills.
constexpr app::NamedHandler<void (ScreenController::*)()> leave_splash{"tim_initial_function",
                                                                       &ScreenController::leave_splash};
constexpr app::NamedHandler<void (ScreenController::*)()> log_in{"login_function", &ScreenController::log_in};
constexpr app::NamedHandler<void (ScreenController::*)()> close_game{"close_game_fn", &ScreenController::close_game};
constexpr app::NamedHandler<void (ScreenController::*)(engine::KeyEvent&)> handle_back_and_menu_keys{
    "test_fn", &ScreenController::handle_back_and_menu_keys};
constexpr app::NamedHandler<void (ScreenController::*)()> stay_in_game{"you_want_no_function",
                                                                       &ScreenController::stay_in_game};
constexpr app::NamedHandler<void (ScreenController::*)()> confirm_quit{"you_want_yes_function",
                                                                       &ScreenController::confirm_quit};
constexpr app::NamedHandler<void (ScreenController::*)()> open_jacks_or_better{"jacks_or_better_function",
                                                                               &ScreenController::open_jacks_or_better};
constexpr app::NamedHandler<void (ScreenController::*)()> open_jokers_wild{"jokers_wild_function",
                                                                           &ScreenController::open_jokers_wild};
constexpr app::NamedHandler<void (ScreenController::*)()> open_deuces_wild{"deuces_wild_function",
                                                                           &ScreenController::open_deuces_wild};
constexpr app::NamedHandler<void (ScreenController::*)()> return_to_title{"back_button1_function",
                                                                          &ScreenController::return_to_title};
}  // namespace handler

// Members are initialised in the order the class declares them, whatever the order written here.
// `machine_figures_` therefore has to be declared ahead of `statistics_page_` and `table_`, which
// are built from its `perfect_play()` and `advisors()`.
ScreenController::ScreenController(engine::EventLoop& loop, Ports ports, Config config)
    : GameContext(loop, ports, std::move(config)),
      initial_timer_(timers().handle(kInitialTimer)),
      machine_figures_(std::make_unique<trainer::MachineFigures>()),
      sound_system_(std::make_unique<SoundSystem>(context())),
      help_page_(std::make_unique<HelpPage>(context())),
      statistics_page_(std::make_unique<StatisticsPage>(context(), machine_figures_->perfect_play())),
      table_(std::make_unique<table::TableScreen>(context(), machine_figures_->advisors())),
      free_chips_(std::make_unique<bonus::FreeChipsCountdown>(context())),
      daily_wheel_(std::make_unique<bonus::DailyBonusWheel>(context())),
      facebook_(std::make_unique<bonus::FacebookRewards>(context())),
      video_(std::make_unique<bonus::VideoRewards>(context())),
      game_services_(std::make_unique<services::GameServices>(context())),
      interstitials_(std::make_unique<services::Interstitials>(context())),
      reminders_(std::make_unique<services::Reminders>(context())),
      rate_prompt_(std::make_unique<services::RatePrompt>(context())) {
  // These point into components that the unique pointers go on owning. They are set once the last
  // component is made, so a component's constructor cannot use them, while its `build_stage` can.
  links = FeatureLinks{.table = table_.get(),
                       .countdown_box = free_chips_.get(),
                       .leaderboard = game_services_.get(),
                       .rate_prompt = rate_prompt_.get(),
                       .video_timer = video_.get(),
                       .screen_flow = this};
  // Comes before the components' own layouts, so that what they add stands above the shell's
  // elements.
  build_shell_layout(stages());
  // Later elements stand above earlier ones: the help page, opened at will, above every lobby panel.
  for (Component* component : std::initializer_list<Component*>{
           table_.get(), sound_system_.get(), free_chips_.get(), daily_wheel_.get(), facebook_.get(), video_.get(),
           game_services_.get(), interstitials_.get(), reminders_.get(), rate_prompt_.get(), help_page_.get(),
           statistics_page_.get()}) {
    component->build_stage(stages());
  }
  // Added after the components, so that the question whether to quit stands above their panels,
  // the help page included.
  for (Screen s : {Screen::Lobby, Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild}) {
    add_exit_dialog(stage(s));
  }
  // Reads the constructor's parameter, which was handed to the base as a copy and not moved as
  // `config` was, so it is still whole here.
  machine_figures_->work_ahead(ports.work_ahead);
}

ScreenController::~ScreenController() = default;

void ScreenController::start() { go_to(Screen::Splash); }

// The screen is shown before its set-up because some steps work on `current_stage()`, as
// `RatePrompt::setup_table` does. The whole set-up runs inside this call, so callers here make it
// their last step; anything after it would act on the new screen.
void ScreenController::go_to(Screen s) {
  show(s);
  switch (s) {
    case Screen::Splash:
      splash_setup();
      break;
    case Screen::Title:
      title_setup();
      break;
    case Screen::Lobby:
      lobby_setup();
      break;
    case Screen::JacksOrBetter:
    case Screen::JokersWild:
    case Screen::DeucesWild:
      table_setup(s);
      break;
  }
}

// --- splash

void ScreenController::splash_setup() {
  // First, because the defaults and the sound switch below are read from and written to the
  // profile.
  open_profile();
  run = RunState{};
  free_chips_->create_timers();
  timers().create(kInitialTimer, 2500, 1);
  profile().set_default("sound", 1);
  profile().set_default("sound_check", 1);
  // Read after the default is in place, so a new profile starts with 1. If no number comes back,
  // the sound is off.
  run.sound_var = static_cast<int>(profile().number("sound").value_or(0));
  // The handle was taken by name in the constructor, before this timer was created, so it can be
  // used only from here on.
  app::attach(initial_timer_->on_tick, *this, handler::leave_splash);
  initial_timer_->restart();
  free_chips_->start_countdown();
  sound_system_->attach_activation_handlers();
  // Fills the codes that the next call cancels and schedules by; the reminder step of every later
  // set-up relies on it too.
  reminders_->set_codes();
  reminders_->reschedule_reminders();
}

void ScreenController::leave_splash() {
  // Stopped and detached before the move, because `go_to` runs the title's whole set-up before it
  // returns.
  initial_timer_->stop();
  app::detach(initial_timer_->on_tick, handler::leave_splash);
  go_to(Screen::Title);
}

// --- title

void ScreenController::title_setup() {
  // This set-up runs again on each return from the lobby, so the advert and hand timers are made
  // anew each time. The advert timer must exist before a table is entered, where
  // `Interstitials::setup_table` starts it.
  interstitials_->create_timer();
  table_->create_hand_timers();
  table_->reset_hand_state();
  run.coins_blink_win_var = 0;
  game_services_->forget_connection();
  rate_prompt_->reset_stars();
  // The eleven sound objects are made from their resources by the sound board on each play.
  profile().set_default("score", 500);
  profile().set_default("levels_var", 0);
  profile().set_default("levels_between_var", 0);
  sounds().effect("start_sound", run.sound_var);
  profile().set_default("facebook_connected", 0);
  profile().set_default("invite_rewards", 0);
  profile().set_default("google_play_connection_var", 0);
  engine::Stage& title = stage(Screen::Title);
  app::attach(title.get(shell::kLogin).on_tap, *this, handler::log_in);
  ask_for_full_screen();
  app::attach(title.get(shell::kCloseBtn).on_down, *this, handler::close_game);
  attach_key_handler();
  game_services_->set_leaderboard_id();
  sound_system_->attach_activation_handlers();
  reminders_->reschedule_reminders();
}

void ScreenController::log_in() {
  click();
  // Has to come before the move, as `go_to` already runs the game services' lobby set-up.
  game_services_->init();
  go_to(Screen::Lobby);
}

void ScreenController::close_game() {
  click();
  quit();
}

void ScreenController::ask_for_full_screen() { ports().host->enter_full_screen(); }

void ScreenController::attach_key_handler() {
  app::attach(input().on_key_down, *this, handler::handle_back_and_menu_keys);
}

// Answers through the event itself by setting `consumed`. Back opens the exit dialog of the
// current stage; Menu is taken and does nothing; other keys pass on unmarked.
void ScreenController::handle_back_and_menu_keys(engine::KeyEvent& event) {
  if (event.key == engine::Key::Back) {
    event.consumed = true;
    // Looked up with `find`, so that on a stage without the dialog Back is still consumed and
    // nothing opens.
    if (engine::Element* dialog = current_stage().find(exit_dialog::kYouWant)) dialog->visible = true;
  } else if (event.key == engine::Key::Menu) {
    event.consumed = true;
  }
}

void ScreenController::stay_in_game() {
  click();
  current_stage().get(exit_dialog::kYouWant).visible = false;
}

void ScreenController::confirm_quit() {
  click();
  quit();
}

// The flag is set before the host is told, so anything the host calls back into during its own
// quit already finds it true.
void ScreenController::quit() {
  quit_ = true;
  ports().host->quit();
}

// Run on every lobby and table entry, so a dialog left open on an earlier visit starts hidden
// again.
void ScreenController::arm_exit_dialog(engine::Stage& s) {
  s.get(exit_dialog::kYouWant).visible = false;
  app::attach(s.get(exit_dialog::kNo).on_tap, *this, handler::stay_in_game);
  app::attach(s.get(exit_dialog::kYes).on_tap, *this, handler::confirm_quit);
}

// --- lobby

void ScreenController::lobby_setup() {
  engine::Stage& lobby = stage(Screen::Lobby);
  lobby.get(shell::kStarDemo).ignores_touches = true;
  interstitials_->setup_lobby();
  sound_system_->attach_activation_handlers();
  sound_system_->start_music_if_on();
  arm_exit_dialog(lobby);
  game_services_->setup_lobby();
  app::attach(lobby.get(shell::kJacksOrBetter).on_tap, *this, handler::open_jacks_or_better);
  app::attach(lobby.get(shell::kJokersWild).on_tap, *this, handler::open_jokers_wild);
  app::attach(lobby.get(shell::kDeucesWild).on_tap, *this, handler::open_deuces_wild);
  app::attach(lobby.get(shell::kBackButton1).on_tap, *this, handler::return_to_title);
  // The lobby timers of the Facebook and video rewards are created before either component's lobby
  // set-up runs; the daily wheel below keeps the same order.
  facebook_->create_lobby_timers();
  video_->create_lobby_timer();
  facebook_->setup_lobby();
  video_->setup_lobby();
  use_single_touch_points();
  daily_wheel_->create_lobby_timer();
  daily_wheel_->setup_lobby();
  help_page_->setup_lobby();
  statistics_page_->setup_screen();
  reminders_->reschedule_reminders();
}

// Shared by the two ways out of the lobby and the way out of a table. The daily wheel's timer is
// not among these, so the lobby's exits stop it themselves.
void ScreenController::stop_lobby_reward_timers() {
  facebook_->stop_lobby_timers();
  video_->stop_lobby_timer();
}

// The sounds are stopped before the click, so the click is heard across the move. Tweens are
// cancelled before `go_to`, so that a panel still popping open or closed does not go on moving
// behind the table.
void ScreenController::leave_lobby_for_table(Screen table) {
  sounds().stop_all();
  click();
  tweens().cancel_all();
  stop_lobby_reward_timers();
  daily_wheel_->stop_lobby_timer();
  daily_wheel_->leave_lobby();
  go_to(table);
}

void ScreenController::return_to_title() {
  // The click starts and is cut off by the stop in the same step.
  click();
  sounds().stop_all();
  tweens().cancel_all();
  daily_wheel_->leave_lobby();
  stop_lobby_reward_timers();
  daily_wheel_->stop_lobby_timer();
  go_to(Screen::Title);
}

// --- tables

void ScreenController::table_setup(Screen s) {
  engine::Stage& table = stage(s);
  table_->enter(s);                             // 1
  sound_system_->start_music_if_on();           // 2
  table_->setup_hand_area();                    // 3 to 9
  arm_exit_dialog(table);                       // 10
  table_->setup_balance();                      // 11 to 13
  sound_system_->setup_table_switches(table);   // 14
  table_->setup_cards_and_bet();                // 15 to 17
  // Resets and restarts the advert timer, so its period counts from this entry and not from an
  // earlier table.
  interstitials_->setup_table();                // 18
  table_->setup_hand_taps();                    // 19 to 21
  attach_key_handler();                         // 22
  game_services_->setup_table();                // 23
  table_->setup_chips_taps();                   // 24
  free_chips_->setup_table_panel();             // 25
  // Looks its panel up on the current stage, which `go_to` has made this table by now.
  rate_prompt_->setup_table();                  // 26
  facebook_->setup_table();                     // 27
  sound_system_->attach_activation_handlers();  // 28
  video_->setup_table();                        // 29
  use_single_touch_points();
  reminders_->reschedule_reminders();  // 30
  table_->setup_hints();
  statistics_page_->setup_screen();
}

void ScreenController::leave_table_for_lobby() {
  // Has to precede the return sound on the next line, which it would otherwise cut off.
  sounds().stop_all();
  sounds().effect("com_back", run.sound_var);
  tweens().cancel_all();
  // Stops the timer only; an advert already loading may still be shown in the lobby.
  interstitials_->leave_table();
  table_->stop_hand_and_double_up_timers();
  // Done before the move, since the lobby's set-up creates these timers again.
  stop_lobby_reward_timers();
  go_to(Screen::Lobby);
}

// Gathers the run, the wallet and every component into one flat object. They all write to the same
// level, so a field name used twice would keep just the later value. The order of the calls does
// not show in the result, as the library's default object sorts its keys.
nlohmann::json ScreenController::dump_fields() const {
  nlohmann::json fields = nlohmann::json::object();
  run.dump(fields);
  wallet().dump(fields);
  for (const Component* component : std::initializer_list<const Component*>{
           table_.get(), sound_system_.get(), help_page_.get(), free_chips_.get(), daily_wheel_.get(), facebook_.get(),
           video_.get(), game_services_.get(), interstitials_.get(), reminders_.get(), rate_prompt_.get(),
           statistics_page_.get()}) {
    component->dump(fields);
  }
  fields["single_touch_points"] = single_touch_points();
  return fields;
}

}  // namespace brightdraw::app
