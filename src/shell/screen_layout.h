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
