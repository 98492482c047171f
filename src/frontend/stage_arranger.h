// Puts the screens' elements where an arrangement's layout tables place them, and back where the
// wide layout tables built them. Drawing and hit-testing both read the elements' own geometry, so a
// rearranged screen is seen and touched alike; the game's code never learns of it.
#pragma once

#include <map>

#include "app/stages.h"
#include "frontend/arrangement.h"
#include "frontend/placements.h"

namespace brightdraw::frontend {

class StageArranger {
 public:
  // Every screen's elements as `arrangement` places them; the wide arrangement restores what the
  // layout tables built. Throws std::out_of_range when a table names an element a stage lacks.
  void arrange(app::Stages& stages, Arrangement arrangement);
  [[nodiscard]] Arrangement arrangement() const { return current_; }

 private:
  struct Geometry {
    double x, y, width, height;
  };
  void place(engine::Element& element, const Placement& placement);

  Arrangement current_ = Arrangement::Wide;
  std::map<engine::Element*, Geometry> built_;  // as the wide layout tables left them
};

}  // namespace brightdraw::frontend
