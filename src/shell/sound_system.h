// The sound switch: `sound_var` and the profile's "sound", the table's `sound_yes`/`sound_no` buttons,
// the music, and the app's deactivate/activate handlers that silence and restore it.
#pragma once

#include "app/component.h"

namespace brightdraw::engine {
class Stage;
}

namespace brightdraw::app {

class SoundSystem final : public Component {
 public:
  using Component::Component;

  void build_stage(Stages& stages) override;

  // Starts the music if the switch is on (lobby and table set-ups).
  void start_music_if_on();
  // The table's part of its set-up: the switch from the profile, the right button shown, both armed.
  void setup_table_switches(engine::Stage& table);

  void turn_sound_off();      // `sound_yes_function`
  void turn_sound_on();       // `sound_no_function`
  void on_app_deactivated();  // `handleApplicationDeactivated`
  void on_app_activated();    // `handleApplicationActivated`
  // Attaches the two lifecycle handlers; attaching again changes nothing.
  void attach_activation_handlers();
};

}  // namespace brightdraw::app
