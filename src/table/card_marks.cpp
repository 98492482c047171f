// The marks' elements and their showing.
#include "table/card_marks.h"

namespace brightdraw::table {

namespace {

// Puts one text element on each card slot and later shows or hides those elements by a bit mask.
// add_card_marks has to come first and with the same `marker`, whose names are how show_card_marks
// finds them.
constexpr double kMarkHeight = 36;

}  // namespace

void add_card_marks(engine::Stage& stage, const MachineTraits& machine, CardMarkName marker, engine::Point at,
                    double width, const char* text) {
  for (const std::string_view slot : machine.slots) {
    engine::Element& mark = stage.add(std::string(slot), marker(slot), at, width, kMarkHeight);
    mark.ignores_touches = true;
    mark.visible = false;
    mark.text = text;
  }
}

void show_card_marks(engine::Stage& stage, const MachineTraits& machine, CardMarkName marker,
                     std::optional<unsigned> held) {
  for (std::size_t s = 0; s < machine.slots.size(); ++s) {
    // A mask of 5 (binary 101) shows slots 0 and 2. Each slot is set either way, so marks of an
    // earlier hold disappear.
    stage.get(marker(machine.slots[s])).visible = held && ((*held >> s) & 1U) != 0;
  }
}

}  // namespace brightdraw::table
