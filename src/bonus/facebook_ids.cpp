// Ordering, merging and removal of Facebook ids as texts.
#include "bonus/facebook_ids.h"

#include <algorithm>

namespace brightdraw::bonus {

bool id_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> merge_ids(std::vector<std::string> stored, const std::vector<std::string>& added) {
  stored.insert(stored.end(), added.begin(), added.end());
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
