// The switch's button, its reading of the store and its tap.
#include "table/setting_switch.h"

namespace brightdraw::table {

// Turns one stored number into an on/off button: add builds it reading OFF without asking the
// store, show repaints it from the store, and flip writes the opposite value before showing it.
void SettingSwitch::add(engine::Stage& stage, const SwitchSetting& setting, engine::Point at, double width,
                        double height) {
  engine::Element& button = stage.add("", setting.element, at, width, height, 2);
  button.hold(kSwitchOff);
  button.text = std::string(setting.label) + " OFF";
}

bool SettingSwitch::on() const { return store().number(setting_.key).value_or(0) == 1; }

std::string SettingSwitch::text(bool on) const { return std::string(setting_.label) + (on ? " ON" : " OFF"); }

void SettingSwitch::show(engine::Stage& stage) const {
  engine::Element& button = stage.get(setting_.element);
  button.hold(on() ? kSwitchOn : kSwitchOff);
  button.text = text(on());
}

void SettingSwitch::flip(engine::Stage& stage) {
  game_.click();
  // With 1 stored this writes 0; with 0, 2 or no key it writes 1.
  store().set(setting_.key, on() ? 0 : 1);
  store().write();
  show(stage);
}

}  // namespace brightdraw::table
