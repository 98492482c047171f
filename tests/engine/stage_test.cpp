// The stage: hit-testing through panels, "ignores touches", modal panels; taps, pictures and frame scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event_loop.h"
#include "engine/input.h"
#include "engine/stage.h"

namespace brightdraw::engine {
namespace {

// Later siblings lie on top of earlier ones, and a child's position is measured from its parent's
// top-left corner: 440 + 100 and 210 + 100 put the button at (540, 310), under the star. Each tap
// appends the element's name to the log.
struct StageFixture : ::testing::Test {
  Stage stage;
  Input input;
  std::vector<std::string> log;

  void SetUp() override {
    stage.add("", "background", {640, 360}, 1280, 720);
    stage.add("", "panel", {640, 360}, 400, 300);  // top-left corner at (440, 210)
    stage.add("panel", "button", {100, 100}, 80, 40);  // absolute centre (540, 310)
    stage.add("", "star", {540, 310}, 50, 50).ignores_touches = true;
    for (const char* name : {"background", "panel", "button", "star"}) {
      // The name is captured by value because the loop variable is gone by the time a tap runs the
      // handler; the string literal it points to lives on.
      stage.get(name).on_tap.attach("tap", [this, name](auto&) { log.push_back(name); });
    }
  }
};

TEST_F(StageFixture, ATouchGoesToTheTopmostElementThatTakesTouches) {
  // The star lies on the button but ignores touches, so the button under it is hit.
  EXPECT_EQ(stage.hit_test({540, 310})->name(), "button");
  // Inside the panel (x 440 to 840, y 210 to 510) but clear of the button (x 500 to 580, y 290 to
  // 330).
  EXPECT_EQ(stage.hit_test({700, 400})->name(), "panel");
  EXPECT_EQ(stage.hit_test({50, 50})->name(), "background");
  stage.get("panel").visible = false;
  EXPECT_EQ(stage.hit_test({540, 310})->name(), "background");  // a hidden panel hides its children too
}

// Two presses give one log entry: the second is released over the background, and neither the
// button pressed nor the element under the release counts as tapped.
TEST_F(StageFixture, ATapNeedsPressAndReleaseOnTheSameElement) {
  input.press(stage, {540, 310});
  input.release(stage, {540, 310});
  input.press(stage, {540, 310});
  input.release(stage, {50, 50});  // slid off the button
  EXPECT_EQ(log, std::vector<std::string>{"button"});
}

TEST_F(StageFixture, TouchDownActsAtThePress) {
  int downs = 0;
  stage.get("button").on_down.attach("down", [&](auto&) { ++downs; });
  input.press(stage, {540, 310});
  EXPECT_EQ(downs, 1);
  input.release(stage, {540, 310});
  EXPECT_EQ(downs, 1);
}

// The dialog covers x 900 to 1100 and y 550 to 650, so (540, 310) lies well outside it and is
// still answered with the dialog. Its own children stay reachable, and hiding it gives the stage
// back its touches.
TEST_F(StageFixture, AModalPanelTakesEveryTouchWhileItShows) {
  stage.add("", "dialog", {1000, 600}, 200, 100).modal = true;
  stage.add("dialog", "ok", {100, 50}, 60, 30);
  EXPECT_EQ(stage.hit_test({540, 310})->name(), "dialog");  // the button under it cannot be reached
  EXPECT_EQ(stage.hit_test({1000, 600})->name(), "ok");
  stage.get("dialog").visible = false;
  EXPECT_EQ(stage.hit_test({540, 310})->name(), "button");
}

// Scaled, the button reaches from 520 to 560, so 555 hits it. 565 would hit the unscaled box,
// which ends at 580, but now falls through to the panel.
TEST_F(StageFixture, AScaledElementIsHitWithinItsScaledBox) {
  Element& button = stage.get("button");
  button.scale_x = 0.5;  // 40 wide about its centre at x = 540
  EXPECT_EQ(stage.hit_test({555, 310})->name(), "button");
  EXPECT_EQ(stage.hit_test({565, 310})->name(), "panel");
}

TEST_F(StageFixture, StageWideReleaseSeesAReleaseAnywhere) {
  int releases = 0;
  stage.on_release.attach("up", [&](auto&) { ++releases; });
  input.press(stage, {540, 310});
  // No element lies at this point, yet the stage's own handler must hear the release. The button
  // pressed gets no tap.
  input.release(stage, {5000, 5000});
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(log.empty());
}

TEST(Picture, PlaysAtThePictureRateWrapsAndRunsItsFrameScripts) {
  EventLoop loop;
  Stage stage;
  Element& panel = stage.add("", "you_win", {0, 0}, 10, 10, 8);
  int stops = 0;
  // The script runs on arrival at frame 6 and holds there. Holding the frame already shown must
  // not run the script again, which the count of one stop checks.
  panel.set_frame_script(6, [&](Element& e) {
    e.hold(6);
    ++stops;
  });
  loop.set_animated_stage(&stage);
  panel.play_from(1);
  // Four periods from frame 1 lead to frame 5. Of the next ten, the first reaches frame 6 and the
  // other nine change nothing.
  loop.advance_by(4 * kFramePeriod);
  EXPECT_EQ(panel.frame(), 5);
  EXPECT_TRUE(panel.playing());
  loop.advance_by(10 * kFramePeriod);
  EXPECT_EQ(panel.frame(), 6);
  EXPECT_FALSE(panel.playing());
  EXPECT_EQ(stops, 1);

  Element& star = stage.add("", "star", {0, 0}, 10, 10, 3);
  // Frames count from 1, so the step after the last of three goes to 1, not 0.
  star.play_from(3);
  loop.advance_by(kFramePeriod);
  EXPECT_EQ(star.frame(), 1);
}

// Handlers run in the order attached. Back is logged by the first alone (1), the other key by both
// (12), which makes 112; key_down returns whether the key was consumed.
TEST(Input, AConsumedKeyStopsItsDeliveryToLaterHandlers) {
  Input input;
  std::string log;
  input.on_key_down.attach("first", [&](KeyEvent& e) {
    log += "1";
    e.consumed = e.key == Key::Back;
  });
  input.on_key_down.attach("second", [&](KeyEvent&) { log += "2"; });
  EXPECT_TRUE(input.key_down(Key::Back));
  EXPECT_FALSE(input.key_down(Key::Other));
  EXPECT_EQ(log, "112");
}

}  // namespace
}  // namespace brightdraw::engine
