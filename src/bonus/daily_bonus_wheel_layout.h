// The names of the elements the daily bonus wheel adds to the stages, declared once for the feature and its looks.
#pragma once

namespace brightdraw::bonus::wheel {

inline constexpr const char* kSpinPage = "spin_page";
inline constexpr const char* kMidCrc = "mid_crc";
inline constexpr const char* kHitObj = "hit_obj";
inline constexpr const char* kYouWonTitle = "you_won_title";
inline constexpr const char* kCoinsSpin = "coins_spin";
inline constexpr const char* kPlayButton = "play_button";
inline constexpr const char* kRemoveButn = "remove_butn";

}  // namespace brightdraw::bonus::wheel
