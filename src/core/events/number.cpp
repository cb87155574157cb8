#include "core/events/number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace wayfarrow::events {

namespace {

// 2^63 as a double: every double at or above it exceeds any int64, every double
// below it (and at or above -2^63) has an integral part that fits an int64 exactly.
constexpr double TWO_POW_63 = 9223372036854775808.0;

}  // namespace

std::optional<Number> Number::from_json(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return Number(value.get<std::uint64_t>());
  if (value.is_number_integer()) return Number(value.get<std::int64_t>());
  if (value.is_number_float()) return Number(value.get<double>());
  return std::nullopt;
}

bool Number::is_zero() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole == 0;
  return std::get<double>(value_) == 0.0;
}

double Number::as_real() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  return std::get<double>(value_);
}

std::string Number::to_text() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  const double real = std::get<double>(value_);
  if (std::isnan(real)) return "nan";
  if (std::isinf(real)) return real > 0 ? "inf" : "-inf";
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), real);
  return std::string(buffer.data(), result.ptr);
}

bool Number::at_most(std::int64_t have) const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return have >= *whole;
  const double need = std::get<double>(value_);
  if (std::isnan(need)) return false;
  if (need >= TWO_POW_63) return false;
  if (need < -TWO_POW_63) return true;
  // have >= need holds exactly when have >= ceil(need), and ceil(need) fits an int64 here.
  return have >= static_cast<std::int64_t>(std::ceil(need));
}

}  // namespace wayfarrow::events
