// The pieces in the order a run is likely to want them: a table's first draw comes before any
// statistics page, and one to four coins before five.
#include "trainer/machine_figures.h"

#include "trainer/statistics.h"

namespace brightdraw::trainer {

MachineFigures::MachineFigures() : perfect_play_(advisors_, advisor_threads()) {}

MachineFigures::~MachineFigures() = default;

void MachineFigures::work_ahead(platform::WorkAhead* work) {
  if (!work) return;
  std::vector<std::function<void()>> pieces;
  for (int m = 0; m < kMachineCount; ++m) {
    pieces.emplace_back([this, m] { advisors_.of(static_cast<rules::GameVariant>(m)); });
  }
  for (const int bet : {rules::kMinBet, rules::kMaxBet}) {
    for (int m = 0; m < kMachineCount; ++m) {
      pieces.emplace_back([this, m, bet] { perfect_play_.at(static_cast<rules::GameVariant>(m), bet); });
    }
  }
  ahead_ = work->start(std::move(pieces));
}

}  // namespace brightdraw::trainer
