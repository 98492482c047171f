// A handler known by its given name. The name is its identity on an engine::HandlerList (attaching
// it twice changes nothing, the dumps list it); the member is the method that does the work, so a
// feature's methods are named for what they do while each feature keeps one table of these from the
// given name to its member.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/handlers.h"

namespace brightdraw::app {

template <typename Member>
struct NamedHandler {
  std::string_view name;
  Member member;
};
template <typename Member>
NamedHandler(std::string_view, Member) -> NamedHandler<Member>;

// Attaches `handler` for `owner` under its name. With `bound` values the member is called with them;
// without, it gets the list's arguments when it takes them and nothing otherwise.
template <typename Owner, typename Member, typename... Args, typename... Bound>
bool attach(engine::HandlerList<Args...>& list, Owner& owner, const NamedHandler<Member>& handler, Bound... bound) {
  return list.attach(std::string(handler.name), [&owner, member = handler.member, bound...](Args... args) {
    if constexpr (sizeof...(Bound) == 0 && std::is_invocable_v<Member, Owner&, Args...>) {
      (owner.*member)(args...);
    } else {
      (owner.*member)(bound...);
    }
  });
}

template <typename Member, typename... Args>
bool detach(engine::HandlerList<Args...>& list, const NamedHandler<Member>& handler) {
  return list.detach(std::string(handler.name));
}

}  // namespace brightdraw::app
