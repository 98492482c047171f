// Window creation, full screen and the mapping of window points to the design area (see design_fit.h).
#include "desktop/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/design_fit.h"

namespace brightdraw::desktop {

Window::Window(std::optional<std::pair<int, int>> size) {
  int w = static_cast<int>(engine::kDesignWidth);
  int h = static_cast<int>(engine::kDesignHeight);
  if (size) {
    std::tie(w, h) = *size;
  } else {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // The design shape, as large as fits in most of the display.
      const double fit = std::min(usable.w * 0.9 / engine::kDesignWidth, usable.h * 0.9 / engine::kDesignHeight);
      w = static_cast<int>(engine::kDesignWidth * std::min(fit, 1.0));
      h = static_cast<int>(engine::kDesignHeight * std::min(fit, 1.0));
    }
  }
  window_ = SDL_CreateWindow("Brightdraw Video Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::set_full_screen(bool on) {
  if (on == full_screen_) return;
  // A borderless window the size of the screen rather than SDL's full-screen state: that one is
  // carried out by the window manager, and without one the window keeps its size while SDL draws
  // for the screen's, cropped.
  if (on) {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  SDL_RaiseWindow(window_);
  full_screen_ = on;
}

std::pair<int, int> Window::output_size() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

frontend::DesignFit Window::fit() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return frontend::fit_design(w, h);
}

engine::Point Window::to_design(double x, double y) const {
  const frontend::DesignFit f = fit();
  const double per_unit = f.width / engine::kDesignWidth;
  return {(x - f.x) / per_unit, (y - f.y) / per_unit};
}

engine::Point Window::fraction_to_design(double fx, double fy) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return to_design(fx * w, fy * h);
}

std::pair<int, int> Window::to_window(engine::Point p) const {
  const frontend::DesignFit f = fit();
  const double per_unit = f.width / engine::kDesignWidth;
  return {static_cast<int>(std::floor(f.x + p.x * per_unit)), static_cast<int>(std::floor(f.y + p.y * per_unit))};
}

}  // namespace brightdraw::desktop
