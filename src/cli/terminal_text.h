// Text from a file made safe to print on a terminal: control characters and the C1 controls that
// start escape sequences are shown as \xNN, so a file cannot move the cursor or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace brightdraw::cli {

[[nodiscard]] std::string escape_controls(std::string_view text);

}  // namespace brightdraw::cli
