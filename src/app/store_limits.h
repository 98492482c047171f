// Every store the game keeps by name, with the most each holds. A store is written whole at every
// save, so its size is the cost of each save. Each limit is what the store can hold in play with a
// margin of two or more (the arithmetic is in store_limits.cpp); a larger file cannot have been
// written by the game and is damaged (kept aside), and the writer writes nothing larger. Whole
// numbers that the game keeps in a range have it listed: a value outside it can never have been
// written by the game and reads as missing, as a value of the wrong kind does (its default applies,
// after a copy of the file is kept).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brightdraw::app {

inline constexpr const char* kProfileStore = "brindlecove1111";
// The game's own options (the trainer, the deck's colours), kept apart from the profile.
inline constexpr const char* kSettingsStore = "settings";
inline constexpr const char* kInviteStore = "Invite_Friends";
inline constexpr const char* kSandboxFriendsStore = "sandbox_facebook_friends";
inline constexpr const char* kSandboxLeaderboardStore = "sandbox_leaderboard";
inline constexpr const char* kReminderStore = "reminders";

// What the invite list holds at most, which bounds the invite store and the ids the profile counts
// during a reward check. A Facebook id is a 64-bit number, so at most 20 digits; a thousand friends
// invited and not yet playing is more than any player's circle leaves outstanding.
inline constexpr std::size_t kMaxInvitedFriends = 1000;
inline constexpr std::size_t kMaxFacebookIdDigits = 20;

struct NumberRange {
  std::string_view key;
  std::int64_t min;
  std::int64_t max;
};

struct StoreLimits {
  std::string_view store;
  std::size_t max_bytes;
  std::span<const NumberRange> numbers;  // the keys whose whole numbers the game keeps in a range

  // Whether `value` can be one the game wrote for `key` (any value, for a key without a range).
  [[nodiscard]] bool in_range(std::string_view key, std::int64_t value) const;
};

// The limits of the store named `store`; a name not listed gets the profile's size and no ranges.
[[nodiscard]] const StoreLimits& store_limits(std::string_view store);

}  // namespace brightdraw::app
