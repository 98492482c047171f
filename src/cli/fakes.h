// Recording stand-ins for the ports, used by the headless driver and the tests: they answer nothing
// by themselves and write down every call, so a script or a test can check and steer each one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/app_host.h"
#include "platform/random.h"
#include "platform/secure_store.h"
#include "platform/sound.h"
#include "platform/wall_clock.h"

namespace brightdraw::cli {

// Outside-service calls since the last dump, in order, as short texts ("gameservices.init", ...).
class CallLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  std::vector<std::string> take() { return std::exchange(calls_, {}); }

 private:
  std::vector<std::string> calls_;
};

class FakeSound final : public platform::Sound {
 public:
  void play(const std::string&, double, int) override {}
  void stop_all() override {}
};

class FakeHost final : public platform::AppHost {
 public:
  void quit() override { quit_ = true; }
  void enter_full_screen() override { full_screen_ = true; }
  [[nodiscard]] bool quit_called() const { return quit_; }
  [[nodiscard]] bool full_screen() const { return full_screen_; }

 private:
  bool quit_ = false;
  bool full_screen_ = false;
};

class FakeWallClock final : public platform::WallClock {
 public:
  explicit FakeWallClock(std::int64_t now) : now_(now) {}
  std::int64_t epoch_ms() override { return now_; }
  void set(std::int64_t now) { now_ = now; }
  void move_by(std::int64_t ms) { now_ += ms; }

 private:
  std::int64_t now_;
};

// Draws queued values per purpose first, then the seeded generator. Cards can be queued by code:
// the value is worked out from the deck at the moment of the draw.
class ScriptedRandom final : public platform::Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : engine_(seed) {}

  double uniform(platform::RandomPurpose purpose) override;

  void queue(platform::RandomPurpose purpose, double u) { queued_[purpose].push_back(u); }
  void queue_cards(std::span<const int> codes) { cards_.insert(cards_.end(), codes.begin(), codes.end()); }
  // Where the deck is read from when a queued card is drawn.
  void set_deck_source(std::function<std::vector<int>()> deck) { deck_ = std::move(deck); }

 private:
  std::mt19937_64 engine_;
  std::map<platform::RandomPurpose, std::deque<double>> queued_;
  std::deque<int> cards_;
  std::function<std::vector<int>()> deck_;
};

// A queued card that is not in the deck when its draw comes.
class CardNotInDeck : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An in-memory encrypted store, kept across restarts of the same driver run.
class MemorySecureStore final : public platform::SecureStore {
 public:
  void set(const std::string& key, const platform::Bytes& bytes) override { items_[key] = bytes; }
  std::optional<platform::Bytes> get(const std::string& key) override {
    auto it = items_.find(key);
    if (it == items_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, platform::Bytes> items_;
};

}  // namespace brightdraw::cli
