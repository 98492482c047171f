// The moments at which a result is decided (a deal, a draw, a double-up call lost or won), played
// the same way by the headless harness and the desktop driver, and what a new start finds of them
// in the data directory: the balance, the level counters and the hand history.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "host/hand_history_reading.h"
#include "platform/hand_history.h"
#include "reliability/data_dir_game.h"
#include "reliability/scratch_dir.h"
#include "support/walk_to_table.h"

namespace brightdraw::reliability {

enum class Decision { Deal, Draw, LostCall, RightCall };

struct DecisionCase {
  const char* name;
  Decision decision;
  std::int64_t balance;  // after the result, from the 500 chips of a first start less a bet of 5
  std::int64_t levels_between;
  std::size_t hands;  // rows in the history
  platform::DoubleUpOutcome double_up;
};
inline void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.name; }

// Four aces held at five coins pay 125; the double-up then calls big on a two (lost) or a king (won).
inline const DecisionCase kDecisions[] = {
    {"Deal", Decision::Deal, 495, 0, 0, {}},
    {"Draw", Decision::Draw, 620, 1, 1, {}},
    {"LostCall", Decision::LostCall, 495, 1, 1, {1, platform::DoubleUpEnd::Lost, 0}},
    {"RightCall", Decision::RightCall, 620, 1, 1, {1, platform::DoubleUpEnd::NotPlayed, 0}},
};
inline constexpr std::int64_t kFourAcesPayout = 125;

// From the first start to Jacks or Better at five coins, then the press that decides; returns right
// after it. `Driver` is the harness or the desktop driver.
template <class Driver>
void play_to_decision(Driver& d, Decision decision) {
  testing::walk_to_table(d, "jacks_or_better");
  for (int k = 0; k < 4; ++k) d.tap("bet_plus");
  d.random().queue_cards(std::vector<int>{1, 14, 27, 40, 9});
  d.tap("deal");
  if (decision == Decision::Deal) return;
  d.wait(700);
  for (const char* slot : {"card_1", "card_2", "card_3", "card_4"}) d.tap(slot);
  d.random().queue_cards(std::vector<int>{5});
  d.tap("deal");
  if (decision == Decision::Draw) return;
  d.wait(1000);
  d.tap("double_up");
  d.wait(1300);
  // A fresh deck of 52 in order: the code at position code - 1.
  const int code = decision == Decision::LostCall ? 2 : 13;
  d.random().queue(platform::RandomPurpose::DoubleUp, (code - 0.5) / 52);
  d.tap("big");
}

// What a new start in `dir` finds of the results.
struct KeptResults {
  std::int64_t balance = -1;
  std::int64_t levels = -1;
  std::int64_t levels_between = -1;
  bool history_readable = false;
  std::vector<platform::HandRecord> hands;

  bool operator==(const KeptResults&) const = default;
};

inline void PrintTo(const KeptResults& k, std::ostream* out) {
  *out << "balance " << k.balance << ", levels " << k.levels << "+" << k.levels_between << ", "
       << (k.history_readable ? "" : "unreadable history, ") << k.hands.size() << " hands";
  for (const platform::HandRecord& hand : k.hands) {
    *out << " [payout " << hand.payout << ", index " << hand.hand_index << ", double-up calls " << hand.double_up.calls
         << " end " << static_cast<int>(hand.double_up.end) << "]";
  }
}

inline KeptResults kept_in(const std::string& dir) {
  KeptResults kept;
  const nlohmann::json profile = nlohmann::json::parse(read_bytes(dir + "/" + kProfileFile), nullptr, false);
  if (profile.is_object()) {
    kept.balance = profile.value("score", std::int64_t{-1});
    kept.levels = profile.value("levels_var", std::int64_t{-1});
    kept.levels_between = profile.value("levels_between_var", std::int64_t{-1});
  }
  host::HistoryReading reading = host::read_hand_history(dir);
  if (reading.loaded && reading.loaded->left_out == 0) {
    kept.history_readable = true;
    kept.hands = std::move(reading.loaded->hands);
    // The wall clock at the press, which differs from one real run to the next.
    for (platform::HandRecord& hand : kept.hands) hand.time_ms = 0;
  }
  return kept;
}

// The figures the case expects, on top of matching a reveal watched to the end.
inline void expect_case_figures(const KeptResults& kept, const DecisionCase& c) {
  EXPECT_EQ(kept.balance, c.balance);
  EXPECT_EQ(kept.levels, 0);
  EXPECT_EQ(kept.levels_between, c.levels_between);
  EXPECT_TRUE(kept.history_readable);
  ASSERT_EQ(kept.hands.size(), c.hands);
  if (c.hands == 0) return;
  EXPECT_EQ(kept.hands[0].payout, kFourAcesPayout);
  EXPECT_EQ(kept.hands[0].double_up, c.double_up);
}

}  // namespace brightdraw::reliability
