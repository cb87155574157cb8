#include "core/events/json_value.hpp"

#include <cstdint>

#include "core/base/saturating.hpp"

namespace wayfarrow::events {

const nlohmann::json* present_value(const std::optional<nlohmann::json>& value) {
  if (!value.has_value() || value->is_null()) return nullptr;
  return &*value;
}

bool is_json_number(const nlohmann::json& value) { return value.is_number(); }

bool is_json_integer(const nlohmann::json& value) {
  return value.is_number_integer() || value.is_number_unsigned();
}

bool is_empty_target(const std::optional<nlohmann::json>& target) {
  const auto* value = present_value(target);
  if (value == nullptr) return true;
  if (value->is_string()) return value->get_ref<const std::string&>().empty();
  if (value->is_array() || value->is_object()) return value->empty();
  return false;
}

std::string json_text(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A text nested in a list or object may hold invalid UTF-8 when the value was built
  // in code; replace it instead of throwing.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string target_text(const std::optional<nlohmann::json>& target) {
  const auto* value = present_value(target);
  return value != nullptr ? json_text(*value) : std::string("<unknown>");
}

std::optional<state::Amount> whole_amount(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    return base::saturating_cast<state::Amount>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  // Fractional amounts are truncated toward zero and saturate at Amount's range:
  // 2.9 -> 2, -2.9 -> -2, 1e308 -> the largest Amount.
  if (value.is_number_float()) return base::saturating_truncate<state::Amount>(value.get<double>());
  return std::nullopt;
}

}  // namespace wayfarrow::events
