// The advisor's figures against a plain enumeration of every draw, and best holds a player can
// check by hand.
#include "rules/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>
#include <string>

namespace brightdraw::rules {
namespace {

using Hand = std::array<int, 5>;

const Advisor& advisor_for(GameVariant variant) {
  static const std::map<GameVariant, Advisor> advisors = [] {
    std::map<GameVariant, Advisor> built;
    for (const auto v : {GameVariant::JacksOrBetter, GameVariant::JokersWild, GameVariant::DeucesWild}) {
      built.emplace(v, Advisor(v, 4));
    }
    return built;
  }();
  return advisors.at(variant);
}

std::string text_of(unsigned held) {
  const auto text = hold_text(held);
  return std::string(text.begin(), text.end());
}

// Every draw of every hold, classified one by one (by the fast classifier, which is checked against
// the chain on every hand elsewhere).
std::array<HoldValue, kHoldCount> enumerate_draws(const MachineRules& machine, const Hand& dealt,
                                                  const Payouts& payouts) {
  const FastClassifier& classifier = fast_classifier(machine.variant);
  std::vector<int> unseen;
  for (int code = 1; code <= machine.deck_size; ++code) {
    if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen.push_back(code);
  }
  std::array<HoldValue, kHoldCount> holds{};
  for (unsigned held = 0; held < kHoldCount; ++held) {
    Hand final_hand{};
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < 5; ++slot) {
      if ((held >> slot) & 1U) final_hand[kept++] = dealt[slot];
    }
    HoldValue& hold = holds[held];
    hold = {held, 0, 0};
    // Choose the drawn cards as ascending positions in `unseen`.
    const auto draw = [&](auto&& self, std::size_t from, std::size_t at) -> void {
      if (at == 5) {
        hold.total += payouts[static_cast<std::size_t>(classifier.classify(final_hand))];
        ++hold.draws;
        return;
      }
      for (std::size_t i = from; i < unseen.size(); ++i) {
        final_hand[at] = unseen[i];
        self(self, i + 1, at + 1);
      }
    };
    draw(draw, 0, kept);
  }
  return holds;
}

TEST(Advisor, EveryHoldMatchesAnEnumerationOfItsDraws) {
  struct Case {
    GameVariant variant;
    int bet;
    Hand dealt;
  };
  const Case kCases[] = {
      {GameVariant::JacksOrBetter, 5, {10, 11, 12, 13, 27}},  // four to a royal and an off-suit ace
      {GameVariant::JacksOrBetter, 1, {4, 17, 35, 46, 28}},   // a low pair
      {GameVariant::JokersWild, 5, {53, 13, 17, 32, 48}},     // the joker and a king
      {GameVariant::JokersWild, 2, {1, 14, 27, 40, 52}},      // four aces and a king
      {GameVariant::DeucesWild, 5, {2, 15, 10, 11, 25}},      // two deuces, ten and jack suited, a queen
      {GameVariant::DeucesWild, 3, {9, 22, 4, 17, 6}},        // two pairs
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "dealt " << c.dealt[0] << ' ' << c.dealt[1] << ' ' << c.dealt[2] << ' '
                                    << c.dealt[3] << ' ' << c.dealt[4] << " bet " << c.bet);
    const Advisor& advisor = advisor_for(c.variant);
    const Payouts payouts = payouts_for_bet(advisor.machine(), c.bet);
    const auto expected = enumerate_draws(advisor.machine(), c.dealt, payouts);
    const auto ranked = advisor.rank_holds(c.dealt, payouts);
    std::array<bool, kHoldCount> seen{};
    for (const HoldValue& hold : ranked) {
      SCOPED_TRACE(text_of(hold.held));
      ASSERT_LT(hold.held, static_cast<unsigned>(kHoldCount));
      EXPECT_FALSE(seen[hold.held]);
      seen[hold.held] = true;
      EXPECT_EQ(hold.total, expected[hold.held].total);
      EXPECT_EQ(hold.draws, expected[hold.held].draws);
    }
    // The best hold's final hands, tallied by index, add up to its total.
    const auto best = advisor.best_hold(c.dealt, payouts);
    EXPECT_EQ(best.hold.held, ranked[0].held);
    std::int64_t draws = 0;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < best.finals.size(); ++i) {
      draws += best.finals[i];
      total += best.finals[i] * payouts[i];
    }
    EXPECT_EQ(draws, best.hold.draws);
    EXPECT_EQ(total, best.hold.total);
  }
}

