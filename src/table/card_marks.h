// Marks over the five cards of a table that name a hold (the hint's and the trainer's best hold):
// one display-only element per slot, `marker(slot)`, shown for the slots the hold keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/stage.h"
#include "table/machine_traits.h"

namespace brightdraw::table {

using CardMarkName = std::string (*)(std::string_view slot);

// Adds a hidden mark reading `text` to each card of `machine`, at `at` in the card's box.
void add_card_marks(engine::Stage& stage, const MachineTraits& machine, CardMarkName marker, engine::Point at,
                    double width, const char* text);
// Shows the marks of the slots `held` keeps (bit s for slot s); none when nullopt.
void show_card_marks(engine::Stage& stage, const MachineTraits& machine, CardMarkName marker,
                     std::optional<unsigned> held);

}  // namespace brightdraw::table
