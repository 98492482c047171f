// Drives the real desktop front-end in tests: SDL's offscreen video and dummy audio, game time
// stepped frame by frame, input pushed as SDL events at window pixels, pictures read back.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/fakes.h"
#include "desktop/desktop_app.h"

namespace brightdraw::desktop::testing {

struct Colour {
  int r = 0, g = 0, b = 0;
};

class DesktopDriver {
 public:
  // A 1280x720 window unless told otherwise; the deck draws come from `random()`.
  explicit DesktopDriver(const std::string& data_dir, int width = 1280, int height = 720);
  ~DesktopDriver();

  DesktopApp& app() { return *app_; }
  app::ScreenController& game() { return app_->game(); }
  cli::ScriptedRandom& random() { return random_; }

  // Game time moves on by `ms`, a frame every 20 ms.
  void wait(engine::Millis ms);
  // A press and release at the centre of the element, as mouse events at window pixels.
  void tap(const std::string& element);
  // The same as a single touch.
  void touch(const std::string& element);
  void key(SDL_Keycode key);
  void push(const SDL_Event& event);

  // The next deck draws take exactly these codes.
  void cards(const std::vector<int>& codes);

  // The last frame, read back from the renderer.
  Colour pixel(engine::Point design) const;
  bool save(const std::string& path);
  [[nodiscard]] engine::Point centre_of(const std::string& element) const;
  [[nodiscard]] engine::Millis now() const { return now_; }

 private:
  void step();
  cli::ScriptedRandom random_{7};
  mutable DesktopApp::Picture picture_;
  mutable bool fresh_ = false;
  std::unique_ptr<DesktopApp> app_;
  engine::Millis now_ = 0;
};

// Where the screenshots go: $BRIGHTDRAW_SCREENSHOT_DIR, else a folder under the test's temp dir.
std::string screenshot_dir(const std::string& fallback);
// A fresh, empty directory under the system's temp dir.
std::string fresh_dir(const std::string& name);

}  // namespace brightdraw::desktop::testing
