#pragma once
// A number as an event gave it: a prerequisite's amount. Whole numbers stay whole
// (64-bit, exact), anything else is a real number, so a lock reason shows the amount
// unchanged ("Requires: money >= 25", "Requires: itm_rope x2.5") and a comparison with
// a resource is exact, with no rounding at all. A plain value type, cheap to copy.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

namespace wayfarrow::events {

class Number {
 public:
  // Any whole number; unsigned values beyond the 64-bit signed range become reals.
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
  constexpr Number(T whole) : value_(to_variant(whole)) {}  // NOLINT(google-explicit-constructor)
  constexpr Number(double real) : value_(real) {}            // NOLINT(google-explicit-constructor)

  // The number held by a JSON value, or nothing when it is no number (booleans are not).
  static std::optional<Number> from_json(const nlohmann::json& value);

  bool is_whole() const { return std::holds_alternative<std::int64_t>(value_); }
  bool is_zero() const;
  // The value as a real number (exact for reals, nearest for large whole numbers).
  double as_real() const;

  // Whole numbers print as they are ("25", "-3"); reals in their shortest exact form
  // ("2.5", "25", "1e+308").
  std::string to_text() const;

  // True when `have` is at least this number, compared exactly (no rounding, no overflow).
  bool at_most(std::int64_t have) const;

  friend bool operator==(const Number&, const Number&) = default;

 private:
  using Value = std::variant<std::int64_t, double>;

  template <class T>
  static constexpr Value to_variant(T whole) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (whole > static_cast<T>(INT64_MAX)) return static_cast<double>(whole);
    }
    return static_cast<std::int64_t>(whole);
  }

  Value value_;
};

}  // namespace wayfarrow::events
