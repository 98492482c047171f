// The texts the game hands the Facebook client by key: the request dialog's "message" names one,
// and a client shows the text behind the key (to the player picking friends, to the friends invited).
#pragma once

#include <string_view>

namespace brightdraw::platform {

inline constexpr std::string_view kInviteMessageKey = "FacebookInviteMessage";
inline constexpr std::string_view kInviteMessage =
    "Come and play Brightdraw Casino with me: Jacks or Better, Jokers Wild and Deuces Wild, "
    "with free chips every day!";

// The text behind `key`; anything that is not a key stands for itself.
[[nodiscard]] constexpr std::string_view facebook_text(std::string_view key) {
  return key == kInviteMessageKey ? kInviteMessage : key;
}

}  // namespace brightdraw::platform
