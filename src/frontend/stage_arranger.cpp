// Placing and restoring the elements the phone arrangements move.
#include "frontend/stage_arranger.h"

namespace brightdraw::frontend {

void StageArranger::arrange(app::Stages& stages, Arrangement arrangement) {
  if (arrangement == current_) return;
  // Restoring comes first, so an element the last arrangement moved but the new one doesn't name
  // goes back to its built place.
  for (auto& [element, built] : built_) {
    element->x = built.x;
    element->y = built.y;
    element->width = built.width;
    element->height = built.height;
  }
  for (app::Screen screen : app::kAllScreens) {
    engine::Stage& stage = stages.of(screen);
    for (const Placement& placement : placements(arrangement, screen)) place(stage.get(placement.element), placement);
  }
  current_ = arrangement;
}

void StageArranger::place(engine::Element& element, const Placement& placement) {
  // try_emplace keeps the first record, so a later move can't overwrite the built geometry. The
  // key is the element's address, so elements must outlive their records here.
  built_.try_emplace(&element, Geometry{element.x, element.y, element.width, element.height});
  element.x = placement.centre.x;
  element.y = placement.centre.y;
  element.width = placement.width;
  element.height = placement.height;
}

}  // namespace brightdraw::frontend
