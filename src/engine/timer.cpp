// Timer bookkeeping: counts, due times and firing in time order.
#include "engine/timer.h"

#include <algorithm>
#include <stdexcept>

namespace brightdraw::engine {

// A running timer is left as it is, so a second start moves neither its due time nor its place
// among ties.
void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = registry_->clock_ + delay_;
  order_ = registry_->next_order_++;
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

// The reset has to come first, because start() returns at once on a timer that is still running.
void Timer::restart() {
  reset();
  start();
}

void Timer::fire() {
  ++count_;
  // Kept in a local, so the completion still follows the last tick when a tick handler resets or
  // restarts the timer.
  const bool last = repeat_ > 0 && count_ >= repeat_;
  if (last) {
    running_ = false;
  } else {
    // Steps from the old due time, not from the clock, so late firing adds no drift: due at 140
    // with a delay of 40 and fired at 150, it is next due at 180.
    due_ += delay_;
  }
  // The running flag and due time are settled before the handlers run, so a stop or restart made
  // by a handler holds.
  on_tick.call();
  if (last) on_complete.call();
}

Timer& TimerRegistry::create(const std::string& name, Millis delay, int repeat) {
  auto timer = std::make_shared<Timer>(name, delay, repeat);
  timer->registry_ = this;
  std::shared_ptr<Timer>& slot = timers_[name];
  if (!slot) creation_order_.push_back(name);  // a timer once created is only ever replaced
  slot = timer;
  return *slot;
}

Timer* TimerRegistry::find(const std::string& name) {
  auto it = timers_.find(name);
  return it == timers_.end() ? nullptr : it->second.get();
}

// Indexing adds an empty slot for an unknown name, and map nodes keep their address, so the handle
// sees a timer created later.
TimerHandle TimerRegistry::handle(const std::string& name) { return TimerHandle(&timers_[name]); }

void TimerHandle::stop_and_clear() const {
  if (Timer* timer = find()) {
    timer->stop();
    timer->on_tick.clear();
  }
}

Timer& TimerHandle::get() const {
  if (!*slot_) throw std::out_of_range("a timer handle used before its timer was created");
  return **slot_;
}

Timer& TimerRegistry::get(const std::string& name) {
  Timer* timer = find(name);
  if (!timer) throw std::out_of_range("no timer named " + name);
  return *timer;
}

std::optional<Millis> TimerRegistry::next_due() const {
  std::optional<Millis> best;
  for (const auto& [name, timer] : timers_) {
    if (timer && timer->running_ && (!best || timer->due_ < *best)) best = timer->due_;
  }
  return best;
}

// Fires at most one timer a call and chooses afresh each time, so timers started or stopped by a
// handler count in the next choice.
bool TimerRegistry::fire_next_due(Millis until) {
  std::shared_ptr<Timer> chosen;
  for (const auto& [name, timer] : timers_) {
    if (!timer || !timer->running_ || timer->due_ > until) continue;
    if (!chosen || timer->due_ < chosen->due_ || (timer->due_ == chosen->due_ && timer->order_ < chosen->order_)) {
      chosen = timer;
    }
  }
  if (!chosen) return false;
  // The shared pointer keeps the timer alive if a handler creates its replacement while it fires.
  chosen->fire();
  return true;
}

std::vector<const Timer*> TimerRegistry::all() const {
  std::vector<const Timer*> out;
  for (const auto& name : creation_order_) out.push_back(timers_.at(name).get());
  return out;
}

}  // namespace brightdraw::engine
