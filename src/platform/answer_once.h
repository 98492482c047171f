// Outside services may repeat an answer. Every answer handler the game hands to a port is wrapped in
// `answer_once`, so the same request can never act (and pay) twice, however often it is answered.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace brightdraw::platform {

template <typename... Args, typename Function>
std::function<void(Args...)> answer_once(Function handler) {
  auto answered = std::make_shared<bool>(false);
  return [answered, handler = std::move(handler)](Args... args) {
    if (*answered) return;
    *answered = true;
    handler(args...);
  };
}

}  // namespace brightdraw::platform
