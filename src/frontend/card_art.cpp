// Card faces drawn with distance-field shapes: a big rank in the corner and a big suit, so a card
// reads at a glance on a small screen; court cards add a crown, the joker a star.
#include "frontend/card_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/panel_art.h"

namespace brightdraw::frontend {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float smooth_unite(float a, float b, float k) {
  const float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// Distances in a unit box (height 1, centre 0, y down).
float heart(Vec2 q) {
  float d = sdf::circle(q, {-0.25f, -0.18f}, 0.27f);
  d = smooth_unite(d, sdf::circle(q, {0.25f, -0.18f}, 0.27f), 0.04f);
  static const std::vector<Vec2> tip{{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.f, 0.48f}};
  return smooth_unite(d, sdf::polygon(q, tip), 0.06f);
}

float spade(Vec2 q) {
  float d = sdf::circle(q, {-0.25f, 0.07f}, 0.25f);
  d = smooth_unite(d, sdf::circle(q, {0.25f, 0.07f}, 0.25f), 0.04f);
  static const std::vector<Vec2> top{{-0.48f, 0.12f}, {0.48f, 0.12f}, {0.f, -0.5f}};
  d = smooth_unite(d, sdf::polygon(q, top), 0.06f);
  static const std::vector<Vec2> stem{{0.f, 0.05f}, {-0.19f, 0.5f}, {0.19f, 0.5f}};
  return smooth_unite(d, sdf::polygon(q, stem), 0.05f);
}

float club(Vec2 q) {
  float d = sdf::circle(q, {0.f, -0.27f}, 0.215f);
  d = smooth_unite(d, sdf::circle(q, {-0.25f, 0.07f}, 0.215f), 0.05f);
  d = smooth_unite(d, sdf::circle(q, {0.25f, 0.07f}, 0.215f), 0.05f);
  d = smooth_unite(d, sdf::circle(q, {0.f, -0.02f}, 0.13f), 0.05f);
  static const std::vector<Vec2> stem{{0.f, 0.f}, {-0.17f, 0.5f}, {0.17f, 0.5f}};
  return smooth_unite(d, sdf::polygon(q, stem), 0.05f);
}

float diamond(Vec2 q) {
  static const std::vector<Vec2> v{{0.f, -0.5f}, {0.37f, 0.f}, {0.f, 0.5f}, {-0.37f, 0.f}};
  return sdf::polygon(q, v);
}

std::vector<Vec2> star_points(Vec2 c, float outer, float inner, int points, float turn) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + static_cast<float>(i) * kPi / static_cast<float>(points) - kPi / 2;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return v;
}

Rgba gold_at(Vec2 p, float y0, float y1) { return gold_shade(p.y, y0, y1); }

struct TightMask {
  TextMask mask;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box of the ink
};

TightMask tight(TextRenderer& text, Face face, int px, const std::string& s) {
  TightMask t;
  t.mask = text.mask(face, px, s);
  t.x0 = t.mask.width;
  t.y0 = t.mask.height;
  for (int y = 0; y < t.mask.height; ++y) {
    for (int x = 0; x < t.mask.width; ++x) {
      if (t.mask.coverage[static_cast<size_t>(y * t.mask.width + x)] > 8) {
        t.x0 = std::min(t.x0, x);
        t.y0 = std::min(t.y0, y);
        t.x1 = std::max(t.x1, x + 1);
        t.y1 = std::max(t.y1, y + 1);
      }
    }
  }
  if (t.x1 <= t.x0) t.x0 = t.y0 = t.x1 = t.y1 = 0;
  return t;
}

void card_body(Raster& r, Rgba top, Rgba bottom, Rgba edge) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  const Vec2 c{w / 2, h / 2};
  const float radius = w * 0.075f;
  const float border = std::max(1.f, w * 0.012f);
  r.fill([&](Vec2 p) { return sdf::round_box(p, c, {w / 2 - 0.5f, h / 2 - 0.5f}, radius); }, solid(edge));
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {w / 2 - border, h / 2 - border}, radius - border);
      },
      vertical(top, bottom, 0, h));
}

