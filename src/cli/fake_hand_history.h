// Hand history for tests and the headless driver: keeps the rows in memory as the real store would
// (ids from 1, double-ups completing their row), for a test to read back.
#pragma once

#include <vector>

#include "platform/hand_history.h"

namespace brightdraw::cli {

class FakeHandHistory final : public platform::HandHistory {
 public:
  std::int64_t record_hand(const platform::HandRecord& hand) override;
  void record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) override;
  std::vector<platform::HandRecord> load_all() override { return hands_; }

  const std::vector<platform::HandRecord>& hands() const { return hands_; }

 private:
  std::vector<platform::HandRecord> hands_;
};

}  // namespace brightdraw::cli
