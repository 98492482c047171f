// The per-machine values of the three machines' rules.
#include "rules/machine_rules.h"

#include <cassert>

#include "rules/card.h"
#include "rules/deuces_wild.h"
#include "rules/jacks_or_better.h"
#include "rules/jokers_wild.h"

namespace brightdraw::rules {

namespace {

// The table and the entry must stay in step: hand index n is read as row n, element n - 1 of the
// span, so reordering one alone pays the wrong row.
constexpr MachineRules kJacksOrBetter{GameVariant::JacksOrBetter, "Jacks or Better", 52, WildCards::None,
                                      pat_arr, "royal_flush", &royal_flush};
constexpr MachineRules kJokersWild{GameVariant::JokersWild, "Jokers Wild", 53, WildCards::Joker,
                                   pat_arr_1, "natural_royal_flush_jokers_wild", &natural_royal_flush_jokers_wild};
constexpr MachineRules kDeucesWild{GameVariant::DeucesWild, "Deuces Wild", 52, WildCards::Deuces,
                                   pat_arr_2, "royal_flush_deuces_wild", &royal_flush_deuces_wild};

}  // namespace

const MachineRules& machine_rules(GameVariant variant) {
  switch (variant) {
    case GameVariant::JacksOrBetter: return kJacksOrBetter;
    case GameVariant::JokersWild: return kJokersWild;
    case GameVariant::DeucesWild: return kDeucesWild;
  }
  // The switch covers the whole enumeration, so only a value cast from elsewhere gets here; with
  // asserts compiled out it still receives a valid reference.
  assert(false && "unknown GameVariant");
  return kJacksOrBetter;
}

CardModArr make_card_mod_arr(const MachineRules& machine, std::span<const int> card_arr) {
  assert(card_arr.size() <= CardModArr{}.values.size());
  CardModArr ranks;
  for (const int code : card_arr) {
    // Slots after the joker close up: a joker in slot 0 puts slot 1's rank in values[0], size ends
    // at 4, and span() hides the unused fifth value. Deuces keep their place.
    if (machine.wild == WildCards::Joker && is_joker(code)) continue;
    ranks.values[ranks.size++] = rank_of(code);
  }
  return ranks;
}

int classify(const MachineRules& machine, std::span<const int> card_arr) {
  assert(card_arr.size() == 5);
  // A local copy, since the entry may sort the ranks it is given; card_arr stays in slot order.
  CardModArr ranks = make_card_mod_arr(machine, card_arr);
  return machine.evaluate(card_arr, ranks.span());
}

}  // namespace brightdraw::rules
