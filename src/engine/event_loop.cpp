// Ordering of the loop: at one moment, posted work runs first, then timers due (earliest start
// first), then tweens that end, then the frame step.
#include "engine/event_loop.h"

#include <algorithm>

namespace brightdraw::engine {

// Runs posted work, timers, tweens and frame steps one at a time on a virtual clock. advance_to
// picks the earliest moment due, moves the clock there, handles one thing and drains the posts
// before it looks again, so work that schedules more work is picked up in the same call. Posts may
// come from other threads, so the queue and the wake hook share posted_mutex_.
EventLoop::EventLoop() : timers_(now_), tweens_(now_) {}

void EventLoop::post(std::function<void()> work) {
  std::function<void()> wake;
  {
    std::lock_guard lock(posted_mutex_);
    posted_.push_back(std::move(work));
    wake = wake_;
  }
  // Called from a copy after the lock is released; a hook that itself posts would otherwise
  // deadlock on posted_mutex_.
  if (wake) wake();
}

void EventLoop::set_wake(std::function<void()> wake) {
  std::lock_guard lock(posted_mutex_);
  wake_ = std::move(wake);
}

bool EventLoop::take_posted(std::function<void()>& work) {
  std::lock_guard lock(posted_mutex_);
  if (posted_.empty()) return false;
  work = std::move(posted_.front());
  posted_.pop_front();
  return true;
}

// Also runs what the work itself posts, since the queue is looked at afresh after each item.
void EventLoop::run_posted() {
  std::function<void()> work;
  while (take_posted(work)) work();
}

bool EventLoop::animating() const {
  if (!on_frame.empty() || tweens_.active()) return true;
  if (!animated_) return false;
  for (const Element* e : animated_->in_drawing_order()) {
    if (e->playing() && e->shown()) return true;
  }
  return false;
}

std::optional<Millis> EventLoop::next_due() const {
  std::optional<Millis> best = timers_.next_due();
  auto consider = [&](std::optional<Millis> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  consider(tweens_.next_end());
  if (animating()) consider(next_frame_after(now_));
  return best;
}

void EventLoop::run_frame() {
  tweens_.update();
  if (animated_) {
    // Hidden picture sets step too whenever a frame runs, though by themselves they do not cause
    // one.
    for (Element* e : animated_->in_drawing_order()) e->advance_picture();
  }
  on_frame.call();
}

void EventLoop::advance_to(Millis until) {
  run_posted();
  while (true) {
    std::optional<Millis> timer = timers_.next_due();
    std::optional<Millis> tween = tweens_.next_end();
    std::optional<Millis> frame;
    if (animating()) frame = next_frame_after(std::max(now_, last_frame_));
    // No "until + 1" sentinel: at the end of time it would wrap around and never stop.
    std::optional<Millis> next;
    for (const std::optional<Millis>& due : {timer, tween, frame}) {
      if (due && (!next || *due < *next)) next = due;
    }
    if (!next || *next > until) break;
    now_ = std::max(now_, *next);
    if (timer && *timer <= now_) {
      timers_.fire_next_due(now_);
    } else if (tween && *tween <= now_) {
      tweens_.update();
    } else {
      last_frame_ = now_;
      run_frame();
    }
    run_posted();
  }
  // An `until` earlier than now_ leaves the clock where it is.
  now_ = std::max(now_, until);
  tweens_.update();
  run_posted();
}

}  // namespace brightdraw::engine
