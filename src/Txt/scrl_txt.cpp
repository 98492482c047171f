// Press, move and release of the drag scroller.
#include "Txt/scrl_txt.h"

#include "app/named_handler.h"

namespace brightdraw::txt {

// The scroller's handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (scrlTxt::*)(const engine::PointerEvent&)> press_item{"boxClickingFn",
                                                                                       &scrlTxt::press_item};
constexpr app::NamedHandler<void (scrlTxt::*)(const engine::PointerEvent&)> scroll_item{"scrolling_fn",
                                                                                        &scrlTxt::scroll_item};
constexpr app::NamedHandler<void (scrlTxt::*)(const engine::PointerEvent&)> release_item{"MouseReleasingFn",
                                                                                         &scrlTxt::release_item};
}  // namespace handler

scrlTxt::scrlTxt(engine::Stage& stage, engine::Element& item, double y_begin, double y_end)
    : stage_(stage), mc(item), Ybegin(y_begin), Yend(y_end) {}

scrlTxt::~scrlTxt() {
  app::detach(mc.on_down, handler::press_item);
  app::detach(mc.on_up, handler::release_item);
  app::detach(stage_.on_move, handler::scroll_item);
}

void scrlTxt::start() { app::attach(mc.on_down, *this, handler::press_item); }

bool scrlTxt::over_item(engine::Point at) const {
  return stage_.hit_test(at) == &mc && (!window_ || window_->contains(at));
}

void scrlTxt::press_item(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;  // a press where the item is masked away is not on it
  mY = event.at.y;
  dragging_ = true;
  app::attach(stage_.on_move, *this, handler::scroll_item);
  app::attach(mc.on_up, *this, handler::release_item);
}

void scrlTxt::scroll_item(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;
  // One step per move event, whatever the distance; the bound is tested before the step.
  if (mY <= event.at.y && mc.y < Ybegin) {
    mc.y += Yval;
  } else if (mY > event.at.y && mc.y > Yend) {
    mc.y -= Yval;
  }
}

void scrlTxt::release_item(const engine::PointerEvent& event) {
  if (!over_item(event.at)) return;
  dragging_ = false;
  app::detach(stage_.on_move, handler::scroll_item);
  app::detach(mc.on_up, handler::release_item);
}

void scrlTxt::dump(nlohmann::json& out) const {
  out = {{"Ybegin", Ybegin}, {"Yend", Yend}, {"Yval", Yval}, {"mY", mY}, {"dragging", dragging_}};
}

}  // namespace brightdraw::txt
