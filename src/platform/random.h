// The random source: uniform numbers in [0, 1), asked for with the purpose of the draw so that a
// test can script one kind of draw (the cards, say) without disturbing the others.
#pragma once

#include <string_view>

namespace brightdraw::platform {

enum class RandomPurpose { Deck, DoubleUp, Wheel, Reminder };

std::string_view purpose_name(RandomPurpose purpose);

class Random {
 public:
  virtual ~Random() = default;
  virtual double uniform(RandomPurpose purpose) = 0;  // 0 <= u < 1
};

}  // namespace brightdraw::platform
