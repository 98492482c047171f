// SDL's message box needs no window, renderer or initialised video: it opens the display itself,
// and fails at once when there is none.
#include "desktop/fatal_error.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

namespace brightdraw::desktop {

namespace {

bool set_in_environment(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// No display, or one of SDL's drivers that draw nowhere a player could see (tests, servers): a box
// shown anyway would wait on a click that cannot come.
bool headless() {
  if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const std::string_view name(driver);
    if (name == "offscreen" || name == "dummy" || name == "evdev") return true;
  }
#if defined(__linux__)
  return !set_in_environment("DISPLAY") && !set_in_environment("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

}  // namespace

bool report_fatal_error(const std::string& message) {
  std::fprintf(stderr, "brightdraw: %s\n", message.c_str());
  std::fflush(stderr);
  if (headless()) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brightdraw", message.c_str(), nullptr) == 0;
}

}  // namespace brightdraw::desktop
