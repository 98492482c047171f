// The exit-confirmation panel the shell adds to the lobby and the tables. Its names live below the
// features because a table hides the panel when the player goes on playing.
#pragma once

namespace brightdraw::app::exit_dialog {

inline constexpr const char* kYouWant = "you_want";
inline constexpr const char* kYes = "yes";
inline constexpr const char* kNo = "no";

}  // namespace brightdraw::app::exit_dialog