void crown(Raster& r, Vec2 c, float width, int points) {
  // Points along the top, a band below; balls on the tips.
  const float hw = width / 2;
  const float band_top = c.y + width * 0.12f;
  const float band_bottom = c.y + width * 0.3f;
  std::vector<Vec2> v{{c.x - hw, band_bottom}, {c.x - hw, c.y - width * 0.28f}};
  for (int i = 0; i < points; ++i) {
    const float x_tip = c.x - hw + width * static_cast<float>(i) / static_cast<float>(points - 1);
    if (i > 0) v.push_back({x_tip - width / static_cast<float>(points - 1) / 2, band_top - width * 0.05f});
    v.push_back({x_tip, c.y - width * (i % 2 == 0 ? 0.28f : 0.36f)});
  }
  v.push_back({c.x + hw, band_bottom});
  const float y0 = c.y - width * 0.4f;
  const float y1 = band_bottom;
  const float outline = std::max(1.f, width * 0.025f);
  auto shape = [&](Vec2 p) { return sdf::polygon(p, v); };
  const int bx0 = static_cast<int>(c.x - hw - width * 0.1f);
  const int bx1 = static_cast<int>(c.x + hw + width * 0.1f);
  const int by0 = static_cast<int>(y0 - width * 0.1f);
  const int by1 = static_cast<int>(y1 + width * 0.05f);
  r.fill([&](Vec2 p) { return shape(p) - outline; }, solid(rgb(0x5a3a08)), bx0, by0, bx1, by1);
  r.fill(
      shape, [&](Vec2 p) { return gold_at(p, y0, y1); }, bx0, by0, bx1, by1);
  for (int i = 0; i < points; ++i) {
    const float x_tip = c.x - hw + width * static_cast<float>(i) / static_cast<float>(points - 1);
    const Vec2 ball{x_tip, c.y - width * (i % 2 == 0 ? 0.28f : 0.36f)};
    const float br = width * 0.06f;
    r.fill([&](Vec2 p) { return sdf::circle(p, ball, br + outline); }, solid(rgb(0x5a3a08)), bx0, by0, bx1, by1);
    r.fill([&](Vec2 p) { return sdf::circle(p, ball, br); }, solid(rgb(0xfff4c8)), bx0, by0, bx1, by1);
  }
  // Jewels on the band.
  for (int i = 0; i < 3; ++i) {
    const Vec2 jewel{c.x + (static_cast<float>(i) - 1) * width * 0.3f, (band_top + band_bottom) / 2};
    const Rgba colour = i == 1 ? rgb(0xc8102e) : rgb(0x1d6fd1);
    r.fill([&](Vec2 p) { return sdf::circle(p, jewel, width * 0.055f); }, solid(colour), bx0, by0, bx1, by1);
  }
}

void lattice_back(Raster& r, TextRenderer& text, Rgba base, Rgba light, Rgba deep) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  card_body(r, rgb(0xffffff), rgb(0xeeeeee), rgb(0x9a9a9a));
  const Vec2 c{w / 2, h / 2};
  const float inset = w * 0.07f;
  const Vec2 half{w / 2 - inset, h / 2 - inset};
  const float radius = w * 0.045f;
  auto inner = [&](Vec2 p) { return sdf::round_box(p, c, half, radius); };
  r.fill(inner, radial(base, deep, c, h * 0.6f));
  const float period = w * 0.11f;
  const float line = std::max(0.6f, w * 0.009f);
  auto lattice = [&](Vec2 p) {
    const float u = (p.x + p.y) / period;
    const float v = (p.x - p.y) / period;
    const float du = std::abs(u - std::floor(u) - 0.5f);
    const float dv = std::abs(v - std::floor(v) - 0.5f);
    const float d = std::min(0.5f - du, 0.5f - dv) * period / std::numbers::sqrt2_v<float> - line;
    return sdf::intersect(d, inner(p));
  };
  r.fill(lattice, solid(with_alpha(light, 0.55f)));
  // A gold frame inside the border and a medallion with the house star in the middle.
  r.fill([&](Vec2 p) { return sdf::stroke(inner(p) + w * 0.03f, std::max(0.7f, w * 0.008f)); },
         solid(rgb(0xf1c84b, 0.9f)));
  const float mr = w * 0.24f;
  r.fill([&](Vec2 p) { return sdf::circle(p, c, mr + w * 0.025f); },
         [&](Vec2 p) { return gold_at(p, c.y - mr, c.y + mr); });
  r.fill([&](Vec2 p) { return sdf::circle(p, c, mr); }, radial(light, base, c, mr));
  const std::vector<Vec2> star = star_points(c, mr * 0.78f, mr * 0.34f, 5, 0);
  r.fill([&](Vec2 p) { return sdf::polygon(p, star); }, [&](Vec2 p) { return gold_at(p, c.y - mr, c.y + mr); });
  (void)text;
}

}  // namespace

std::string rank_label(int code) {
  switch (code % 13) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 0:
      return "K";
    default:
      return std::to_string(code % 13);
  }
}

Rgba suit_ink(Suit s, DeckColours deck) {
  if (deck == DeckColours::Four && s == Suit::Clubs) return rgb(0x138a36);
  if (deck == DeckColours::Four && s == Suit::Diamonds) return rgb(0x1658c9);
  return is_red(s) ? rgb(0xd2141e) : rgb(0x111418);
}

