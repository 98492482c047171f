// The suit classes of deals: every deal of the deck lies in exactly one class, whose weight is the
// number of deals in it; and the draw tables' counts for the empty set are the census.
#include "rules/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "rules/census.h"
#include "rules/draw_tables.h"

namespace brightdraw::rules {
namespace {

// The deal with its suit blocks renamed by `to` (block b becomes block to[b]), as an ascending set.
std::array<int, 5> renamed(const std::array<int, 5>& codes, const std::array<int, 4>& to) {
  std::array<int, 5> out{};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    out[i] = is_joker(code) ? code : to[static_cast<std::size_t>(block_of(code) - 1)] * 13 + (code - 1) % 13 + 1;
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::size_t colex_of_codes(const std::array<int, 5>& codes) {
  std::array<int, 5> cards{};
  for (std::size_t i = 0; i < codes.size(); ++i) cards[i] = codes[i] - 1;
  return colex_rank(cards.data(), 5);
}

TEST(DealClasses, EveryDealInExactlyOneClassOfItsWeight) {
  for (const int deck_size : {52, kJoker}) {
    SCOPED_TRACE(deck_size);
    std::vector<int> class_of(static_cast<std::size_t>(kBinomial(deck_size, 5)), -1);
    const auto classes = deal_classes(deck_size);
    for (std::size_t c = 0; c < classes.size(); ++c) {
      std::array<int, 4> to{0, 1, 2, 3};
      int images = 0;
      do {
        const std::size_t deal = colex_of_codes(renamed(classes[c].codes, to));
        if (class_of[deal] == static_cast<int>(c)) continue;  // this renaming leaves an image already met
        ASSERT_EQ(class_of[deal], -1) << "deal in two classes";
        class_of[deal] = static_cast<int>(c);
        ++images;
      } while (std::next_permutation(to.begin(), to.end()));
      ASSERT_EQ(images, classes[c].weight);
    }
    EXPECT_EQ(std::count(class_of.begin(), class_of.end(), -1), 0);
  }
}

TEST(DrawTables, CountsOfTheEmptySetAreTheCensus) {
  for (const auto variant : {GameVariant::JacksOrBetter, GameVariant::JokersWild, GameVariant::DeucesWild}) {
    // Counted through the fast classifier, which agrees with the chain on every hand (its own test).
    const FastClassifier& classifier = fast_classifier(variant);
    std::vector<std::int64_t> census_counts(machine_rules(variant).pay_table.size() + 1, 0);
    for_each_hand(classifier.machine().deck_size, [&](const std::array<int, 5>& hand) {
      ++census_counts[static_cast<std::size_t>(classifier.classify(hand))];
    });
    const DrawTables tables(classifier, 2);
    tables.with_counts(0, 0, [&](const auto* counts) {
      for (std::size_t i = 0; i < census_counts.size(); ++i) EXPECT_EQ(counts[i], census_counts[i]) << i;
    });
  }
}

}  // namespace
}  // namespace brightdraw::rules
