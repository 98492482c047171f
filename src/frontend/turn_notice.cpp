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

// A phone's outline upright and, in gold, the same lying on its side, with an arrow over them from
// the one to the other.
void paint_turning_phone(Raster& r) {
  const float w = static_cast<float>(r.width());
  const float line = w * 0.022f;
  const auto outline = [&](Vec2 centre, Vec2 half, Rgba colour) {
    r.fill([&](Vec2 p) { return sdf::stroke(sdf::round_box(p, centre, half, w * 0.03f), line); }, solid(colour));
  };
  outline({w * 0.3f, w * 0.56f}, {w * 0.11f, w * 0.2f}, rgb(0xffffff));
  r.fill([&](Vec2 p) { return sdf::circle(p, {w * 0.3f, w * 0.71f}, line); }, solid(rgb(0xffffff)));
  outline({w * 0.68f, w * 0.67f}, {w * 0.2f, w * 0.11f}, rgb(0xffd75e));
  // The arrow: the upper half of a ring from above the one phone to above the other, and its head.
  const Vec2 hub{w * 0.5f, w * 0.44f};
  const float radius = w * 0.2f;
  r.fill([&](Vec2 p) { return sdf::intersect(sdf::stroke(sdf::circle(p, hub, radius), line), p.y - hub.y); },
         solid(rgb(0xffd75e)));
  const Vec2 tip{hub.x + radius, hub.y + w * 0.09f};
  const std::vector<Vec2> head{{tip.x - w * 0.06f, hub.y - w * 0.01f}, {tip.x + w * 0.06f, hub.y - w * 0.01f}, tip};
  r.fill([&](Vec2 p) { return sdf::polygon(p, head); }, solid(rgb(0xffd75e)));
}

}  // namespace

Box turn_notice_close_button(DesignArea area) {
  const auto w = static_cast<float>(area.width);
  const auto h = static_cast<float>(area.height);
  return {w / 2, h / 2 + 370, 300, 100};
}

void draw_turn_notice(Canvas& canvas, ArtCache& art) {
  const Box screen = canvas.whole();
  canvas.fill(screen, rgb(0x050a14, 0.97f));
  const float s = canvas.art_scale();
  const float icon = 300;
  canvas.image(art.get("notice:turn", static_cast<int>(icon * s), static_cast<int>(icon * s), paint_turning_phone),
               Box{screen.cx, screen.cy - 170, icon, icon});
  canvas.text("TURN YOUR PHONE", Box{screen.cx, screen.cy + 60, screen.w - 80, 60}, text_style::heading(48));
  canvas.text("SIDEWAYS", Box{screen.cx, screen.cy + 120, screen.w - 80, 60}, text_style::heading(48));
  const TextStyle line = text_style::body(28, rgb(0xe8e8e8));
  canvas.text("This page is laid out for a wide screen:", Box{screen.cx, screen.cy + 200, screen.w - 80, 40}, line);
  canvas.text("turn the phone, or close the page.", Box{screen.cx, screen.cy + 244, screen.w - 80, 40}, line);
  const Box close = turn_notice_close_button(canvas.area());
  canvas.image(art.get("notice:close", static_cast<int>(close.w * s), static_cast<int>(close.h * s),
                       [](Raster& r) { paint_button(r, colours::kGold); }),
               close);
  canvas.text("CLOSE", close.inset(14), text_style::plain(36, rgb(0x4a2a00)));
}

}  // namespace brightdraw::frontend
