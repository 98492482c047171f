// A feature of the game: it adds its elements to the screens, keeps its own fields under their names
// and shows them in the dumps. Its handlers and hooks are its own methods, called by the set-ups.
#pragma once

#include <nlohmann/json.hpp>

namespace brightdraw::app {

class ScreenController;
class Stages;

class Component {
 public:
  explicit Component(ScreenController& game) : game_(game) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void build_stage(Stages& stages) { (void)stages; }
  virtual void dump(nlohmann::json& fields) const { (void)fields; }

 protected:
  ScreenController& game_;
};

}  // namespace brightdraw::app
