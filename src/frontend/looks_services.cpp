// Looks of the online services on the tables: the leaderboard button with its trophy, the pointing
// hand that invites a first look at the leaderboard, and the rating panel with its five stars.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frontend/looks.h"
#include "frontend/text_styles.h"
#include "services/game_services_layout.h"
#include "services/rate_prompt_layout.h"

namespace brightdraw::frontend {

namespace {

// One full turn in radians, so a phase from 0 to 1 runs through one whole sine wave.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Every place and size is a fraction of the raster, so the trophy keeps its shape at other sizes.
// The order of the fills matters: the handles are whole rings, and the cup painted after them
// hides their inner parts. The left ring spans 0.10 to 0.38 of the width, and at its middle height
// the cup begins near 0.27, so just the outer arc stays visible.
void paint_trophy(Raster& r) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  const float line = std::max(1.f, w * 0.07f);
  // Shaded over the whole height rather than part by part, so handles, cup, stem and foot share
  // one run of gold.
  auto gold = [&](Vec2 p) { return gold_shade(p.y, 0, h); };
  // Handles, cup, stem and foot.
  r.fill([&](Vec2 p) { return sdf::stroke(sdf::circle(p, {w * 0.24f, h * 0.3f}, w * 0.14f), line / 2); }, gold);
  r.fill([&](Vec2 p) { return sdf::stroke(sdf::circle(p, {w * 0.76f, h * 0.3f}, w * 0.14f), line / 2); }, gold);
  const std::vector<Vec2> cup{{w * 0.22f, h * 0.1f},  {w * 0.78f, h * 0.1f},  {w * 0.7f, h * 0.42f},
                              {w * 0.56f, h * 0.56f}, {w * 0.44f, h * 0.56f}, {w * 0.3f, h * 0.42f}};
  r.fill([&](Vec2 p) { return sdf::polygon(p, cup); }, gold);
  r.fill([&](Vec2 p) { return sdf::round_box(p, {w / 2, h * 0.66f}, {w * 0.07f, h * 0.1f}, 1); }, gold);
  r.fill([&](Vec2 p) { return sdf::round_box(p, {w / 2, h * 0.85f}, {w * 0.28f, h * 0.08f}, w * 0.04f); }, gold);
  // A dark plate on the foot, with the same centre but smaller half sizes, so gold remains around
  // it.
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, {w / 2, h * 0.85f}, {w * 0.16f, h * 0.03f}, 1);
      },
      solid(rgb(0x6b3f00)));
  // A shine on the cup.
  r.fill(
      [&](Vec2 p) {
        return sdf::segment(p, {w * 0.36f, h * 0.16f}, {w * 0.4f, h * 0.38f}, line * 0.35f);
      },
      solid(rgb(0xffffff, 0.7f)));
}

void leaderboard_button(LookContext& c) {
  // The button gets no caption of its own, because the trophy and the word are placed by hand
  // below. The trophy covers 0.12 to 0.68 of the height and the word's box 0.69 to 0.91, so moving
  // or enlarging one means checking the other.
  look::button(c, colours::kPurple, "");
  const bool live = look::armed(c.element);
  const float icon = c.box.h * 0.56f;
  c.canvas.image(look::art_sized(c, "icon:trophy", 48, 48, paint_trophy),
                 Box{c.box.cx, c.box.top() + c.box.h * 0.4f, icon, icon}, live ? 1.f : 0.6f);
  // On a phone the word takes more of the button, to stay readable.
  const float size = std::max(c.box.h * 0.2f, least_text(c.canvas.arrangement()));
  const TextStyle label = text_style::raised_caption(size, rgb(0xffffff, live ? 1.f : 0.7f));
  c.canvas.text("LEADERS", c.box.part(0.5f, 0.8f, 0.8f, 0.22f), label);
}