namespace {
// The ground of a court card's portrait: a pale wash of the suit's colour.
Rgba suit_tint(Suit s, DeckColours deck) {
  if (deck == DeckColours::Four && s == Suit::Clubs) return rgb(0xdff2e4);
  if (deck == DeckColours::Four && s == Suit::Diamonds) return rgb(0xdfe8fa);
  return is_red(s) ? rgb(0xfde3e0) : rgb(0xe3e8f2);
}
}  // namespace

std::string face_key(const char* kind, int face, DeckColours deck) {
  std::string key = std::string(kind) + ":" + std::to_string(face);
  if (deck == DeckColours::Four && face >= 1 && face <= 52) key += ":4c";
  return key;
}

float suit_distance(Suit s, Vec2 p, Vec2 c, float size) {
  const Vec2 q = (p - c) * (1.f / size);
  switch (s) {
    case Suit::Hearts:
      return heart(q) * size;
    case Suit::Spades:
      return spade(q) * size;
    case Suit::Clubs:
      return club(q) * size;
    case Suit::Diamonds:
      return diamond(q) * size;
  }
  return 1e9f;
}

void paint_suit(Raster& r, Suit s, Vec2 c, float size, Rgba colour) {
  const int x0 = static_cast<int>(c.x - size * 0.6f);
  const int x1 = static_cast<int>(c.x + size * 0.6f) + 2;
  const int y0 = static_cast<int>(c.y - size * 0.6f);
  const int y1 = static_cast<int>(c.y + size * 0.6f) + 2;
  // A faint darker lower half gives the ink some depth.
  const Rgba low = mix(colour, rgb(0x000000), 0.25f);
  r.fill([&](Vec2 p) { return suit_distance(s, p, c, size); }, vertical(colour, low, c.y - size / 2, c.y + size / 2),
         x0, y0, x1, y1);
}

// Lays the text's inked part with its top left corner at (x, y), or centred on it.
void paint_text_at(Raster& r, TextRenderer& text, Face face, int px, const std::string& s, float x, float y,
                   Rgba colour, bool centred, bool rotate180) {
  const TightMask t = tight(text, face, px, s);
  if (t.x1 == 0) return;
  const int w = t.x1 - t.x0;
  const int h = t.y1 - t.y0;
  if (centred) {
    x -= static_cast<float>(w) / 2;
    y -= static_cast<float>(h) / 2;
  }
  const std::uint8_t* start = t.mask.coverage.data() + t.y0 * t.mask.width + t.x0;
  r.draw_mask(start, w, h, t.mask.width, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
              solid(colour), rotate180);
}

void paint_text(Raster& r, TextRenderer& text, Face face, int px, const std::string& s, float x, float y, Rgba colour,
                bool rotate180) {
  paint_text_at(r, text, face, px, s, x, y, colour, /*centred=*/false, rotate180);
}

void paint_text_centred(Raster& r, TextRenderer& text, Face face, int px, const std::string& s, float cx, float cy,
                        Rgba colour) {
  paint_text_at(r, text, face, px, s, cx, cy, colour, /*centred=*/true, /*rotate180=*/false);
}

