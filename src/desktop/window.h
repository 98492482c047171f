// The game's window and its renderer: the design area stretched to the window (or the screen in
// full screen), width and height scaled on their own, with no borders and nothing cropped.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/stage.h"

namespace brightdraw::desktop {

class Window {
 public:
  // `size` null: a window fitted to the display, which the title set-up switches to full screen.
  explicit Window(std::optional<std::pair<int, int>> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() { return window_; }
  SDL_Renderer* renderer() { return renderer_; }

  void set_full_screen(bool on);
  void toggle_full_screen() { set_full_screen(!full_screen()); }
  [[nodiscard]] bool full_screen() const;

  // The renderer's output in pixels.
  [[nodiscard]] std::pair<int, int> output_size() const;
  // A point in window coordinates (mouse) in design coordinates.
  [[nodiscard]] engine::Point to_design(int x, int y) const;
  // And back, for synthetic input in tests.
  [[nodiscard]] std::pair<int, int> to_window(engine::Point p) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace brightdraw::desktop
