// Figures drawn in card units, 100 across and 145 down whatever the card's pixels, so they look the
// same at every art scale. Each part is a shape with its own bounds, so a part costs only the pixels
// it may cover, and every part is cut to the frame, so nothing strays over the corner index.
#include "frontend/card_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "frontend/panel_art.h"

namespace brightdraw::frontend {

namespace {

constexpr float kUnitsAcross = 100;
constexpr float kUnitsDown = 145;

// A part of a figure: its distance in pixels and the pixel box it lies in.
struct Shape {
  std::function<float(Vec2)> distance;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Shape unite(Shape a, Shape b) {
  const float x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0);
  const float x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, x0, y0, x1,
          y1};
}

// `a` less `b`, within a's bounds.
Shape cut(Shape a, Shape b) {
  const float x0 = a.x0, y0 = a.y0, x1 = a.x1, y1 = a.y1;
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }, x0, y0, x1,
          y1};
}

// The shape grown by `by` pixels (an outline drawn under it).
// Where `a` and `b` overlap, within a's bounds.
Shape within(Shape a, Shape b) {
  const float x0 = a.x0, y0 = a.y0, x1 = a.x1, y1 = a.y1;
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, x0, y0, x1,
          y1};
}

Shape grown(const Shape& s, float by) {
  return {[d = s.distance, by](Vec2 p) { return d(p) - by; }, s.x0 - by, s.y0 - by, s.x1 + by, s.y1 + by};
}

// An ellipse's distance, good to a fraction of a pixel near its edge.
float ellipse_distance(Vec2 p, Vec2 c, Vec2 r) {
  const Vec2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
  const float k = length(q);
  const float g = length(Vec2{q.x / r.x, q.y / r.y});
  return g > 1e-6f ? (k - 1) * k / g : -std::min(r.x, r.y);
}

class Figure {
 public:
  // `line`: the colour of the outlines.
  Figure(Raster& r, Shape frame, Rgba line)
      : r_(r),
        sx_(static_cast<float>(r.width()) / kUnitsAcross),
        sy_(static_cast<float>(r.height()) / kUnitsDown),
        frame_(std::move(frame)),
        line_(line) {}

  [[nodiscard]] Vec2 at(float x, float y) const { return {x * sx_, y * sy_}; }
  [[nodiscard]] float u(float v) const { return v * sx_; }

