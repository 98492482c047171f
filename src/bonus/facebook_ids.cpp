// Ordering, merging and removal of Facebook ids as texts.
#include "bonus/facebook_ids.h"

#include <algorithm>
#include <iterator>

namespace brightdraw::bonus {

bool id_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> merge_ids(std::vector<std::string> stored, const std::vector<std::string>& added) {
  // An entry that is not a digit string is no Facebook id: it could never match a friend, so a
  // garbled answer adds nothing rather than something unreadable.
  const auto is_id = [](const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::copy_if(added.begin(), added.end(), std::back_inserter(stored), is_id);
  std::sort(stored.begin(), stored.end(), id_less);
  stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
  return stored;
}

int remove_ids(std::vector<std::string>& ids, const std::vector<std::string>& others) {
  const auto before = ids.size();
  std::erase_if(ids, [&](const std::string& id) { return std::find(others.begin(), others.end(), id) != others.end(); });
  return static_cast<int>(before - ids.size());
}

}  // namespace brightdraw::bonus
