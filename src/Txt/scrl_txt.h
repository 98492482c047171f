// `scrlTxt`, the drag scroller: moves one item up or down in steps of 20 between two bounds while
// the pointer is dragged over it, the direction set by where the pointer is against the press point.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/stage.h"

namespace brightdraw::txt {

class scrlTxt {
 public:
  static constexpr double kStep = 20;

  // `Ybegin`: a step down is taken only while the item's y is below it; `Yend`: a step up only while
  // its y is above it.
  scrlTxt(engine::Stage& stage, engine::Element& mc, double Ybegin, double Yend);
  // Detaches every handler it attached, so the scroller built on the next visit is the only one.
  ~scrlTxt();
  scrlTxt(const scrlTxt&) = delete;
  scrlTxt& operator=(const scrlTxt&) = delete;

  // The item is seen, and touched, only inside `window` (its mask).
  void set_window(const engine::Element& window) { window_ = &window; }

  // Starts the scroller: the press handler on the item.
  void start();                                          // `Move`
  void press_item(const engine::PointerEvent& event);    // `boxClickingFn`
  void scroll_item(const engine::PointerEvent& event);   // `scrolling_fn`
  void release_item(const engine::PointerEvent& event);  // `MouseReleasingFn`

  [[nodiscard]] bool dragging() const { return dragging_; }
  void dump(nlohmann::json& out) const;

 private:
  // The pointer is over the item where it shows: the topmost thing there, inside the window.
  [[nodiscard]] bool over_item(engine::Point at) const;

  engine::Stage& stage_;
  engine::Element& mc;
  const engine::Element* window_ = nullptr;
  double Ybegin;
  double Yend;
  double Yval = kStep;
  double mY = 0;
  bool dragging_ = false;
};

}  // namespace brightdraw::txt
