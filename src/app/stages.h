// The six screens' display lists, built once at start from the layout table and kept for the run.
#pragma once

#include <array>

#include "app/screen.h"
#include "engine/stage.h"

namespace brightdraw::app {

class Stages {
 public:
  engine::Stage& of(Screen s) { return stages_[static_cast<size_t>(number(s) - 1)]; }
  [[nodiscard]] const engine::Stage& of(Screen s) const { return stages_[static_cast<size_t>(number(s) - 1)]; }

 private:
  std::array<engine::Stage, 6> stages_;
};

}  // namespace brightdraw::app
