// The shared pop-open, pop-close and pop-up: their scales over time and when the panel is hidden.
#include <gtest/gtest.h>

#include "app/popup_tweens.h"
#include "engine/event_loop.h"

namespace brightdraw {
namespace {

// Time moves only through loop.advance_by, so each test can read the scales at an exact
// millisecond. The panel is a reference into stage, which is why stage is declared before it.
struct PopupTweens : ::testing::Test {
  engine::EventLoop loop;
  engine::Stage stage;
  engine::Element& panel = stage.add("", "panel", {640, 360}, 400, 300);
};

TEST_F(PopupTweens, PopOpenGrowsTo1Point2In300MsThenSettlesTo1In220Ms) {
  panel.visible = false;
  app::pop_open(loop.tweens(), panel);
  EXPECT_TRUE(panel.visible);
  EXPECT_DOUBLE_EQ(panel.scale_x, 0);
  // Half of the 300 ms growth gives 1.2 * 150 / 300 = 0.6, so the growth is linear.
  loop.advance_by(150);
  EXPECT_NEAR(panel.scale_y, 0.6, 1e-9);
  loop.advance_by(150);
  EXPECT_DOUBLE_EQ(panel.scale_x, 1.2);
  // Half of the 220 ms settle: 1.2 - 0.2 * 110 / 220 = 1.1.
  loop.advance_by(110);
  EXPECT_NEAR(panel.scale_x, 1.1, 1e-9);
  loop.advance_by(110);
  EXPECT_DOUBLE_EQ(panel.scale_x, 1);
  EXPECT_DOUBLE_EQ(panel.scale_y, 1);
  EXPECT_FALSE(loop.tweens().active());
}

TEST_F(PopupTweens, PopCloseHidesOnlyWhenTheShrinkEndsThenRunsTheAfterStep) {
  int after = 0;
  app::pop_close(loop.tweens(), panel, [&] {
    EXPECT_FALSE(panel.visible);
    ++after;
  });
  // One millisecond short of the end, so neither the hiding nor the after step may have happened
  // yet.
  loop.advance_by(299);
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(after, 0);
  loop.advance_by(1);
  EXPECT_FALSE(panel.visible);
  EXPECT_DOUBLE_EQ(panel.scale_x, 0);
  EXPECT_EQ(after, 1);
}

TEST_F(PopupTweens, ClosingDuringTheOpenTakesOverAndTheSettleNeverComes) {
  app::pop_open(loop.tweens(), panel);
  loop.advance_by(100);
  app::pop_close(loop.tweens(), panel);
  loop.advance_by(300);
  EXPECT_FALSE(panel.visible);
  // Long enough for the whole open, 520 ms, to have run: a settle left alive would have brought
  // the scale back to 1.
  loop.advance_by(1000);
  EXPECT_DOUBLE_EQ(panel.scale_x, 0);
}

TEST_F(PopupTweens, PopUpReachesScale1In500MsAndCompletesOnce) {
  int done = 0;
  app::pop_up(loop.tweens(), panel, [&] { ++done; });
  loop.advance_by(250);
  EXPECT_NEAR(panel.scale_x, 0.5, 1e-9);
  EXPECT_EQ(done, 0);
  loop.advance_by(250);
  EXPECT_DOUBLE_EQ(panel.scale_x, 1);
  loop.advance_by(1000);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace brightdraw
