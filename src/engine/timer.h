// One-shot and repeating timers on the event loop's virtual clock, kept by name in a registry.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handlers.h"

namespace brightdraw::engine {

using Millis = std::int64_t;

class TimerRegistry;

// A timer as a set-up makes it afresh.
struct TimerDefinition {
  const char* name;
  Millis delay;
  int repeat;
};

// A timer of N repeats ticks N times, then stops and completes in the same step as its last tick.
// A repeat count of 0 ticks for ever. Starting a timer that has already completed without a reset
// ticks it once more (the count only grows), which is how a one-shot timer is started again.
class Timer {
 public:
  Timer(std::string name, Millis delay, int repeat) : name_(std::move(name)), delay_(delay), repeat_(repeat) {}

  void start();
  void stop();
  void reset();    // stops and sets the count back to zero
  void restart();  // stop, count to zero, start

  HandlerList<> on_tick;
  HandlerList<> on_complete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Millis delay() const { return delay_; }
  [[nodiscard]] int repeat() const { return repeat_; }
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] Millis due() const { return due_; }
  [[nodiscard]] std::uint64_t order() const { return order_; }

 private:
  friend class TimerRegistry;
  void fire();

  std::string name_;
  Millis delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  Millis due_ = 0;
  std::uint64_t order_ = 0;  // start order, to break ties between timers due at the same moment
  TimerRegistry* registry_ = nullptr;
};

// A timer followed by its name through every creation afresh: it always reaches the timer that
// carries the name now (or none before the first creation), so a component keeps one handle instead
// of looking the name up again, and never holds a timer that was dropped.
class TimerHandle {
 public:
  [[nodiscard]] Timer* find() const { return slot_->get(); }
  [[nodiscard]] Timer& get() const;  // throws std::out_of_range before the first creation
  Timer* operator->() const { return &get(); }
  // Stops the timer, if there is one, and drops its tick handlers.
  void stop_and_clear() const;

 private:
  friend class TimerRegistry;
  explicit TimerHandle(const std::shared_ptr<Timer>* slot) : slot_(slot) {}
  const std::shared_ptr<Timer>* slot_;  // a node of the registry's map: it stays where it is
};

class TimerRegistry {
 public:
  explicit TimerRegistry(const Millis& clock) : clock_(clock) {}

  // Creates the timer afresh: a timer of the same name is stopped and dropped with its handlers.
  Timer& create(const std::string& name, Millis delay, int repeat);
  Timer& create(const TimerDefinition& definition) {
    return create(definition.name, definition.delay, definition.repeat);
  }
  [[nodiscard]] Timer* find(const std::string& name);
  [[nodiscard]] Timer& get(const std::string& name);  // throws std::out_of_range when absent
  // The handle of the name, valid for the registry's life, whether or not the timer exists yet.
  [[nodiscard]] TimerHandle handle(const std::string& name);

  // The running timer due first (ties: earliest start), if any.
  [[nodiscard]] std::optional<Millis> next_due() const;
  // Fires every timer due at or before `until`, in time order; returns whether one fired.
  bool fire_next_due(Millis until);

  [[nodiscard]] std::vector<const Timer*> all() const;

 private:
  friend class Timer;
  const Millis& clock_;
  std::uint64_t next_order_ = 1;
  // A name that only has a handle so far maps to an empty pointer.
  std::map<std::string, std::shared_ptr<Timer>> timers_;
  std::vector<std::string> creation_order_;
};

}  // namespace brightdraw::engine
