// Sound switch and lifecycle rules. The switch buttons are left alone by the lifecycle handlers: they
// keep showing the state from before a deactivation, which the activation restores.
#include "shell/sound_system.h"

#include "app/game_context.h"
#include "app/named_handler.h"
#include "shell/sound_switch_layout.h"

namespace brightdraw::app {

using engine::Point;

// The sound switches's handlers, by their given names.
namespace handler {
// `sound_yes` is the button shown while the sound is on, so its tap turns the sound off;
// `sound_no` is the reverse.
constexpr app::NamedHandler<void (SoundSystem::*)()> turn_sound_off{"sound_yes_function", &SoundSystem::turn_sound_off};
constexpr app::NamedHandler<void (SoundSystem::*)()> turn_sound_on{"sound_no_function", &SoundSystem::turn_sound_on};
constexpr app::NamedHandler<void (SoundSystem::*)()> on_app_deactivated{"handleApplicationDeactivated",
                                                                        &SoundSystem::on_app_deactivated};
constexpr app::NamedHandler<void (SoundSystem::*)()> on_app_activated{"handleApplicationActivated",
                                                                      &SoundSystem::on_app_activated};
}  // namespace handler

// Both buttons share one place, so one has to be hidden whenever the other shows. The on button is
// only the starting state; setup_table_switches picks by the profile.
void SoundSystem::build_stage(Stages& stages) {
  for (Screen table : {Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild}) {
    engine::Stage& stage = stages.of(table);
    stage.add("", sound_switch::kSoundYes, Point{1215, 60}, 80, 80);
    stage.add("", sound_switch::kSoundNo, Point{1215, 60}, 80, 80).visible = false;
  }
}

// Goes by the run's copy of the switch, not the profile, so on a table setup_table_switches has to
// load that copy first for the saved choice to count.
void SoundSystem::start_music_if_on() {
  if (game_.run.sound_var == 1) game_.sounds().bg_sound_page();
}

// A profile without "sound" reads as 0, and any value but 1 shows the switch as off.
void SoundSystem::setup_table_switches(engine::Stage& table) {
  game_.run.sound_var = static_cast<int>(game_.profile().number("sound").value_or(0));
  const bool on = game_.run.sound_var == 1;
  table.get(sound_switch::kSoundYes).visible = on;
  table.get(sound_switch::kSoundNo).visible = !on;
  app::attach(table.get(sound_switch::kSoundYes).on_tap, *this, handler::turn_sound_off);
  app::attach(table.get(sound_switch::kSoundNo).on_tap, *this, handler::turn_sound_on);
}

// Needs a table on show, since build_stage adds these buttons to the tables alone. The profile and
// `sound_var` change together, so the next table set-up reads the same state.
void SoundSystem::turn_sound_off() {
  engine::Stage& stage = game_.current_stage();
  stage.get(sound_switch::kSoundNo).visible = true;
  stage.get(sound_switch::kSoundYes).visible = false;
  game_.sounds().stop_all();
  game_.profile().set("sound", 0);
  game_.profile().write();
  game_.run.sound_var = 0;
  game_.close_chips_pull_down();
}

void SoundSystem::turn_sound_on() {
  engine::Stage& stage = game_.current_stage();
  stage.get(sound_switch::kSoundYes).visible = true;
  stage.get(sound_switch::kSoundNo).visible = false;
  game_.sounds().stop_all();
  game_.profile().set("sound", 1);
  game_.profile().write();
  game_.run.sound_var = 1;
  if (has_music(game_.screen())) game_.sounds().bg_sound_page();
  game_.close_chips_pull_down();
}

void SoundSystem::on_app_deactivated() {
  KeyValueStore& profile = game_.profile();
  // Copied before "sound" is overwritten, or the activation would have nothing to restore: with
  // the sound on, "sound_check" becomes 1 and "sound" 0, and on_app_activated sets "sound" back to
  // 1.
  profile.set("sound_check", profile.number("sound") == 1 ? 1 : 0);
  profile.set("sound", 0);
  profile.write();
  game_.run.sound_var = 0;
  game_.sounds().stop_all();
}

void SoundSystem::on_app_activated() {
  KeyValueStore& profile = game_.profile();
  // A missing "sound_check" does not equal 1, so it leaves the sound off.
  if (profile.number("sound_check") == 1) {
    profile.set("sound", 1);
    profile.write();
    if (has_music(game_.screen())) game_.sounds().bg_sound_page();
  } else {
    profile.set("sound", 0);
    profile.write();
  }
  // Read back after either branch, so the run's copy matches the profile.
  game_.run.sound_var = static_cast<int>(profile.number("sound").value_or(0));
}

void SoundSystem::attach_activation_handlers() {
  app::attach(game_.input().on_deactivate, *this, handler::on_app_deactivated);
  app::attach(game_.input().on_activate, *this, handler::on_app_activated);
}

}  // namespace brightdraw::app
