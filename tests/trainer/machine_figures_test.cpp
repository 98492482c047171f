// The machines' draw tables and analyses worked out ahead on a thread of their own while the game's
// thread asks for them: the same figures as worked out at first use, whichever thread builds a piece.
// Run under ThreadSanitizer, this is the check that the two threads share them without a race.
#include "trainer/machine_figures.h"

#include <gtest/gtest.h>

#include <array>

#include "host/thread_work_ahead.h"

namespace brightdraw::trainer {
namespace {

using rules::GameVariant;

TEST(MachineFigures, WorkedOutAheadTheyAreTheFiguresOfFirstUse) {
  MachineFigures at_first_use;
  at_first_use.work_ahead(nullptr);  // nothing ahead: each piece built where asked, as headless
  host::ThreadWorkAhead thread;
  MachineFigures ahead;
  ahead.work_ahead(&thread);
  // Asked in another order than the thread builds them: some are waited for, some built here.
  const std::array<std::pair<GameVariant, int>, 4> asked = {{{GameVariant::DeucesWild, 5},
                                                             {GameVariant::JacksOrBetter, 1},
                                                             {GameVariant::JokersWild, 3},
                                                             {GameVariant::DeucesWild, 1}}};
  for (const auto& [machine, bet] : asked) {
    const rules::MachineReturn& built_ahead = ahead.perfect_play().at(machine, bet);
    const rules::MachineReturn& built_here = at_first_use.perfect_play().at(machine, bet);
    EXPECT_EQ(built_ahead.return_rate, built_here.return_rate) << static_cast<int>(machine) << " at " << bet;
    EXPECT_EQ(built_ahead.probabilities, built_here.probabilities);
  }
  const std::array<int, 5> dealt = {11, 24, 2, 16, 31};  // J J 2 3 5
  const rules::Payouts payouts = rules::payouts_for_bet(rules::machine_rules(GameVariant::JokersWild), 1);
  EXPECT_EQ(ahead.advisors().of(GameVariant::JokersWild).best_hold(dealt, payouts).hold.total,
            at_first_use.advisors().of(GameVariant::JokersWild).best_hold(dealt, payouts).hold.total);
}

}  // namespace
}  // namespace brightdraw::trainer
