// Card faces drawn with distance-field shapes: a big rank in the corner and a big suit, so a card
// reads at a glance on a small screen; court cards and the joker add their figures (card_figures),
// wild cards a WILD mark. Backs are a lattice round a medallion.
#include "frontend/card_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/card_figures.h"
#include "frontend/panel_art.h"

namespace brightdraw::frontend {

namespace {

// Paints playing cards and a hold badge into a raster by filling signed-distance shapes, later
// fills covering earlier ones. paint_card turns a face code into a back, the joker or a suited
// face, and lays the wild badge over the finished picture. Text is measured by its inked pixels
// before it is placed. The corner layout built from those measurements positions the rank and
// suit, and index_extent hands the same layout to the court and jester figures so that they can
// keep out of that corner. Sizes are mostly shares of the raster's width and height, so one layout
// serves different resolutions.
constexpr float kPi = std::numbers::pi_v<float>;

// A minimum with a rounded joint, for blending two shapes. Where a and b differ by k or more, h is
// 0 and the result is the plain minimum. Where they are equal, h is 1 and the distance drops by k
// / 4, so k = 0.04 swells the seam by 0.01. k must be above zero, as it divides.
float smooth_unite(float a, float b, float k) {
  const float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// Distances in a unit box (height 1, centre 0, y down).
float heart(Vec2 q) {
  // Two overlapping circles make the lobes and a triangle pulls them down to the point. The vertex
  // lists here and in the other suits are static because these functions run for each sampled
  // pixel, and building a vector every time would be wasteful.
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
  // The three lobes leave a gap in the middle: this centre is 0.25 from the top lobe's, whose
  // radius is only 0.215. The small disc closes it before the stem is joined on.
  d = smooth_unite(d, sdf::circle(q, {0.f, -0.02f}, 0.13f), 0.05f);
  static const std::vector<Vec2> stem{{0.f, 0.f}, {-0.17f, 0.5f}, {0.17f, 0.5f}};
  return smooth_unite(d, sdf::polygon(q, stem), 0.05f);
}

float diamond(Vec2 q) {
  static const std::vector<Vec2> v{{0.f, -0.5f}, {0.37f, 0.f}, {0.f, 0.5f}, {-0.37f, 0.f}};
  return sdf::polygon(q, v);
}

// Returns points * 2 vertices, alternating between the outer and inner radius, so five points give
// ten vertices 36 degrees apart. With turn (radians) at 0 the first tip points straight up,
// because y grows downwards and the angle starts at -pi / 2. points must be above zero.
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
  // x1 and y1 lie one past the last inked pixel, so width is x1 - x0. All four are 0 when nothing
  // is inked.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box of the ink
};

TightMask tight(TextRenderer& text, Face face, int px, const std::string& s) {
  TightMask t;
  t.mask = text.mask(face, px, s);
  // The box starts inside out, its left and top at the far edges and its right and bottom at 0, so
  // the first inked pixel sets all four sides.
  t.x0 = t.mask.width;
  t.y0 = t.mask.height;
  for (int y = 0; y < t.mask.height; ++y) {
    for (int x = 0; x < t.mask.width; ++x) {
      // Coverage of 8 or less is not counted as ink, so a faint antialiased fringe does not widen
      // the box and push the text off its place.
      if (t.mask.coverage[static_cast<size_t>(y * t.mask.width + x)] > 8) {
        t.x0 = std::min(t.x0, x);
        t.y0 = std::min(t.y0, y);
        t.x1 = std::max(t.x1, x + 1);
        t.y1 = std::max(t.y1, y + 1);
      }
    }
  }
  // With no ink the box is still inside out. Zeroing it gives callers one test for emptiness,
  // since any ink makes x1 at least 1.
  if (t.x1 <= t.x0) t.x0 = t.y0 = t.x1 = t.y1 = 0;
  return t;
}

// The edge is not stroked: the whole card is filled in the edge colour and a smaller card is laid
// over it. Taking the border off the radius too keeps the corners concentric; at 100 pixels wide
// the radius is 7.5, the border 1.2 and the inner radius 6.3.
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

// The colours of a back, and the star in its medallion: its points and its waist (the inner
// corners' reach, a share of the outer).
struct BackStyle {
  Rgba base;
  Rgba light;
  Rgba deep;
  Rgba lattice;
  int star_points = 5;
  // lattice_back multiplies this by an outer radius of 0.78 of the medallion's, so the default
  // puts the inner corners at 0.34 of the medallion's radius.
  float star_waist = 0.34f / 0.78f;
};

// A lattice round a medallion, laid out from the card's centre so that the pattern itself reads the
// same either way up.
void lattice_back(Raster& r, const BackStyle& style) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  card_body(r, rgb(0xffffff), rgb(0xeeeeee), rgb(0x9a9a9a));
  const Vec2 c{w / 2, h / 2};
  const float inset = w * 0.07f;
  const Vec2 half{w / 2 - inset, h / 2 - inset};
  const float radius = w * 0.045f;
  // One distance function serves three steps: it fills the ground, clips the lattice, and, with w
  // * 0.03 added, gives the gold frame a line that far inside the edge.
  auto inner = [&](Vec2 p) { return sdf::round_box(p, c, half, radius); };
  r.fill(inner, radial(style.base, style.deep, c, h * 0.6f));
  const float period = w * 0.11f;
  const float line = std::max(0.6f, w * 0.009f);
  auto lattice = [&](Vec2 p) {
    // u and v count lattice periods along the two diagonals, with a line at each whole number. For
    // a fraction of 0.1, du is 0.4 and 0.5 - du is 0.1, the distance to the nearest line in
    // periods. A step of one period in u is period / sqrt(2) pixels measured across the lines,
    // hence the division below. Subtracting line makes it half the drawn thickness.
    const float u = ((p.x - c.x) + (p.y - c.y)) / period;
    const float v = ((p.x - c.x) - (p.y - c.y)) / period;
    const float du = std::abs(u - std::floor(u) - 0.5f);
    const float dv = std::abs(v - std::floor(v) - 0.5f);
    const float d = std::min(0.5f - du, 0.5f - dv) * period / std::numbers::sqrt2_v<float> - line;
    return sdf::intersect(d, inner(p));
  };
  r.fill(lattice, solid(style.lattice));
  // A gold frame inside the border and a medallion with the house star in the middle.
  r.fill([&](Vec2 p) { return sdf::stroke(inner(p) + w * 0.03f, std::max(0.7f, w * 0.008f)); },
         solid(rgb(0xf1c84b, 0.9f)));
  // The larger gold disc goes first and the coloured one covers all but its rim, so these two
  // fills must stay in this order, with the star after them.
  const float mr = w * 0.24f;
  r.fill([&](Vec2 p) { return sdf::circle(p, c, mr + w * 0.025f); },
         [&](Vec2 p) { return gold_at(p, c.y - mr, c.y + mr); });
  r.fill([&](Vec2 p) { return sdf::circle(p, c, mr); }, radial(style.light, style.base, c, mr));
  const float outer = mr * 0.78f;
  const std::vector<Vec2> star = star_points(c, outer, outer * style.star_waist, style.star_points, 0);
  r.fill([&](Vec2 p) { return sdf::polygon(p, star); }, [&](Vec2 p) { return gold_at(p, c.y - mr, c.y + mr); });
}

// Leaves the star fields at their defaults, a five-pointed star, and reuses the light colour,
// partly transparent, for the lattice.
BackStyle back_style(Rgba base, Rgba light, Rgba deep) { return {base, light, deep, with_alpha(light, 0.55f)}; }

}  // namespace

