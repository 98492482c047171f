// Speed of the machine analysis at five coins: the whole job (draw tables and every suit class of
// deals) on one thread and on several, and the deals alone with the tables already built.
#include <benchmark/benchmark.h>

#include "rules/machine_analysis.h"

namespace {

using brightdraw::rules::GameVariant;

void BM_AnalyseWholeJob(benchmark::State& state, GameVariant variant) {
  const int threads = static_cast<int>(state.range(0));
  brightdraw::rules::fast_classifier(variant);  // shared by every run, built once
  for (auto _ : state) {
    const brightdraw::rules::Advisor advisor(variant, threads);
    const auto result = brightdraw::rules::analyse_machine(
        advisor, brightdraw::rules::payouts_for_bet(advisor.machine(), 5), 5, threads);
    benchmark::DoNotOptimize(result.return_rate);
    state.counters["return"] = static_cast<double>(result.return_rate);
  }
}

void BM_AnalyseDeals(benchmark::State& state, GameVariant variant) {
  const int threads = static_cast<int>(state.range(0));
  const brightdraw::rules::Advisor advisor(variant, 4);
  const auto payouts = brightdraw::rules::payouts_for_bet(advisor.machine(), 5);
  for (auto _ : state) {
    const auto result = brightdraw::rules::analyse_machine(advisor, payouts, 5, threads);
    benchmark::DoNotOptimize(result.return_rate);
    state.counters["classes"] = static_cast<double>(result.deal_classes);
  }
}

BENCHMARK_CAPTURE(BM_AnalyseWholeJob, jacks_or_better, GameVariant::JacksOrBetter)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_AnalyseWholeJob, jokers_wild, GameVariant::JokersWild)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_AnalyseWholeJob, deuces_wild, GameVariant::DeucesWild)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_AnalyseDeals, jacks_or_better, GameVariant::JacksOrBetter)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
