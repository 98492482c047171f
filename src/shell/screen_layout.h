// The layout table of the shell's own elements: the splash, the title, the lobby and what every table
// screen shares with the lobby (the exit dialog). Features add their own elements beside these.
#pragma once

#include "app/stages.h"

namespace brightdraw::app {

void build_shell_layout(Stages& stages);

// The exit-confirmation panel `you_want` with its `yes` and `no`, on the lobby and the tables. Added
// after every feature's elements, so that it stands above them.
void add_exit_dialog(engine::Stage& stage);

}  // namespace brightdraw::app

// The names of the shell's own elements, declared once for the shell and its looks.
namespace brightdraw::app::shell {

inline constexpr const char* kSplashArt = "splash_art";

inline constexpr const char* kTitleArt = "title_art";
inline constexpr const char* kLogin = "login";
inline constexpr const char* kCloseBtn = "close_btn";

inline constexpr const char* kLobbyArt = "lobby_art";
inline constexpr const char* kJacksOrBetter = "jacks_or_better";
inline constexpr const char* kJokersWild = "jokers_wild";
inline constexpr const char* kDeucesWild = "deuces_wild";
inline constexpr const char* kBackButton1 = "back_button1";
inline constexpr const char* kStarDemo = "star_demo";

}  // namespace brightdraw::app::shell
