// Arithmetic on chips and counters that never wraps: a sum or product past the type's range stops at
// its limit. The balance therefore stops at kMaxChips; nothing the game pays can push it past.
#pragma once

#include <cstdint>
#include <limits>

#include "rules/saturating.h"

namespace brightdraw::app {

inline constexpr std::int64_t kMaxChips = std::numeric_limits<std::int64_t>::max();

using rules::saturating_add;
using rules::saturating_multiply;

}  // namespace brightdraw::app
