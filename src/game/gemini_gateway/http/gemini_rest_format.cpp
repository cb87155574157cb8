/*
 * Converts between the game's text and the generative service's JSON. It builds the request body
 * for a prompt, pulls the answer text out of a reply body, and turns a failed response into one
 * readable line. The three functions keep no state and share only the two lookup helpers.
 */
#include "game/gemini_gateway/http/gemini_rest_format.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace wayfarrow::gateway {

namespace {

using nlohmann::json;

// The member `key` of `object` when it is a string, else the empty text.
std::string string_member(const json& object, const char* key) {
  const auto found = object.find(key);
  // A member of the wrong type reads as empty, the same as a missing one.
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

// The "error" object of a service error body, in either of its two forms.
const json* service_error(const json& body) {
  const json* holder = &body;
  // For example, both {"error":{...}} and [{"error":{...}}] are accepted; an array with two
  // elements is not unwrapped.
  if (body.is_array() && body.size() == 1) holder = &body.front();
  if (!holder->is_object()) return nullptr;
  const auto found = holder->find("error");
  if (found == holder->end() || !found->is_object()) return nullptr;
  return &*found;
}

}  // namespace

std::string generate_content_body(std::string_view prompt) {
  const json body = {
      {"contents", json::array({{{"parts", json::array({{{"text", prompt}}})}}})},
      {"generationConfig",
       {{"responseMimeType", "application/json"}, {"thinkingConfig", {{"thinkingLevel", "low"}}}}},
  };
  // The replace handler turns invalid UTF-8 in the prompt into a replacement character instead of
  // making dump throw. An indent of -1 gives compact output.
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> generate_content_text(std::string_view reply_body) {
  // Parsing with exceptions off gives a discarded value instead of throwing. Only text that is not
  // JSON throws; every unexpected shape below returns nullopt.
  const json reply = json::parse(reply_body, nullptr, false);
  if (reply.is_discarded()) throw std::runtime_error("Reply is not JSON");
  if (!reply.is_object()) return std::nullopt;

  const auto candidates = reply.find("candidates");
  if (candidates == reply.end() || !candidates->is_array() || candidates->empty()) return std::nullopt;
  const json& first = candidates->front();
  if (!first.is_object()) return std::nullopt;
  const auto content = first.find("content");
  if (content == first.end() || !content->is_object()) return std::nullopt;
  const auto parts = content->find("parts");
  if (parts == content->end() || !parts->is_array()) return std::nullopt;

  // Stays nullopt unless some part carries text. A single part with empty text returns "", not
  // nullopt.
  std::optional<std::string> text;
  for (const json& part : *parts) {
    if (!part.is_object()) continue;
    const auto thought = part.find("thought");
    // Only a thought flag that is exactly true skips the part; a string "true" does not.
    if (thought != part.end() && thought->is_boolean() && thought->get<bool>()) continue;
    const auto part_text = part.find("text");
    if (part_text == part.end() || !part_text->is_string()) continue;
    if (!text) text.emplace();
    *text += part_text->get_ref<const std::string&>();
  }
  return text;
}

std::string http_error_text(const HttpResponse& response) {
  std::string text = "HTTP " + std::to_string(response.status);

  const json body = json::parse(response.body, nullptr, false);
  // For example, status 404 with error {"status":"NOT_FOUND","message":"no model"} gives "HTTP 404
  // NOT_FOUND: no model".
  if (const json* error = body.is_discarded() ? nullptr : service_error(body)) {
    const std::string status = string_member(*error, "status");
    const std::string message = string_member(*error, "message");
    if (!status.empty() || !message.empty()) {
      if (!status.empty()) text += " " + status;
      if (!message.empty()) text += ": " + message;
      return text;
    }
  }
  // Reached when the body has neither field. For example, "HTTP 500" becomes "HTTP 500 Internal
  // Server Error" when a reason is given.
  if (!response.reason.empty()) text += " " + response.reason;
  return text;
}

}  // namespace wayfarrow::gateway
