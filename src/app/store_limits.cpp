// The stores' limits, each worked out from what the store holds at its largest in play. Sizes are
// of the file as written: JSON indented by two, one key or list item a line, a whole number at most
// 20 characters ("-9223372036854775808"). The tests build the largest profile and invite list and
// check each against its limit (StoreLimits.*).
#include "app/store_limits.h"

#include <algorithm>
#include <limits>

#include "app/chip_arithmetic.h"

namespace brightdraw::app {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// What the game can write for each number it reads from the profile. Days, and the keys read only
// as there or not, or as 1 or not ("Rate_app_var", "hint_switch"), have no range.
constexpr NumberRange kProfileNumbers[] = {
    {"score", 0, kMaxChips},          // a deal needs the bet covered; every sum stops at kMaxChips
    {"levels_var", 0, kNoLimit},      // from 0, one up at a time
    {"levels_between_var", 0, 9},     // the tenth win makes a level and starts the count again
    {"invite_rewards", 0, kNoLimit},  // from 0, one up per friend found; 0 at the claim
    {"share_number", 0, kNoLimit},    // from 0, one up per claim; 0 on a new day
    {"sound", 0, 1},                  // the switches: on or off
    {"sound_check", 0, 1},
    {"facebook_connected", 0, 1},
    {"google_play_connection_var", 0, 1},
    {"check_daily_bonus", 0, 1},
};

constexpr StoreLimits kStores[] = {
    // The profile: 15 whole numbers, a line each of 2 + (key + 2) + 2 + 20 + 2 bytes, 215 bytes of
    // keys: 15 x 28 + 215 = 635; "invite_rewards_counted" (30 bytes of key line and 5 of end) with
    // at most kMaxInvitedFriends ids of 4 + 22 + 2 bytes: 28,035; the braces 4; the last comma
    // none. In all 28,672 bytes: 64 KiB is 2.3 times that, with room for keys still to come.
    {kProfileStore, 64 * kKiB, kProfileNumbers},
    // The invite list: 15 bytes before the list, kMaxInvitedFriends ids of 28 bytes (the last
    // without its comma), 6 after it: 28,020 bytes; 64 KiB is 2.3 times that.
    {kInviteStore, 64 * kKiB, {}},
    // Two switches ("four_colour_deck", "trainer"): 4 + (16 + 28) + (7 + 28) = 83 bytes; 4 KiB
    // leaves room for some forty more.
    {kSettingsStore, 4 * kKiB, {}},
    // Written once with four examples, then edited by the user: Facebook's 5,000 friends, each
    // 92 bytes with an id of 20 digits and a name of 50 characters (142): 710,020 bytes; 2 MiB is
    // 2.9 times that.
    {kSandboxFriendsStore, 2048 * kKiB, {}},
    // The browser's sandbox board, unindented: per board its name (the configuration's value, at
    // most 2 KiB) and six players (56 bytes of names, 24 of quotes, colon, score and comma each):
    // 2,048 + 2 + 200 + 4 = 2,254 bytes. The game plays on one board; 16 KiB holds seven.
    {kSandboxLeaderboardStore, 16 * kKiB, {}},
    // Seven reminders at their widest (the longer drawn text, a 20-digit fire date, a 10-digit
    // number): 2,581 bytes, measured; 16 KiB is six times that.
    {kReminderStore, 16 * kKiB, {}},
};

// A store not listed above: as large as a profile, nothing known of its numbers.
constexpr StoreLimits kOtherStore{"", 64 * kKiB, {}};

}  // namespace

bool StoreLimits::in_range(std::string_view key, std::int64_t value) const {
  const auto range = std::find_if(numbers.begin(), numbers.end(), [&](const NumberRange& r) { return r.key == key; });
  return range == numbers.end() || (value >= range->min && value <= range->max);
}

const StoreLimits& store_limits(std::string_view store) {
  const auto found =
      std::find_if(std::begin(kStores), std::end(kStores), [&](const StoreLimits& s) { return s.store == store; });
  return found == std::end(kStores) ? kOtherStore : *found;
}

}  // namespace brightdraw::app
