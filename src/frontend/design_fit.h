// Where the design area stands in a window or screen of any shape: as large as fits with its own
// shape kept, centred, the rest left as bars.
#pragma once

#include <algorithm>
#include <cmath>

#include "frontend/arrangement.h"

namespace brightdraw::frontend {

struct DesignFit {
  double scale = 1;  // pixels per design unit, the same across and down
  double x = 0;      // the design area's top-left corner in the window's pixels
  double y = 0;
  int width = 1;  // its size in whole pixels
  int height = 1;
};

inline DesignFit fit_design(int window_width, int window_height, DesignArea area = kWideArea) {
  const double w = std::max(window_width, 1);
  const double h = std::max(window_height, 1);
  DesignFit fit;
  fit.scale = std::min(w / area.width, h / area.height);
  fit.width = std::max(1, static_cast<int>(std::lround(area.width * fit.scale)));
  fit.height = std::max(1, static_cast<int>(std::lround(area.height * fit.scale)));
  fit.x = std::floor((w - fit.width) / 2);
  fit.y = std::floor((h - fit.height) / 2);
  return fit;
}

}  // namespace brightdraw::frontend
