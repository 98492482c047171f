// An on/off switch of the tables kept in a store under a key of its own: a button of two pictures
// whose text tells the setting ("HINT ON", "HINT OFF"). The key is written only when the switch is
// tapped, so a player who never touches it leaves the store as it was.
#pragma once

#include <string>

#include "app/game_context.h"
#include "engine/stage.h"

namespace brightdraw::table {

inline constexpr int kSwitchOff = 1;  // pictures of a switch
inline constexpr int kSwitchOn = 2;

struct SwitchSetting {
  const char* element;                               // the button
  const char* label;                                 // "HINT": the text reads "HINT ON" or "HINT OFF"
  const char* key;                                   // 1 on, missing or anything else off
  app::KeyValueStore& (app::GameContext::*store)();  // where the key is kept
};

class SettingSwitch {
 public:
  SettingSwitch(app::GameContext& game, const SwitchSetting& setting) : game_(game), setting_(setting) {}

  // The button on a table's stage, showing off.
  static void add(engine::Stage& stage, const SwitchSetting& setting, engine::Point at, double width, double height);

  [[nodiscard]] bool on() const;
  // The button shows the stored setting.
  void show(engine::Stage& stage) const;
  // A tap: the click, the setting turned over and written, the button showing it.
  void flip(engine::Stage& stage);

 private:
  [[nodiscard]] app::KeyValueStore& store() const { return (game_.*setting_.store)(); }
  [[nodiscard]] std::string text(bool on) const;

  app::GameContext& game_;
  SwitchSetting setting_;
};

}  // namespace brightdraw::table
