// Drives the real desktop front-end in tests: SDL's offscreen video and dummy audio, game time
// stepped frame by frame, input pushed as SDL events at window pixels, pictures read back.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/fakes.h"
#include "desktop/desktop_app.h"

namespace brightdraw::desktop::testing {

struct Colour {
  int r = 0, g = 0, b = 0;
};

// The broad colour family of a pixel, by hue, saturation and value.
enum class Hue { Gold, Orange, Red, Purple, Blue, Green, Grey, Dark };
Hue hue_of(Colour c);
const char* name_of(Hue h);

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
  // Game time moves on by `ms` in one frame (every timer due meanwhile fires in order), for the
  // long waits such as the 40-minute countdown.
  void jump(engine::Millis ms);
  // A press and release at the centre of the element, as mouse events at window pixels.
  void tap(const std::string& element);
  // The same as a single touch.
  void touch(const std::string& element);
  void key(SDL_Keycode key);
  // Clicks the button labelled `label` of the sandbox dialog showing; false when there is none.
  bool choose_dialog(const std::string& label);
  void push(const SDL_Event& event);
  // The mouse wheel turned by `notches` (positive away from the player), then a frame.
  void wheel(int notches);

  // The next deck draws take exactly these codes.
  void cards(const std::vector<int>& codes);

  // The last frame, read back from the renderer.
  Colour pixel(engine::Point design) const;
  // The same at a pixel of the window, bars included.
  Colour window_pixel(int x, int y) const;
  bool save(const std::string& path);
  [[nodiscard]] engine::Point centre_of(const std::string& element) const;
  [[nodiscard]] engine::Millis now() const { return now_; }
  // Pixels of the last frame that pass `test`, sampled every `step` design units over the box
  // centred at `centre`.
  int count(engine::Point centre, double width, double height, const std::function<bool(Colour)>& test,
            double step = 3) const;

  // From the start to the lobby: past the splash, the sign-in and its greeting (the day's wheel is
  // left as it came up).
  void to_lobby();

 private:
  void step();
  void click(engine::Point design);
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
