// Polygon distance and the export of a raster for upload.
#include "frontend/raster.h"

namespace brightdraw::frontend {

// Measures signed distance to a polygon and exports premultiplied floats as straight-alpha
// integers. The distance keeps the nearest squared edge distance and flips `inside` at each
// crossing; to_argb8888 runs export_rows over the whole height, while other callers may take
// bands.
float sdf::polygon(Vec2 p, const std::vector<Vec2>& v) {
  // Needs at least one point, and neighbouring points must differ, or dot(e, e) below is 0.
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
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.f : 1.f) * std::sqrt(d);
}

std::vector<std::uint32_t> Raster::to_argb8888(bool* opaque) const {
  std::vector<std::uint32_t> out(px_.size() / 4);
  export_rows(0, height_, out.data(), opaque);
  return out;
}

void Raster::export_rows(int first_row, int rows, std::uint32_t* out, bool* opaque) const {
  bool all = true;
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  const size_t begin = static_cast<size_t>(first_row) * static_cast<size_t>(width_);
  const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(width_);
  for (size_t i = 0; i < count; ++i) {
    const float* p = &px_[(begin + i) * 4];
    const float a = p[3];
    // Undoes the premultiplying: red 0.25 at alpha 0.5 becomes 0.5, stored as 128. Zero alpha
    // gives transparent black instead of a division by zero.
    const float inv = a > 0 ? 1.f / a : 0.f;
    const std::uint32_t alpha = byte(a);
    all = all && alpha == 255;
    out[i] = alpha << 24 | byte(p[0] * inv) << 16 | byte(p[1] * inv) << 8 | byte(p[2] * inv);
  }
  if (opaque) *opaque = all;
}

}  // namespace brightdraw::frontend
