// Linear tweens: the value at a moment is computed from the start, so any step size gives the same path.
#include "engine/tween.h"

#include <algorithm>

namespace brightdraw::engine {

void Tweens::to(Element& element, TweenProperty property, Point target, Millis duration,
                std::function<void()> on_complete) {
  // Brings the element to the present moment first, so the new tween starts from where the old one
  // stands now; an old tween whose end has come completes here instead of being dropped.
  update();
  std::erase_if(running_, [&](const Running& t) { return t.element == &element && t.property == property; });
  const Point from = property == TweenProperty::Scale ? Point{element.scale_x, element.scale_y} : Point{element.x, element.y};
  running_.push_back({&element, property, from, target, clock_, std::max<Millis>(duration, 0), std::move(on_complete)});
  // With no duration the tween lands and completes before this call returns.
  if (duration <= 0) update();
}

// The update leaves elements where the clock puts them, and tweens already at their end still run
// their completions. Clearing afterwards also drops tweens those completions started.
void Tweens::cancel_all() {
  update();
  running_.clear();
}

void Tweens::cancel(const Element& element) {
  update();
  std::erase_if(running_, [&](const Running& t) { return t.element == &element; });
}

// Works from the stored start and not the element's current value: from 100 to 200 at progress
// 0.25 gives 125, however many updates came before.
void Tweens::apply(const Running& tween, double progress) {
  const double px = tween.from.x + (tween.target.x - tween.from.x) * progress;
  const double py = tween.from.y + (tween.target.y - tween.from.y) * progress;
  if (tween.property == TweenProperty::Scale) {
    tween.element->scale_x = px;
    tween.element->scale_y = py;
  } else {
    tween.element->x = px;
    tween.element->y = py;
  }
}

void Tweens::update() {
  std::vector<Running> finished;
  for (auto it = running_.begin(); it != running_.end();) {
    const Millis elapsed = clock_ - it->start;
    if (elapsed >= it->duration) {
      apply(*it, 1.0);
      // Moved out of the running list before its completion is called, so an update nested in that
      // completion cannot finish the same tween twice.
      finished.push_back(std::move(*it));
      it = running_.erase(it);
    } else {
      // A zero duration has taken the branch above once elapsed is 0, so this does not divide by
      // zero.
      apply(*it, static_cast<double>(elapsed) / static_cast<double>(it->duration));
      ++it;
    }
  }
  // Completions run after the bookkeeping, so one may start a new tween on the same element.
  for (auto& tween : finished) {
    if (tween.on_complete) tween.on_complete();
  }
}

std::optional<Millis> Tweens::next_end() const {
  std::optional<Millis> best;
  for (const auto& t : running_) {
    const Millis end = t.start + t.duration;
    if (!best || end < *best) best = end;
  }
  return best;
}

bool Tweens::running_on(const Element& element, TweenProperty property) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](const Running& t) { return t.element == &element && t.property == property; });
}

}  // namespace brightdraw::engine
