// Plays one deal of each suit class with its best hold. The final hands are tallied exactly, per
// number of cards drawn (all draws of a size being equally likely), so the result is the same to the
// last digit whatever the number of threads.
#include "rules/machine_analysis.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "rules/deal_classes.h"

namespace brightdraw::rules {

namespace {

// finals[k][i]: deals, each weighted by its class, times the draws of k cards that end in index i.
using Tally = std::array<std::array<std::int64_t, kMaxIndices>, 6>;

}  // namespace

MachineReturn analyse_machine(const Advisor& advisor, const Payouts& payouts, int bet, int threads) {
  const std::vector<DealClass> classes = deal_classes(advisor.machine().deck_size);
  constexpr std::size_t kChunk = 2048;
  std::atomic<std::size_t> next_chunk{0};
  const auto work = [&](Tally& tally) {
    for (std::size_t start = next_chunk++ * kChunk; start < classes.size(); start = next_chunk++ * kChunk) {
      const std::size_t end = std::min(classes.size(), start + kChunk);
      for (std::size_t c = start; c < end; ++c) {
        const auto best = advisor.best_hold(classes[c].codes, payouts);
        auto& row = tally[static_cast<std::size_t>(5 - best.hold.held_count())];
        for (std::size_t i = 0; i < row.size(); ++i) row[i] += classes[c].weight * best.finals[i];
      }
    }
  };
  const auto workers = static_cast<std::size_t>(std::max(1, threads));
  std::vector<Tally> tallies(workers, Tally{});
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < workers; ++t) helpers.emplace_back(work, std::ref(tallies[t]));
  work(tallies[0]);
  for (auto& helper : helpers) helper.join();

  MachineReturn result;
  result.deal_classes = static_cast<std::int64_t>(classes.size());
  for (const DealClass& deal : classes) result.deals += deal.weight;
  const auto indices = static_cast<std::size_t>(advisor.machine().pay_table.size()) + 1;
  result.probabilities.assign(indices, 0);
  for (int drawn = 0; drawn <= 5; ++drawn) {
    const auto draws = static_cast<long double>(kBinomial(advisor.unseen(), drawn));
    for (std::size_t i = 0; i < indices; ++i) {
      std::int64_t finals = 0;
      for (const Tally& tally : tallies) finals += tally[static_cast<std::size_t>(drawn)][i];
      result.probabilities[i] += static_cast<long double>(finals) / draws;
    }
  }
  for (std::size_t i = 0; i < indices; ++i) {
    result.probabilities[i] /= static_cast<long double>(result.deals);
    result.return_rate += result.probabilities[i] * static_cast<long double>(payouts[i]);
  }
  result.return_rate /= static_cast<long double>(bet);
  return result;
}

}  // namespace brightdraw::rules
