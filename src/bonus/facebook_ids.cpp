// Ordering, merging and removal of Facebook ids as texts.
#include "bonus/facebook_ids.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace brightdraw::bonus {

bool id_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> merge_ids(std::vector<std::string> stored, const std::vector<std::string>& added,
                                   std::size_t most) {
  // An entry that is not a digit string of a 64-bit number's length is no Facebook id: it could never
  // match a friend, so a garbled answer adds nothing rather than something unreadable or huge.
  const auto is_id = [](const std::string& id) {
    return !id.empty() && id.size() <= app::kMaxFacebookIdDigits &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::unordered_set<std::string> listed(stored.begin(), stored.end());
  for (const std::string& id : added) {
    if (listed.size() >= most) break;
    if (is_id(id) && listed.insert(id).second) stored.push_back(id);
  }
  std::sort(stored.begin(), stored.end(), id_less);
  stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
  return stored;
}

std::vector<std::string> remove_ids(std::vector<std::string>& ids, const std::vector<std::string>& others) {
  const std::unordered_set<std::string> other_set(others.begin(), others.end());
  const auto listed = [&](const std::string& id) { return other_set.contains(id); };
  std::vector<std::string> removed;
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(removed), listed);
  std::erase_if(ids, listed);
  return removed;
}

std::vector<std::string> without_repeats(std::vector<std::string> ids) {
  std::unordered_set<std::string> seen;
  std::vector<std::string> kept;
  for (std::string& id : ids) {
    if (seen.insert(id).second) kept.push_back(std::move(id));
  }
  return kept;
}

}  // namespace brightdraw::bonus
