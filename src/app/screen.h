// The six screens by their fixed numbers, and the machine a table screen plays.
#pragma once

namespace brightdraw::app {

enum class Screen { Splash = 1, Title = 2, Lobby = 3, JacksOrBetter = 4, JokersWild = 5, DeucesWild = 6 };

inline constexpr Screen kAllScreens[] = {Screen::Splash,        Screen::Title,      Screen::Lobby,
                                         Screen::JacksOrBetter, Screen::JokersWild, Screen::DeucesWild};

[[nodiscard]] constexpr int number(Screen s) { return static_cast<int>(s); }
[[nodiscard]] constexpr bool is_table(Screen s) { return number(s) >= 4; }
[[nodiscard]] constexpr bool has_music(Screen s) { return number(s) >= 3; }
[[nodiscard]] const char* screen_name(Screen s);

}  // namespace brightdraw::app
