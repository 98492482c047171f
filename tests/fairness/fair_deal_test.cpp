// A fair deal: a million deals and draws per machine with the production random source and the
// table's own deck code, every code in every slot and every hand index as often as a fair deck
// gives (chi-square against the census); the test rejects a biased source; and the cards a table
// deals depend on the random draws alone, not on the balance or what was played before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "cli/harness.h"
#include "fairness/chi_square.h"
#include "host/system_random.h"
#include "reliability/run_size.h"
#include "reliability/scratch_dir.h"
#include "rules/census.h"
#include "rules/fast_classifier.h"
#include "rules/machine_rules.h"
#include "table/deck.h"
#include "table/machine_traits.h"

namespace brightdraw::fairness {
namespace {

using reliability::run_count;
using reliability::run_seed;
using rules::GameVariant;

// Below this a statistic is taken as a fault. With 33 statistics a fair source trips it about
// once in three thousand seeds.
constexpr double kAlpha = 1e-5;

struct Tally {
  std::array<std::vector<std::int64_t>, 5> dealt;  // [slot][code]
  std::array<std::vector<std::int64_t>, 5> drawn;  // [slot][code] after the draw
  std::vector<std::int64_t> hand_index;            // of the dealt five
};

// What the table does for a hand: a fresh deck, five cards taken, then the cards not held replaced
// from what is left. The holds go through all 32 patterns in turn, blind to the cards.
// Hands are named by the table-driven classifier (the same answer as the rules' chain for every
// hand, and fast enough for millions of deals in the sanitizer build); the census below uses it too,
// so the test is about the deal alone.
Tally deal_many(const rules::MachineRules& machine, platform::Random& random, std::int64_t deals) {
  const rules::FastClassifier classifier(machine);
  Tally t;
  for (auto* slots : {&t.dealt, &t.drawn}) {
    for (auto& counts : *slots) counts.assign(static_cast<size_t>(machine.deck_size) + 1, 0);
  }
  t.hand_index.assign(machine.pay_table.size() + 1, 0);
  std::vector<int> deck;
  std::array<int, 5> hand{};
  for (std::int64_t d = 0; d < deals; ++d) {
    table::build_deck(deck, machine.deck_size);
    for (size_t i = 0; i < 5; ++i) {
      hand[i] = table::take_card(deck, random, platform::RandomPurpose::Deck);
      ++t.dealt[i][static_cast<size_t>(hand[i])];
    }
    ++t.hand_index[static_cast<size_t>(classifier.classify(hand))];
    const auto held = static_cast<unsigned>(d % 32);
    for (size_t i = 0; i < 5; ++i) {
      if (!((held >> i) & 1u)) hand[i] = table::take_card(deck, random, platform::RandomPurpose::Deck);
      ++t.drawn[i][static_cast<size_t>(hand[i])];
    }
  }
  return t;
}

struct Verdict {
  double smallest_p = 1;
  std::string worst;
  bool every_code_everywhere = true;
};

Verdict judge(const rules::MachineRules& machine, const Tally& t, std::int64_t deals) {
  Verdict v;
  auto consider = [&v](const ChiSquare& c, const std::string& what) {
    if (c.p_value < v.smallest_p) {
      v.smallest_p = c.p_value;
      v.worst = what + ": chi-square " + std::to_string(c.statistic) + " on " + std::to_string(c.degrees_of_freedom) +
                " degrees of freedom";
    }
  };
  const std::vector<double> uniform(static_cast<size_t>(machine.deck_size), static_cast<double>(deals) / machine.deck_size);
  for (const auto* slots : {&t.dealt, &t.drawn}) {
    for (size_t i = 0; i < 5; ++i) {
      const std::vector<std::int64_t> counts((*slots)[i].begin() + 1, (*slots)[i].end());  // codes 1..deck_size
      v.every_code_everywhere = v.every_code_everywhere && std::count(counts.begin(), counts.end(), 0) == 0;
      consider(chi_square(counts, uniform),
               std::string(slots == &t.dealt ? "dealt" : "drawn") + " codes in slot " + std::to_string(i + 1));
    }
  }
  // The census: every five-card hand of the deck once.
  const rules::FastClassifier classifier(machine);
  std::vector<std::int64_t> census(machine.pay_table.size() + 1, 0);
  rules::for_each_hand(machine.deck_size, [&](const std::array<int, 5>& hand) { ++census[static_cast<size_t>(classifier.classify(hand))]; });
  double hands = 0;
  for (auto c : census) hands += static_cast<double>(c);
  std::vector<double> expected;
  for (auto c : census) expected.push_back(static_cast<double>(deals) * static_cast<double>(c) / hands);
  consider(chi_square(t.hand_index, expected), "hand indices of the dealt hands");
  return v;
}

TEST(ChiSquareTail, MatchesKnownQuantiles) {
  struct Case {
    double x;
    int df;
    double p;
  };
  // Textbook quantiles of the chi-square distribution.
  const Case kCases[] = {{3.841, 1, 0.05}, {6.635, 1, 0.01}, {18.307, 10, 0.05}, {23.209, 10, 0.01},
                         {67.505, 50, 0.05}, {124.342, 100, 0.05}, {0.0158, 1, 0.90}, {34.764, 51, 0.959}};
  for (const Case& c : kCases) EXPECT_NEAR(chi_square_tail(c.x, c.df), c.p, c.p * 0.01 + 1e-4) << c.x << " on " << c.df;
}

TEST(FairDeal, EveryCodeInEverySlotAndEveryHandIndexAsOftenAsAFairDeckGives) {
  const std::int64_t deals = run_count("BRIGHTDRAW_FAIR_DEALS", 1000000, 20000000);
  const std::uint64_t seed = run_seed(52);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (repeat with BRIGHTDRAW_SEED=" + std::to_string(seed) + ")");
  for (GameVariant variant : {GameVariant::JacksOrBetter, GameVariant::JokersWild, GameVariant::DeucesWild}) {
    const rules::MachineRules& machine = rules::machine_rules(variant);
    SCOPED_TRACE(std::string(machine.name));
    host::SystemRandom random(seed + static_cast<std::uint64_t>(variant));
    const Verdict v = judge(machine, deal_many(machine, random, deals), deals);
    EXPECT_TRUE(v.every_code_everywhere) << "a code never came in some slot";
    EXPECT_GE(v.smallest_p, kAlpha) << v.worst;
    std::cout << "[ figures  ] fair deal, " << machine.name << ": " << deals << " deals and draws, smallest p "
              << v.smallest_p << " (" << v.worst << ")\n";
  }
}

// The same test must see the faults it is there to catch.
class SqueezedRandom final : public platform::Random {
 public:
  SqueezedRandom(double top, std::uint64_t seed) : top_(top), inner_(seed) {}
  double uniform(platform::RandomPurpose p) override { return inner_.uniform(p) * top_; }