// A gloved hand, the index finger pointing up, the rest curled into a fist.
void paint_hand(Raster& r) {
  const float w = static_cast<float>(r.width());
  const float h = static_cast<float>(r.height());
  // Distance to the hand's silhouette: finger, fist and thumb joined into one shape. A positive
  // grow widens all three parts, so the glow, the outline and the hand itself come from the same
  // shape and stay aligned.
  auto shape = [&](Vec2 p, float grow) {
    float d = sdf::segment(p, {w * 0.47f, h * 0.14f}, {w * 0.47f, h * 0.5f}, w * 0.11f + grow);
    d = sdf::unite(d, sdf::round_box(p, {w * 0.54f, h * 0.64f}, {w * 0.25f + grow, h * 0.17f + grow}, w * 0.13f));
    d = sdf::unite(d, sdf::segment(p, {w * 0.3f, h * 0.62f}, {w * 0.2f, h * 0.48f}, w * 0.08f + grow));
    return d;
  };
  const float outline = std::max(1.5f, w * 0.04f);
  // A soft glow behind, so the hand reads on any felt.
  r.fill([&](Vec2 p) { return shape(p, outline * 3); }, solid(rgb(0xffe27d, 0.35f)));
  // The outline goes over the glow and the ungrown hand over the outline, which leaves a dark rim
  // one outline wide. In another order the larger shapes would cover the hand.
  r.fill([&](Vec2 p) { return shape(p, outline); }, solid(rgb(0x2a1a0a)));
  r.fill([&](Vec2 p) { return shape(p, 0); }, vertical(rgb(0xffffff), rgb(0xe6e0d2), 0, h));
  // The curled fingers' creases.
  for (int k = 0; k < 3; ++k) {
    const float y = h * (0.56f + 0.07f * static_cast<float>(k));
    r.fill(
        [&](Vec2 p) {
          return sdf::segment(p, {w * 0.6f, y}, {w * 0.76f, y}, outline * 0.45f);
        },
        solid(rgb(0x2a1a0a, 0.8f)));
  }
  // The cuff.
  r.fill(
      [&](Vec2 p) {
        // A larger dark box first, then the gold one inside it. Its upper edge reaches over the
        // bottom of the fist and draws the line between hand and cuff.
        return sdf::round_box(p, {w * 0.54f, h * 0.89f}, {w * 0.25f + outline, h * 0.07f + outline}, w * 0.05f);
      },
      solid(rgb(0x2a1a0a)));
  r.fill(
      [&](Vec2 p) {
        return sdf::round_box(p, {w * 0.54f, h * 0.89f}, {w * 0.25f, h * 0.07f}, w * 0.04f);
      },
      [&](Vec2 p) { return gold_shade(p.y, h * 0.82f, h * 0.96f); });
}

void pointing_hand(LookContext& c) {
  // Twelve pictures: the hand bobs up towards the button and back.
  const float phase = static_cast<float>(c.element.frame() - 1) / static_cast<float>(std::max(1, c.element.frames()));
  // The lift runs from 0 to 10. With twelve frames, frame 1 gives 5, frame 4 the full 10 and frame
  // 10 gives 0. Frames count from 1 and the phase stops short of 1, so the last picture doesn't
  // repeat the first.
  const float lift = 10 * (0.5f + 0.5f * std::sin(phase * kTurn));
  c.canvas.image(look::art(c, "hand", paint_hand), Box{c.box.cx, c.box.cy - lift, c.box.w, c.box.h});
}

void rate_panel(LookContext& c) {
  const float s = c.canvas.art_scale();
  look::draw_art(c, "panel:rate",
                 [&](Raster& r) { paint_panel(r, rgb(0x173a6b, 0.98f), rgb(0x081a33, 0.98f), 28 * s, 8 * s); });
  const TextStyle title = text_style::heading(c.box.h * 0.11f);
  c.canvas.text("Rate Brightdraw", c.box.part(0.5f, 0.12f, 0.8f, 0.14f), title);
  const TextStyle line = text_style::body(c.box.h * 0.065f);
  c.canvas.text("Enjoying the game? Rate us!", c.box.part(0.5f, 0.245f, 0.8f, 0.09f), line);
  const TextStyle hint = text_style::caption(c.box.h * 0.055f, rgb(0xffe27d));
  // The 100 is part of the wording, so a change to the reward has to be made here too.
  c.canvas.text("Tap a star to choose - five stars earn you 100 chips", c.box.part(0.5f, 0.645f, 0.86f, 0.07f), hint);
}

void rate_star(LookContext& c) {
  const bool lit = c.element.frame() >= 2;
  // A copy, so that the growth of a pressed star by 8 percent about its centre carries over to the
  // glow and the star alike.
  Box b = c.box;
  if (c.pressed) b = Box{b.cx, b.cy, b.w * 1.08f, b.h * 1.08f};
  if (lit) {
    // Sized from the element and not from the grown box, so a press stretches the same picture
    // instead of asking for another size.
    const float g = static_cast<float>(c.element.width) * 1.5f;
    c.canvas.image(look::art_sized(c, "glow:star", g, g, [](Raster& r) { paint_glow(r, rgb(0xffd75e, 0.7f)); }),
                   Box{b.cx, b.cy, b.w * 1.5f, b.h * 1.5f}, 0.8f);
    c.canvas.image(look::art(c, "star:rate:lit", [](Raster& r) { paint_star(r, rgb(0xfff6c0), rgb(0xe0a018)); }), b);
  } else {
    c.canvas.image(look::art(c, "star:rate:unlit", [](Raster& r) { paint_star(r, rgb(0x8a939e), rgb(0x3b434c)); }), b);
  }
}

}  // namespace

void add_services_looks(LookBook& book) {
  book.add(services::leaderboard::kLeaderboardBtn, leaderboard_button);
  book.add(services::leaderboard::kHandAnimation, pointing_hand);
  book.add(services::rating::kApprate, rate_panel);
  // One look serves the numbered stars, since a star's frame, not its number, decides whether it
  // is lit.
  book.add_numbered("app_star_", rate_star);
  book.add(services::rating::kRateCancel, [](LookContext& c) { look::button(c, colours::kGrey, "CANCEL"); });
  book.add(services::rating::kRated, [](LookContext& c) { look::button(c, colours::kGold, "RATE"); });
}

}  // namespace brightdraw::frontend
