// Facebook user ids as the invite store keeps them: texts of up to twenty digits, more than a double
// holds exactly, so they are ordered and compared as texts and never converted to numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/store_limits.h"

namespace brightdraw::bonus {

// Ascending numeric order of digit strings without conversion: the shorter string first, then digit
// by digit. (Texts that are not digits still get a consistent order.)
[[nodiscard]] bool id_less(const std::string& a, const std::string& b);

// `inviteDuplication_ChkingfN`: `added` appended to `stored`, sorted, exact duplicates dropped. Only
// Facebook ids are added (digits, at most app::kMaxFacebookIdDigits), and only while the list holds
// fewer than `most`: an answer beyond that adds no more, and every stored id stays.
[[nodiscard]] std::vector<std::string> merge_ids(std::vector<std::string> stored, const std::vector<std::string>& added,
                                                 std::size_t most = app::kMaxInvitedFriends);

// Removes from `ids` every entry that `others` holds; returns the entries that went, in order.
std::vector<std::string> remove_ids(std::vector<std::string>& ids, const std::vector<std::string>& others);

// `ids` with every repeat of an earlier entry dropped, the order kept.
[[nodiscard]] std::vector<std::string> without_repeats(std::vector<std::string> ids);

}  // namespace brightdraw::bonus
