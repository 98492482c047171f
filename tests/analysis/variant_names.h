// Test names for parameterised tests over the three machines (GoogleTest wants letters and digits).
#pragma once

#include <ostream>

#include "rules/machine_rules.h"

namespace brightdraw::rules {

inline const char* variant_test_name(GameVariant variant) {
  switch (variant) {
    case GameVariant::JacksOrBetter:
      return "JacksOrBetter";
    case GameVariant::JokersWild:
      return "JokersWild";
    case GameVariant::DeucesWild:
      return "DeucesWild";
  }
  return "Unknown";
}

// GoogleTest prints a parameter in the test's listing (and so in ctest's names) by its name, not its bytes.
inline void PrintTo(GameVariant variant, std::ostream* out) { *out << variant_test_name(variant); }

}  // namespace brightdraw::rules
