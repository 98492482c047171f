// The switch's button, its reading of the store and its tap.
#include "table/setting_switch.h"

namespace brightdraw::table {

void SettingSwitch::add(engine::Stage& stage, const SwitchSpec& spec, engine::Point at, double width, double height) {
  engine::Element& button = stage.add("", spec.element, at, width, height, 2);
  button.hold(kSwitchOff);
  button.text = std::string(spec.label) + " OFF";
}

bool SettingSwitch::on() const { return store().number(spec_.key).value_or(0) == 1; }

std::string SettingSwitch::text(bool on) const { return std::string(spec_.label) + (on ? " ON" : " OFF"); }

void SettingSwitch::show(engine::Stage& stage) const {
  engine::Element& button = stage.get(spec_.element);
  button.hold(on() ? kSwitchOn : kSwitchOff);
  button.text = text(on());
}

void SettingSwitch::flip(engine::Stage& stage) {
  game_.click();
  store().set(spec_.key, on() ? 0 : 1);
  store().write();
  show(stage);
}

}  // namespace brightdraw::table
