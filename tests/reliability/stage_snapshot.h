// What a screen shows, as a comparable value: every element's visibility, picture, scale, place,
// text and attached handlers. Two snapshots differ when anything acted on that screen. Plain values,
// not JSON: the soak takes five of these after every event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "shell/screen_controller.h"

namespace brightdraw::reliability {

struct ElementState {
  const engine::Element* element = nullptr;
  bool visible = false;
  bool playing = false;
  int frame = 0;
  double scale_x = 0, scale_y = 0, x = 0, y = 0;
  std::string text;
  std::string handlers;
  bool operator==(const ElementState&) const = default;
};

using StageSnapshot = std::vector<ElementState>;

inline StageSnapshot stage_snapshot(const engine::Stage& stage) {
  StageSnapshot out;
  for (const engine::Element* e : stage.in_drawing_order()) {
    ElementState s{e, e->visible, e->playing(), e->frame(), e->scale_x, e->scale_y, e->x, e->y, e->text, {}};
    for (const auto& n : e->on_tap.names()) s.handlers += "tap:" + n + " ";
    for (const auto& n : e->on_down.names()) s.handlers += "down:" + n + " ";
    for (const auto& n : e->on_up.names()) s.handlers += "up:" + n + " ";
    out.push_back(std::move(s));
  }
  return out;
}

// Snapshots of the five screens that are not showing, by screen number.
inline std::map<int, StageSnapshot> hidden_screens(app::ScreenController& game) {
  std::map<int, StageSnapshot> out;
  for (app::Screen screen : app::kAllScreens) {
    if (screen != game.screen()) out[app::number(screen)] = stage_snapshot(game.stage(screen));
  }
  return out;
}

// The elements whose state differs between two snapshots of one screen, with what changed.
inline std::vector<std::pair<ElementState, ElementState>> changes(const StageSnapshot& before, const StageSnapshot& after) {
  std::vector<std::pair<ElementState, ElementState>> out;
  for (size_t i = 0; i < after.size(); ++i) {
    if (i >= before.size() || !(before[i] == after[i])) out.emplace_back(i < before.size() ? before[i] : ElementState{}, after[i]);
  }
  return out;
}

inline std::string changed_elements(const StageSnapshot& before, const StageSnapshot& after) {
  std::string names;
  for (const auto& [was, is] : changes(before, after)) {
    names += (names.empty() ? "" : ", ") + is.element->name();
    if (was.visible != is.visible) names += is.visible ? " (shown)" : " (hidden)";
  }
  return names;
}

}  // namespace brightdraw::reliability
