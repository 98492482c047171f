// The stores' limits against the largest stores play can make: every key the game keeps with its
// widest value, the invite list and the ids a reward check counts at their limit. Each fits its
// store's limit twice over, so a limit cut too close (or a store that outgrew it) shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/key_value_store.h"
#include "bonus/facebook_rewards.h"
#include "cli/harness.h"
#include "support/temp_dir.h"
#include "table/hint_switch.h"

namespace brightdraw {
namespace {

constexpr std::int64_t kWidestNumber = std::numeric_limits<std::int64_t>::min();

// kMaxInvitedFriends distinct ids of the most digits an id has.
std::vector<std::string> widest_invite_list() {
  std::vector<std::string> ids;
  for (std::size_t k = 0; k < app::kMaxInvitedFriends; ++k) {
    const std::string n = std::to_string(k);
    ids.push_back(std::string(app::kMaxFacebookIdDigits - n.size(), '9') + n);
  }
  return ids;
}

std::size_t written_size(const nlohmann::json& store) { return store.dump(2).size() + 1; }

TEST(StoreLimits, TheLargestProfileAndInviteListOfPlayFitTheirLimitsTwice) {
  testing::TempDir dir;
  cli::Harness h({.data_dir = dir.path()});
  h.wait(2500);
  h.tap("login");  // the lobby's daily keys are there now
  nlohmann::json profile = h.game().profile().contents();
  // The keys a first run has not made yet: the rating, the leaderboard prompt, the hint switch.
  for (const char* key : {"Rate_app_var", "leader_board_popup_var", table::kHintSwitchKey}) profile[key] = 0;
  ASSERT_GE(profile.size(), 15u);
  for (auto& [key, value] : profile.items()) value = kWidestNumber;
  profile[bonus::kCountedInvites] = widest_invite_list();
  EXPECT_LE(2 * written_size(profile), app::store_limits(app::kProfileStore).max_bytes) << written_size(profile);

  const nlohmann::json invites = {{"array", widest_invite_list()}};
  EXPECT_LE(2 * written_size(invites), app::store_limits(app::kInviteStore).max_bytes) << written_size(invites);
}

}  // namespace
}  // namespace brightdraw
