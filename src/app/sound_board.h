// The game's sound objects by their field names, each made from a named resource. Every effect starts
// only while the sound flag is on; what was started is journaled under the field name for the dumps.
#pragma once

#include <string>
#include <vector>

#include "platform/sound.h"

namespace brightdraw::app {

class SoundBoard {
 public:
  explicit SoundBoard(platform::Sound& sound) : sound_(sound) {}

  // Plays the effect `field` (click_effect, win, ...) once, if `sound_var` is 1.
  void effect(const std::string& field, int sound_var);
  // `bg_sound_page`: the music from its beginning, 9999 times in a row. Callers test the flag.
  void bg_sound_page();
  void stop_all();

  // The resource a sound object is made from; empty for an unknown field.
  [[nodiscard]] static std::string resource_of(const std::string& field);
  [[nodiscard]] static const std::vector<std::string>& fields();

  // Entries since the last call, in order: field names, and "stop_all".
  std::vector<std::string> take_journal();

 private:
  platform::Sound& sound_;
  std::vector<std::string> journal_;
};

}  // namespace brightdraw::app