  [[nodiscard]] Shape circle(float x, float y, float radius) const { return ellipse(x, y, radius, radius); }
  [[nodiscard]] Shape ellipse(float x, float y, float rx, float ry) const {
    const Vec2 c = at(x, y);
    const Vec2 r{u(rx), u(ry)};
    return {[c, r](Vec2 p) { return ellipse_distance(p, c, r); }, c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y};
  }
  [[nodiscard]] Shape box(float x, float y, float hw, float hh, float radius) const {
    const Vec2 c = at(x, y);
    const Vec2 h{u(hw), u(hh)};
    const float rr = u(radius);
    return {[c, h, rr](Vec2 p) { return sdf::round_box(p, c, h, rr); }, c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
  }
  [[nodiscard]] Shape capsule(float ax, float ay, float bx, float by, float radius) const {
    const Vec2 a = at(ax, ay);
    const Vec2 b = at(bx, by);
    const float rr = u(radius);
    return {[a, b, rr](Vec2 p) { return sdf::segment(p, a, b, rr); }, std::min(a.x, b.x) - rr, std::min(a.y, b.y) - rr,
            std::max(a.x, b.x) + rr, std::max(a.y, b.y) + rr};
  }
  [[nodiscard]] Shape polygon(const std::vector<Vec2>& units) const {
    std::vector<Vec2> v;
    Shape s{{}, 1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2 q : units) {
      v.push_back(at(q.x, q.y));
      s.x0 = std::min(s.x0, v.back().x);
      s.y0 = std::min(s.y0, v.back().y);
      s.x1 = std::max(s.x1, v.back().x);
      s.y1 = std::max(s.y1, v.back().y);
    }
    s.distance = [v = std::move(v)](Vec2 p) { return sdf::polygon(p, v); };
    return s;
  }
  // A ring round (x, y): the band between two radii.
  [[nodiscard]] Shape ring(float x, float y, float radius, float half_width) const {
    const Vec2 c = at(x, y);
    const float rr = u(radius);
    const float hw = u(half_width);
    const float reach = rr + hw;
    return {[c, rr, hw](Vec2 p) { return sdf::stroke(sdf::circle(p, c, rr), hw); }, c.x - reach, c.y - reach,
            c.x + reach, c.y + reach};
  }

  // Fills the shape, cut to the frame, with `paint`.
  template <typename Paint>
  void fill(const Shape& s, Paint paint) {
    r_.fill([&](Vec2 p) { return std::max(s.distance(p), frame_.distance(p)); }, paint,
            static_cast<int>(std::floor(s.x0)) - 1, static_cast<int>(std::floor(s.y0)) - 1,
            static_cast<int>(std::ceil(s.x1)) + 2, static_cast<int>(std::ceil(s.y1)) + 2);
  }
  // A colour lit from above: lighter at the top of the shape, deeper at its foot.
  static auto lit(Rgba colour, const Shape& s) {
    return vertical(mix(colour, rgb(0xffffff), 0.22f), mix(colour, rgb(0x000000), 0.18f), s.y0, s.y1);
  }
  void fill(const Shape& s, Rgba colour) { fill(s, lit(colour, s)); }
  void fill_flat(const Shape& s, Rgba colour) { fill(s, solid(colour)); }
  // The shape over a thin dark outline, as printed court cards are drawn.
  void outlined(const Shape& s, Rgba colour) { outlined(s, lit(colour, s)); }
  template <typename Paint>
  void outlined(const Shape& s, Paint paint) {
    over_outline(s, line_, paint);
  }
  // Gold from the top of the shape to its foot, outlined.
  void gold(const Shape& s) {
    const float y0 = s.y0, y1 = s.y1;
    over_outline(s, rgb(0x5a3a08), [y0, y1](Vec2 p) { return gold_shade(p.y, y0, y1); });
  }
  [[nodiscard]] float outline() const { return std::max(0.6f, u(0.75f)); }

 private:
  // The outline and the shape over it in one pass, each pixel's distance found once: the outline is
  // the shape grown by outline(), both cut to the frame.
  template <typename Paint>
  void over_outline(const Shape& s, Rgba line, Paint paint) {
    const float grow = outline();
    const int x0 = std::max(0, static_cast<int>(std::floor(s.x0 - grow)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(s.y0 - grow)) - 1);
    const int x1 = std::min(r_.width(), static_cast<int>(std::ceil(s.x1 + grow)) + 2);
    const int y1 = std::min(r_.height(), static_cast<int>(std::ceil(s.y1 + grow)) + 2);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float frame = frame_.distance(p);
        if (frame >= 0.5f) continue;
        const float d = s.distance(p);
        const float under = std::clamp(0.5f - std::max(d - grow, frame), 0.f, 1.f);
        if (under <= 0) continue;
        r_.blend(x, y, line, under);
        const float cover = std::clamp(0.5f - std::max(d, frame), 0.f, 1.f);
        if (cover > 0) r_.blend(x, y, paint(p), cover);
      }
    }
  }

  Raster& r_;
  float sx_, sy_;
  Shape frame_;
  Rgba line_;
};

// Colours of the figures.
const Rgba kSkin = rgb(0xf8d9bc);
const Rgba kCheek = rgb(0xf08a8a, 0.35f);
const Rgba kLips = rgb(0xc0303a);
const Rgba kEye = rgb(0x2a2018);
const Rgba kErmine = rgb(0xfbfaf4);

