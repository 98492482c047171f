// Walking the display list with parents' scales; masks clip their panels.
#include "desktop/stage_renderer.h"

#include <cmath>

namespace brightdraw::desktop {

namespace {
// A panel seen only through a window element (the chips pull-down through its mask).
struct MaskedBy {
  const char* panel;
  const char* mask;
};
constexpr MaskedBy kMasks[] = {{"chips_button", "mask_freechips"}, {"help_1", "help_mask"}};
}  // namespace

void StageRenderer::draw(const engine::Stage& stage, app::Screen screen, engine::Millis now,
                         std::optional<engine::Point> pointer_down) {
  stage_ = &stage;
  screen_ = screen;
  now_ = now;
  pressed_ = pointer_down ? stage.hit_test(*pointer_down) : nullptr;
  animating_ = false;
  const engine::Element& root = stage.root();
  const Frame frame{static_cast<float>(root.x), static_cast<float>(root.y), 1, 1};
  for (const auto& child : root.children()) draw_element(*child, frame, root);
}

void StageRenderer::draw_element(const engine::Element& e, const Frame& pf, const engine::Element& parent) {
  if (!e.visible) return;
  Frame f;
  f.cx = pf.cx + (static_cast<float>(e.x - parent.width / 2)) * pf.sx;
  f.cy = pf.cy + (static_cast<float>(e.y - parent.height / 2)) * pf.sy;
  f.sx = pf.sx * static_cast<float>(e.scale_x);
  f.sy = pf.sy * static_cast<float>(e.scale_y);
  const Box box{f.cx, f.cy, static_cast<float>(e.width) * std::abs(f.sx), static_cast<float>(e.height) * std::abs(f.sy)};
  // An element of no size (a placing anchor) draws nothing itself, but its children still show.
  const bool has_area = box.w >= 0.01f && box.h >= 0.01f;
  if (!has_area && e.children().empty()) return;

  bool clipped = false;
  for (const MaskedBy& m : kMasks) {
    if (e.name() == m.panel) {
      if (const engine::Element* mask = stage_->find(m.mask)) {
        const engine::Point mc = mask->absolute_centre();
        canvas_.push_clip(Box{static_cast<float>(mc.x), static_cast<float>(mc.y),
                              static_cast<float>(mask->width * mask->scale_x),
                              static_cast<float>(mask->height * mask->scale_y)});
        clipped = true;
      }
    }
  }

  LookContext context{canvas_, art_, text_, *stage_, e, screen_, box, f.sx, f.sy, now_, pressed_ == &e};
  if (!has_area) {
    // nothing of its own
  } else if (const Look* look = book_.find(e.name())) {
    (*look)(context);
  } else {
    look::unknown(context);
  }
  animating_ = animating_ || context.animating;
  for (const auto& child : e.children()) draw_element(*child, f, e);
  if (clipped) canvas_.pop_clip();
}

}  // namespace brightdraw::desktop
