// Uniform doubles from 53 random bits, so every value lies in [0, 1) and none is rounded up to 1.
#include "host/system_random.h"

namespace brightdraw::host {

SystemRandom::SystemRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  engine_.seed(seed);
}

double SystemRandom::uniform(platform::RandomPurpose) {
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace brightdraw::host
