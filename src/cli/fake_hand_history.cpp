// Ids are positions in the list plus one; an unknown id is ignored, as the real store ignores it.
#include "cli/fake_hand_history.h"

namespace brightdraw::cli {

std::int64_t FakeHandHistory::record_hand(const platform::HandRecord& hand) {
  hands_.push_back(hand);
  hands_.back().id = static_cast<std::int64_t>(hands_.size());
  return hands_.back().id;
}

void FakeHandHistory::record_double_up(std::int64_t id, const platform::DoubleUpOutcome& outcome) {
  if (id >= 1 && id <= static_cast<std::int64_t>(hands_.size()))
    hands_[static_cast<std::size_t>(id - 1)].double_up = outcome;
}

}  // namespace brightdraw::cli
