// The shared casino artwork, painted with distance fields.
#include "frontend/panel_art.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace brightdraw::frontend {

namespace {
// Paints artwork in layers, back to front: a later fill or blend covers an earlier one, so the
// order of calls decides the picture. Shapes with crisp outlines go through r.fill as a distance
// function and a paint, which smooths their edges; felt, rays and glow blend pixel by pixel. Sizes
// derive from the raster's own. gold_shade colours the metal, and panels and coins run it upside
// down on an inner layer for a bevelled look.
constexpr float kPi = std::numbers::pi_v<float>;

// The same pixel gives the same value from 0 to 1, so a repaint repeats the grain. The arithmetic
// is unsigned because it overflows: unsigned wraps, signed overflow would be undefined.
float hash(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.f;
}

Vec2 centre_of(const Raster& r) { return {static_cast<float>(r.width()) / 2, static_cast<float>(r.height()) / 2}; }
}  // namespace

// The stretches share their colours at t 0.4 and 0.55, so no seam shows. For y0 0 and y1 100, y 20
// gives t 0.2, halfway through the first. A y outside the range takes an end colour, as mix
// clamps.
Rgba gold_shade(float y, float y0, float y1) {
  const float t = (y - y0) / std::max(1.f, y1 - y0);
  if (t < 0.4f) return mix(rgb(0xfff3b8), rgb(0xe2a831), t / 0.4f);
  if (t < 0.55f) return mix(rgb(0xe2a831), rgb(0xffe27d), (t - 0.4f) / 0.15f);
  return mix(rgb(0xffe27d), rgb(0x8f5f0e), (t - 0.55f) / 0.45f);
}

void paint_felt(Raster& r, Rgba centre, Rgba edge) {
  const Vec2 c = centre_of(r);
  const float reach = length(c) * 1.05f;
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Elliptical falloff: the lamp above the middle of the table.
      const Vec2 d{(p.x - c.x) / (c.x * 1.15f), (p.y - c.y * 0.8f) / (c.y * 1.3f)};
      // The edge colour is reached at length 1. On the middle column the top lies at 0.8 / 1.3 =
      // 0.62 and the bottom at 1.2 / 1.3 = 0.92, so the bottom is nearer the edge colour.
      Rgba col = mix(centre, edge, std::pow(std::min(1.f, length(d)), 1.6f));
      const float weave = (hash(x, y) - 0.5f) * 0.05f + (((x + y) & 3) == 0 ? 0.012f : 0.f);
      col.r += weave;
      col.g += weave;
      col.b += weave;
      r.blend(x, y, col, 1);
    }
  }
  (void)reach;
}

void paint_panel(Raster& r, Rgba inner_top, Rgba inner_bottom, float radius, float rim) {
  const Vec2 c = centre_of(r);
  const float h = static_cast<float>(r.height());
  const Vec2 half{c.x - 0.5f, c.y - 0.5f};
  // A drop shadow inside the raster's margin would clip; the rim carries the depth instead.
  r.fill([&](Vec2 p) { return sdf::round_box(p, c, half, radius); }, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
  // With the gold reversed, a rim of 10 shows 3.5 pixels of one shade and 6.5 of the other.
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {half.x - rim * 0.35f, half.y - rim * 0.35f}, radius);
      },
      [&](Vec2 p) { return gold_shade(h - p.y, 0, h); });
  r.fill(
      [&](Vec2 p) {
        // Taking the rim off the radius keeps both corner arcs on one centre, so the rim stays
        // even round the bend: radius 24 and rim 10 give 14.
        return sdf::round_box(p, c, {half.x - rim, half.y - rim}, std::max(1.f, radius - rim));
      },
      vertical(inner_top, inner_bottom, rim, h - rim));
}

void paint_button(Raster& r, const ButtonColours& col, bool round) {
  const Vec2 c = centre_of(r);
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  const float radius = round ? std::min(w, h) / 2 - 0.5f : std::min(h * 0.32f, w * 0.3f);
  const float rim = std::max(1.5f, std::min(w, h) * 0.07f);
  const Vec2 half{w / 2 - 0.5f, h / 2 - 0.5f};
  auto outer = [&](Vec2 p) {
    return round ? sdf::circle(p, c, std::min(half.x, half.y)) : sdf::round_box(p, c, half, radius);
  };
  r.fill(outer, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
  // Adding to a signed distance moves the edge inwards, so the body follows either outline, rim
  // pixels inside it.
  auto body = [&](Vec2 p) { return outer(p) + rim; };
  r.fill(body, vertical(col.top, col.bottom, rim, h - rim));
  // Gloss on the upper half.
  auto gloss = [&](Vec2 p) { return sdf::intersect(body(p) + rim * 0.3f, p.y - h * 0.48f); };
  r.fill(gloss, vertical(rgb(0xffffff, 0.45f), rgb(0xffffff, 0.05f), rim, h * 0.48f));
}

void paint_star(Raster& r, Rgba light, Rgba deep) {
  const Vec2 c = centre_of(r);
  const float outer = std::min(c.x, c.y) * 0.98f;
  std::vector<Vec2> v;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, as y grows downwards, and steps 36 degrees: even i are tips, odd i
    // notches.
    const float a = static_cast<float>(i) * kPi / 5 - kPi / 2;
    const float rad = i % 2 == 0 ? outer : outer * 0.45f;
    v.push_back({c.x + std::cos(a) * rad, c.y + std::sin(a) * rad});
  }
  const float edge = std::max(1.f, outer * 0.06f);
  r.fill([&](Vec2 p) { return sdf::polygon(p, v); }, solid(mix(deep, rgb(0x000000), 0.4f)));
  r.fill([&](Vec2 p) { return sdf::polygon(p, v) + edge; }, radial(light, deep, {c.x, c.y - outer * 0.2f}, outer));
}

