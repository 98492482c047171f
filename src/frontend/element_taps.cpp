// The nearest reachable point of an element, on a grid over it when its centre is covered.
#include "frontend/element_taps.h"

#include <cmath>

namespace brightdraw::frontend {

std::optional<engine::Point> reach_point(const engine::Stage& stage, const engine::Element& element) {
  if (!element.shown()) return std::nullopt;
  const engine::Point c = element.absolute_centre();
  if (stage.hit_test(c) == &element) return c;
  // Something lies over the centre: the nearest free spot on a grid over the element, if any.
  constexpr int kGrid = 8;
  const double w = element.width * std::abs(element.scale_x);
  const double h = element.height * std::abs(element.scale_y);
  std::optional<engine::Point> best;
  double best_distance = 0;
  for (int i = 0; i <= kGrid; ++i) {
    for (int j = 0; j <= kGrid; ++j) {
      const engine::Point p{c.x + w * (i / double(kGrid) - 0.5) * 0.98, c.y + h * (j / double(kGrid) - 0.5) * 0.98};
      const double distance = std::hypot(p.x - c.x, p.y - c.y);
      if (stage.hit_test(p) == &element && (!best || distance < best_distance)) {
        best = p;
        best_distance = distance;
      }
    }
  }
  return best;
}

bool tap_first(engine::Stage& stage, engine::Input& input, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const engine::Element* element = stage.find(name);
    if (!element) continue;
    if (const std::optional<engine::Point> at = reach_point(stage, *element)) {
      input.press(stage, *at);
      input.release(stage, *at);
      return true;
    }
  }
  return false;
}

}  // namespace brightdraw::frontend
