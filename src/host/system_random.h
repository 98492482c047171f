// The production random source: a 64-bit Mersenne Twister seeded from the system's entropy (or a
// given seed), giving uniform doubles in [0, 1) for every purpose alike.
#pragma once

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace brightdraw::host {

class SystemRandom final : public platform::Random {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
  double uniform(platform::RandomPurpose purpose) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace brightdraw::host
