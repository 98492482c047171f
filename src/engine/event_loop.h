// The one-thread event loop on a virtual millisecond clock. Everything the game reacts to — timer
// ticks, tween ends, per-refresh ticks, picture steps and posted service answers — is handled here
// one at a time, each to its end. The desktop advances the clock to real time every frame; tests and
// the headless driver advance it by hand.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/handlers.h"
#include "engine/stage.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace brightdraw::engine {

// Pictures advance and per-refresh handlers run every 40 ms of game time (25 per second).
inline constexpr Millis kFramePeriod = 40;

class EventLoop {
 public:
  EventLoop();

  [[nodiscard]] Millis now() const { return now_; }

  TimerRegistry& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }

  // Per-refresh handlers (the bonus wheel's spin step, say), called on every frame boundary.
  HandlerList<> on_frame;
  // The stage whose playing picture sets advance on frame boundaries.
  void set_animated_stage(Stage* stage) { animated_ = stage; }

  // Queue work for the loop; safe from any thread (the HTTP probe answers from a worker).
  void post(std::function<void()> work);
  // Called after a post from any thread, so a sleeping front-end can wake up.
  void set_wake(std::function<void()> wake);

  // Handles everything due up to and including `until`, in time order, then sets the clock to it.
  void advance_to(Millis until);
  void advance_by(Millis ms) { advance_to(now_ + ms); }
  // Handles posted work at the current moment only.
  void run_posted();

  // The next moment something is due; nullopt when the loop would only wait for input or posts.
  [[nodiscard]] std::optional<Millis> next_due() const;
  [[nodiscard]] bool animating() const;

 private:
  [[nodiscard]] Millis next_frame_after(Millis t) const { return (t / kFramePeriod + 1) * kFramePeriod; }
  bool take_posted(std::function<void()>& work);
  void run_frame();

  Millis now_ = 0;
  TimerRegistry timers_;
  Tweens tweens_;
  Stage* animated_ = nullptr;
  Millis last_frame_ = 0;

  std::mutex posted_mutex_;
  std::deque<std::function<void()>> posted_;
  std::function<void()> wake_;
};

}  // namespace brightdraw::engine