// Codes 13, 26, 39 and 52 leave remainder 0 and give the king; 25 leaves 12 and gives the queen.
// The joker's 53 would come out as an ace, so paint_card and index_extent branch on it before a
// rank is asked for.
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

// The key has to tell apart pictures that differ and should not split those that match. The deck
// suffix is therefore limited to the suited codes 1 to 52, and the joker never gets the wild
// suffix because its picture has the badge either way. A suited face with both reads
// "card:12:4c:wild".
std::string face_key(const char* kind, int face, DeckColours deck, bool wild) {
  std::string key = std::string(kind) + ":" + std::to_string(face);
  if (deck == DeckColours::Four && face >= 1 && face <= 52) key += ":4c";
  if (wild && face != kJokerFace) key += ":wild";
  return key;
}

float suit_distance(Suit s, Vec2 p, Vec2 c, float size) {
  // The point is moved into the unit box the suit shapes are defined in, and the answer is scaled
  // back to the units of p: at size 100 a unit distance of 0.02 becomes 2. size must not be zero.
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
  // A value outside the enum counts as far outside the shape, so it paints nothing.
  return 1e9f;
}

void paint_suit(Raster& r, Suit s, Vec2 c, float size, Rgba colour) {
  // Limits the fill to the pixels round the symbol. The shapes reach a little past half their
  // size, such as the heart's lobes at 0.52, so 0.6 leaves a margin for soft edges, and the 2
  // makes up for truncation on the far sides.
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
  // Blank text ends here, before a pointer into the mask is formed.
  if (t.x1 == 0) return;
  const int w = t.x1 - t.x0;
  const int h = t.y1 - t.y0;
  // Centring goes by the inked size and not the mask's, so blank margins in the mask cannot shift
  // the text.
  if (centred) {
    x -= static_cast<float>(w) / 2;
    y -= static_cast<float>(h) / 2;
  }
  // Points at the ink's top left pixel inside the full mask. The row stride passed on stays the
  // mask's own width, not w: in a mask 40 wide with ink from (3, 2), the start is 2 * 40 + 3 = 83
  // and each next row is 40 further on.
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

namespace {

// A face's corner index: the rank with its inked top left at (x, y), over a small suit.
struct CornerIndex {
  std::string rank;
  Face face;
  int px;
  // x and y are the top left of the rank's ink, and rank_w and rank_h its measured size, while
  // suit_at is the centre of the small suit.
  float x, y, rank_w, rank_h;
  Vec2 suit_at;
  float suit_size;
};

// Both paint_face and index_extent get their layout here, so a change moves the drawn index and
// the corner kept free of figures together.
CornerIndex corner_index(TextRenderer& text, int code, float w, float h) {
  CornerIndex i;
  i.rank = rank_label(code);
  i.px = static_cast<int>(h * (i.rank == "10" ? 0.31f : 0.34f));
  i.face = i.rank == "10" ? Face::CondensedBold : Face::SansBold;
  TightMask t = tight(text, i.face, i.px, i.rank);
  // The widest rank, the 10, is narrowed to end short of the card's top right corner, where the
  // tables lay their marks.
  const float widest = w * 0.43f;
  if (static_cast<float>(t.x1 - t.x0) > widest) {
    // Scales the font size by the overshoot, rounding down. On a card 100 by 140 the limit is 43,
    // so a 10 at size 43 with ink 50 wide goes to 43 * 43 / 50, or 36. It is then measured again,
    // because the positions below need the ink of the new size.
    i.px = static_cast<int>(static_cast<float>(i.px) * widest / static_cast<float>(t.x1 - t.x0));
    t = tight(text, i.face, i.px, i.rank);
  }
  i.rank_w = static_cast<float>(t.x1 - t.x0);
  i.rank_h = static_cast<float>(t.y1 - t.y0);
  i.x = w * 0.07f;
  i.y = h * 0.045f;
  i.suit_size = h * 0.15f;
  // The suit is centred under whichever is wider, the rank or the suit itself, so it never starts
  // left of the rank. Its centre lies 0.72 of its size below the rank, leaving a gap of about 0.22
  // of its size above it.
  i.suit_at = {i.x + std::max(i.rank_w, i.suit_size) / 2, i.y + i.rank_h + i.suit_size * 0.72f};
  return i;
}

// The joker's index: its letters one under the other down the corner, as printed jokers have them.
constexpr std::string_view kJokerLetters = "JOKER";

struct JokerIndex {
  int px;
  // pitch is the step down from one letter to the next, and column the width of the widest letter,
  // on which the others are centred.
  float x, y, pitch, column;
};

JokerIndex joker_index(TextRenderer& text, float w, float h) {
  JokerIndex i{static_cast<int>(h * 0.105f), w * 0.07f, h * 0.045f, h * 0.088f, 0};
  for (const char letter : kJokerLetters) {
    const TightMask t = tight(text, Face::SansBold, i.px, std::string(1, letter));
    i.column = std::max(i.column, static_cast<float>(t.x1 - t.x0));
  }
  return i;
}

const Rgba kJokerInk = rgb(0x6a1b9a);

// The WILD mark of a wild card: a purple badge with a gold rim under the card's top right corner,
// clear of the corner index and of the marks the tables lay on the corner itself.
void paint_wild_mark(Raster& r, TextRenderer& text) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  // The half height doubles as the corner radius, which gives the badge fully round ends. Its gold
  // shape is covered by a smaller purple one, leaving the rim, and the lettering goes on last.
  const Vec2 c{w * 0.71f, h * 0.26f};
  const Vec2 half{w * 0.215f, h * 0.052f};
  const int x0 = static_cast<int>(c.x - half.x) - 1, x1 = static_cast<int>(c.x + half.x) + 2;
  const int y0 = static_cast<int>(c.y - half.y) - 1, y1 = static_cast<int>(c.y + half.y) + 2;
  r.fill([&](Vec2 p) { return sdf::round_box(p, c, half, half.y); },
         [&](Vec2 p) { return gold_at(p, c.y - half.y, c.y + half.y); }, x0, y0, x1, y1);
  const float rim = std::max(1.f, h * 0.008f);
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {half.x - rim, half.y - rim}, half.y - rim);
      },
      vertical(rgb(0xa857d6), rgb(0x4a148c), c.y - half.y, c.y + half.y), x0, y0, x1, y1);
  paint_text_centred(r, text, Face::CondensedBold, static_cast<int>(h * 0.082f), "WILD", c.x, c.y, rgb(0xffffff));
}