// The colour a figure is dressed in: the suit's ink, a deep blue for the black suits.
Rgba robe_of(Suit suit, DeckColours deck) {
  const Rgba ink = suit_ink(suit, deck);
  return ink.r + ink.g + ink.b < 0.3f ? rgb(0x243a8c) : ink;
}

// The ground of a portrait: a pale wash of the suit's colour.
Rgba tint_of(Suit suit, DeckColours deck) {
  if (deck == DeckColours::Four && suit == Suit::Clubs) return rgb(0xdff2e4);
  if (deck == DeckColours::Four && suit == Suit::Diamonds) return rgb(0xdfe8fa);
  return is_red(suit) ? rgb(0xfde3e0) : rgb(0xe3e8f2);
}

// Eyes, brows, nose and cheeks of a face centred on (x, y).
void features(Figure& f, float x, float y, bool lashes) {
  for (const float side : {-1.f, 1.f}) {
    const float ex = x + side * 4.f;
    f.fill_flat(f.ellipse(ex, y - 1.5f, 1.7f, 1.1f), rgb(0xffffff));
    f.fill_flat(f.circle(ex + side * 0.2f, y - 1.4f, 0.95f), kEye);
    // A brow: a queen's level and dark, the others' brown and raised to the right.
    f.fill_flat(f.capsule(ex - 2.f, y - (lashes ? 4.4f : 4.f), ex + 2.f, y - 4.4f, 0.45f), lashes ? kEye : rgb(0x5a3a1a));
    f.fill_flat(f.circle(x + side * 5.f, y + 3.5f, 2.2f), kCheek);
  }
  f.fill_flat(f.capsule(x + 0.3f, y - 0.5f, x - 0.6f, y + 3.6f, 0.5f), rgb(0xd79c7a));
}

void neck_and_face(Figure& f, float x, float y, float rx, float ry) {
  f.outlined(f.box(x, y + ry + 1.5f, 3.6f, 4.f, 1.f), kSkin);
  f.outlined(f.ellipse(x, y, rx, ry), kSkin);
}

// The body: round shoulders, the robe widening to the frame's foot.
Shape body(const Figure& f) {
  return unite(f.ellipse(65, 92, 33, 17), f.polygon({{32.5f, 92}, {97.5f, 92}, {106, 150}, {22, 150}}));
}

// The suit worn on the chest, on a pale medallion with a gold rim.
void chest_suit(Figure& f, Suit suit, DeckColours deck, float x, float y) {
  f.gold(f.circle(x, y, 9.f));
  f.fill_flat(f.circle(x, y, 7.6f), rgb(0xfffdf6));
  const Vec2 c = f.at(x, y);
  const float size = f.u(10.5f);
  const Rgba ink = suit_ink(suit, deck);
  f.fill(Shape{[=](Vec2 p) { return suit_distance(suit, p, c, size); }, c.x - size, c.y - size, c.x + size, c.y + size},
         ink);
}

// A crown of `points` tips over a band, on the head centred at x, its band's foot at `y`.
void crown(Figure& f, float x, float y, float width, float height, int points) {
  const float hw = width / 2;
  std::vector<Vec2> v{{x - hw, y}, {x - hw, y - height}};
  for (int i = 0; i < points; ++i) {
    const float tx = x - hw + width * static_cast<float>(i) / static_cast<float>(points - 1);
    if (i > 0) v.push_back({tx - width / static_cast<float>(points - 1) / 2, y - height * 0.45f});
    v.push_back({tx, y - height * (i % 2 == 0 ? 1.f : 0.82f) - (i == points / 2 ? height * 0.18f : 0.f)});
  }
  v.push_back({x + hw, y});
  f.gold(f.polygon(v));
  f.gold(f.box(x, y - 1.5f, hw + 1.f, 2.f, 1.f));
  for (int i = 0; i < points; ++i) {
    const float tx = x - hw + width * static_cast<float>(i) / static_cast<float>(points - 1);
    const float ty = y - height * (i % 2 == 0 ? 1.f : 0.82f) - (i == points / 2 ? height * 0.18f : 0.f);
    f.outlined(f.circle(tx, ty, 1.5f), rgb(0xfff4c8));
  }
  const int jewels = points / 2 + 1;
  for (int i = 0; i < jewels; ++i) {
    const float jx = x - hw * 0.6f + hw * 1.2f * static_cast<float>(i) / static_cast<float>(std::max(1, jewels - 1));
    f.fill(f.ellipse(jx, y - 1.5f, 1.5f, 1.2f), i == jewels / 2 ? rgb(0xc8102e) : rgb(0x1d6fd1));
  }
}

