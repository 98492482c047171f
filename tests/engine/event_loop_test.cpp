// The event loop: posted work, frames only while something moves, and the next wake-up time.
#include "engine/event_loop.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace brightdraw::engine {
namespace {

// The count is by game time, so no real waiting is involved: the whole-number division gives the
// full periods in 1000 ms, with no extra frame at the start. The second advance shows that a
// detached handler stays silent.
TEST(EventLoop, PerRefreshHandlersRunEveryFrameOfGameTime) {
  EventLoop loop;
  int frames = 0;
  loop.on_frame.attach("step", [&] { ++frames; });
  loop.advance_by(1000);
  EXPECT_EQ(frames, 1000 / kFramePeriod);
  loop.on_frame.detach("step");
  loop.advance_by(1000);
  EXPECT_EQ(frames, 1000 / kFramePeriod);
}

TEST(EventLoop, NextDueIsEmptyWhenNothingMovesAndTheNearestEventOtherwise) {
  EventLoop loop;
  EXPECT_FALSE(loop.next_due().has_value());
  loop.timers().create("t", 500, 1).start();
  EXPECT_EQ(loop.next_due(), 500);
  Element e("e", {0, 0}, 1, 1);
  loop.tweens().to(e, TweenProperty::Scale, {0, 0}, 300);
  // The tween's next frame comes before the timer's 500, and the nearer of the two is reported.
  EXPECT_EQ(loop.next_due(), kFramePeriod);  // a tween wants frames
}

TEST(EventLoop, WorkPostedFromAnotherThreadRunsOnTheLoop) {
  EventLoop loop;
  int woken = 0;
  loop.set_wake([&] { ++woken; });
  bool ran = false;
  std::thread worker([&] { loop.post([&] { ran = true; }); });
  // Joining first puts the worker's writes before the reads below, so plain variables are enough
  // here.
  worker.join();
  EXPECT_FALSE(ran);
  loop.advance_by(0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(woken, 1);
}

// The first tick at 250 starts a 1 ms timer, due at 251. The loop has to look for the nearest
// event again after each tick, and now() inside a handler must read that event's time, not the
// 1000 being advanced to.
TEST(EventLoop, ATimerStartedByATickInTheSameAdvanceStillFiresOnTime) {
  EventLoop loop;
  std::vector<Millis> fired;
  Timer& first = loop.timers().create("first", 250, 1);
  Timer& second = loop.timers().create("second", 1, 1);
  first.on_tick.attach("chain", [&] { second.restart(); });
  second.on_tick.attach("log", [&] { fired.push_back(loop.now()); });
  first.start();
  loop.advance_by(1000);
  EXPECT_EQ(fired, std::vector<Millis>{251});
}

TEST(EventLoop, AdvancingToTheLastMomentHandlesWhatIsDueAndStops) {
  EventLoop loop;
  int ticks = 0;
  Timer& once = loop.timers().create("once", 500, 1);
  once.on_tick.attach("count", [&] { ++ticks; });
  once.start();
  // The target is the largest Millis, so a next time worked out from it by adding a period would
  // not fit. The advance must end exactly there.
  loop.advance_to(std::numeric_limits<Millis>::max());
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(loop.now(), std::numeric_limits<Millis>::max());
}

}  // namespace
}  // namespace brightdraw::engine
