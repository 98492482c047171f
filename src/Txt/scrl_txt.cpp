// Press, move and release of the drag scroller.
#include "Txt/scrl_txt.h"

namespace brightdraw::txt {

namespace {

constexpr const char* kPress = "boxClickingFn";
constexpr const char* kMove = "scrolling_fn";
constexpr const char* kRelease = "MouseReleasingFn";

}  // namespace

scrlTxt::scrlTxt(engine::Stage& stage, engine::Element& item, double y_begin, double y_end)
    : stage_(stage), mc(item), Ybegin(y_begin), Yend(y_end) {}

scrlTxt::~scrlTxt() {
  mc.on_down.detach(kPress);
  mc.on_up.detach(kRelease);
  stage_.on_move.detach(kMove);
}

void scrlTxt::Move() {
  mc.on_down.attach(kPress, [this](const engine::PointerEvent& e) { boxClickingFn(e); });
}

bool scrlTxt::over_item(engine::Point at) const {
  return stage_.hit_test(at) == &mc && (!window_ || window_->contains(at));
}

void scrlTxt::boxClickingFn(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;  // a press where the item is masked away is not on it
  mY = event.at.y;
  dragging_ = true;
  stage_.on_move.attach(kMove, [this](const engine::PointerEvent& e) { scrolling_fn(e); });
  mc.on_up.attach(kRelease, [this](const engine::PointerEvent& e) { MouseReleasingFn(e); });
}

void scrlTxt::scrolling_fn(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;
  // One step per move event, whatever the distance; the bound is tested before the step.
  if (mY <= event.at.y && mc.y < Ybegin) {
    mc.y += Yval;
  } else if (mY > event.at.y && mc.y > Yend) {
    mc.y -= Yval;
  }
}

void scrlTxt::MouseReleasingFn(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;
  dragging_ = false;
  stage_.on_move.detach(kMove);
  mc.on_up.detach(kRelease);
}

void scrlTxt::dump(nlohmann::json& out) const {
  out = {{"Ybegin", Ybegin}, {"Yend", Yend}, {"Yval", Yval}, {"mY", mY}, {"dragging", dragging_}};
}

}  // namespace brightdraw::txt
