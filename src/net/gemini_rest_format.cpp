#include "net/gemini_rest_format.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/gemini_gateway/quota_details.hpp"

namespace wayfarrow::gateway {

namespace {

using nlohmann::json;

// The member `key` of `object` when it is a string, else the empty text.
std::string string_member(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

// The first candidate when it is an object.
const json* first_candidate(const json& reply) {
  const auto candidates = reply.find("candidates");
  if (candidates == reply.end() || !candidates->is_array() || candidates->empty()) return nullptr;
  const json& first = candidates->front();
  return first.is_object() ? &first : nullptr;
}

// The text parts of a candidate joined in order, thoughts skipped; absent without any.
std::optional<std::string> candidate_text(const json& candidate) {
  const auto content = candidate.find("content");
  if (content == candidate.end() || !content->is_object()) return std::nullopt;
  const auto parts = content->find("parts");
  if (parts == content->end() || !parts->is_array()) return std::nullopt;

  std::optional<std::string> text;
  for (const json& part : *parts) {
    if (!part.is_object()) continue;
    const auto thought = part.find("thought");
    if (thought != part.end() && thought->is_boolean() && thought->get<bool>()) continue;
    const auto part_text = part.find("text");
    if (part_text == part.end() || !part_text->is_string()) continue;
    if (!text) text.emplace();
    *text += part_text->get_ref<const std::string&>();
  }
  return text;
}

// object[outer][inner] when both are there and the inner value is not null.
const json* named_member(const json& object, const char* outer, const char* inner) {
  const auto holder = object.find(outer);
  if (holder == object.end() || !holder->is_object()) return nullptr;
  const auto value = holder->find(inner);
  if (value == holder->end() || value->is_null()) return nullptr;
  return &*value;
}

// A reason as the service names it ("SAFETY", "MAX_TOKENS"). It goes into a console line,
// so anything but a short name of letters, digits and underscores is not repeated.
std::string reason_name(const json& reason) {
  constexpr std::size_t MAX_LENGTH = 64;
  if (reason.is_string()) {
    const auto& name = reason.get_ref<const std::string&>();
    const bool plain = !name.empty() && name.size() <= MAX_LENGTH &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                         return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                       });
    if (plain) return name;
  }
  return "unreadable";
}

}  // namespace

bool takes_thinking_level(std::string_view model) { return model.starts_with("gemini-3"); }

std::string generate_content_body(std::string_view model, std::string_view prompt) {
  json config = {{"responseMimeType", "application/json"}};
  // Older models answer 400 to a thinking level, on every request.
  if (takes_thinking_level(model)) config["thinkingConfig"] = {{"thinkingLevel", "low"}};
  const json body = {
      {"contents", json::array({{{"parts", json::array({{{"text", prompt}}})}}})},
      {"generationConfig", std::move(config)},
  };
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> generate_content_text(std::string_view reply_body) {
  const json reply = json::parse(reply_body, nullptr, false);
  if (reply.is_discarded()) throw std::runtime_error("Reply is not JSON");
  if (!reply.is_object()) return std::nullopt;

  const json* first = first_candidate(reply);
  if (auto text = first ? candidate_text(*first) : std::nullopt) return text;

  // No text: say why when the reply does (a blocked prompt, a candidate cut short).
  if (const json* block = named_member(reply, "promptFeedback", "blockReason")) {
    throw std::runtime_error("Gemini blocked the prompt (blockReason " + reason_name(*block) + ")");
  }
  if (first != nullptr) {
    const auto finish = first->find("finishReason");
    if (finish != first->end() && !finish->is_null() && !(finish->is_string() && *finish == "STOP")) {
      throw std::runtime_error("Gemini's reply ended without text (finishReason " + reason_name(*finish) + ")");
    }
  }
  return std::nullopt;
}

std::string http_error_text(const HttpResponse& response) {
  std::string text = "HTTP " + std::to_string(response.status);

  const json body = json::parse(response.body, nullptr, false);
  if (const json* error = body.is_discarded() ? nullptr : service_error(body)) {
    const std::string status = string_member(*error, "status");
    const std::string message = string_member(*error, "message");
    if (!status.empty() || !message.empty()) {
      if (!status.empty()) text += " " + status;
      if (!message.empty()) text += ": " + message;
      return text;
    }
  }
  if (!response.reason.empty()) text += " " + response.reason;
  return text;
}

}  // namespace wayfarrow::gateway
