// Timers on the virtual clock: counts, completion, restart, ordering and creation afresh.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/event_loop.h"

namespace brightdraw::engine {
namespace {

// The third tick and the completion share the time 300, the tick first. By then the timer has
// stopped, but its count remains readable.
TEST(Timer, TicksItsRepeatCountThenCompletesInTheSameStep) {
  EventLoop loop;
  Timer& timer = loop.timers().create("t", 100, 3);
  std::vector<std::string> log;
  timer.on_tick.attach("tick", [&] { log.push_back("tick@" + std::to_string(loop.now())); });
  timer.on_complete.attach("done", [&] { log.push_back("done@" + std::to_string(loop.now())); });
  timer.start();
  loop.advance_by(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@100", "tick@200", "tick@300", "done@300"}));
  EXPECT_FALSE(timer.running());
  EXPECT_EQ(timer.count(), 3);
}

// The restart at 200 moves the due time from 250 to 450. The clock is then taken to 449, where
// nothing may have fired, and on to 450.
TEST(Timer, RestartStopsCountsFromZeroAndWaitsAFullDelay) {
  EventLoop loop;
  Timer& timer = loop.timers().create("t", 250, 1);
  int ticks = 0;
  timer.on_tick.attach("tick", [&] { ++ticks; });
  timer.start();
  loop.advance_by(200);
  timer.restart();
  loop.advance_by(249);
  EXPECT_EQ(ticks, 0);
  loop.advance_by(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer.count(), 1);
}

// A plain start keeps the count, so a one-shot ends at 2, above its repeat count of 1. A spent
// count must not keep the timer from running again; its second tick is due at 300 + 250 = 550.
TEST(Timer, AOneShotStartedAgainWithoutResetFiresOnceMore) {
  EventLoop loop;
  Timer& timer = loop.timers().create("t", 250, 1);
  int ticks = 0;
  timer.on_tick.attach("tick", [&] { ++ticks; });
  timer.start();
  loop.advance_by(300);
  timer.start();
  loop.advance_by(300);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.count(), 2);
  EXPECT_FALSE(timer.running());
}

// The second start, at 60, must have no effect: the tick still comes at 100, where a fresh delay
// would put it off to 160.
TEST(Timer, StartingARunningTimerKeepsItsDueTime) {
  EventLoop loop;
  Timer& timer = loop.timers().create("t", 100, 1);
  int ticks = 0;
  timer.on_tick.attach("tick", [&] { ++ticks; });
  timer.start();
  loop.advance_by(60);
  timer.start();
  loop.advance_by(40);
  EXPECT_EQ(ticks, 1);
}

// Creation order (b, a, c), name order (a, b, c) and start order (c, a, b) all differ, so the
// expected result can come only from the order of the starts.
TEST(Timer, EqualDueTimesFireInStartOrder) {
  EventLoop loop;
  std::string order;
  for (const char* name : {"b", "a", "c"}) {
    Timer& timer = loop.timers().create(name, 50, 1);
    timer.on_tick.attach("log", [&order, name] { order += name; });
  }
  loop.timers().get("c").start();
  loop.timers().get("a").start();
  loop.timers().get("b").start();
  loop.advance_by(50);
  EXPECT_EQ(order, "cab");
}

TEST(Timer, CreatingAfreshDropsTheOldTimerAndItsHandlers) {
  EventLoop loop;
  int old_ticks = 0;
  Timer& old_timer = loop.timers().create("t", 10, 1);
  old_timer.on_tick.attach("tick", [&] { ++old_ticks; });
  old_timer.start();
  // The old timer was running and due at 10. Creating the name again cancels that and passes on
  // neither its running state nor its handlers, so old_timer is not used from here on.
  Timer& fresh = loop.timers().create("t", 10, 1);
  loop.advance_by(100);
  EXPECT_EQ(old_ticks, 0);
  EXPECT_FALSE(fresh.running());
  EXPECT_TRUE(fresh.on_tick.empty());
}

TEST(Timer, AHandlerMayReplaceItsOwnTimerWhileItFires) {
  EventLoop loop;
  int ticks = 0;
  Timer& timer = loop.timers().create("t", 10, 1);
  // The handler replaces the very timer that is calling it, so the call under way must be able to
  // finish after the replacement. The new timer is due at 20, within the same advance; it has no
  // handler, so it raises its own count but not ticks.
  timer.on_tick.attach("recreate", [&] {
    ++ticks;
    loop.timers().create("t", 10, 1).start();
  });
  timer.start();
  loop.advance_by(100);
  // The replacement ran on its own, without the dropped timer's handler.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(loop.timers().get("t").count(), 1);
}

// The handle finds its timer by name at each use, so it may be made before the timer exists and
// does not go stale when one is replaced. With no such timer, find gives null and get throws.
TEST(TimerHandle, ReachesTheTimerOfItsNameThroughEveryCreationAfresh) {
  EventLoop loop;
  TimerHandle handle = loop.timers().handle("t");
  EXPECT_EQ(handle.find(), nullptr);
  EXPECT_THROW((void)handle.get(), std::out_of_range);
  EXPECT_TRUE(loop.timers().all().empty());  // a handle alone creates no timer

  loop.timers().create("t", 10, 1);
  handle->start();
  Timer& fresh = loop.timers().create("t", 20, 1);
  EXPECT_EQ(handle.find(), &fresh);
  EXPECT_FALSE(handle->running());
  handle->start();
  // The replacement's delay of 20 counts, not the 10 of the timer it replaced, which was already
  // started.
  EXPECT_EQ(loop.timers().next_due(), 20);
  ASSERT_EQ(loop.timers().all().size(), 1u);
}

// The first handler attached under a name wins. The second would add 100, so a replaced or doubled
// handler would show in the count at once.
TEST(HandlerList, AttachingANameTwiceChangesNothingAndDetachRemovesIt) {
  HandlerList<> list;
  int calls = 0;
  EXPECT_TRUE(list.attach("h", [&] { ++calls; }));
  EXPECT_FALSE(list.attach("h", [&] { calls += 100; }));
  list.call();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(list.detach("h"));
  list.call();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(list.detach("h"));
}

// The list is changed while it is being called, so whether a handler is still attached has to be
// checked when its turn comes, not when the run begins.
TEST(HandlerList, AHandlerDetachedByAnEarlierOneInTheSameRunDoesNotRun) {
  HandlerList<> list;
  std::string log;
  list.attach("first", [&] {
    log += "1";
    list.detach("second");
  });
  list.attach("second", [&] { log += "2"; });
  list.call();
  EXPECT_EQ(log, "1");
}

}  // namespace
}  // namespace brightdraw::engine
