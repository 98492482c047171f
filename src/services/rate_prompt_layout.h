// The names of the elements the rating prompt adds to the stages, declared once for the feature and its looks.
#pragma once

namespace brightdraw::services::rating {

inline constexpr const char* kApprate = "apprate";
inline constexpr const char* kRateCancel = "rate_cancel";
inline constexpr const char* kRated = "rated";

}  // namespace brightdraw::services::rating
