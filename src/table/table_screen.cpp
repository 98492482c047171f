// The table set-up in its order. Steps of the hand, the pay-table panel and the double-up are the
// table's own and still to come; the steps of other features are calls into their components.
#include "table/table_screen.h"

#include "app/screen_controller.h"
#include "app/sound_system.h"
#include "bonus/facebook_rewards.h"
#include "bonus/free_chips_countdown.h"
#include "bonus/video_rewards.h"
#include "services/game_services.h"
#include "services/interstitials.h"
#include "services/rate_prompt.h"
#include "services/reminders.h"

namespace brightdraw::table {

using app::Screen;
using engine::Point;

namespace {

struct TableNames {
  Screen screen;
  const char* background;
  const char* back_handler;
};

constexpr TableNames kTables[] = {
    {Screen::JacksOrBetter, "bg_image", "back_button_function"},
    {Screen::JokersWild, "bg_image_1", "back_button_function_jokers_wild"},
    {Screen::DeucesWild, "bg_image_2", "back_button_function_deuces_wild"},
};

const TableNames& names_of(Screen s) {
  for (const auto& t : kTables) {
    if (t.screen == s) return t;
  }
  return kTables[0];
}

}  // namespace

void TableScreen::build_stage(app::Stages& stages) {
  for (const auto& t : kTables) {
    engine::Stage& stage = stages.of(t.screen);
    stage.add("", t.background, Point{640, 360}, 1280, 720);
    stage.add("", "back_button", Point{70, 60}, 100, 80);
  }
}

void TableScreen::setup(Screen s) {
  engine::Stage& stage = game_.stage(s);
  const TableNames& names = names_of(s);
  game_.sound_system().start_music_if_on();                        // 2
  game_.arm_exit_dialog(stage);                                    // 10, 22
  game_.sound_system().setup_table_switches(stage);                // 14
  game_.interstitials().setup_table();                             // 18
  stage.get("back_button").on_tap.attach(names.back_handler, [this](auto&) { back_button_function(); });  // 21
  game_.attach_key_handler();                                      // 22
  game_.game_services().setup_table();                             // 23
  game_.free_chips().setup_table_panel();                          // 25
  game_.rate_prompt().setup_table();                               // 26
  game_.facebook().setup_table();                                  // 27
  game_.sound_system().attach_activation_handlers();               // 28
  game_.video().setup_table();                                     // 29
  game_.use_single_touch_points();                                 // 29
  game_.reminders().FlaSample();                                   // 30
}

void TableScreen::back_button_function() { game_.leave_table_for_lobby(); }

void TableScreen::dump(nlohmann::json& fields) const { (void)fields; }

}  // namespace brightdraw::table