TEST(Advisor, BestHoldsAPlayerCanCheck) {
  struct Case {
    const char* what;
    GameVariant variant;
    int bet;
    Hand dealt;
    const char* best;
  };
  const Case kCases[] = {
      {"dealt royal flush", GameVariant::JacksOrBetter, 5, {40, 49, 50, 51, 52}, "HHHHH"},
      {"dealt natural royal", GameVariant::JokersWild, 1, {10, 11, 12, 13, 1}, "HHHHH"},
      {"dealt natural royal", GameVariant::DeucesWild, 5, {23, 24, 25, 26, 14}, "HHHHH"},
      {"four to a royal over a made flush", GameVariant::JacksOrBetter, 5, {10, 11, 5, 12, 13}, "HH-HH"},
      {"four to a royal over a made flush", GameVariant::DeucesWild, 1, {36, 37, 38, 39, 31}, "HHHH-"},
      {"low pair over nothing", GameVariant::JacksOrBetter, 1, {4, 17, 35, 46, 28}, "HH---"},
      {"high pair over a four-flush", GameVariant::JacksOrBetter, 1, {11, 24, 3, 5, 8}, "HH---"},
      {"joker and a pair of kings kept as three of a kind", GameVariant::JokersWild, 1, {53, 13, 26, 4, 34}, "HHH--"},
      // Drawing to four deuces cannot lose them: equal figures, so all five are kept.
      {"four deuces keep the fifth card", GameVariant::DeucesWild, 1, {2, 15, 7, 28, 41}, "HHHHH"},
      {"lone deuce over nothing", GameVariant::DeucesWild, 1, {4, 19, 2, 48, 37}, "--H--"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Advisor& advisor = advisor_for(c.variant);
    const auto ranked = advisor.rank_holds(c.dealt, payouts_for_bet(advisor.machine(), c.bet));
    EXPECT_EQ(text_of(ranked[0].held), c.best);
    // Best first: no later hold is worth more.
    for (std::size_t i = 1; i < ranked.size(); ++i) EXPECT_FALSE(better_hold(ranked[i], ranked[i - 1]));
  }
}

// The ranking against a comparison sort by better_hold, on random deals; with no payouts at all every
// figure is equal and only the cards kept and their slots decide.
TEST(Advisor, RankingAgreesWithSortingByBetterHold) {
  std::mt19937 random(17);
  for (const auto variant : {GameVariant::JacksOrBetter, GameVariant::JokersWild, GameVariant::DeucesWild}) {
    const Advisor& advisor = advisor_for(variant);
    std::vector<int> deck(static_cast<std::size_t>(advisor.machine().deck_size));
    std::iota(deck.begin(), deck.end(), 1);
    for (const Payouts& payouts : {payouts_for_bet(advisor.machine(), 5), Payouts{}}) {
      for (int deal = 0; deal < 500; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        const Hand dealt{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const auto ranked = advisor.rank_holds(dealt, payouts);
        auto expected = ranked;
        std::shuffle(expected.begin(), expected.end(), random);
        std::sort(expected.begin(), expected.end(), better_hold);
        for (std::size_t i = 0; i < ranked.size(); ++i) {
          ASSERT_EQ(text_of(ranked[i].held), text_of(expected[i].held))
              << "place " << i << ", dealt " << dealt[0] << ' ' << dealt[1] << ' ' << dealt[2] << ' ' << dealt[3] << ' '
              << dealt[4];
        }
      }
    }
  }
}

TEST(Advisor, EqualFiguresKeepMoreCardsThenEarlierSlots) {
  const HoldValue keep_two_early{0b00011, 10, 100};
  const HoldValue keep_two_late{0b11000, 10, 100};
  const HoldValue keep_three{0b00111, 1, 10};  // same figure as a fraction
  const HoldValue keep_none_more{0b00000, 11, 100};
  EXPECT_TRUE(better_hold(keep_three, keep_two_early));
  EXPECT_TRUE(better_hold(keep_two_early, keep_two_late));
  EXPECT_FALSE(better_hold(keep_two_late, keep_two_early));
  EXPECT_TRUE(better_hold(keep_none_more, keep_three));
  EXPECT_FALSE(better_hold(keep_two_early, keep_two_early));
}

TEST(Payouts, TopRowAtFiveCoinsOnlyForTheMachinesTable) {
  const MachineRules& machine = machine_rules(GameVariant::JacksOrBetter);
  EXPECT_EQ(payouts_for_bet(machine, 5)[1], kTopRowMaxBetPayout);
  EXPECT_EQ(payouts_for_bet(machine, 4)[1], 4 * pat_arr[0].multiplier);
  std::array<int, 9> multipliers{};
  for (std::size_t row = 0; row < multipliers.size(); ++row) multipliers[row] = pat_arr[row].multiplier;
  const Payouts plain = payouts_for_multipliers(multipliers, 5);
  EXPECT_EQ(plain[1], 5 * pat_arr[0].multiplier);
  EXPECT_EQ(plain[0], 0);
  EXPECT_EQ(plain[9], 5 * pat_arr[8].multiplier);
}

}  // namespace
}  // namespace brightdraw::rules