void king(Figure& f, Suit suit, DeckColours deck) {
  const Rgba robe = robe_of(suit, deck);
  const Rgba silver = rgb(0xdcd8cf);
  f.outlined(f.ellipse(68, 55, 13.5f, 13.f), silver);  // hair about the head
  f.outlined(body(f), robe);
  // The ermine cape over the shoulders, with its black tails.
  f.outlined(f.box(66, 80, 30, 7, 7), kErmine);
  for (const float tx : {43.f, 53.f, 79.f, 89.f}) f.fill_flat(f.ellipse(tx, 80.5f, 0.9f, 2.f), rgb(0x1a1a1a));
  f.gold(f.box(68, 112, 3.5f, 26, 1));
  chest_suit(f, suit, deck, 68, 102);
  neck_and_face(f, 68, 56, 10, 12);
  features(f, 68, 55, false);
  // The beard and moustache.
  f.outlined(
      f.polygon({{57.5f, 59}, {60, 64}, {64, 62.5f}, {72, 62.5f}, {76, 64}, {78.5f, 59}, {78, 69}, {68, 78}, {58, 69}}),
      silver);
  f.fill_flat(f.ellipse(68, 65.5f, 2.4f, 1.1f), kLips);
  crown(f, 68, 45.5f, 24, 13, 5);
  // The sceptre in the right hand.
  f.gold(f.capsule(20, 134, 31, 84, 1.5f));
  f.gold(f.circle(32, 80, 4));
  f.gold(f.capsule(32, 72, 32, 78, 0.8f));
  f.gold(f.capsule(29.5f, 74.5f, 34.5f, 74.5f, 0.8f));
  f.outlined(f.ellipse(26, 108, 4.2f, 3.6f), kSkin);
}

void queen(Figure& f, Suit suit, DeckColours deck) {
  const Rgba robe = robe_of(suit, deck);
  const Rgba hair = rgb(0xb5651d);
  // Long hair behind the head, down to the shoulders.
  f.outlined(unite(f.ellipse(68, 57, 14.5f, 15), f.polygon({{53.5f, 58}, {82.5f, 58}, {86, 86}, {50, 86}})), hair);
  f.outlined(body(f), robe);
  // Puffed gold sleeves and a square neckline with a necklace.
  f.gold(f.ellipse(35, 93, 9, 11));
  f.gold(f.ellipse(95, 93, 9, 11));
  f.outlined(f.polygon({{57, 74}, {79, 74}, {75, 88}, {61, 88}}), kSkin);
  f.gold(cut(f.ring(68, 76, 8, 0.7f), f.box(68, 72, 10, 4, 0)));
  f.fill(f.circle(68, 84.5f, 1.8f), rgb(0xc8102e));
  chest_suit(f, suit, deck, 68, 104);
  neck_and_face(f, 68, 57, 9.5f, 12);
  // The fringe over the brow.
  f.outlined(cut(f.ellipse(68, 49, 10.5f, 6), f.box(68, 55.5f, 12, 3, 0)), hair);
  features(f, 68, 57, true);
  f.fill_flat(f.ellipse(68, 64.3f, 2.5f, 1.2f), kLips);
  crown(f, 68, 45, 16, 8, 3);
  // A rose in the right hand.
  f.fill(f.capsule(36, 124, 43, 93, 0.8f), rgb(0x2e7d32));
  f.outlined(f.ellipse(37, 112, 3.2f, 1.5f), rgb(0x43a047));
  f.outlined(f.circle(43, 89, 5), rgb(0xd81b60));
  f.fill_flat(f.ring(43, 89, 2.5f, 0.5f), rgb(0x880e4f));
  f.outlined(f.ellipse(40, 104, 4, 3.4f), kSkin);
}

