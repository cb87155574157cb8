/*
 * Routes each event or resolution request either to the Gemini client or to the built-in fallback
 * deck, and records where the answer came from. The constructor settles once whether the gateway
 * is enabled: it needs a key, an available client library and a client that library actually made.
 * Each request then checks is_online, then the rate-limit pause, then sends the prompt, parses the
 * reply and falls back on any failure. Failures are sorted by their quota details into a day's
 * exhaustion, a timed pause, or an unknown case whose text is searched for quota words.
 * begin_request clears the shared failure reason, and the end_*_request methods publish source and
 * reason under status_mutex_.
 */
#include "core/gemini_gateway/gemini_gateway.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/base/console.hpp"
#include "core/config/config_loader.hpp"
#include "core/config/gemini_settings.hpp"
#include "core/gemini_gateway/event_prompt.hpp"
#include "core/gemini_gateway/reply_parser.hpp"
#include "core/gemini_gateway/resolution_prompt.hpp"

namespace wayfarrow::gateway {

namespace {

// The launcher has loaded the .env files already; loading them again before the first
// gateway looks for its key changes nothing that is set, and covers a game started
// without the launcher.
void load_configuration_once() {
  // call_once runs the loading once per process, even when two gateways are built at once on two
  // threads.
  static std::once_flag once;
  std::call_once(once, [] { config::load_configuration(); });
}

std::optional<std::string> environment_value(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives nullopt; a set but empty one gives an empty string.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The text of whatever was thrown while a request was made.
std::string current_error_text() {
  try {
    // Rethrows the exception in flight to read its text, so it only works inside a catch handler,
    // which is where both callers use it.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

bool is_model_not_found(std::string_view error_text, std::string_view model) {
  // Only a 404 with a non-empty model name can qualify.
  if (!error_text.starts_with("HTTP 404") || model.empty()) return false;
  // The message follows the status: "HTTP 404 NOT_FOUND: models/x is not found ...".
  const std::size_t message = error_text.find(':');
  // Searching from the colon confines the match to the message. For "HTTP 404 NOT_FOUND: models/x
  // is not found" and model "x", the colon sits at 18 and "x" is found after it, giving true. A
  // 404 text without a colon gives false.
  return message != std::string_view::npos && error_text.find(model, message) != std::string_view::npos;
}

GeminiGateway::GeminiGateway(std::optional<std::string> api_key, GeminiClientLibrary library,
                             RateLimitPause::Now now)
    : rate_limit_(std::move(now)) {
  load_configuration_once();
  // The preview model may be retired; GEMINI_MODEL names its successor without a
  // rebuild. A value that is no model id was refused with a warning at load time.
  model_name_ = config::gemini_model_setting();
  // An absent or empty argument falls back to the GEMINI_API_KEY variable.
  api_key_ = (api_key && !api_key->empty()) ? std::move(api_key) : environment_value("GEMINI_API_KEY");
  gemini_available_ = library.available();
  // Set before the client is made; the catch below lowers it if making the client fails.
  enabled_ = api_key_.has_value() && gemini_available_;

  // The library check comes first, so with neither a library nor a key only the library warning
  // prints.
  if (!gemini_available_) {
    base::console_line("Warning: " + library.name + " not available. Running in fallback mode.");
    return;
  }
  if (!api_key_) {
    base::console_line("Warning: No Gemini API key found. Running in fallback mode.");
    return;
  }
  try {
    client_ = library.create(*api_key_);
    // A factory that returns null is treated like one that throws.
    if (!client_) throw std::runtime_error("the client library made no client");
    // Only means the client exists: construction sends no request of its own.
    base::console_line("[Gemini] Connected to Gemini 3 API successfully");
  } catch (...) {
    base::console_line("[Gemini] Failed to initialize: " + current_error_text());
    // Leaves client_ empty in every failure case.
    client_.reset();
    enabled_ = false;
  }
}

std::string GeminiGateway::offline_reason() const {
  // An enabled gateway that is not online reports REASON_RESOURCE_EXHAUSTED, and a disabled one
  // reports REASON_OFFLINE.
  return std::string(enabled_ ? REASON_RESOURCE_EXHAUSTED : REASON_OFFLINE);
}

bool GeminiGateway::leave_pause_if_over() {
  // False while the pause runs; the resume line prints only when take_resumed reports the pause's
  // end.
  if (rate_limit_.active()) return false;
  if (rate_limit_.take_resumed()) base::console_line("[Gemini] Resuming Gemini after the rate-limit pause.");
  return true;
}

void GeminiGateway::report_failure(std::string_view kind, const std::string& error, const QuotaDetails& quota,
                                   const RequestCancel& cancel, RequestReport& report) {
  // The game gave this request up and has said what it uses instead.
  if (cancel.cancelled()) return;
  base::console_line("[Gemini] Error generating " + std::string(kind) + ": " + error);
  switch (judge_quota(quota)) {
    // Latches the day's exhaustion through exhaust_quota.
    case QuotaVerdict::DAY_EXHAUSTED: exhaust_quota(); break;
    case QuotaVerdict::RATE_LIMITED: {
      const std::chrono::seconds length = rate_limit_pause_length(quota);
      // Set even when a pause is already running, since begin then only lengthens it.
      report.rate_limited = true;
      // A 429 during a pause lengthens it without a new line.
      if (rate_limit_.begin(length)) {
        base::console_line("[Gemini] Rate limit reached - pausing Gemini for " + std::to_string(length.count()) +
                           " s.");
      }
      break;
    }
    // Without usable details, the error text is scanned for quota words instead.
    case QuotaVerdict::UNKNOWN: check_resource_exhausted(error); break;
  }
  // Runs for every verdict, so a 404 naming the model prints the hint whatever the quota details
  // say.
  hint_at_missing_model(error);
}

events::EventDraft GeminiGateway::generate_event_draft(const state::GameState& game_state,
                                                       const state::ItemCatalog& item_catalog,
                                                       std::string_view tier) {
  const RequestCancel never;
  // The report is dropped here after end_event_request has published it.
  return request_event(game_state, item_catalog, tier, never).event;
}

std::optional<events::EventResolution> GeminiGateway::generate_event_resolution(
    const events::EventDraft& event_draft, std::string_view choice_id, const state::GameState& game_state,
    const state::ItemCatalog& item_catalog) {
  const RequestCancel never;
  return request_resolution(event_draft, choice_id, game_state, item_catalog, never).resolution;
}

void GeminiGateway::begin_request(RequestReport& report) {
  // Resets the caller's report, so a reused one carries no stale source or reason.
  report = RequestReport{};
  // Both kinds share this reason, so starting either kind of request clears it. A request that
  // succeeds leaves it cleared, because the end methods only write a reason that exists.
  set_last_failure_reason(std::nullopt);
}

void GeminiGateway::end_event_request(const RequestReport& report) {
  const std::lock_guard lock(status_mutex_);
  status_.last_event_source = report.source;
  if (report.failure_reason) status_.last_failure_reason = report.failure_reason;
}

void GeminiGateway::end_resolution_request(const RequestReport& report) {
  const std::lock_guard lock(status_mutex_);
  status_.last_resolution_source = report.source;
  if (report.failure_reason) status_.last_failure_reason = report.failure_reason;
}

EventReply GeminiGateway::request_event(const state::GameState& game_state, const state::ItemCatalog& item_catalog,
                                        std::string_view tier, const RequestCancel& cancel) {
  EventReply reply;
  RequestReport& report = reply.report;
  begin_request(report);
  // Every path below ends with report.source set, either by this lambda or by the success branch.
  const auto fall_back = [&](std::string reason) {
    report.source = std::string(SOURCE_FALLBACK);
    report.failure_reason = std::move(reason);
    reply.event = fallback_deck_.get_random_event(game_state);
  };

  QuotaDetails quota;
  // The offline check comes before the pause, so a disabled gateway never touches the rate-limit
  // state.
  if (!is_online()) {
    base::console_line("[Gemini] API disabled or offline, using fallback deck");
    fall_back(offline_reason());
  } else if (!leave_pause_if_over()) {
    base::console_line("[Gemini] Rate-limit pause, using fallback deck");
    fall_back(std::string(REASON_RATE_LIMITED));
  } else {
    try {
      const std::string prompt = build_event_prompt(game_state, tier);
      base::console_line("[Gemini] Generating " + std::string(tier) + " event...");
      const GeminiReply answer = client_->generate(model_name_, prompt, cancel);
      if (!answer.ok) {
        // The quota is copied before throwing so the catch can classify it. The throw sends HTTP
        // failures down the same path as exceptions from prompt building or the client.
        quota = answer.quota;
        throw std::runtime_error(answer.error);
      }

      if (auto draft = parse_event_draft(answer.text, item_catalog)) {
        base::console_line("[Gemini] Generated event: " + draft->event_id);
        report.source = std::string(SOURCE_GEMINI);
        reply.event = std::move(*draft);
      } else {
        base::console_line("[Gemini] Validation failed, using fallback");
        fall_back(std::string(REASON_VALIDATION_ERROR));
      }
    } catch (...) {
      const std::string error = current_error_text();
      // A cancelled request still falls back here, but report_failure stays silent for it.
      report_failure("event", error, quota, cancel, report);
      // The raw error text becomes the failure reason.
      fall_back(error);
    }
  }
  end_event_request(report);
  return reply;
}

ResolutionReply GeminiGateway::request_resolution(const events::EventDraft& event_draft, std::string_view choice_id,
                                                  const state::GameState& game_state,
                                                  const state::ItemCatalog& item_catalog,
                                                  const RequestCancel& cancel) {
  ResolutionReply reply;
  RequestReport& report = reply.report;
  begin_request(report);
  const auto fall_back = [&](std::string reason) {
    report.source = std::string(SOURCE_FALLBACK);
    report.failure_reason = std::move(reason);
    reply.resolution = fallback_deck_.get_resolution(event_draft.event_id, choice_id);
  };

  QuotaDetails quota;
  if (!is_online()) {
    base::console_line("[Gemini] API disabled or offline, using fallback resolutions");
    fall_back(offline_reason());
  } else if (!leave_pause_if_over()) {
    base::console_line("[Gemini] Rate-limit pause, using fallback resolutions");
    fall_back(std::string(REASON_RATE_LIMITED));
  } else {
    try {
      // Fails with "Choice {id} not found" before anything is sent.
      const std::string prompt = build_resolution_prompt(event_draft, choice_id, game_state);
      base::console_line("[Gemini] Resolving choice " + std::string(choice_id) + "...");
      const GeminiReply answer = client_->generate(model_name_, prompt, cancel);
      if (!answer.ok) {
        // As for events, the quota is kept for the catch below.
        quota = answer.quota;
        throw std::runtime_error(answer.error);
      }

      // The reply is checked against the chosen choice_id.
      if (auto resolution = parse_event_resolution(answer.text, choice_id, item_catalog)) {
        base::console_line("[Gemini] Generated resolution for " + std::string(choice_id));
        report.source = std::string(SOURCE_GEMINI);
        reply.resolution = std::move(resolution);
      } else {
        base::console_line("[Gemini] Validation failed, using fallback");
        fall_back(std::string(REASON_VALIDATION_ERROR));
      }
    } catch (...) {
      const std::string error = current_error_text();
      report_failure("resolution", error, quota, cancel, report);
      fall_back(error);
    }
  }
  end_resolution_request(report);
  return reply;
}

bool GeminiGateway::check_resource_exhausted(std::string_view error_text) {
  std::string lower(error_text);
  // The lowercase copy serves only the "quota" search. "RESOURCE_EXHAUSTED" and "429" are matched
  // on the original text, so "Quota exceeded" matches but "resource_exhausted" alone does not.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool exhausted = error_text.find("RESOURCE_EXHAUSTED") != std::string_view::npos ||
                         error_text.find("429") != std::string_view::npos ||
                         lower.find("quota") != std::string::npos;
  if (!exhausted) return false;
  exhaust_quota();
  return true;
}

void GeminiGateway::exhaust_quota() {
  base::console_line("[Gemini] RESOURCE_EXHAUSTED detected - API quota exceeded. Disabling Gemini API.");
  // Atomic, so a request on the other thread sees the latch; nothing in this file clears it.
  resource_exhausted_.store(true);
}

void GeminiGateway::hint_at_missing_model(std::string_view error_text) {
  // exchange lets the hint print at most once across both threads.
  if (!is_model_not_found(error_text, model_name_) || model_hint_printed_.exchange(true)) return;
  base::console_line("[Gemini] The model " + model_name_ +
                     " was not found; it may have been retired. Set GEMINI_MODEL to name another model.");
}

void GeminiGateway::request_shutdown() {
  // Without a client, as in fallback mode, there is nothing to stop.
  if (client_) client_->request_shutdown();
}

std::string GeminiGateway::last_event_source() const {
  const std::lock_guard lock(status_mutex_);
  return status_.last_event_source;
}

void GeminiGateway::set_last_event_source(std::string source) {
  const std::lock_guard lock(status_mutex_);
  // Overwrites whatever the last request published.
  status_.last_event_source = std::move(source);
}

std::string GeminiGateway::last_resolution_source() const {
  const std::lock_guard lock(status_mutex_);
  return status_.last_resolution_source;
}

void GeminiGateway::set_last_resolution_source(std::string source) {
  const std::lock_guard lock(status_mutex_);
  status_.last_resolution_source = std::move(source);
}

std::optional<std::string> GeminiGateway::last_failure_reason() const {
  const std::lock_guard lock(status_mutex_);
  return status_.last_failure_reason;
}

void GeminiGateway::set_last_failure_reason(std::optional<std::string> reason) {
  const std::lock_guard lock(status_mutex_);
  status_.last_failure_reason = std::move(reason);
}

}  // namespace wayfarrow::gateway