void paint_rays(Raster& r, Rgba colour, int rays, float turn) {
  const Vec2 c = centre_of(r);
  const float reach = std::min(c.x, c.y);
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f - c.x, static_cast<float>(y) + 0.5f - c.y};
      const float d = length(p) / reach;
      if (d > 1) continue;
      // Counts ray spacings round the circle. A whole number of rays closes the seam where atan2
      // jumps, and adding 1 to `turn` gives the same picture.
      const float a = (std::atan2(p.y, p.x) / (2 * kPi) + 0.5f) * static_cast<float>(rays) + turn;
      // Peaks at fraction 0.5 and reaches 0 at 0.25 and 0.75, so rays and gaps are equally wide.
      const float ray = std::max(0.f, 1 - std::abs(a - std::floor(a) - 0.5f) * 4);
      const float fade = (1 - d) * (1 - d);
      r.blend(x, y, colour, std::clamp(ray * fade * 1.4f, 0.f, 1.f) * colour.a);
    }
  }
}

void paint_chip(Raster& r, Rgba body, Rgba stripes) {
  const Vec2 c = centre_of(r);
  const float rad = std::min(c.x, c.y) - 1;
  r.fill([&](Vec2 p) { return sdf::circle(p, c, rad); }, solid(mix(body, rgb(0x000000), 0.35f)));
  r.fill([&](Vec2 p) { return sdf::circle(p, c, rad * 0.95f); }, solid(body));
  // Edge spots.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    const Vec2 a0{c.x + std::cos(a - 0.16f) * rad * 0.95f, c.y + std::sin(a - 0.16f) * rad * 0.95f};
    const Vec2 a1{c.x + std::cos(a + 0.16f) * rad * 0.95f, c.y + std::sin(a + 0.16f) * rad * 0.95f};
    const Vec2 b0{c.x + std::cos(a - 0.12f) * rad * 0.72f, c.y + std::sin(a - 0.12f) * rad * 0.72f};
    const Vec2 b1{c.x + std::cos(a + 0.12f) * rad * 0.72f, c.y + std::sin(a + 0.12f) * rad * 0.72f};
    // The corners run round the outline; b0 before b1 would make the sides cross.
    const std::vector<Vec2> v{a0, a1, b1, b0};
    r.fill([&](Vec2 p) { return sdf::polygon(p, v); }, solid(stripes));
  }
  r.fill([&](Vec2 p) { return sdf::stroke(sdf::circle(p, c, rad * 0.62f), std::max(0.8f, rad * 0.03f)); },
         solid(stripes));
  r.fill([&](Vec2 p) { return sdf::circle(p, c, rad * 0.55f); },
         radial(mix(body, rgb(0xffffff), 0.3f), body, c, rad * 0.55f));
}

void paint_coin(Raster& r, float squash) {
  const Vec2 c = centre_of(r);
  const float rad = std::min(c.x, c.y) - 1;
  // The floor leaves a sliver at squash 1 and keeps the division below from hitting zero.
  const float sx = std::max(0.08f, 1 - squash);
  // Tests the widened offset against a plain circle, then scales back to pixels: with sx 0.5, a
  // point 1 pixel beyond the side edge is 2 units out and returns 1.
  auto coin = [&](Vec2 p, float k) {
    const Vec2 q{(p.x - c.x) / sx, p.y - c.y};
    return (length(q) - rad * k) * sx;
  };
  const float h = static_cast<float>(r.height());
  r.fill([&](Vec2 p) { return coin(p, 1); }, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
  r.fill([&](Vec2 p) { return coin(p, 0.78f); }, [&](Vec2 p) { return gold_shade(h - p.y, 0, h); });
  r.fill([&](Vec2 p) { return coin(p, 0.5f); }, solid(rgb(0xfff0a0, 0.5f)));
}

void paint_glow(Raster& r, Rgba colour) {
  const Vec2 c = centre_of(r);
  const float rad = std::min(c.x, c.y);
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) {
      const float d = length(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - c) / rad;
      // The squared fade leaves a quarter at half the radius and flattens towards the rim, so no
      // edge shows.
      if (d < 1) r.blend(x, y, colour, colour.a * (1 - d) * (1 - d));
    }
  }
}

}  // namespace brightdraw::frontend
