// The advisors, made on demand.
#include "trainer/machine_advisors.h"

#include <algorithm>
#include <thread>

namespace brightdraw::trainer {

// `hardware_concurrency` may return 0 when the count is unknown, which the clamp turns into 1; 16
// becomes 4.
int advisor_threads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U)); }

const rules::Advisor& MachineAdvisors::of(rules::GameVariant variant) {
  Slot& slot = slots_[static_cast<std::size_t>(variant)];
  // If the constructor throws, `built` stays unset and the next call tries again.
  std::call_once(slot.built, [&] { slot.advisor = std::make_unique<rules::Advisor>(variant, advisor_threads()); });
  return *slot.advisor;
}

}  // namespace brightdraw::trainer
