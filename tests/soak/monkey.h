// The soak's monkey: random but valid input to the real game, seeded and repeatable. Taps on
// whatever is armed, drags, keys, the app going to the background and back, answers of the outside
// services, wall-clock jumps, time passing and restarts. After every event it checks the ledger,
// that the balance is never negative, and that no screen changed while it was not showing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/harness.h"
#include "reliability/stage_snapshot.h"
#include "soak/game_view.h"
#include "soak/ledger.h"

namespace brightdraw::soak {

struct MonkeyFigures {
  std::int64_t events = 0, taps = 0, drags = 0, keys = 0, lifecycle = 0, answers = 0, answers_taken = 0;
  std::int64_t clock_jumps = 0, restarts = 0;
  double virtual_hours = 0;
};

class Monkey {
 public:
  Monkey(const std::string& data_dir, std::uint64_t seed);

  // Runs until `hours` of virtual time have passed; returns the first fault found, with the events
  // that led to it.
  std::optional<std::string> run(double hours);

  [[nodiscard]] const MonkeyFigures& figures() const { return figures_; }
  [[nodiscard]] const LedgerFigures& ledger() const { return ledger_.figures(); }
  [[nodiscard]] std::int64_t balance() const { return ledger_.expected(); }
  // The game under test, for a test that meddles with it behind the ledger's back.
  cli::Harness& harness() { return h_; }

 private:
  std::string act();  // one random event; returns the faults it showed
  std::string after(const Event& event);
  std::string tap_something_armed();
  std::string drag();
  std::string answer();
  std::string wait(engine::Millis ms);
  engine::Millis random_wait();
  void note(const std::string& what);

  static cli::HarnessOptions options(const std::string& data_dir, std::uint64_t seed);

  cli::Harness h_;
  std::mt19937_64 rng_;
  Ledger ledger_;
  GameView before_;
  std::map<int, reliability::StageSnapshot> hidden_before_;
  bool active_ = true;
  engine::Millis virtual_ms_ = 0;
  MonkeyFigures figures_;
  std::deque<std::string> recent_;  // the last events, for the report of a fault
};

}  // namespace brightdraw::soak
