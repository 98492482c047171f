// Places in design coordinates (1280 x 720) of the splash, title and lobby elements.
#include "shell/screen_layout.h"

#include "app/exit_dialog_names.h"

namespace brightdraw::app {

using engine::Point;

// The buttons name the panel as their parent, so their places count from its top left corner. The
// panel starts at (360, 210), which puts the centre of `yes` at (520, 440) on the stage.
void add_exit_dialog(engine::Stage& stage) {
  auto& dialog = stage.add("", exit_dialog::kYouWant, Point{640, 360}, 560, 300);
  dialog.visible = false;
  dialog.modal = true;  // the question is answered before anything under it
  stage.add(exit_dialog::kYouWant, exit_dialog::kYes, Point{160, 230}, 200, 80);
  stage.add(exit_dialog::kYouWant, exit_dialog::kNo, Point{400, 230}, 200, 80);
}

// Each stage gets its art first, because later elements stand above earlier ones.
void build_shell_layout(Stages& stages) {
  engine::Stage& splash = stages.of(Screen::Splash);
  splash.add("", shell::kSplashArt, Point{640, 360}, 1280, 720).ignores_touches = true;

  engine::Stage& title = stages.of(Screen::Title);
  title.add("", shell::kTitleArt, Point{640, 300}, 1280, 600).ignores_touches = true;
  title.add("", shell::kLogin, Point{640, 560}, 360, 100);
  title.add("", shell::kCloseBtn, Point{1210, 70}, 90, 90);

  engine::Stage& lobby = stages.of(Screen::Lobby);
  lobby.add("", shell::kLobbyArt, Point{640, 360}, 1280, 720).ignores_touches = true;
  // Places are centres: 380 apart and 340 wide, the three machines leave gaps of 40 and 90 free at
  // either edge.
  lobby.add("", shell::kJacksOrBetter, Point{260, 380}, 340, 400);
  lobby.add("", shell::kJokersWild, Point{640, 380}, 340, 400);
  lobby.add("", shell::kDeucesWild, Point{1020, 380}, 340, 400);
  lobby.add("", shell::kBackButton1, Point{70, 60}, 100, 80);
  lobby.add("", shell::kStarDemo, Point{640, 110}, 420, 90, 20);
}

}  // namespace brightdraw::app
