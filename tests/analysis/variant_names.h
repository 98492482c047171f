// Test names for parameterised tests over the three machines (GoogleTest wants letters and digits).
#pragma once

#include "rules/machine_rules.h"

namespace brightdraw::rules {

inline const char* variant_test_name(GameVariant variant) {
  switch (variant) {
    case GameVariant::JacksOrBetter: return "JacksOrBetter";
    case GameVariant::JokersWild: return "JokersWild";
    case GameVariant::DeucesWild: return "DeucesWild";
  }
  return "Unknown";
}

}  // namespace brightdraw::rules