// A plume along the curve from `root` through `bend` to `tip`, widest half way.
Shape feather(const Figure& f, Vec2 root, Vec2 bend, Vec2 tip, float width) {
  std::vector<Vec2> left;
  std::vector<Vec2> right;
  constexpr int kSteps = 10;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const Vec2 p = root * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + tip * (t * t);
    const Vec2 d = (bend - root) * (2 * (1 - t)) + (tip - bend) * (2 * t);
    const float n = std::max(1e-3f, length(d));
    const Vec2 side{-d.y / n, d.x / n};
    const float half = width * std::sin(std::numbers::pi_v<float> * t);
    left.push_back(p + side * half);
    right.push_back(p - side * half);
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return f.polygon(left);
}

void jack(Figure& f, Suit suit, DeckColours deck) {
  const Rgba robe = robe_of(suit, deck);
  const Rgba hair = rgb(0x6b3d1e);
  // A gold tunic with sleeves in the suit's colour, a white collar and a belt.
  f.outlined(body(f), rgb(0xe8b830));
  f.outlined(f.ellipse(33, 93, 8, 12), robe);
  f.outlined(f.ellipse(96, 93, 8, 12), robe);
  f.outlined(f.polygon({{58, 73}, {68, 79}, {78, 73}, {80, 80}, {68, 86}, {56, 80}}), rgb(0xffffff));
  f.outlined(within(f.box(65, 118, 45, 2.6f, 0.5f), body(f)), rgb(0x5d3a1a));
  f.gold(f.box(68, 118, 3.5f, 3.2f, 0.8f));
  chest_suit(f, suit, deck, 68, 100);
  // Short hair behind the face and over the brow, and a cap with a feather.
  f.outlined(f.ellipse(59, 57, 2.6f, 5.5f), hair);
  f.outlined(f.ellipse(77, 57, 2.6f, 5.5f), hair);
  neck_and_face(f, 68, 58, 9.5f, 11.5f);
  f.outlined(cut(f.ellipse(68, 52, 10.5f, 7.5f), f.box(68, 60, 12, 5, 0)), hair);
  f.outlined(feather(f, {74, 45}, {86, 42}, {93, 31}, 2.4f), rgb(0xfdfdf8));
  f.outlined(f.ellipse(66, 46, 14, 5), robe);
  f.gold(f.box(67, 48.5f, 11, 1.6f, 0.8f));
  features(f, 68, 59, false);
  f.fill_flat(cut(f.ring(68, 62.5f, 3, 0.45f), f.box(68, 61, 4, 2.2f, 0)), kLips);
  // The halberd in the left hand.
  f.outlined(f.capsule(89, 138, 89, 43, 1.3f), rgb(0x8d5a2b));
  f.outlined(f.polygon({{89, 33}, {92, 43}, {86, 43}}), rgb(0xc9d1d9));
  f.outlined(f.polygon({{89, 45}, {94.5f, 43.5f}, {94.5f, 53}, {89, 52}}), rgb(0xc9d1d9));
  f.outlined(f.ellipse(89, 98, 4, 3.6f), kSkin);
}

Shape everywhere(const Raster& r) {
  return {[](Vec2) { return -1e9f; }, 0, 0, static_cast<float>(r.width()), static_cast<float>(r.height())};
}

