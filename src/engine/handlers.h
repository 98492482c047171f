// Named handler lists: a handler is known by its name, so attaching a name twice changes nothing
// and detaching needs only the name. Dispatch calls each attached handler once, in attach order.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brightdraw::engine {

template <typename... Args>
class HandlerList {
 public:
  using Function = std::function<void(Args...)>;

  // Returns false (and keeps the first one) when a handler of that name is already attached.
  bool attach(std::string name, Function function) {
    if (contains(name)) return false;
    entries_.push_back({std::move(name), std::move(function)});
    return true;
  }

  bool detach(const std::string& name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  void clear() { entries_.clear(); }

  [[nodiscard]] bool contains(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  }
  [[nodiscard]] bool empty() const { return entries_.empty(); }

  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
  }

  // Handlers may attach or detach while the list runs: the run works on a snapshot, but skips a
  // handler that an earlier one in the same run detached.
  void call(Args... args) {
    call_while([] { return true; }, args...);
  }

  // As call, but stops before the next handler once `keep_going` returns false.
  template <typename Predicate>
  void call_while(Predicate keep_going, Args... args) {
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (!keep_going()) return;
      if (contains(entry.name)) entry.function(args...);
    }
  }

 private:
  struct Entry {
    std::string name;
    Function function;
  };
  std::vector<Entry> entries_;
};

}  // namespace brightdraw::engine
