// The advisors, made on demand.
#include "table/machine_advisors.h"

#include <algorithm>
#include <thread>

namespace brightdraw::table {

// Picks the thread count and builds advisors lazily; hardware_concurrency may return 0 when
// unknown, which the clamp raises to 1.
int advisor_threads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U)); }

const rules::Advisor& MachineAdvisors::of(rules::GameVariant variant) {
  // The variant's number is the index, so it must be 0 to 2.
  auto& slot = advisors_[static_cast<std::size_t>(variant)];
  if (!slot) slot = std::make_unique<rules::Advisor>(variant, advisor_threads());
  return *slot;
}

}  // namespace brightdraw::table
