// Looks of the free-chips countdown (the clock box, its message box, the claim panel and its coin
// shower) and of the lobby's daily bonus wheel (the page, the wheel turned by its markers, the
// pointer, the prize captions, the coin burst and the page's buttons).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "bonus/daily_bonus_wheel_layout.h"
#include "bonus/free_chips_countdown_layout.h"
#include "bonus/wheel_prizes.h"
#include "frontend/card_art.h"
#include "frontend/coin_effects.h"
#include "frontend/looks.h"
#include "frontend/text_styles.h"

namespace brightdraw::frontend {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegree = kPi / 180;

// ---- the countdown ----

void stopwatch_icon(LookContext& c, const Box& at) {
  c.canvas.image(
      look::art_sized(
          c, "icon:stopwatch", 40, 40,
          [](Raster& r) {
            const float w = static_cast<float>(r.width());
            const Vec2 m{w / 2, w * 0.56f};
            const float rad = w * 0.38f;
            r.fill(
                [&](Vec2 p) {
                  return sdf::round_box(p, {m.x, w * 0.09f}, {w * 0.1f, w * 0.07f}, w * 0.03f);
                },
                [&](Vec2 p) { return gold_shade(p.y, 0, w * 0.2f); });
            r.fill([&](Vec2 p) { return sdf::circle(p, m, rad); },
                   [&](Vec2 p) { return gold_shade(p.y, m.y - rad, m.y + rad); });
            r.fill([&](Vec2 p) { return sdf::circle(p, m, rad * 0.78f); }, solid(rgb(0xfdf8ea)));
            const float line = std::max(1.f, w * 0.05f);
            r.fill([&](Vec2 p) { return sdf::segment(p, m, {m.x, m.y - rad * 0.6f}, line); }, solid(rgb(0x8e0b12)));
            r.fill(
                [&](Vec2 p) {
                  return sdf::segment(p, m, {m.x + rad * 0.4f, m.y + rad * 0.1f}, line);
                },
                solid(rgb(0x1a1a1a)));
            r.fill([&](Vec2 p) { return sdf::circle(p, m, line * 1.3f); }, solid(rgb(0x1a1a1a)));
          }),
      at);
}

void timer_box(LookContext& c) {
  const float s = c.canvas.art_scale();
  look::draw_art(c, "clock:box",
                 [&](Raster& r) { paint_panel(r, rgb(0x0b1220, 0.96f), rgb(0x020408, 0.96f), 14 * s, 4 * s); });
  if (c.pressed) c.canvas.fill(c.box.inset(5), rgb(0xffd75e, 0.15f));
  const float icon = c.box.h * 0.62f;
  stopwatch_icon(c, Box{c.box.left() + c.box.h * 0.5f, c.box.cy, icon, icon});
}

void timer_text(LookContext& c) {
  // Green digits of a machine's display; the end of the countdown in gold.
  const Rgba digits = c.element.text == "00 : 00 : 00" ? rgb(0xffd75e) : rgb(0x7dff9a);
  const TextStyle style = text_style::fixed(Face::MonoBold, c.box.h * 0.62f, digits);
  c.canvas.text(c.element.text, c.box.part(0.58f, 0.5f, 0.8f, 0.9f), style);
}

void timer_msgbox(LookContext& c) {
  // A bubble whose point reaches up to the clock box above it.
  const float notch = 14;
  const float sy = c.box.h / static_cast<float>(c.element.height);
  const Box with_notch{c.box.cx, c.box.cy - notch * sy / 2, c.box.w, c.box.h + notch * sy};
  const float s = c.canvas.art_scale();
  SDL_Texture* bubble = look::art_sized(
      c, "clock:bubble", static_cast<float>(c.element.width), static_cast<float>(c.element.height) + notch,
      [&](Raster& r) {
        const float w = static_cast<float>(r.width());
        const float h = static_cast<float>(r.height());
        const float top = notch * s;
        const Vec2 m{w / 2, (h + top) / 2};
        const Vec2 half{w / 2 - 1, (h - top) / 2 - 1};
        const std::vector<Vec2> point{{w / 2 - top * 1.2f, top + 2}, {w / 2, 1}, {w / 2 + top * 1.2f, top + 2}};
        auto body = [&](Vec2 p) { return sdf::unite(sdf::round_box(p, m, half, 16 * s), sdf::polygon(p, point)); };
        r.fill(body, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
        r.fill([&](Vec2 p) { return body(p) + 3 * s; }, vertical(rgb(0x1d3a66), rgb(0x0a1628), top, h));
      });
  c.canvas.image(bubble, with_notch);
  std::istringstream lines(c.element.text);
  std::string first;
  std::string second;
  std::getline(lines, first);
  std::getline(lines, second);
  const TextStyle head = text_style::label(c.box.h * 0.2f, rgb(0xffd75e));
  c.canvas.text(first, c.box.part(0.5f, 0.36f, 0.9f, 0.3f), head);
  const TextStyle body = text_style::body(c.box.h * 0.16f);
  c.canvas.text(second, c.box.part(0.5f, 0.68f, 0.9f, 0.26f), body);
}

// Stacks of chips, the prize of a reward panel, centred on `at` (its height is the stacks' height).
void chip_stacks(LookContext& c, const Box& at) {
  const Rgba bodies[3] = {rgb(0xc8102e), rgb(0x1d4fd1), rgb(0x111111)};
  const float chip = at.h * 0.5f;
  for (int stack = 0; stack < 3; ++stack) {
    const Rgba body = bodies[stack];
    SDL_Texture* t = look::art_sized(c, "chip:stack" + std::to_string(stack), 60, 60,
                                     [&](Raster& r) { paint_chip(r, body, rgb(0xffffff)); });
    const int height = 3 + (stack == 1 ? 2 : 0);
    const float x = at.cx + (static_cast<float>(stack) - 1) * chip * 1.05f;
    for (int k = 0; k < height; ++k) {
      c.canvas.image(t, Box{x, at.bottom() - chip / 2 - static_cast<float>(k) * chip * 0.18f, chip, chip});
    }
  }
}

void free_chips_panel(LookContext& c) {
  const float s = c.canvas.art_scale();
  // Still rays: the panel may wait at a table for a long time, and the loop sleeps meanwhile.
  c.canvas.rays(Box{c.box.cx, c.box.cy, c.box.w * 1.25f, c.box.h * 1.5f}, 16, 0, rgb(0xffe27d, 0.3f), false);
  look::draw_art(c, "panel:freechips",
                 [&](Raster& r) { paint_panel(r, rgb(0x9c1230, 0.97f), rgb(0x3a0512, 0.97f), 30 * s, 9 * s); });
  const TextStyle title = text_style::heading(c.box.h * 0.14f);
  c.canvas.text(c.element.text, c.box.part(0.5f, 0.15f, 0.86f, 0.2f), title);
  const TextStyle line = text_style::caption(c.box.h * 0.075f, rgb(0xffffff, 0.9f));
  if (on_phone(c.canvas.arrangement())) {
    // In two lines, each readable on the small screen.
    c.canvas.text("THE CLOCK HAS RUN DOWN -", c.box.part(0.5f, 0.3f, 0.86f, 0.08f), line);
    c.canvas.text("YOUR CHIPS ARE READY!", c.box.part(0.5f, 0.38f, 0.86f, 0.08f), line);
  } else {
    c.canvas.text("THE CLOCK HAS RUN DOWN - YOUR CHIPS ARE READY!", c.box.part(0.5f, 0.29f, 0.86f, 0.1f), line);
  }
  chip_stacks(c, c.box.part(0.5f, 0.53f, 0.5f, 0.3f));
}

// ---- the bonus wheel ----

struct SectorColours {
  Rgba light;  // at the hub
  Rgba deep;   // at the rim
  Rgba label;
};

SectorColours sector_colours(std::int64_t prize) {
  switch (prize) {
    case 250:
      return {rgb(0xfff0a0), rgb(0xe0a018), rgb(0x6b1a00)};
    case 100:
      return {rgb(0xff6a6a), rgb(0xb30f1c), rgb(0xffffff)};
    case 50:
      return {rgb(0x6aaaff), rgb(0x1440a0), rgb(0xffffff)};
    default:
      return {rgb(0x78e68a), rgb(0x0f7f2e), rgb(0xffffff)};
  }
}

SDL_Color sdl(Rgba c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A marker's angle, clockwise from straight up, read from where the turn has carried it in the wheel.
float marker_angle(const engine::Element& wheel, const engine::Element& marker) {
  return std::atan2(static_cast<float>(marker.x - wheel.width / 2), static_cast<float>(wheel.height / 2 - marker.y)) /
         kDegree;
}

// A point at `radius` from the box's centre, `degrees` clockwise from straight up (radius in the
// element's own units, scaled as the box is).
SDL_FPoint on_wheel(const LookContext& c, float degrees, float radius) {
  const float a = degrees * kDegree;
  return {c.box.cx + std::sin(a) * radius * std::abs(c.scale_x), c.box.cy - std::cos(a) * radius * std::abs(c.scale_y)};
}

// Opaque triangles are copied without blending, which the software renderer does much faster.
void draw_triangles(LookContext& c, const std::vector<SDL_Vertex>& v, bool opaque) {
  SDL_SetRenderDrawBlendMode(c.canvas.renderer(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(c.canvas.renderer(), nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(c.canvas.renderer(), SDL_BLENDMODE_BLEND);
}

// A picture turned by `degrees` clockwise about the centre of `at`.
void turned(LookContext& c, SDL_Texture* t, const Box& at, float degrees) {
  if (!t) return;
  SDL_SetTextureAlphaMod(t, 255);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  const SDL_FRect r = at.rect();
  SDL_RenderCopyExF(c.canvas.renderer(), t, nullptr, &r, degrees, nullptr, SDL_FLIP_NONE);
}

constexpr float kFaceRadius = 196;  // the coloured face, inside the rim (the wheel is 440 across)

void wheel(LookContext& c) {
  const engine::Element& w = c.element;
  const float radius = static_cast<float>(w.width) / 2;
  // The shadow and the rim look the same at every turn: they are painted into the page (spin_page).
  // The six sectors, each centred on its marker, as coloured triangles: turning them costs nothing,
  // where a turned picture is slow on the software renderer.
  std::vector<SDL_Vertex> v;
  std::vector<float> edges;  // where each sector starts, degrees
  // The markers are looked up through the stage, so that a renderer that keeps unchanged pictures
  // knows this one follows them.
  for (int k = 1; k <= static_cast<int>(bonus::kWheelRows.size()); ++k) {
    const engine::Element* marker = c.stage.find("obj_" + std::to_string(k));
    if (!marker) continue;
    const float centre = marker_angle(w, *marker);
    const SectorColours col = sector_colours(std::atoll(marker->text.c_str()));
    constexpr int kSteps = 12;
    const float half = static_cast<float>(bonus::kSectorDegrees) / 2;
    // Bands of one colour each, light at the hub and deep at the rim: triangles of a single colour
    // take the software renderer's fast path.
    struct Band {
      float inner, outer, shade;
    };
    constexpr Band kBands[] = {{40, 112, 0.15f}, {112, 164, 0.5f}, {164, kFaceRadius, 0.85f}};
    for (const Band& band : kBands) {
      const SDL_Color colour = sdl(mix(col.light, col.deep, band.shade));
      for (int i = 0; i < kSteps; ++i) {
        const float a0 = centre - half + static_cast<float>(i) * 2 * half / kSteps;
        const float a1 = a0 + 2 * half / kSteps;
        const SDL_FPoint p00 = on_wheel(c, a0, band.inner);
        const SDL_FPoint p01 = on_wheel(c, a1, band.inner);
        const SDL_FPoint p10 = on_wheel(c, a0, band.outer);
        const SDL_FPoint p11 = on_wheel(c, a1, band.outer);
        for (SDL_FPoint p : {p00, p10, p11, p00, p11, p01}) v.push_back({p, colour, {0, 0}});
      }
    }
    edges.push_back(centre - half);
  }
  draw_triangles(c, v, true);

  // Gold spokes on the sector edges, and a pin at the rim on each.
  v.clear();
  const SDL_Color spoke = sdl(rgb(0xf2c04a));
  for (float edge : edges) {
    const float width_deg = 1.1f;
    const SDL_FPoint a = on_wheel(c, edge - width_deg * 3, 40);
    const SDL_FPoint b = on_wheel(c, edge + width_deg * 3, 40);
    const SDL_FPoint a2 = on_wheel(c, edge - width_deg, kFaceRadius);
    const SDL_FPoint b2 = on_wheel(c, edge + width_deg, kFaceRadius);
    for (SDL_FPoint p : {a, a2, b2, a, b2, b}) v.push_back({p, spoke, {0, 0}});
  }
  draw_triangles(c, v, true);
  SDL_Texture* pin = look::art_sized(c, "wheel:pin", 16, 16, [](Raster& r) {
    const float size = static_cast<float>(r.width());
    const Vec2 m{size / 2, size / 2};
    r.fill([&](Vec2 p) { return sdf::circle(p, m, size / 2 - 0.5f); },
           radial(rgb(0xffffff), rgb(0xb27a12), {m.x * 0.8f, m.y * 0.7f}, size / 2));
  });
  for (float edge : edges) {
    const SDL_FPoint p = on_wheel(c, edge, kFaceRadius - 8);
    c.canvas.image(pin, Box{p.x, p.y, 16 * std::abs(c.scale_x), 16 * std::abs(c.scale_y)});
  }

  // Bulbs round the rim that chase as the wheel turns (and stand still with it, so a waiting wheel
  // costs nothing to keep on screen).
  SDL_Texture* bulb_on = look::art_sized(c, "wheel:bulb:on", 18, 18, [](Raster& r) {
    const float size = static_cast<float>(r.width());
    const Vec2 m{size / 2, size / 2};
    r.fill([&](Vec2 p) { return sdf::circle(p, m, size / 2 - 0.5f); },
           radial(rgb(0xffffff), rgb(0xffb020), m, size / 2));
  });
  SDL_Texture* bulb_off = look::art_sized(c, "wheel:bulb:off", 18, 18, [](Raster& r) {
    const float size = static_cast<float>(r.width());
    const Vec2 m{size / 2, size / 2};
    r.fill([&](Vec2 p) { return sdf::circle(p, m, size / 2 - 0.5f); },
           radial(rgb(0xfff2c0), rgb(0x8a5a10), m, size / 2));
  });
  constexpr int kBulbs = 24;
  const int chase = edges.empty() ? 0 : static_cast<int>(std::floor(edges.front() / 15.f));
  for (int i = 0; i < kBulbs; ++i) {
    const SDL_FPoint p = on_wheel(c, static_cast<float>(i) * 360.f / kBulbs + 7.5f, (radius + kFaceRadius) / 2 + 1);
    const bool lit = (i + chase) % 2 == 0;
    c.canvas.image(lit ? bulb_on : bulb_off, Box{p.x, p.y, 13 * std::abs(c.scale_x), 13 * std::abs(c.scale_y)});
  }

  // The hub.
  c.canvas.image(look::art_sized(c, "wheel:hub", 96, 96,
                                 [&](Raster& r) {
                                   const float size = static_cast<float>(r.width());
                                   const Vec2 m{size / 2, size / 2};
                                   r.fill([&](Vec2 p) { return sdf::circle(p, m, size / 2 - 1); },
                                          [&](Vec2 p) { return gold_shade(p.y, 0, size); });
                                   r.fill([&](Vec2 p) { return sdf::circle(p, m, size * 0.38f); },
                                          radial(rgb(0xd8242f), rgb(0x5c060c), {m.x * 0.85f, m.y * 0.8f}, size * 0.4f));
                                   std::vector<Vec2> star;
                                   for (int i = 0; i < 10; ++i) {
                                     const float a = static_cast<float>(i) * kPi / 5 - kPi / 2;
                                     const float reach = i % 2 == 0 ? size * 0.3f : size * 0.13f;
                                     star.push_back({m.x + std::cos(a) * reach, m.y + std::sin(a) * reach});
                                   }
                                   r.fill(
                                       [&](Vec2 p) { return sdf::polygon(p, star); },
                                       [&](Vec2 p) { return gold_shade(p.y, m.y - size * 0.3f, m.y + size * 0.3f); });
                                 }),
                 Box{c.box.cx, c.box.cy, 96 * std::abs(c.scale_x), 96 * std::abs(c.scale_y)});
}

// A sector's prize, drawn where its marker stands and turned with the wheel: the amount over the
// word CHIPS, painted once per prize and turned as one picture (one turned copy a frame each).
constexpr float kLabelWidth = 110;
constexpr float kLabelHeight = 96;

void sector_label(LookContext& c) {
  const engine::Element* w = c.element.parent();
  if (!w) return;
  const float angle = marker_angle(*w, c.element);
  const SectorColours col = sector_colours(std::atoll(c.element.text.c_str()));
  const std::string prize = c.element.text;
  const float s = c.canvas.art_scale();
  SDL_Texture* label = look::art_sized(c, "wheel:label:" + prize, kLabelWidth, kLabelHeight, [&](Raster& r) {
    const float cx = static_cast<float>(r.width()) / 2;
    const float shadow = 2 * s;
    const int big = static_cast<int>(46 * s);
    const int small = static_cast<int>(17 * s);
    for (int pass = 0; pass < 2; ++pass) {
      const float d = pass == 0 ? shadow : 0;
      const Rgba ink = pass == 0 ? rgb(0x000000, 0.45f) : col.label;
      paint_text_centred(r, c.text, Face::SerifBold, big, prize, cx + d, 30 * s + d, ink);
      paint_text_centred(r, c.text, Face::CondensedBold, small, "CHIPS", cx + d, 72 * s + d, ink);
    }
  });
  // The picture's middle stands 20 inside the marker, on the line from the hub through it.
  const float a = angle * kDegree;
  const float sx = std::abs(c.scale_x);
  const float sy = std::abs(c.scale_y);
  const Box at{c.box.cx - std::sin(a) * 20 * sx, c.box.cy + std::cos(a) * 20 * sy, kLabelWidth * sx, kLabelHeight * sy};
  turned(c, label, at, angle);
}

void pointer(LookContext& c) {
  // The pin stands over the wheel's rim, its point on the top sector, just above that sector's prize.
  const float sx = std::abs(c.scale_x);
  const float sy = std::abs(c.scale_y);
  const float w = 54;
  const float h = 80;
  const float s = c.canvas.art_scale();
  SDL_Texture* t = look::art_sized(c, "wheel:pointer", w, h, [&](Raster& r) {
    const float rw = static_cast<float>(r.width());
    const float rh = static_cast<float>(r.height());
    const Vec2 head{rw / 2, rw / 2};
    const std::vector<Vec2> tip{{rw * 0.08f, rw * 0.62f}, {rw * 0.92f, rw * 0.62f}, {rw / 2, rh - 1}};
    auto body = [&](Vec2 p) { return sdf::unite(sdf::circle(p, head, rw / 2 - 1), sdf::polygon(p, tip)); };
    r.fill(body, [&](Vec2 p) { return gold_shade(p.y, 0, rh); });
    r.fill([&](Vec2 p) { return body(p) + 4 * s; }, vertical(rgb(0xf0353b), rgb(0x7a0810), 0, rh));
    r.fill([&](Vec2 p) { return sdf::circle(p, head, rw * 0.16f); },
           radial(rgb(0xffffff), rgb(0xffc83a), head, rw * 0.16f));
  });
  // The pointer box is 150 above the wheel's centre, whose rim is 220 from it.
  const float tip_y = c.box.cy - 22 * sy;
  c.canvas.image(t, Box{c.box.cx, tip_y - h * sy / 2, w * sx, h * sy});
}

void caption(LookContext& c) {
  static const std::array<const char*, 4> kPrizes{"10", "100", "250", "50"};
  const int picture = std::clamp(c.element.frame(), 1, 4);
  const float s = c.canvas.art_scale();
  look::draw_art(c, "wheel:caption", [&](Raster& r) {
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const Vec2 m{w / 2, h / 2};
    // A ribbon with folded ends behind a gold-framed plate.
    const std::vector<Vec2> left{
        {0, h * 0.3f}, {w * 0.16f, h * 0.3f}, {w * 0.16f, h * 0.85f}, {0, h * 0.85f}, {w * 0.06f, h * 0.57f}};
    const std::vector<Vec2> right{
        {w, h * 0.3f}, {w * 0.84f, h * 0.3f}, {w * 0.84f, h * 0.85f}, {w, h * 0.85f}, {w * 0.94f, h * 0.57f}};
    r.fill([&](Vec2 p) { return sdf::polygon(p, left); }, solid(rgb(0x7a0810)));
    r.fill([&](Vec2 p) { return sdf::polygon(p, right); }, solid(rgb(0x7a0810)));
    const Vec2 half{w * 0.38f, h * 0.42f};
    r.fill([&](Vec2 p) { return sdf::round_box(p, m, half, 14 * s); }, [&](Vec2 p) { return gold_shade(p.y, 0, h); });
    r.fill(
        [&](Vec2 p) {
          return sdf::round_box(p, m, {half.x - 5 * s, half.y - 5 * s}, 10 * s);
        },
        vertical(rgb(0xe8283a), rgb(0x6e0812), 0, h));
  });
  const TextStyle top = text_style::raised_caption(c.box.h * 0.24f);
  c.canvas.text("YOU WON", c.box.part(0.5f, 0.3f, 0.6f, 0.26f), top);
  const TextStyle prize = text_style::heading(c.box.h * 0.4f);
  c.canvas.text(std::string(kPrizes[static_cast<size_t>(picture - 1)]) + " CHIPS", c.box.part(0.5f, 0.64f, 0.7f, 0.42f),
                prize);
}

void spin_page(LookContext& c) {
  const float s = c.canvas.art_scale();
  // What stays still under the turning face is painted into the page once: rays behind the wheel,
  // its shadow and its gold rim, so a frame of the spin copies one picture for all of them.
  const engine::Element* wheel_element = c.stage.find(bonus::wheel::kMidCrc);
  const Vec2 at =
      wheel_element ? Vec2{static_cast<float>(wheel_element->x), static_cast<float>(wheel_element->y)} : Vec2{310, 300};
  const float radius = wheel_element ? static_cast<float>(wheel_element->width) / 2 : 220;
  look::draw_art(c, "panel:wheel", [&](Raster& r) {
    paint_panel(r, rgb(0x4a1670, 0.97f), rgb(0x12041f, 0.97f), 30 * s, 9 * s);
    const Vec2 hub{at.x * s, at.y * s};
    const float reach = 430 * s;  // to the page's corners
    const float margin = 12 * s;
    const Rgba ray = rgb(0xffe27d);
    const Rgba shade = rgb(0x000000);
    const int y1 = static_cast<int>(std::min(hub.y + reach, static_cast<float>(r.height()) - margin));
    for (int y = static_cast<int>(margin); y < y1; ++y) {
      for (int x = static_cast<int>(margin); x < r.width() - static_cast<int>(margin); ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f - hub.x, static_cast<float>(y) + 0.5f - hub.y};
        const float d = length(p) / reach;
        if (d >= 1) continue;
        const float turn = (std::atan2(p.y, p.x) / (2 * kPi) + 0.5f) * 20;
        const float beam = std::max(0.f, 1 - std::abs(turn - std::floor(turn) - 0.5f) * 4);
        r.blend(x, y, ray, std::clamp(beam * (1 - d) * 0.3f, 0.f, 1.f));
        // The wheel's shadow, a little below it.
        const float below = length(Vec2{p.x, p.y - 12 * s}) / (radius * 1.15f * s);
        if (below < 1) r.blend(x, y, shade, 0.75f * (1 - below) * (1 - below));
      }
    }
    const float outer = radius * s - 1;
    const float face = kFaceRadius * s;
    r.fill([&](Vec2 p) { return sdf::circle(p, hub, outer); },
           [&](Vec2 p) { return gold_shade(p.y, hub.y - outer, hub.y + outer); });
    r.fill([&](Vec2 p) { return sdf::circle(p, hub, outer - 5 * s); },
           [&](Vec2 p) { return gold_shade(2 * hub.y - p.y, hub.y - outer, hub.y + outer); });
    r.fill([&](Vec2 p) { return sdf::circle(p, hub, face + 3 * s); }, solid(rgb(0x3a2204)));
  });
  const float sy = c.box.h / static_cast<float>(c.element.height);
  const float sx = c.box.w / static_cast<float>(c.element.width);
  const TextStyle title = text_style::heading(34 * sy);
  // Either side of the pointer, which stands at the top of the wheel, and clear of the close button.
  c.canvas.text("DAILY", Box{c.box.cx - 150 * sx, c.box.top() + 46 * sy, 180 * sx, 50 * sy}, title);
  c.canvas.text("BONUS", Box{c.box.cx + 150 * sx, c.box.top() + 46 * sy, 180 * sx, 50 * sy}, title);
  const TextStyle line = text_style::caption(22 * sy, rgb(0xffffff, 0.9f));
  c.canvas.text("ONE FREE SPIN EVERY DAY - WIN UP TO 250 CHIPS",
                Box{c.box.cx, c.box.top() + 566 * sy, 560 * sx, 30 * sy}, line);
}

}  // namespace

void add_bonus_looks(LookBook& book) {
  book.add(bonus::countdown::kTimerBox, timer_box);
  book.add(bonus::countdown::kTimerTxt, timer_text);
  book.add("timer_msgbox", timer_msgbox);
  book.add(bonus::countdown::kTimerFreechips, free_chips_panel);
  book.add(bonus::countdown::kClaim, [](LookContext& c) { look::button(c, colours::kGreen, "CLAIM"); });
  book.add(bonus::countdown::kSuperCoins, [](LookContext& c) {
    if (c.element.frame() >= 2) look::coin_shower(c, static_cast<float>(c.now) / 1000.f);
  });

  book.add(bonus::wheel::kSpinPage, spin_page);
  book.add(bonus::wheel::kMidCrc, wheel);
  book.add_numbered("obj_", sector_label);
  book.add(bonus::wheel::kHitObj, pointer);
  book.add(bonus::wheel::kYouWonTitle, caption);
  book.add(bonus::wheel::kCoinsSpin, [](LookContext& c) {
    const int frames = std::max(2, c.element.frames());
    look::coin_burst(c, static_cast<float>(c.element.frame() - 1) / static_cast<float>(frames - 1));
  });
  book.add(bonus::wheel::kPlayButton, [](LookContext& c) { look::button(c, colours::kGold, "SPIN"); });
  book.add(bonus::wheel::kRemoveButn, [](LookContext& c) { look::button(c, colours::kRed, "\u2715", true); });
}

}  // namespace brightdraw::frontend
