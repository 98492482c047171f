// Scale and position tweens on virtual time. A new tween on the same element and property takes
// over from the running one (whose completion never runs); cancel_all stops every tween where it
// stands with no completions; a tween that reaches its end lands exactly on its target and completes.
#pragma once

#include <functional>
#include <vector>

#include "engine/stage.h"
#include "engine/timer.h"

namespace brightdraw::engine {

enum class TweenProperty { Scale, Position };

class Tweens {
 public:
  explicit Tweens(const Millis& clock) : clock_(clock) {}

  void to(Element& element, TweenProperty property, Point target, Millis duration,
          std::function<void()> on_complete = {});
  void cancel_all();
  void cancel(const Element& element);  // every tween on one element, no completions

  // Moves every tween to the clock's time and completes those whose end has come.
  void update();
  [[nodiscard]] bool active() const { return !running_.empty(); }
  [[nodiscard]] std::optional<Millis> next_end() const;
  [[nodiscard]] bool running_on(const Element& element, TweenProperty property) const;

 private:
  struct Running {
    Element* element;
    TweenProperty property;
    Point from;
    Point target;
    Millis start;
    Millis duration;
    std::function<void()> on_complete;
  };
  static void apply(const Running& tween, double progress);

  const Millis& clock_;
  std::vector<Running> running_;
};

}  // namespace brightdraw::engine
