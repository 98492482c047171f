// The names of the elements the free-chips countdown adds to the stages, declared once for the feature and its looks.
#pragma once

namespace brightdraw::bonus::countdown {

inline constexpr const char* kTimerBox = "timer_box";
inline constexpr const char* kTimerTxt = "timer_txt";
inline constexpr const char* kTimerFreechips = "timer_freechips";
inline constexpr const char* kClaim = "claim";
inline constexpr const char* kSuperCoins = "super_coins";

}  // namespace brightdraw::bonus::countdown
