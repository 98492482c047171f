// A feature of the game: it adds its elements to the screens, keeps its own fields under their names
// and shows them in the dumps. Its handlers and set-up steps are its own methods; the shell calls
// the steps, and the feature reaches the rest of the game only through the context.
#pragma once

#include <nlohmann/json.hpp>

namespace brightdraw::app {

class GameContext;
class Stages;

class Component {
 public:
  explicit Component(GameContext& game) : game_(game) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void build_stage(Stages& stages) { (void)stages; }
  virtual void dump(nlohmann::json& fields) const { (void)fields; }

 protected:
  GameContext& game_;
};

}  // namespace brightdraw::app
