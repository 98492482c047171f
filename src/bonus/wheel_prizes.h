// The bonus wheel's prize table and the wheel's drawing: each row's starting speed, prize and
// caption, and where each row's sector marker sits on the wheel so that the row's stop angle brings
// it under the pointer.
#pragma once

#include <array>
#include <cstdint>

namespace brightdraw::bonus {

struct WheelRow {
  double speed;         // degrees per display tick at the start
  std::int64_t prize;   // chips
  int caption_picture;  // `you_won_title` picture
};

// Row k is drawn when the whole part of (u x 6) is k.
inline constexpr std::array<WheelRow, 6> kWheelRows{{
    {15.33, 250, 3},
    {15.9, 50, 4},
    {16.44, 100, 2},
    {16.97, 10, 1},
    {17.64, 50, 4},
    {18, 10, 1},
}};

inline constexpr double kWheelSlowdown = 0.15;  // degrees per tick lost at every tick
inline constexpr double kWheelStopSpeed = 3;    // the wheel stops once its speed is this or less
inline constexpr double kSectorDegrees = 60;

// Row k's stop angle lies in the k-th 60-degree band of clockwise turn, so row k's sector is drawn
// centred that far anticlockwise of the pointer at rest: the middle of the band, mirrored. Marker
// `obj_{k+1}` marks it; the pointer is straight above the wheel's centre.
constexpr double marker_rest_angle(int row) { return 360 - (row + 0.5) * kSectorDegrees; }

// The caption picture for a prize.
constexpr int caption_picture_of(std::int64_t prize) {
  for (const WheelRow& row : kWheelRows) {
    if (row.prize == prize) return row.caption_picture;
  }
  return 1;
}

}  // namespace brightdraw::bonus
