// What a screen shows, as a comparable value: every element's visibility, picture, scale, place,
// text and attached handlers. Two snapshots differ when anything acted on that screen.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/screen_controller.h"
#include "engine/stage.h"

namespace brightdraw::reliability {

inline nlohmann::json stage_snapshot(const engine::Stage& stage) {
  nlohmann::json out = nlohmann::json::object();
  for (const engine::Element* e : stage.in_drawing_order()) {
    nlohmann::json handlers = nlohmann::json::array();
    for (const auto& n : e->on_tap.names()) handlers.push_back("tap:" + n);
    for (const auto& n : e->on_down.names()) handlers.push_back("down:" + n);
    for (const auto& n : e->on_up.names()) handlers.push_back("up:" + n);
    out[e->name()] = {e->visible, e->frame(), e->playing(), e->scale_x, e->scale_y, e->x, e->y, e->text, handlers};
  }
  return out;
}

// Snapshots of the five screens that are not showing.
inline std::map<int, nlohmann::json> hidden_screens(app::ScreenController& game) {
  std::map<int, nlohmann::json> out;
  for (int n = 1; n <= 6; ++n) {
    const auto screen = static_cast<app::Screen>(n);
    if (screen != game.screen()) out[n] = stage_snapshot(game.stage(screen));
  }
  return out;
}

// The names of the elements whose state differs between two snapshots of one screen.
inline std::string changed_elements(const nlohmann::json& before, const nlohmann::json& after) {
  std::string names;
  for (const auto& [name, state] : after.items()) {
    if (!before.contains(name) || before[name] != state) names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

}  // namespace brightdraw::reliability
