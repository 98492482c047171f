// The notice: the screen darkened, a phone turning onto its side, and what to do.
#include "frontend/turn_notice.h"

#include <cmath>
#include <vector>

#include "frontend/panel_art.h"
#include "frontend/placements.h"
#include "frontend/text_styles.h"

namespace brightdraw::frontend {

bool needs_turning(const engine::Stage& stage, Arrangement arrangement) {
  if (arrangement != Arrangement::Upright) return false;
  for (const std::string& name : panels_needing_sideways()) {
    if (const engine::Element* panel = stage.find(name); panel && panel->shown()) return true;
  }
  return false;
}

namespace {

// A phone's outline upright and, faint, the same lying on its side, with an arrow from one to the other.
void paint_turning_phone(Raster& r) {
  const float w = static_cast<float>(r.width());
  const float line = w * 0.025f;
  const Vec2 upright{w * 0.34f, w * 0.5f};
  const Vec2 upright_half{w * 0.13f, w * 0.24f};
  const Vec2 lying{w * 0.6f, w * 0.72f};
  const Vec2 lying_half{w * 0.24f, w * 0.13f};
  r.fill([&](Vec2 p) { return sdf::stroke(sdf::round_box(p, lying, lying_half, w * 0.03f), line); },
         solid(rgb(0xffd75e, 0.45f)));
  r.fill([&](Vec2 p) { return sdf::stroke(sdf::round_box(p, upright, upright_half, w * 0.03f), line); },
         solid(rgb(0xffffff)));
  r.fill(
      [&](Vec2 p) {
        return sdf::circle(p, {upright.x, upright.y + upright_half.y * 0.8f}, line);
      },
      solid(rgb(0xffffff)));
  // A quarter turn from the phone's top to its new place, with the arrow's head at the end.
  const Vec2 pivot{w * 0.34f, w * 0.72f};
  const float radius = w * 0.46f;
  r.fill(
      [&](Vec2 p) {
        const float ring = sdf::stroke(sdf::circle(p, pivot, radius), line);
        // Only the quarter above and to the right of the pivot.
        return sdf::intersect(ring, sdf::intersect(pivot.x + w * 0.08f - p.x, p.y - pivot.y + w * 0.08f));
      },
      solid(rgb(0xffd75e)));
  const Vec2 tip{pivot.x + radius, pivot.y + w * 0.02f};
  const std::vector<Vec2> head{
      {tip.x - w * 0.07f, tip.y - w * 0.07f}, {tip.x + w * 0.07f, tip.y - w * 0.07f}, {tip.x, tip.y + w * 0.06f}};
  r.fill([&](Vec2 p) { return sdf::polygon(p, head); }, solid(rgb(0xffd75e)));
}

}  // namespace

void draw_turn_notice(Canvas& canvas, ArtCache& art) {
  const Box screen = canvas.whole();
  canvas.fill(screen, rgb(0x050a14, 0.94f));
  const float s = canvas.art_scale();
  const float icon = 300;
  canvas.image(art.get("notice:turn", static_cast<int>(icon * s), static_cast<int>(icon * s), paint_turning_phone),
               Box{screen.cx, screen.cy - 170, icon, icon});
  canvas.text("TURN YOUR PHONE", Box{screen.cx, screen.cy + 60, screen.w - 80, 60}, text_style::heading(48));
  canvas.text("SIDEWAYS", Box{screen.cx, screen.cy + 120, screen.w - 80, 60}, text_style::heading(48));
  const TextStyle line = text_style::body(28, rgb(0xe8e8e8));
  canvas.text("This page is made for a wide screen.", Box{screen.cx, screen.cy + 200, screen.w - 80, 40}, line);
  canvas.text("Turn back upright to play on, or press Back.", Box{screen.cx, screen.cy + 244, screen.w - 80, 40}, line);
}

}  // namespace brightdraw::frontend