void paint_joker(Raster& r, TextRenderer& text) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  card_body(r, rgb(0xffffff), rgb(0xf4f0e6), rgb(0x8c8c8c));
  const JokerIndex i = joker_index(text, w, h);
  for (size_t n = 0; n < kJokerLetters.size(); ++n) {
    const TightMask t = tight(text, Face::SansBold, i.px, std::string(1, kJokerLetters[n]));
    // Each letter is measured again to centre its ink in the column: 8 pixels of ink in a column
    // of 12 start 2 pixels in.
    const float lw = static_cast<float>(t.x1 - t.x0);
    paint_text(r, text, Face::SansBold, i.px, std::string(1, kJokerLetters[n]), i.x + (i.column - lw) / 2,
               i.y + static_cast<float>(n) * i.pitch, kJokerInk);
  }
  paint_jester(r, index_extent(text, kJokerFace, w, h));
  paint_wild_mark(r, text);
}

// Expects a code from 1 to 52, which paint_card checks first; suit_of and the remainder by 13 mean
// nothing for other codes.
void paint_face(Raster& r, TextRenderer& text, int face, DeckColours deck) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  const Suit suit = suit_of(face);
  const Rgba ink = suit_ink(suit, deck);
  card_body(r, rgb(0xffffff), rgb(0xf4f0e6), rgb(0x8c8c8c));
  const CornerIndex i = corner_index(text, face, w, h);
  paint_text(r, text, i.face, i.px, i.rank, i.x, i.y, ink);
  paint_suit(r, suit, i.suit_at, i.suit_size, ink);
  // Court cards get a figure held clear of the index. The ace and the number cards show one large
  // suit, the ace's bigger, and leave the value to the corner rank.
  switch (face % 13) {
    case 1:
      paint_suit(r, suit, {w * 0.57f, h * 0.63f}, h * 0.47f, ink);
      break;
    case 11:
      paint_court(r, Court::Jack, suit, deck, index_extent(text, face, w, h));
      break;
    case 12:
      paint_court(r, Court::Queen, suit, deck, index_extent(text, face, w, h));
      break;
    case 0:
      paint_court(r, Court::King, suit, deck, index_extent(text, face, w, h));
      break;
    default:
      paint_suit(r, suit, {w * 0.6f, h * 0.69f}, h * 0.4f, ink);
      break;
  }
}

}  // namespace

