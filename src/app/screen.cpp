// Screen names as the screen controller and the dumps spell them.
#include "app/screen.h"

namespace brightdraw::app {

const char* screen_name(Screen s) {
  switch (s) {
    case Screen::Splash: return "SplashScreen";
    case Screen::Title: return "TitleScreen";
    case Screen::Lobby: return "LobbyScreen";
    case Screen::JacksOrBetter: return "JacksOrBetterTable";
    case Screen::JokersWild: return "JokersWildTable";
    case Screen::DeucesWild: return "DeucesWildTable";
  }
  return "?";
}

}  // namespace brightdraw::app
