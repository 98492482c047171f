// Pop-open, pop-close and pop-up as scale tweens about the panel's centre.
#include "app/popup_tweens.h"

namespace brightdraw::app {

using engine::Point;
using engine::TweenProperty;

namespace {

// Opening animations make the panel visible at scale 0 before handing its growth to the tweens, so
// it starts from nothing. Steps that must follow a tween run from its completion callback. Those
// callbacks hold the panel by reference, so it must outlive the animation.
void show_at_scale_zero(engine::Element& panel) {
  panel.visible = true;
  panel.scale_x = 0;
  panel.scale_y = 0;
}

}  // namespace

void pop_open(engine::Tweens& tweens, engine::Element& panel) {
  show_at_scale_zero(panel);
  tweens.to(panel, TweenProperty::Scale, Point{kPopOpenOvershoot, kPopOpenOvershoot}, kPopOpenGrowMs,
            [&tweens, &panel] { settle_pop_open(tweens, panel); });
}

void settle_pop_open(engine::Tweens& tweens, engine::Element& panel) {
  tweens.to(panel, TweenProperty::Scale, Point{1, 1}, kPopOpenSettleMs);
}

void pop_close(engine::Tweens& tweens, engine::Element& panel, std::function<void()> after_hide) {
  tweens.to(panel, TweenProperty::Scale, Point{0, 0}, kPopCloseMs,
            [&panel, after = std::move(after_hide)] { finish_pop_close(panel, after); });
}

void finish_pop_close(engine::Element& panel, const std::function<void()>& after_hide) {
  // Hidden first, so `after_hide` already finds the panel gone; it may be empty, its default, and
  // calling an empty std::function would throw.
  panel.visible = false;
  if (after_hide) after_hide();
}

void pop_up(engine::Tweens& tweens, engine::Element& panel, std::function<void()> on_complete) {
  show_at_scale_zero(panel);
  tweens.to(panel, TweenProperty::Scale, Point{1, 1}, kPopUpMs, std::move(on_complete));
}

}  // namespace brightdraw::app
