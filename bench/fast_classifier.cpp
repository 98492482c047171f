// Speed of the fast classifier: every hand of a machine's deck, shuffled and each in a random slot
// order, classified in turn (items per second = classifications per second on one core); and the
// building of its table.
#include "rules/fast_classifier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "rules/census.h"

namespace {

using brightdraw::rules::GameVariant;
using ByteHand = std::array<std::uint8_t, 5>;

// Collects the hands for_each_hand yields as five bytes each, a form the card codes fit, then puts
// them in a repeatable random order. A 52-card deck has 2,598,960 hands, about 13 MB.
std::vector<ByteHand> shuffled_hands(int deck_size) {
  std::vector<ByteHand> hands;
  brightdraw::rules::for_each_hand(deck_size, [&](const std::array<int, 5>& hand) {
    hands.push_back({static_cast<std::uint8_t>(hand[0]), static_cast<std::uint8_t>(hand[1]),
                     static_cast<std::uint8_t>(hand[2]), static_cast<std::uint8_t>(hand[3]),
                     static_cast<std::uint8_t>(hand[4])});
  });
  std::mt19937_64 random(20240611);
  // First the five slots of each hand are mixed, then the hands themselves. Hands taken in a
  // regular order would resemble their neighbours, which flatters caches and branch prediction.
  for (auto& hand : hands) std::shuffle(hand.begin(), hand.end(), random);
  std::shuffle(hands.begin(), hands.end(), random);
  return hands;
}

void BM_FastClassify(benchmark::State& state, GameVariant variant) {
  const auto& classifier = brightdraw::rules::fast_classifier(variant);
  const auto hands = shuffled_hands(classifier.machine().deck_size);
  for (auto _ : state) {
    // Adding up the results makes each classification count towards a value that is used, so one
    // DoNotOptimize after the pass keeps the compiler from dropping any of them. The sum itself
    // means nothing, and unsigned overflow is well defined.
    unsigned sum = 0;
    for (const ByteHand& hand : hands)
      sum += static_cast<unsigned>(classifier.classify(std::span<const std::uint8_t, 5>(hand)));
    benchmark::DoNotOptimize(sum);
  }
  // One iteration is a pass over all the hands, so items are passes times hands: 10 passes over
  // 2,598,960 hands make 25,989,600.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
  state.counters["table_bytes"] = static_cast<double>(classifier.table_bytes());
}

// The chain, on the same hands, for comparison.
void BM_ChainClassify(benchmark::State& state, GameVariant variant) {
  const auto& machine = brightdraw::rules::machine_rules(variant);
  auto hands = shuffled_hands(machine.deck_size);
  // The hands are already shuffled, so the first sixteenth is a random sample: 162,435 of
  // 2,598,960. The item count below uses the reduced size, which keeps the rate per hand
  // comparable with BM_FastClassify.
  hands.resize(hands.size() / 16);
  for (auto _ : state) {
    unsigned sum = 0;
    for (const ByteHand& hand : hands) {
      // The chain takes int codes, so widening the bytes is timed with it.
      const std::array<int, 5> codes{hand[0], hand[1], hand[2], hand[3], hand[4]};
      sum += static_cast<unsigned>(brightdraw::rules::classify(machine, codes));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

// Building a machine's table, which a process asking about one deal pays before its first answer.
void BM_BuildFastClassifier(benchmark::State& state, GameVariant variant) {
  const auto& machine = brightdraw::rules::machine_rules(variant);
  for (auto _ : state) {
    // Constructed directly, since fast_classifier(variant) shares one built table and would leave
    // nothing to time after the first call.
    const brightdraw::rules::FastClassifier classifier(machine);
    benchmark::DoNotOptimize(classifier.table_bytes());
  }
}

BENCHMARK_CAPTURE(BM_FastClassify, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FastClassify, jokers_wild, GameVariant::JokersWild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FastClassify, deuces_wild, GameVariant::DeucesWild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChainClassify, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFastClassifier, jacks_or_better, GameVariant::JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFastClassifier, jokers_wild, GameVariant::JokersWild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFastClassifier, deuces_wild, GameVariant::DeucesWild)->Unit(benchmark::kMillisecond);

}  // namespace
