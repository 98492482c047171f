// The names of the sound switch's two buttons on every table, declared once for the switch and its looks.
#pragma once

namespace brightdraw::app::sound_switch {

inline constexpr const char* kSoundYes = "sound_yes";
inline constexpr const char* kSoundNo = "sound_no";

}  // namespace brightdraw::app::sound_switch
