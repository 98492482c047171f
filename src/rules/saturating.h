// Sums and products of signed whole numbers that never wrap: past the type's range they stop at its
// limit. Chips, counters and the statistics of the hand history all add up this way.
#pragma once

#include <concepts>
#include <limits>

namespace brightdraw::rules {

template <std::signed_integral T>
[[nodiscard]] constexpr T saturating_add(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
[[nodiscard]] constexpr T saturating_multiply(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace brightdraw::rules
