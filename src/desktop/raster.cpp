// Polygon distance and the export of a raster for upload.
#include "desktop/raster.h"

namespace brightdraw::desktop {

// Measures the signed distance from a point to a polygon, negative inside, and converts float
// pixels with premultiplied alpha to 8-bit straight alpha. The polygon needs at least one point,
// as v[0] is read unchecked.
float sdf::polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.f, 1.f);
    d = std::min(d, dot(b, b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    // Each edge that a ray from p crosses flips the flag, so an odd count means inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.f : 1.f) * std::sqrt(d);
}

std::vector<std::uint8_t> Raster::to_rgba8() const {
  std::vector<std::uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = px_[i + 3];
    // Fully transparent pixels become black instead of dividing by zero.
    const float inv = a > 0 ? 1.f / a : 0.f;
    for (int k = 0; k < 3; ++k) {
      out[i + static_cast<size_t>(k)] =
          static_cast<std::uint8_t>(std::clamp(px_[i + static_cast<size_t>(k)] * inv, 0.f, 1.f) * 255.f + 0.5f);
    }
    out[i + 3] = static_cast<std::uint8_t>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
  }
  return out;
}

}  // namespace brightdraw::desktop
