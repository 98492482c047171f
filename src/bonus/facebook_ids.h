// Facebook user ids as the invite store keeps them: texts of up to twenty digits, more than a double
// holds exactly, so they are ordered and compared as texts and never converted to numbers.
#pragma once

#include <string>
#include <vector>

namespace brightdraw::bonus {

// Ascending numeric order of digit strings without conversion: the shorter string first, then digit
// by digit. (Texts that are not digits still get a consistent order.)
[[nodiscard]] bool id_less(const std::string& a, const std::string& b);

// `inviteDuplication_ChkingfN`: `added` appended to `stored`, sorted, exact duplicates dropped.
[[nodiscard]] std::vector<std::string> merge_ids(std::vector<std::string> stored, const std::vector<std::string>& added);

// Removes from `ids` every entry that `others` holds; returns the entries that went, in order.
std::vector<std::string> remove_ids(std::vector<std::string>& ids, const std::vector<std::string>& others);

// `ids` with every repeat of an earlier entry dropped, the order kept.
[[nodiscard]] std::vector<std::string> without_repeats(std::vector<std::string> ids);

}  // namespace brightdraw::bonus
