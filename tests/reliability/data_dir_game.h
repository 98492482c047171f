// The store names the game uses and a harness set to run it on a scratch data directory.
#pragma once

#include <string>

#include "cli/harness.h"
#include "reliability/scratch_dir.h"

namespace brightdraw::reliability {

inline constexpr const char* kProfile = "brindlecove1111";
inline constexpr const char* kInvites = "Invite_Friends";
inline const std::string kProfileFile = std::string(kProfile) + ".json";

inline cli::HarnessOptions options_in(const ScratchDir& dir) {
  cli::HarnessOptions options;
  options.data_dir = dir.path();
  return options;
}

}  // namespace brightdraw::reliability
