// Arithmetic on chips and counters that never wraps: a sum or product past the type's range stops at
// its limit. The balance therefore stops at kMaxChips; nothing the game pays can push it past.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace brightdraw::app {

inline constexpr std::int64_t kMaxChips = std::numeric_limits<std::int64_t>::max();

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

}  // namespace brightdraw::app
