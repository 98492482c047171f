// Works out the facts of a final hand once, so that every test of a chain reads the same values.
#include "rules/hand_facts.h"

#include <algorithm>
#include <cassert>

#include "rules/card.h"

namespace brightdraw::rules {

HandFacts hand_facts(WildCards wild, std::span<const int> card_arr, std::span<int> card_mod_arr) {
  assert(card_arr.size() == 5 && card_mod_arr.size() <= 5);
  HandFacts hand;
  hand.card_arr = card_arr;
  hand.sequence_count = straight_calc(card_mod_arr);  // also sorts card_mod_arr
  hand.ranks = card_mod_arr;

  const auto natural_end = std::copy_if(card_mod_arr.begin(), card_mod_arr.end(), hand.natural_store.begin(),
                                        [wild](int rank) { return wild != WildCards::Deuces || rank != kDeuce; });
  hand.natural_count = static_cast<std::size_t>(natural_end - hand.natural_store.begin());

  switch (wild) {
    case WildCards::None:
      hand.suit_count = flush_calc(card_arr);
      break;
    case WildCards::Joker:
      hand.wilds = static_cast<int>(card_arr.size() - card_mod_arr.size());
      hand.suit_count = flush_jokers_wild_calc(card_arr);
      break;
    case WildCards::Deuces:
      // A hand without a deuce has no tally entry for 2: that is k = 0.
      hand.wilds = countItems(card_mod_arr).find(kDeuce).value_or(0);
      hand.suit_count = flush_deuces_wild_calc(card_arr);
      break;
  }

  const auto naturals = hand.naturals();
  for (std::size_t i = 1; i < naturals.size(); ++i) {
    if (naturals[i] == naturals[i - 1]) ++hand.equal_neighbours;
  }
  hand.natural_tally = countItems(naturals);
  if (!naturals.empty() && naturals.size() < 5) hand.gaps = straight_calc_jkr_deuces_wild(naturals);
  return hand;
}

int run_chain(std::span<const ChainLink> chain, const HandFacts& hand) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (chain[i].recognises(hand)) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace brightdraw::rules
