// Tweens: linear progress on virtual time, take-over per element and property, cancel without completion.
#include <gtest/gtest.h>

#include "engine/event_loop.h"

namespace brightdraw::engine {
namespace {

// Each test starts tweens on an element, moves the loop's virtual clock and compares the element's
// fields with the linear fraction of the way covered. Counters captured by the completion lambdas
// show whether a completion ran.
TEST(Tween, MovesLinearlyAndLandsOnItsTargetWithItsCompletion) {
  EventLoop loop;
  Element card("card", {0, 0}, 100, 100);
  int completions = 0;
  loop.tweens().to(card, TweenProperty::Scale, {0.3, 1}, 300, [&] { ++completions; });
  // Half of 300 ms covers half of the way from 1 to 0.3, so 1 - 0.7 / 2 = 0.65; y starts on its
  // target and stays there.
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(card.scale_x, 0.65);
  EXPECT_DOUBLE_EQ(card.scale_y, 1);
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(card.scale_x, 0.3);
  EXPECT_EQ(completions, 1);
  loop.advance_by(1000);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, ANewTweenOnTheSamePropertyTakesOverFromWhereItStands) {
  EventLoop loop;
  Element card("card", {0, 0}, 100, 100);
  int narrowed = 0;
  loop.tweens().to(card, TweenProperty::Scale, {0.3, 1}, 300, [&] { ++narrowed; });
  loop.advance_by(250);
  // Reached after 250 of 300 ms, about 0.417; the new tween must start here, not at 1 or 0.3.
  const double at_takeover = card.scale_x;
  loop.tweens().to(card, TweenProperty::Scale, {1, 1}, 300);
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(card.scale_x, at_takeover + (1 - at_takeover) / 2);
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(card.scale_x, 1);
  // The replaced tween had 50 ms left, and its completion must stay silent although 300 ms more
  // have passed.
  EXPECT_EQ(narrowed, 0);
}

TEST(Tween, ScaleAndPositionOfOneElementRunSideBySide) {
  EventLoop loop;
  Element panel("panel", {0, 0}, 100, 100);
  loop.tweens().to(panel, TweenProperty::Scale, {0, 0}, 200);
  loop.tweens().to(panel, TweenProperty::Position, {100, 50}, 200);
  loop.advance_by(200);
  EXPECT_DOUBLE_EQ(panel.scale_x, 0);
  EXPECT_DOUBLE_EQ(panel.x, 100);
  EXPECT_DOUBLE_EQ(panel.y, 50);
}

TEST(Tween, CancelAllStopsWhereItStandsWithoutCompletions) {
  EventLoop loop;
  Element a("a", {0, 0}, 10, 10);
  Element b("b", {0, 0}, 10, 10);
  int completions = 0;
  loop.tweens().to(a, TweenProperty::Position, {100, 0}, 100, [&] { ++completions; });
  loop.tweens().to(b, TweenProperty::Scale, {0, 0}, 100, [&] { ++completions; });
  // At 40 of 100 ms, a.x is 40 and b's scale is 1 - 0.4 = 0.6; the long advance after the cancel
  // must not change either.
  loop.advance_by(40);
  loop.tweens().cancel_all();
  loop.advance_by(1000);
  EXPECT_DOUBLE_EQ(a.x, 40);
  EXPECT_DOUBLE_EQ(b.scale_x, 0.6);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(loop.tweens().active());
}

TEST(Tween, ACompletionMayStartTheNextTweenOnTheSameElement) {
  EventLoop loop;
  Element card("card", {0, 0}, 10, 10);
  loop.tweens().to(card, TweenProperty::Scale, {0.3, 1}, 100,
                   [&] { loop.tweens().to(card, TweenProperty::Scale, {1, 1}, 100); });
  // One step crosses the first tween's end at 100 ms, and the follow-up gets the remaining 50 ms:
  // 0.3 + 0.7 / 2 = 0.65.
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(card.scale_x, 0.65);
  loop.advance_by(50);
  EXPECT_DOUBLE_EQ(card.scale_x, 1);
}

}  // namespace
}  // namespace brightdraw::engine