// The card's inner face less a notch round its corner index.
Shape frame_shape(const Figure& f, IndexExtent index, float top) {
  const float right = index.right / f.u(1) + 3;
  const float bottom = index.bottom / f.u(1) + 3;
  Shape panel = f.box(50, (top + 139) / 2, 44, (139 - top) / 2, 4);
  return cut(std::move(panel), f.box(right / 2 - 2, bottom / 2 - 2, right / 2 + 2, bottom / 2 + 2, 4));
}

}  // namespace

void paint_court(Raster& r, Court court, Suit suit, DeckColours deck, IndexExtent index) {
  // The frame leaves the card's top right corner bare, under the hint's mark.
  constexpr float kFrameTop = 27;
  const Rgba ink = suit_ink(suit, deck);
  Figure card(r, everywhere(r), ink);
  const Shape frame = frame_shape(card, index, kFrameTop);
  card.fill_flat(frame, ink);
  const Shape inner = grown(frame, -std::max(1.f, card.u(0.9f)));
  card.fill(inner, vertical(rgb(0xffffff), tint_of(suit, deck), inner.y0, inner.y1));
  // Lines in a deep shade of the suit's ink, so a red card has no black in it.
  Figure f(r, inner, mix(ink, rgb(0x000000), 0.55f));
  switch (court) {
    case Court::King:
      king(f, suit, deck);
      break;
    case Court::Queen:
      queen(f, suit, deck);
      break;
    case Court::Jack:
      jack(f, suit, deck);
      break;
  }
}

void paint_jester(Raster& r, IndexExtent index) {
  const Figure card(r, everywhere(r), {});
  Figure f(r, frame_shape(card, index, 48), rgb(0x2d0845));
  const Rgba purple = rgb(0x6a1b9a);
  const Rgba gold = rgb(0xf2b632);
  // A harlequin tunic of purple and gold lozenges.
  const Shape tunic = f.box(62, 124, 33, 27, 16);
  const float cell = f.u(9);
  const Vec2 o = f.at(62, 100);
  f.outlined(tunic, [=](Vec2 p) {
    const float a = std::floor(((p.x - o.x) + (p.y - o.y)) / cell);
    const float b = std::floor(((p.x - o.x) - (p.y - o.y)) / cell);
    const bool dark = static_cast<int>(a + b) % 2 == 0;
    return mix(dark ? purple : gold, rgb(0x000000), (p.y - o.y) / (cell * 8));
  });
  // The ruff: a white collar of points.
  std::vector<Vec2> ruff;
  for (int i = 0; i < 28; ++i) {
    const float t = static_cast<float>(i) * std::numbers::pi_v<float> / 14;
    const float reach = i % 2 == 0 ? 1.f : 0.72f;
    ruff.push_back({62 + std::cos(t) * 24 * reach, 98 + std::sin(t) * 8 * reach});
  }
  f.outlined(f.polygon(ruff), rgb(0xffffff));
  neck_and_face(f, 62, 80, 12, 13.5f);
  features(f, 62, 79, false);
  f.fill(f.circle(62, 83, 2.2f), rgb(0xe53935));  // the red nose
  f.fill_flat(cut(f.ring(62, 84, 6, 0.8f), f.box(62, 81, 8, 4, 0)), kLips);
  // The cap: three floppy points, each with a bell.
  struct Point3 {
    Vec2 tip;
    Vec2 bend;
    Rgba colour;
  };
  const Point3 points[] = {{{30, 64}, {40, 60}, purple}, {{61, 53}, {56, 58}, gold}, {{93, 62}, {84, 58}, purple}};
  for (const Point3& p : points) {
    f.outlined(f.polygon({{50, 72}, p.bend, p.tip, {p.bend.x + 3, p.bend.y + 5}, {74, 72}}), p.colour);
  }
  f.outlined(f.box(62, 70, 13.5f, 3, 2), gold);
  for (const Point3& p : points) f.gold(f.circle(p.tip.x, p.tip.y, 3.6f));
}

}  // namespace brightdraw::frontend
