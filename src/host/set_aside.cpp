// Numbered names for files kept aside, and the pruning of the oldest.
#include "host/set_aside.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace brightdraw::host {

namespace {

namespace fs = std::filesystem;

struct Kept {
  std::uint64_t number;
  fs::path path;
};

// Every "<name>.<label>-N" beside `path`, oldest (smallest N) first.
std::vector<Kept> kept_beside(const fs::path& path, const std::string& label) {
  const std::string prefix = path.filename().string() + "." + label + "-";
  std::vector<Kept> out;
  std::error_code ec;
  // A directory that cannot be opened gives an empty list instead of an exception, so numbering
  // then starts at 1.
  for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    // A name that ends right after the prefix is skipped, as the parse below would stop at its end
    // at once and take it for number 0.
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    std::uint64_t number = 0;
    // The digits must reach the end of the name: "x.damaged-12" counts, "x.damaged-12-wal" does
    // not.
    if (std::from_chars(first, last, number).ptr == last) out.push_back({number, entry.path()});
  }
  // Sorted as numbers, since by name 10 would come before 9.
  std::sort(out.begin(), out.end(), [](const Kept& a, const Kept& b) { return a.number < b.number; });
  return out;
}

std::string next_name(const fs::path& path, const std::string& label) {
  const std::vector<Kept> kept = kept_beside(path, label);
  // The last entry holds the highest number, so with 2 and 5 there the next is 6; gaps are not
  // filled.
  return path.string() + "." + label + "-" + std::to_string(kept.empty() ? 1 : kept.back().number + 1);
}

void prune(const fs::path& path, const std::string& label) {
  const std::vector<Kept> kept = kept_beside(path, label);
  // Adding on the left keeps the unsigned sizes from wrapping when few are kept. With 7 kept,
  // entries 0 and 1 go and the newest 5 stay.
  for (std::size_t k = 0; k + kKeptFiles < kept.size(); ++k) {
    std::error_code ec;
    fs::remove_all(kept[k].path, ec);
  }
}

}  // namespace

std::optional<std::string> set_file_aside(const std::string& path, const std::string& label, Pruning pruning) {
  const std::string aside = next_name(path, label);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  // Pruned only after the rename, so the file just moved counts among the newest.
  if (pruning == Pruning::NewestFew) prune(path, label);
  return aside;
}

std::optional<std::string> keep_file_copy(FileOps& ops, const std::string& path, const std::string& label,
                                          const std::string& bytes) {
  const std::string copy = next_name(path, label);
  if (!write_file_atomically(ops, copy.c_str(), bytes.data(), bytes.size())) return std::nullopt;
  prune(path, label);
  return copy;
}

}  // namespace brightdraw::host
