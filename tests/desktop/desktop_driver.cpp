// The test driver of the desktop front-end.
#include "desktop_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brightdraw::desktop::testing {

namespace {
// Called while the arguments for DesktopApp are being made, so the variables are set before the
// app's constructor runs. They replace what the caller had and stay set for the rest of the
// process.
DesktopOptions options_for(const std::string& data_dir, int width, int height) {
  // The real window code, without a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software renderer, and no EGL: the offscreen driver would otherwise load Mesa's GL stack
  // (tens of MB, and its offscreen buffers grow without a display).
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
  DesktopOptions options;
  options.data_dir = data_dir;
  options.windowed = std::make_pair(width, height);
  return options;
}
}  // namespace

DesktopDriver::DesktopDriver(const std::string& data_dir, int width, int height) {
  TestHooks hooks;
  // The app gets a pointer to random_, which is declared before app_ in the class and so is
  // destroyed after it.
  hooks.random = &random_;
  app_ = std::make_unique<DesktopApp>(options_for(data_dir, width, height), hooks);
  // Gives the scripted random the game's own deck, read from the dumped field, or an empty list
  // when the game has no such field yet. It is set once app_ exists, because it reads through it.
  random_.set_deck_source([this] {
    std::vector<int> deck;
    const nlohmann::json fields = app_->game().dump_fields();
    if (auto it = fields.find("shufle_arr"); it != fields.end()) deck = it->get<std::vector<int>>();
    return deck;
  });
  step();
}

DesktopDriver::~DesktopDriver() = default;

void DesktopDriver::step() {
  app_->step(now_);
  // The picture read back earlier no longer matches the screen; the next pixel read captures
  // again.
  fresh_ = false;
}

// The last frame is cut short to land exactly on the end: wait(50) from 0 draws at 20, 40 and 50.
// A wait of 0 draws nothing.
void DesktopDriver::wait(engine::Millis ms) {
  const engine::Millis end = now_ + ms;
  while (now_ < end) {
    now_ = std::min(end, now_ + 20);
    step();
  }
}

void DesktopDriver::jump(engine::Millis ms) {
  now_ += ms;
  step();
}

// Throws for a name the stage lacks, so a misspelt element stops the test. Visibility is not
// looked at: a hidden element still gives its centre.
engine::Point DesktopDriver::centre_of(const std::string& element) const {
  const engine::Element* e = app_->game().current_stage().find(element);
  if (!e) throw std::runtime_error("no element '" + element + "' on this screen");
  return e->absolute_centre();
}

// Only queues the event; the callers here step a frame afterwards so that the app can take it up.
// SDL wants a pointer it may write to, hence the copy.
void DesktopDriver::push(const SDL_Event& event) {
  SDL_Event copy = event;
  SDL_PushEvent(&copy);
}

void DesktopDriver::wheel(int notches) {
  SDL_Event turn{};
  turn.type = SDL_MOUSEWHEEL;
  turn.wheel.y = notches;
  push(turn);
  wait(20);
}

void DesktopDriver::tap(const std::string& element) { click(centre_of(element)); }

// The button's place in the list also finds its box. False also means that the dialog has no
// button of that label.
bool DesktopDriver::choose_dialog(const std::string& label) {
  const sandbox::OverlayDialog* dialog = app_->overlay().current();
  if (!dialog) return false;
  for (size_t i = 0; i < dialog->buttons.size(); ++i) {
    if (dialog->buttons[i] == label) {
      const frontend::Box b = app_->overlay().button_box(i);
      click({b.cx, b.cy});
      return true;
    }
  }
  return false;
}

// Press and release fall in separate frames, so a click moves game time on by 40 ms.
void DesktopDriver::click(engine::Point design) {
  const auto [x, y] = app_->window().to_window(design);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(app_->window().sdl());
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  push(e);
  wait(20);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  push(e);
  wait(20);
}

void DesktopDriver::touch(const std::string& element) {
  const auto [x, y] = app_->window().to_window(centre_of(element));
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(app_->window().sdl(), &w, &h);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 5;
  // SDL gives finger positions as a share of the window. The half pixel aims at the pixel's
  // middle: 640 of 1280 becomes 640.5 / 1280, which scales back to 640 and cannot round down to
  // 639.
  e.tfinger.x = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
  e.tfinger.y = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
  push(e);
  wait(20);
  e.type = SDL_FINGERUP;
  push(e);
  wait(20);
}

