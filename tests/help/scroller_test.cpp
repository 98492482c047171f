// The drag scroller on a bare stage: its bounds tested before each 20-unit step, the direction set by
// the pointer against the press point, the release that must come over the item, and the window.
#include <gtest/gtest.h>

#include <memory>

#include "Txt/scrl_txt.h"
#include "engine/input.h"

namespace brightdraw {
namespace {

using engine::Point;

struct Scroller : ::testing::Test {
  engine::Stage stage;
  engine::Input input;
  engine::Element& page = stage.add("", "page", {640, 360}, 1000, 700);
  engine::Element& window = stage.add("page", "window", {500, 350}, 800, 400);  // y 160..560 on screen
  engine::Element& other = stage.add("page", "other", {500, 40}, 200, 60);       // y 10..70 on screen
  engine::Element& item = stage.add("page", "item", {500, 45}, 700, 4000);  // under the pointer at every y tried
  std::unique_ptr<txt::scrlTxt> scroller = make();

  Scroller() { page.ignores_touches = true; }
  std::unique_ptr<txt::scrlTxt> make() {
    auto s = std::make_unique<txt::scrlTxt>(stage, item, 50, -1200);
    s->set_window(window);
    s->start();
    return s;
  }
  static constexpr Point kPress{640, 360};
  void press(double y = kPress.y) { input.press(stage, {kPress.x, y}); }
  void move(double y) { input.move(stage, {kPress.x, y}); }
  void release(Point at) { input.release(stage, at); }
  void release_over_item() { release(kPress); }
};

TEST_F(Scroller, EachMoveTakesOneStepUntilTheBoundIsReachedOrPassed) {
  const struct {
    double start;
    double pointer;  // where the moves happen, against the press at 360
    double end;
  } cases[] = {
      {45, 400, 65},        // below 50: one step down, ending 15 past the bound
      {50, 400, 50},        // at the bound: no step down
      {30, 360, 50},        // level with the press point counts as below it
      {-1190, 300, -1210},  // above -1200: one step up
      {-1200, 300, -1200},  // at the bound: no step up
      {-500, 359, -700},    // ten moves, ten steps, however small the distance
  };
  for (const auto& c : cases) {
    item.y = c.start;
    press();
    for (int i = 0; i < 10; ++i) move(c.pointer);
    release_over_item();
    EXPECT_DOUBLE_EQ(item.y, c.end) << "from " << c.start << " moving at " << c.pointer;
  }
}

TEST_F(Scroller, DirectionFollowsThePointerAgainstThePressPointNotTheLastMove) {
  item.y = -600;
  press(400);
  for (double y : {460.0, 430.0, 410.0, 400.0}) move(y);  // down, then back up but never above 400
  EXPECT_DOUBLE_EQ(item.y, -520);
  move(399);
  EXPECT_DOUBLE_EQ(item.y, -540);
  move(550);  // far away: still one step
  EXPECT_DOUBLE_EQ(item.y, -520);
}

TEST_F(Scroller, AReleaseOutsideTheItemKeepsTheDragFromTheOldPressPoint) {
  item.y = -600;
  press(400);
  move(450);
  release({640, 40});  // over `other`, not over the item
  EXPECT_TRUE(scroller->dragging());
  move(300);  // no new press: measured from 400, so up
  EXPECT_DOUBLE_EQ(item.y, -600);
  release_over_item();
  EXPECT_FALSE(scroller->dragging());
  move(500);
  EXPECT_DOUBLE_EQ(item.y, -600);
  press(400);  // the press handler stayed: a new drag starts
  move(500);
  EXPECT_DOUBLE_EQ(item.y, -580);
}

TEST_F(Scroller, OnlyTheItemWhereItShowsIsDraggedAndMovesCountOnlyOverIt) {
  item.y = -600;
  input.press(stage, {640, 40});  // on another element of the page
  move(500);
  EXPECT_DOUBLE_EQ(item.y, -600);
  release({640, 40});
  press(600);  // on the item, but outside its window
  move(650);
  EXPECT_FALSE(scroller->dragging());
  EXPECT_DOUBLE_EQ(item.y, -600);
  press();
  move(400);
  input.move(stage, {640, 40});  // over another element: no step
  input.move(stage, {100, 400});  // off the item: no step
  EXPECT_DOUBLE_EQ(item.y, -580);
}

TEST_F(Scroller, AScrollerBuiltAgainReplacesTheOldOneInsteadOfAddingToIt) {
  for (int visit = 0; visit < 3; ++visit) {
    scroller.reset();
    scroller = make();
  }
  item.y = 0;
  press();
  move(400);
  EXPECT_DOUBLE_EQ(item.y, 20);
  EXPECT_EQ(item.on_down.names().size(), 1u);
  EXPECT_EQ(stage.on_move.names().size(), 1u);
}

}  // namespace
}  // namespace brightdraw