 private:
  double top_;
  host::SystemRandom inner_;
};

class CoarseRandom final : public platform::Random {
 public:
  explicit CoarseRandom(std::uint64_t seed) : inner_(seed) {}
  double uniform(platform::RandomPurpose p) override { return std::floor(inner_.uniform(p) * 64) / 64; }

 private:
  host::SystemRandom inner_;
};

TEST(FairDeal, TheTestRejectsABiasedSource) {
  const rules::MachineRules& machine = rules::machine_rules(GameVariant::JacksOrBetter);
  constexpr std::int64_t kDeals = 200000;
  SqueezedRandom squeezed(0.995, 3);  // the last card of a full deck comes a quarter less often
  CoarseRandom coarse(4);             // six random bits: some positions of a 52-card deck never come
  EXPECT_LT(judge(machine, deal_many(machine, squeezed, kDeals), kDeals).smallest_p, kAlpha);
  const Verdict v = judge(machine, deal_many(machine, coarse, kDeals), kDeals);
  EXPECT_LT(v.smallest_p, kAlpha);
}

// The table's cards are the deck's positions that the random draws name, whatever the balance and
// whatever was played before: the same draws give the same ten cards in every run.
TEST(FairDeal, TheCardsDependOnTheDrawsAloneNotOnBalanceOrHistory) {
  const std::vector<double> draws = {0.01, 0.99, 0.5, 0.25, 0.75, 0.6, 0.3, 0.9, 0.1, 0.45};
  struct Run {
    std::int64_t balance;
    int hands_before;
  };
  const Run kRuns[] = {{1, 0}, {500, 0}, {2000000000, 0}, {500, 3}, {77, 7}};
  for (const table::MachineTraits& traits : table::all_machines()) {
    SCOPED_TRACE("screen " + std::to_string(app::number(traits.screen)));
    // What the deck code gives for these draws on a fresh deck, no card held.
    std::vector<int> expected;
    {
      struct Replay final : platform::Random {
        explicit Replay(const std::vector<double>& v) : values(v) {}
        double uniform(platform::RandomPurpose) override { return values[next++]; }
        const std::vector<double>& values;
        size_t next = 0;
      } replay(draws);
      std::vector<int> deck;
      table::build_deck(deck, traits.deck_size());
      for (size_t k = 0; k < draws.size(); ++k) expected.push_back(table::take_card(deck, replay, platform::RandomPurpose::Deck));
    }
    for (const Run& run : kRuns) {
      SCOPED_TRACE("balance " + std::to_string(run.balance) + ", " + std::to_string(run.hands_before) + " hands before");
      reliability::ScratchDir dir(reliability::ram_disk_or_temp());
      cli::HarnessOptions options;
      options.data_dir = dir.path();
      options.seed = static_cast<std::uint64_t>(run.balance) + static_cast<std::uint64_t>(run.hands_before);
      cli::Harness h(options);
      h.wait(2500);
      h.tap("login");
      h.game().profile().set("score", run.balance);
      h.game().profile().set("Rate_app_var", 1);
      h.game().profile().set("leader_board_popup_var", 1);
      h.game().profile().write();
      switch (traits.screen) {
        case app::Screen::JokersWild: h.game().open_jokers_wild(); break;
        case app::Screen::DeucesWild: h.game().open_deuces_wild(); break;
        default: h.game().open_jacks_or_better(); break;
      }
      h.wait(1000);
      for (int k = 0; k < run.hands_before; ++k) {
        h.tap("deal");
        h.wait(2000);
        h.tap(std::string(traits.slots[static_cast<size_t>(k % 5)]));
        h.tap("deal");
        h.wait(2000);
        const int face = h.game().current_stage().get(std::string(traits.slots[0])).frame();
        ASSERT_TRUE(face >= 1 && face <= traits.deck_size()) << "hand " << k << " before was not played";
      }
      for (double u : draws) h.random().queue(platform::RandomPurpose::Deck, u);
      std::vector<int> seen;
      h.tap("deal");
      h.wait(2000);
      for (auto slot : traits.slots) seen.push_back(h.game().current_stage().get(std::string(slot)).frame());
      h.tap("deal");
      h.wait(2000);
      for (auto slot : traits.slots) seen.push_back(h.game().current_stage().get(std::string(slot)).frame());
      EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), expected);
    }
  }
}

}  // namespace
}  // namespace brightdraw::fairness