void paint_card(Raster& r, TextRenderer& text, int face, DeckColours deck) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  if (face == kRedBack) return lattice_back(r, text, rgb(0xb3121d), rgb(0xff6b6b), rgb(0x5c060c));
  if (face == kBlueBack) return lattice_back(r, text, rgb(0x1747a6), rgb(0x73a7ff), rgb(0x081f55));
  if (face == kPurpleBack) return lattice_back(r, text, rgb(0x6a1b9a), rgb(0xd68cff), rgb(0x2d0845));
  if (face == kDeucesEntryFace) {
    card_body(r, rgb(0x16337a), rgb(0x07123a), rgb(0xd9a93a));
    const Vec2 c{w / 2, h / 2};
    r.fill(
        [&](Vec2 p) {
          return sdf::stroke(sdf::round_box(p, c, {w * 0.41f, h * 0.43f}, w * 0.05f), w * 0.012f);
        },
        solid(rgb(0xf1c84b)));
    const int big = static_cast<int>(h * 0.5f);
    paint_text_centred(r, text, Face::SerifBold, big, "2", c.x + w * 0.02f, c.y + h * 0.02f, rgb(0x000000, 0.45f));
    paint_text_centred(r, text, Face::SerifBold, big, "2", c.x, c.y, rgb(0xffd75e));
    paint_text_centred(r, text, Face::CondensedBold, static_cast<int>(h * 0.1f), "DEUCES", c.x, h * 0.15f,
                       rgb(0xffffff));
    paint_text_centred(r, text, Face::CondensedBold, static_cast<int>(h * 0.1f), "WILD", c.x, h * 0.85f, rgb(0xffffff));
    return;
  }
  if (face == kJokerFace) {
    card_body(r, rgb(0xffffff), rgb(0xf1ecdf), rgb(0x8a8a8a));
    const Vec2 c{w / 2, h * 0.6f};
    const float outer = w * 0.36f;
    const std::vector<Vec2> star = star_points(c, outer, outer * 0.45f, 5, 0);
    r.fill([&](Vec2 p) { return sdf::polygon(p, star) - w * 0.02f; }, solid(rgb(0x4a1070)));
    r.fill([&](Vec2 p) { return sdf::polygon(p, star); }, [&](Vec2 p) { return gold_at(p, c.y - outer, c.y + outer); });
    const Rgba bells[3] = {rgb(0xd2141e), rgb(0x1b9e3a), rgb(0x1d6fd1)};
    for (int i = 0; i < 3; ++i) {
      const Vec2 bell{w * (0.22f + 0.28f * static_cast<float>(i)), h * (i == 1 ? 0.31f : 0.36f)};
      r.fill([&](Vec2 p) { return sdf::circle(p, bell, w * 0.075f); },
             radial(rgb(0xffffff), bells[i], bell, w * 0.09f));
    }
    paint_text_centred(r, text, Face::CondensedBold, static_cast<int>(h * 0.17f), "JOKER", w / 2, h * 0.15f,
                       rgb(0x6a1b9a));
    paint_text_centred(r, text, Face::CondensedBold, static_cast<int>(h * 0.09f), "WILD", w / 2, h * 0.9f,
                       rgb(0xd2141e));
    return;
  }
  if (face < 1 || face > 52) {
    return lattice_back(r, text, rgb(0x4d5560), rgb(0xb0b8c4), rgb(0x22262c));
  }

  const Suit suit = suit_of(face);
  const Rgba ink = suit_ink(suit, deck);
  card_body(r, rgb(0xffffff), rgb(0xf4f0e6), rgb(0x8c8c8c));
  const std::string rank = rank_label(face);
  const int rank_px = static_cast<int>(h * (rank == "10" ? 0.31f : 0.34f));
  const Face rank_face = rank == "10" ? Face::CondensedBold : Face::SansBold;
  const TightMask t = tight(text, rank_face, rank_px, rank);
  const float rank_w = static_cast<float>(t.x1 - t.x0);
  const float rank_h = static_cast<float>(t.y1 - t.y0);
  const float rank_x = w * 0.07f;
  const float rank_y = h * 0.045f;
  paint_text(r, text, rank_face, rank_px, rank, rank_x, rank_y, ink);
  const float small = h * 0.15f;
  paint_suit(r, suit, {rank_x + std::max(rank_w, small) / 2, rank_y + rank_h + small * 0.72f}, small, ink);

  const int value = face % 13;
  if (value == 1) {
    paint_suit(r, suit, {w * 0.57f, h * 0.63f}, h * 0.47f, ink);
  } else if (value == 0 || value >= 11) {
    // Court cards: a framed portrait panel with a crown over the suit.
    struct {
      float cx, cy, w, h;
      [[nodiscard]] float top() const { return cy - h / 2; }
      [[nodiscard]] float bottom() const { return cy + h / 2; }
    } const panel{w * 0.615f, h * 0.655f, w * 0.64f, h * 0.6f};
    const Vec2 pc{panel.cx, panel.cy};
    const Rgba tint = suit_tint(suit, deck);
    r.fill([&](Vec2 p) { return sdf::round_box(p, pc, {panel.w / 2, panel.h / 2}, w * 0.04f); }, solid(ink));
    r.fill(
        [&](Vec2 p) {
          return sdf::round_box(p, pc, {panel.w / 2 - w * 0.018f, panel.h / 2 - w * 0.018f}, w * 0.03f);
        },
        vertical(rgb(0xffffff), tint, panel.top(), panel.bottom()));
    crown(r, {pc.x, panel.top() + panel.h * 0.3f}, panel.w * (value == 11 ? 0.62f : 0.78f),
          value == 12  ? 4
          : value == 0 ? 5
                       : 3);
    paint_suit(r, suit, {pc.x, panel.top() + panel.h * 0.7f}, panel.h * 0.42f, ink);
  } else {
    paint_suit(r, suit, {w * 0.6f, h * 0.69f}, h * 0.4f, ink);
  }
}

void paint_hold_marker(Raster& r, TextRenderer& text) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  const Vec2 c{w / 2, h / 2};
  const float radius = h * 0.45f;
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {w / 2 - 0.5f, h / 2 - 0.5f}, radius);
      },
      [&](Vec2 p) { return gold_at(p, 0, h); });
  const float border = std::max(1.5f, h * 0.09f);
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {w / 2 - border, h / 2 - border}, radius - border);
      },
      vertical(rgb(0xf0353b), rgb(0x8c0b10), 0, h));
  paint_text_centred(r, text, Face::SansBold, static_cast<int>(h * 0.62f), "HELD", c.x, c.y, rgb(0xffffff));
}

}  // namespace brightdraw::frontend