IndexExtent index_extent(TextRenderer& text, int face, float w, float h) {
  if (face == kJokerFace) {
    const JokerIndex i = joker_index(text, w, h);
    // The foot is the top of the last letter plus an estimated letter height of 0.75 of the font
    // size. At a height of 140 that is 6.3 + 4 * 12.32 + 14 * 0.75, about 66.
    return {i.x + i.column,
            i.y + static_cast<float>(kJokerLetters.size() - 1) * i.pitch + static_cast<float>(i.px) * 0.75f};
  }
  const CornerIndex i = corner_index(text, face, w, h);
  return {i.x + std::max(i.rank_w, i.suit_size), i.suit_at.y + i.suit_size * 0.5f};
}

void paint_card(Raster& r, TextRenderer& text, int face, DeckColours deck, bool wild) {
  switch (face) {
    case kRedBack:
      return lattice_back(r, back_style(rgb(0xb3121d), rgb(0xff6b6b), rgb(0x5c060c)));
    case kBlueBack:
      return lattice_back(r, back_style(rgb(0x1747a6), rgb(0x73a7ff), rgb(0x081f55)));
    case kPurpleBack:
      return lattice_back(r, back_style(rgb(0x6a1b9a), rgb(0xd68cff), rgb(0x2d0845)));
    // Gold on navy, and a star of eight points: a back of its own, with nothing a face has.
    case kNavyBack:
      // Built directly rather than through back_style, because its lattice is gold instead of the
      // light colour and its star is not the default one.
      return lattice_back(r, {rgb(0x123275), rgb(0x4a7be0), rgb(0x040c2a), rgb(0xf1c84b, 0.42f), 8, 0.54f});
    case kJokerFace:
      return paint_joker(r, text);
    default:
      break;
  }
  // Codes with no picture of their own, such as 0 or 57, get a grey back, which also keeps them
  // away from the suit and rank arithmetic in paint_face.
  if (face < 1 || face > 52) return lattice_back(r, back_style(rgb(0x4d5560), rgb(0xb0b8c4), rgb(0x22262c)));
  paint_face(r, text, face, deck);
  // Painted last because the badge can overlap the picture. Backs and the joker have returned by
  // now, so the flag does not affect them.
  if (wild) paint_wild_mark(r, text);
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
  // As on the cards, the gold rim is what a smaller shape leaves showing. At a height of 40 the
  // border is 3.6 and the radius goes from 18 to 14.4; the lower limit of 1.5 keeps the rim
  // visible on small badges.
  const float border = std::max(1.5f, h * 0.09f);
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, c, {w / 2 - border, h / 2 - border}, radius - border);
      },
      vertical(rgb(0xf0353b), rgb(0x8c0b10), 0, h));
  paint_text_centred(r, text, Face::SansBold, static_cast<int>(h * 0.62f), "HELD", c.x, c.y, rgb(0xffffff));
}

}  // namespace brightdraw::frontend
