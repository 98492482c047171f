// The names of the elements the leaderboard button adds to the stages, declared once for the feature and its looks.
#pragma once

namespace brightdraw::services::leaderboard {

inline constexpr const char* kLeaderboardBtn = "leaderboard_btn";
inline constexpr const char* kHandAnimation = "hand_animation";

}  // namespace brightdraw::services::leaderboard
