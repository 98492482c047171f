// Each machine analysed once per figure: the result does not depend on the number of threads or on
// a common factor of the payouts, the probabilities make up every deal, and published pay tables
// with these rows give their published returns.
#include "rules/machine_analysis.h"
#include "analysis/variant_names.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace brightdraw::rules {
namespace {

struct Machine {
  GameVariant variant;
  std::vector<int> published_table;  // multipliers per coin, row 1 first
  double published_return;           // as published, to four decimal places
};

void PrintTo(const Machine& machine, std::ostream* out) { PrintTo(machine.variant, out); }

class MachineAnalysisTest : public ::testing::TestWithParam<Machine> {};

TEST_P(MachineAnalysisTest, ThreadsAndBetsBelowFiveChangeNothing) {
  const Advisor advisor(GetParam().variant, 4);
  const MachineRules& machine = advisor.machine();
  const MachineReturn one = analyse_machine(advisor, payouts_for_bet(machine, 1), 1, 1);
  const MachineReturn three = analyse_machine(advisor, payouts_for_bet(machine, 3), 3, 4);
  EXPECT_EQ(one.probabilities, three.probabilities);
  EXPECT_NEAR(static_cast<double>(one.return_rate), static_cast<double>(three.return_rate), 1e-15);

  const int deck = machine.deck_size;
  EXPECT_EQ(one.deals, kBinomial(deck, 5));
  EXPECT_LT(one.deal_classes, one.deals / 15);  // suit symmetry does its work
  ASSERT_EQ(one.probabilities.size(), machine.pay_table.size() + 1);
  const long double total = std::accumulate(one.probabilities.begin(), one.probabilities.end(), 0.0L);
  EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12);
}

TEST_P(MachineAnalysisTest, PublishedTableGivesItsPublishedReturn) {
  const Advisor advisor(GetParam().variant, 4);
  const MachineReturn result = analyse_machine(advisor, payouts_for_multipliers(GetParam().published_table, 5), 5, 4);
  EXPECT_NEAR(static_cast<double>(result.return_rate), GetParam().published_return, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineAnalysisTest,
                         ::testing::Values(
                             // Jacks or Better 9/6; Jokers Wild with kings or better, full pay; Deuces Wild, full pay.
                             Machine{GameVariant::JacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, 1}, 0.9954},
                             Machine{GameVariant::JokersWild, {800, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}, 1.0065},
                             Machine{GameVariant::DeucesWild, {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}, 1.0076}),
                         [](const auto& info) { return variant_test_name(info.param.variant); });

}  // namespace
}  // namespace brightdraw::rules
