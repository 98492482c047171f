// What saving the profile costs at the sizes the loader takes. Every save writes the profile whole
// (serialised, written to a temporary file, synced, renamed), on the real disk here:
// - BM_ProfileSave: one save after a change of the balance, for a profile as play leaves it, one at
//   the largest the loader takes (its limit, app::store_limits), and one of 15 MiB, which the loader
//   took before the limits: the store no longer writes that, so its case takes the same steps itself.
// - BM_HandPlayed: a whole winning hand at Jacks or Better through the headless game (deal, draw,
//   settle, with their saves), with a profile as play leaves it and one at the largest the loader takes.
// Compare the sizes interleaved, in one run:
//   build/bin/bench_profile_save --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "cli/harness.h"
#include "host/json_file_store.h"
#include "scratch_dir.h"

namespace {

using brightdraw::app::KeyValueStore;
using brightdraw::bench::ScratchDir;

enum Size { kAsPlayed, kLargestTaken, kFifteenMiB };

// Texts under a key of their own, enough for the whole profile to come just under `bytes`.
void pad(KeyValueStore& profile, std::size_t bytes) {
  const std::string item(64, 'x');
  const std::size_t line = item.size() + 8;  // indent, quotes, comma, new line
  const std::size_t before = profile.contents().dump(2).size() + 16;
  profile.set("padding", std::vector<std::string>((bytes - before) / line, item));
}

std::size_t target_bytes(Size size) {
  return size == kFifteenMiB ? 15 * 1024 * 1024
                             : brightdraw::app::store_limits(brightdraw::app::kProfileStore).max_bytes - 64;
}

// The profile file's size on the disk: what the saves really wrote.
double saved_bytes(const ScratchDir& dir) {
  return static_cast<double>(std::filesystem::file_size(dir.path() + "/" + brightdraw::app::kProfileStore + ".json"));
}

// A profile with the keys the lobby leaves, on a real disk.
void lobby_profile(const ScratchDir& dir) {
  brightdraw::cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  h.tap("login");
}

void BM_ProfileSave(benchmark::State& state) {
  const auto size = static_cast<Size>(state.range(0));
  const ScratchDir dir;
  lobby_profile(dir);
  brightdraw::host::DirectoryStoreFiles files(dir.path());
  KeyValueStore profile(files, brightdraw::app::kProfileStore);
  if (size != kAsPlayed) pad(profile, target_bytes(size));
  std::int64_t balance = 500;
  for (auto _ : state) {
    profile.set("score", ++balance);
    if (size == kFifteenMiB) {
      benchmark::DoNotOptimize(files.write(brightdraw::app::kProfileStore, profile.contents().dump(2) + "\n"));
    } else {
      benchmark::DoNotOptimize(profile.write());
    }
  }
  state.counters["bytes"] = saved_bytes(dir);
}
BENCHMARK(BM_ProfileSave)
    ->ArgName("size")
    ->Arg(kAsPlayed)
    ->Arg(kLargestTaken)
    ->Arg(kFifteenMiB)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

void BM_HandPlayed(benchmark::State& state) {
  const ScratchDir dir;
  brightdraw::cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  h.tap("login");
  h.game().profile().set("Rate_app_var", 1);  // no rating prompt over the table
  if (state.range(0) == kLargestTaken) pad(h.game().profile(), target_bytes(kLargestTaken));
  h.game().profile().set("score", 1'000'000'000);
  h.game().profile().write();
  h.game().open_jacks_or_better();
  const std::vector<int> deal{11, 24, 2, 16, 31};  // J J 2 3 5
  const std::vector<int> draw{37, 4, 5};
  for (auto _ : state) {
    h.random().queue_cards(deal);
    h.tap("deal");
    h.wait(900);
    h.tap("card_1");
    h.tap("card_2");
    h.random().queue_cards(draw);
    h.tap("deal");
    h.wait(1200);  // the hand settles
  }
  state.counters["profile_bytes"] = saved_bytes(dir);
}
BENCHMARK(BM_HandPlayed)->ArgName("size")->Arg(kAsPlayed)->Arg(kLargestTaken)->Unit(benchmark::kMillisecond);

}  // namespace