// Both events are queued before the one frame, so a key takes 20 ms where a click takes 40.
void DesktopDriver::key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.state = SDL_PRESSED;
  push(e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  push(e);
  wait(20);
}

void DesktopDriver::cards(const std::vector<int>& codes) { random_.queue_cards(codes); }

Colour DesktopDriver::pixel(engine::Point design) const {
  const auto [wx, wy] = app_->window().to_window(design);
  return window_pixel(wx, wy);
}

// Captures once a frame, at the first read, and serves later reads from that picture, so count()
// can sample thousands of points cheaply. Positions outside the picture read its nearest edge
// pixel, and an empty capture reads as black.
Colour DesktopDriver::window_pixel(int wx, int wy) const {
  if (!fresh_) {
    picture_ = app_->capture();
    fresh_ = true;
  }
  if (picture_.rgba.empty()) return {};
  const int x = std::clamp(wx, 0, picture_.width - 1);
  const int y = std::clamp(wy, 0, picture_.height - 1);
  const Uint8* px =
      &picture_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture_.width) + static_cast<size_t>(x)) * 4];
  return {px[0], px[1], px[2]};
}

// Counts samples, not window pixels, so a threshold holds only for its step: a width of 9 at step
// 3 gives three columns, at -4.5, -1.5 and 1.5 from the centre.
int DesktopDriver::count(engine::Point centre, double width, double height, const std::function<bool(Colour)>& test,
                         double step) const {
  int n = 0;
  for (double y = centre.y - height / 2; y < centre.y + height / 2; y += step) {
    for (double x = centre.x - width / 2; x < centre.x + width / 2; x += step) {
      if (test(pixel({x, y}))) ++n;
    }
  }
  return n;
}

// Moves a new driver to 4740 ms: 2600, the tap's 40 and 2100.
void DesktopDriver::to_lobby() {
  wait(2600);
  tap("login");
  wait(2100);
}

// Dark and grey are sorted out first, which also keeps both divisions from a zero divisor. The
// rest go by hue in degrees: (255, 200, 0) gives about 47, gold, and (128, 0, 255) about 270,
// purple. Adding 6 before fmod keeps reds that lean to blue positive: (255, 0, 40) gives about
// 351, still red.
Hue hue_of(Colour c) {
  const double r = c.r / 255.0;
  const double g = c.g / 255.0;
  const double b = c.b / 255.0;
  const double hi = std::max({r, g, b});
  const double lo = std::min({r, g, b});
  if (hi < 0.2) return Hue::Dark;
  const double saturation = (hi - lo) / hi;
  if (saturation < 0.2) return Hue::Grey;
  double hue = 0;
  const double d = hi - lo;
  if (hi == r)
    hue = 60 * std::fmod((g - b) / d + 6, 6.0);
  else if (hi == g)
    hue = 60 * ((b - r) / d + 2);
  else
    hue = 60 * ((r - g) / d + 4);
  if (hue < 15 || hue >= 330) return Hue::Red;
  if (hue < 36) return Hue::Orange;
  if (hue < 65) return Hue::Gold;
  if (hue < 170) return Hue::Green;
  if (hue < 255) return Hue::Blue;
  return Hue::Purple;
}

const char* name_of(Hue h) {
  switch (h) {
    case Hue::Gold:
      return "gold";
    case Hue::Orange:
      return "orange";
    case Hue::Red:
      return "red";
    case Hue::Purple:
      return "purple";
    case Hue::Blue:
      return "blue";
    case Hue::Green:
      return "green";
    case Hue::Grey:
      return "grey";
    case Hue::Dark:
      return "dark";
  }
  return "?";
}

bool DesktopDriver::save(const std::string& path) { return app_->save_png(path); }

std::string screenshot_dir(const std::string& fallback) {
  const char* dir = std::getenv("BRIGHTDRAW_SCREENSHOT_DIR");
  // A variable set to an empty string counts as unset.
  std::string out = dir && *dir ? dir : fallback;
  std::filesystem::create_directories(out);
  return out;
}

// The process id keeps test programs running side by side apart. Within one process the same name
// means the same directory, emptied again, so two users alive together need different names.
std::string fresh_dir(const std::string& name) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("brightdraw-desktop-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace brightdraw::desktop::testing
