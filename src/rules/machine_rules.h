// One value per machine with everything the table code needs of its rules: deck, wild cards, pay
// table and rules entry, plus building card_mod_arr and classifying a hand through it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rules/hand_facts.h"
#include "rules/pay_table.h"

namespace brightdraw::rules {

enum class GameVariant { JacksOrBetter, JokersWild, DeucesWild };

using RulesEntry = int (*)(std::span<const int> card_arr, std::span<int> card_mod_arr);

struct MachineRules {
  GameVariant variant;
  std::string_view name;             // as the lobby names the machine
  int deck_size;                     // the deck holds the codes 1 to deck_size
  WildCards wild;
  std::span<const PayRow> pay_table;  // row 1 first
  std::string_view entry_name;       // name of the rules entry
  RulesEntry evaluate;               // returns the hand index, 0 to pay_table.size()
};

const MachineRules& machine_rules(GameVariant variant);

// card_mod_arr of a final hand: code mod 13 in slot order, the joker left out (so four entries
// when the joker is in a Jokers Wild hand, else five).
struct CardModArr {
  std::array<int, 5> values{};
  std::size_t size = 0;
  std::span<int> span() { return std::span(values).first(size); }
};

CardModArr make_card_mod_arr(const MachineRules& machine, std::span<const int> card_arr);

// Whether the code is a card of this machine's deck.
constexpr bool in_deck(const MachineRules& machine, int code) { return code >= 1 && code <= machine.deck_size; }

// The hand index of five codes of the machine's deck, all different.
int classify(const MachineRules& machine, std::span<const int> card_arr);

}  // namespace brightdraw::rules
