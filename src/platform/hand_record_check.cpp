// Each column against what the table writes into it.
#include "platform/hand_record_check.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/calendar_range.h"
#include "rules/fast_classifier.h"

namespace brightdraw::platform {

namespace {

constexpr unsigned kAllSlots = 0b11111;
constexpr std::int64_t kMostChips = std::numeric_limits<std::int64_t>::max();

bool known_machine(rules::GameVariant machine) {
  return machine == rules::GameVariant::JacksOrBetter || machine == rules::GameVariant::JokersWild ||
         machine == rules::GameVariant::DeucesWild;
}

// The five codes as bits of one number (every code is below 64), or nullopt when one is not of the
// machine's deck or comes twice.
std::optional<std::uint64_t> five_cards_of_the_deck(const rules::MachineRules& machine,
                                                    const std::array<int, 5>& cards) {
  std::uint64_t codes = 0;
  for (const int code : cards) {
    if (!rules::in_deck(machine, code) || (codes >> code & 1U) != 0) return std::nullopt;
    codes |= std::uint64_t{1} << code;
  }
  return codes;
}

// The final hand keeps the held slots' dealt cards and draws the others from the rest of the deck.
bool drawn_from_the_deal(const HandRecord& hand, std::uint64_t dealt_codes) {
  for (std::size_t slot = 0; slot < hand.dealt.size(); ++slot) {
    const int code = hand.final_cards[slot];
    const bool kept = (hand.held >> slot & 1U) != 0;
    if (kept ? code != hand.dealt[slot] : (dealt_codes >> code & 1U) != 0) return false;
  }
  return true;
}

bool chance_of(double chips, double top_payout) { return std::isfinite(chips) && chips >= 0 && chips <= top_payout; }

// The table doubles the win at each right call, stopping at the largest number it can hold.
std::int64_t doubled(std::int64_t chips, int times) {
  for (int call = 0; call < times && chips < kMostChips; ++call)
    chips = chips > kMostChips / 2 ? kMostChips : chips * 2;
  return chips;
}

// A double-up follows a win only. A game left unfinished keeps the right calls made before it was
// left. Older files counted a call still turning when a collect stopped it, so a collect takes the
// win doubled once for each call, or once fewer.
bool double_up_could_end_so(const HandRecord& hand) {
  const DoubleUpOutcome& game = hand.double_up;
  switch (game.end) {
    case DoubleUpEnd::NotPlayed:
      return game.collected == 0 && (game.calls == 0 || hand.payout > 0);
    case DoubleUpEnd::Lost:
      return hand.payout > 0 && game.calls >= 1 && game.collected == 0;
    case DoubleUpEnd::Collected:
      return hand.payout > 0 && game.calls >= 0 &&
             (game.collected == doubled(hand.payout, game.calls) ||
              (game.calls >= 1 && game.collected == doubled(hand.payout, game.calls - 1)));
  }
  return false;
}

}  // namespace

bool game_could_write(const HandRecord& hand) {
  if (!known_machine(hand.machine) || hand.bet < rules::kMinBet || hand.bet > rules::kMaxBet) return false;
  const rules::MachineRules& machine = rules::machine_rules(hand.machine);
  if (hand.held > kAllSlots || hand.best > kAllSlots) return false;
  const auto dealt_codes = five_cards_of_the_deck(machine, hand.dealt);
  if (!dealt_codes || !five_cards_of_the_deck(machine, hand.final_cards) || !drawn_from_the_deal(hand, *dealt_codes)) {
    return false;
  }
  // The table-driven classifier gives the rules' own index, a few nanoseconds a hand.
  const int index = rules::fast_classifier(hand.machine).classify(hand.final_cards);
  const auto top_payout = static_cast<double>(rules::payout(machine.pay_table, 1, hand.bet));
  return hand.hand_index == index && hand.payout == rules::payout(machine.pay_table, index, hand.bet) &&
         chance_of(hand.held_value, top_payout) && chance_of(hand.best_value, top_payout) &&
         hand.held_value <= hand.best_value && (hand.held != hand.best || hand.held_value == hand.best_value) &&
         double_up_could_end_so(hand) && in_calendar_range(hand.time_ms);
}

}  // namespace brightdraw::platform
