#pragma once
// Whole-number arithmetic that clamps at the limits of its type instead of overflowing.
// Generated replies can carry amounts far beyond any sensible resource (1e308,
// 9223372036854775807); every sum and product that such an amount can reach goes
// through these, so the state stays consistent and no undefined behaviour occurs.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace wayfarrow::base {

template <std::integral T>
constexpr T saturating_add(T a, T b) {
  T result{};
  if (!__builtin_add_overflow(a, b, &result)) return result;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturating_sub(T a, T b) {
  T result{};
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturating_mul(T a, T b) {
  T result{};
  if (!__builtin_mul_overflow(a, b, &result)) return result;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Brings a real number to a whole one of type T by truncation toward zero (the one rule
// the game uses for fractional amounts), saturating at T's range. NaN gives 0.
template <std::integral T>
T saturating_truncate(double value) {
  if (std::isnan(value)) return 0;
  // The limits as doubles: max() rounds up to 2^63 for 64-bit types, so compare with >=.
  constexpr auto lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr auto hi = static_cast<double>(std::numeric_limits<T>::max());
  if (value >= hi) return std::numeric_limits<T>::max();
  if (value <= lo) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

// Narrows a wide whole number into T, saturating at T's range.
template <std::integral T, std::integral From>
constexpr T saturating_cast(From value) {
  if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

}  // namespace wayfarrow::base
