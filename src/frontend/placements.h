// The layout tables of the phone arrangements: for each screen, the elements they place elsewhere
// than the wide layout tables do, each with its centre (in its parent's coordinates, as the layout
// tables give it) and its size. An element left out stays where the wide table put it, and what the
// game moves itself (a pull-down sliding, a scrolled list) is never listed, so the game's own moves
// keep working in every arrangement.
#pragma once

#include <string>
#include <vector>

#include "app/screen.h"
#include "engine/stage.h"
#include "frontend/arrangement.h"

namespace brightdraw::frontend {

struct Placement {
  std::string element;
  engine::Point centre;
  double width = 0;
  double height = 0;
};
using Placements = std::vector<Placement>;

// The places `arrangement` gives the elements of `screen` (none for the wide arrangement).
[[nodiscard]] Placements placements(Arrangement arrangement, app::Screen screen);
[[nodiscard]] Placements upright_placements(app::Screen screen);
[[nodiscard]] Placements sideways_placements(app::Screen screen);

// The panels the upright arrangement does not rearrange: while one shows on a phone held upright,
// the page asks for the phone to be turned.
[[nodiscard]] const std::vector<std::string>& panels_needing_sideways();

namespace placing {

// Buttons `names` of widths `widths` side by side at height `y`, `height` tall, between `left` and
// `right` with equal gaps between them and at both ends.
struct Cell {
  std::string element;
  double width;
};
void row(Placements& out, double y, double height, double left, double right, const std::vector<Cell>& cells);

// A place inside a parent: centre and size.
struct Spot {
  engine::Point centre;
  double width;
  double height;
};
// The five card slots of the table of `screen`, each `card` with its x from `xs`, and on each its
// marks: held, the hint's best and the trainer's best.
struct CardSlots {
  double xs[5];
  Spot card;
  Spot held;
  Spot hint;
  Spot best;
};
void card_slots(Placements& out, app::Screen screen, const CardSlots& slots);

// The pay table's five bet columns (`first_x` then every `step`, `width` wide, from `top`, `height`
// tall) and its rows for the machine of `screen` (`rows_top`, `rows_height` in all, `rows_x`
// centred, `rows_width` wide), in the panel's coordinates.
struct PayGrid {
  double first_x, step, width, top, height;
  double rows_top, rows_height, rows_x, rows_width;
};
void pay_grid(Placements& out, app::Screen screen, const PayGrid& grid);

}  // namespace placing

}  // namespace brightdraw::frontend
