// A small software painter for the artwork made at start-up: shapes given as signed distance
// functions are filled with anti-aliased edges into a premultiplied RGBA buffer, then uploaded once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brightdraw::frontend {

struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }

// Straight (not premultiplied) colour, components 0..1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

inline Rgba rgb(int hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.f, static_cast<float>((hex >> 8) & 0xff) / 255.f,
          static_cast<float>(hex & 0xff) / 255.f, alpha};
}
inline Rgba mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// Signed distances in pixels: negative inside.
namespace sdf {
inline float circle(Vec2 p, Vec2 c, float r) { return length(p - c) - r; }
// A box centred at c with half size h and corner radius r.
inline float round_box(Vec2 p, Vec2 c, Vec2 h, float r) {
  const float qx = std::abs(p.x - c.x) - h.x + r;
  const float qy = std::abs(p.y - c.y) - h.y + r;
  const float ox = std::max(qx, 0.f);
  const float oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}
inline float segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.f, 1.f);
  return length(pa - ba * h) - r;
}
// Any simple polygon (even-odd inside test).
float polygon(Vec2 p, const std::vector<Vec2>& v);
inline float unite(float a, float b) { return std::min(a, b); }
inline float subtract(float a, float b) { return std::max(a, -b); }
inline float intersect(float a, float b) { return std::max(a, b); }
inline float stroke(float d, float half_width) { return std::abs(d) - half_width; }
}  // namespace sdf

class Raster {
 public:
  Raster(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width * height) * 4, 0.f) {}

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  // Fills the shape `dist(p)` with `paint(p)` inside the pixel bounds [x0,x1) x [y0,y1).
  template <typename Dist, typename Paint>
  void fill(Dist dist, Paint paint, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float coverage = std::clamp(0.5f - dist(p), 0.f, 1.f);
        if (coverage <= 0) continue;
        blend(x, y, paint(p), coverage);
      }
    }
  }
  template <typename Dist, typename Paint>
  void fill(Dist dist, Paint paint) {
    fill(dist, paint, 0, 0, width_, height_);
  }
  template <typename Dist>
  void fill_solid(Dist dist, Rgba colour) {
    fill(dist, [colour](Vec2) { return colour; });
  }

  // Composites a coverage mask (one byte per pixel, row pitch `pitch`) tinted with `paint`.
  template <typename Paint>
  void draw_mask(const std::uint8_t* mask, int w, int h, int pitch, int at_x, int at_y, Paint paint,
                 bool rotate180 = false) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int sx = rotate180 ? w - 1 - x : x;
        const int sy = rotate180 ? h - 1 - y : y;
        const float coverage = static_cast<float>(mask[sy * pitch + sx]) / 255.f;
        const int dx = at_x + x;
        const int dy = at_y + y;
        if (coverage <= 0 || dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
        blend(dx, dy, paint(Vec2{static_cast<float>(dx), static_cast<float>(dy)}), coverage);
      }
    }
  }

  void blend(int x, int y, Rgba c, float coverage) {
    float* d = &px_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    const float a = c.a * coverage;
    d[0] = c.r * a + d[0] * (1 - a);
    d[1] = c.g * a + d[1] * (1 - a);
    d[2] = c.b * a + d[2] * (1 - a);
    d[3] = a + d[3] * (1 - a);
  }

  // Lays `src` over this raster with its top-left at (x, y).
  void draw(const Raster& src, int at_x, int at_y) {
    for (int y = std::max(0, -at_y); y < src.height_ && at_y + y < height_; ++y) {
      for (int x = std::max(0, -at_x); x < src.width_ && at_x + x < width_; ++x) {
        const float* s =
            &src.px_[(static_cast<size_t>(y) * static_cast<size_t>(src.width_) + static_cast<size_t>(x)) * 4];
        float* d =
            &px_[(static_cast<size_t>(at_y + y) * static_cast<size_t>(width_) + static_cast<size_t>(at_x + x)) * 4];
        const float keep = 1 - s[3];
        for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * keep;
      }
    }
  }
  // Multiplies every pixel's opacity by `f`, as drawing it faded would.
  void fade(float f) {
    for (float& v : px_) v *= f;
  }

  // Straight-alpha 32-bit pixels 0xAARRGGBB (SDL_PIXELFORMAT_ARGB8888, the format SDL's renderers
  // blend fastest), and whether every pixel is opaque.
  [[nodiscard]] std::vector<std::uint32_t> to_argb8888(bool* opaque) const;
  // The same for `rows` rows from `first_row`, into `out` (width x rows pixels).
  void export_rows(int first_row, int rows, std::uint32_t* out, bool* opaque) const;

 private:
  int width_;
  int height_;
  std::vector<float> px_;  // premultiplied
};

// Paints shared by the artwork.
inline auto solid(Rgba c) {
  return [c](Vec2) { return c; };
}
// From `top` at y0 to `bottom` at y1.
inline auto vertical(Rgba top, Rgba bottom, float y0, float y1) {
  return [=](Vec2 p) { return mix(top, bottom, (p.y - y0) / std::max(1.f, y1 - y0)); };
}
inline auto radial(Rgba inner, Rgba outer, Vec2 c, float r) {
  return [=](Vec2 p) { return mix(inner, outer, length(p - c) / std::max(1.f, r)); };
}

}  // namespace brightdraw::frontend
