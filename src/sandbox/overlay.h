// Dialogs that the sandbox services show over the game where a real service would show its own
// screen (a login, a share sheet, an advert, a video). The desktop front-end draws the dialog on top
// and reports the button chosen; headless runs answer through the driver instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brightdraw::sandbox {

struct OverlayDialog {
  std::string title;
  std::vector<std::string> lines;    // body text, one entry a line
  std::vector<std::string> buttons;  // labels, left to right
  // Called once with the index of the button chosen, on the game's thread.
  std::function<void(int button)> on_choice;
  // When set, the dialog counts down and, if no button was chosen, chooses `timeout_button` by itself.
  std::optional<int> countdown_ms;
  int timeout_button = 0;
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Dialogs queue: one shows at a time, the next after the current one is answered.
  virtual void show(OverlayDialog dialog) = 0;
};

}  // namespace brightdraw::sandbox
