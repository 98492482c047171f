// The game's window and its renderer: the design area scaled to the window (or the screen in full
// screen) with its shape kept, centred between bars, nothing cropped.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/stage.h"

namespace brightdraw::frontend {
struct DesignFit;
}

namespace brightdraw::desktop {

// The smallest window, in which the smallest text of the game still reads.
inline constexpr int kMinimumWidth = 800;
inline constexpr int kMinimumHeight = 450;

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
  [[nodiscard]] bool full_screen() const { return full_screen_; }

  // The renderer's output in pixels.
  [[nodiscard]] std::pair<int, int> output_size() const;
  // A point in window coordinates (the mouse's, a pixel's centre at +0.5) in design coordinates;
  // points on the bars fall outside the design area.
  [[nodiscard]] engine::Point to_design(double x, double y) const;
  // A touch's point, given as fractions of the window's width and height.
  [[nodiscard]] engine::Point fraction_to_design(double fx, double fy) const;
  // And back, for synthetic input in tests.
  [[nodiscard]] std::pair<int, int> to_window(engine::Point p) const;

 private:
  [[nodiscard]] frontend::DesignFit fit() const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool full_screen_ = false;
  SDL_Rect windowed_{};  // where the window stood before full screen
};

}  // namespace brightdraw::desktop
