// The chips pull-down's button that opens the free-chips page. Its name lives below the features
// because the table adds the button and the free-chips page answers its tap.
#pragma once

namespace brightdraw::app {

inline constexpr const char* kFreeChipsBttn = "free_chips_bttn";

}  // namespace brightdraw::app
