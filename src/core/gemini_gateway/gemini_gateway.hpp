#pragma once
// The only part of the game that talks to Gemini. It answers every event request with
// an event and every resolution request with a resolution or nothing: from Gemini when
// it can, and from its own fallback deck whenever it cannot (no key, no client library,
// a failed request, an unusable reply, and for the rest of the run once the quota is
// exhausted). No failure ever reaches the caller, and nothing is retried.
//
// Alongside each answer it records where the answer came from (the event source:
// "unknown" before any request, "gemini" or "fallback") and why the last fallback
// happened (the failure reason: none after a Gemini answer, else "offline",
// "resource_exhausted", "validation_error" or the failed request's error text).
//
// Three states, fixed at construction or by the first quota error, never left again:
// offline (no key or no client), online, exhausted. Online, Gemini may also be resting
// for a while after a per-minute rate limit (rate_limit_pause.hpp): requests then take
// the deck at once with the reason "rate_limited", and the first one after the rest
// tries Gemini again. A 429 whose details name a per-day quota exhausts; one naming a
// per-minute quota or giving a retry delay pauses; one without readable details is
// judged by its text, like any error.
//
// Threading and ownership: the controller owns the gateway for the whole program (a
// restart keeps it, and with it an exhausted quota). Event and resolution requests run
// on the controller's worker threads, at the same time if need be. Each request also
// hands back its own source and failure reason (RequestReport), which the other
// thread's requests cannot overwrite; the shared status fields describe only the most
// recent request of either kind. The status fields sit behind a mutex and are read and written as
// copies; the exhaustion latch is atomic; the client is shared through a shared_ptr and
// is itself safe from two threads; the deck never changes after construction.
//
// Wiring the real client: the core knows only the client interface. The UI library
// links wayfarrow_net and constructs the gateway with
//   GeminiGateway(std::nullopt, curl_client_library())   // net/gemini_rest_client.hpp
// and calls request_shutdown() when the player quits.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/gemini_settings.hpp"
#include "core/events/event_draft.hpp"
#include "core/events/event_resolution.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/gemini_gateway/gemini_client.hpp"
#include "core/gemini_gateway/rate_limit_pause.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::gateway {

// Event sources.
inline constexpr std::string_view SOURCE_UNKNOWN = "unknown";
inline constexpr std::string_view SOURCE_GEMINI = "gemini";
inline constexpr std::string_view SOURCE_FALLBACK = "fallback";

// Failure reasons the gateway sets itself (besides error texts).
inline constexpr std::string_view REASON_OFFLINE = "offline";
inline constexpr std::string_view REASON_RESOURCE_EXHAUSTED = "resource_exhausted";
inline constexpr std::string_view REASON_VALIDATION_ERROR = "validation_error";
// Gemini is resting after a per-minute rate limit.
inline constexpr std::string_view REASON_RATE_LIMITED = "rate_limited";
// A request of the same kind that the game gave up on is still ending (set by the
// controller, which then takes the deck without asking).
inline constexpr std::string_view REASON_BUSY = "busy";

// The model every request names unless GEMINI_MODEL (set, not empty and a model id)
// names another.
inline constexpr std::string_view DEFAULT_MODEL_NAME = config::DEFAULT_GEMINI_MODEL;

// True for the error text of a 404 whose message names `model` (a retired model's id
// answers so); a 404 that does not name it (a wrong base path) is some other fault.
bool is_model_not_found(std::string_view error_text, std::string_view model);

// Where one request's answer came from, and why it fell back (nothing after a Gemini
// answer).
struct RequestReport {
  std::string source{SOURCE_UNKNOWN};
  std::optional<std::string> failure_reason;
  // This request's 429 started or lengthened a rate-limit pause.
  bool rate_limited = false;

  bool fell_back() const { return source == SOURCE_FALLBACK; }
};

struct EventReply {
  events::EventDraft event;
  RequestReport report;
};

struct ResolutionReply {
  std::optional<events::EventResolution> resolution;
  RequestReport report;
};

class GeminiGateway {
 public:
  // Prints one line about Gemini's state. The key is `api_key` when that is a non-empty
  // text, else GEMINI_API_KEY (an empty variable still counts as a key). The first
  // gateway of the process loads the .env files once more before it looks.
  // `now` is the clock of rate-limit pauses (the steady clock when empty).
  explicit GeminiGateway(std::optional<std::string> api_key = std::nullopt,
                         GeminiClientLibrary library = {}, RateLimitPause::Now now = {});

  GeminiGateway(const GeminiGateway&) = delete;
  GeminiGateway& operator=(const GeminiGateway&) = delete;

  // True while Gemini is enabled and the quota has not been found exhausted.
  bool is_online() const { return enabled_ && !resource_exhausted_.load(); }

  // An event for `tier`: Gemini's, or a random one of the deck. Never throws.
  events::EventDraft generate_event_draft(const state::GameState& game_state,
                                          const state::ItemCatalog& item_catalog,
                                          std::string_view tier = "minor");

  // The resolution of `choice_id`: Gemini's, or on any failure the deck's for the
  // event's id and the choice id (nothing for events the deck does not hold). Never throws.
  std::optional<events::EventResolution> generate_event_resolution(const events::EventDraft& event_draft,
                                                                   std::string_view choice_id,
                                                                   const state::GameState& game_state,
                                                                   const state::ItemCatalog& item_catalog);

  // The same two requests with a cancel of their own, each handing back its own report.
  // A cancelled request falls back to the deck like a failed one, but quietly: the
  // game gave it up and says so itself.
  EventReply request_event(const state::GameState& game_state, const state::ItemCatalog& item_catalog,
                           std::string_view tier, const RequestCancel& cancel);
  ResolutionReply request_resolution(const events::EventDraft& event_draft, std::string_view choice_id,
                                     const state::GameState& game_state, const state::ItemCatalog& item_catalog,
                                     const RequestCancel& cancel);

  // True (after printing the exhaustion line and latching the exhausted state) when the
  // error text holds "RESOURCE_EXHAUSTED", "429", or "quota" in any letter case.
  bool check_resource_exhausted(std::string_view error_text);

  // Whether Gemini is resting after a rate limit right now (it is still online).
  bool rate_limit_paused() const { return rate_limit_.active(); }
  // How many rate-limit pauses have started in this gateway's life.
  std::uint64_t rate_limit_pauses_started() const { return rate_limit_.started(); }

  // After a failed request: the first time in this gateway's life that the error says
  // the model was not found, one line saying that it may have been retired and that
  // GEMINI_MODEL names another.
  void hint_at_missing_model(std::string_view error_text);

  // Abandons a request in flight and every later one; called when the game quits.
  void request_shutdown();

  // Status fields, shared by both threads; each call reads or writes one copy.
  std::string last_event_source() const;
  void set_last_event_source(std::string source);
  std::string last_resolution_source() const;
  void set_last_resolution_source(std::string source);
  std::optional<std::string> last_failure_reason() const;
  void set_last_failure_reason(std::optional<std::string> reason);

  // Fixed at construction. The key itself is kept private, so nothing can print it.
  bool has_api_key() const { return api_key_.has_value(); }
  // Whether the client library can be used by this program (GEMINI_AVAILABLE).
  bool gemini_available() const { return gemini_available_; }
  bool enabled() const { return enabled_; }
  bool resource_exhausted() const { return resource_exhausted_.load(); }
  bool has_client() const { return client_ != nullptr; }
  const std::string& model_name() const { return model_name_; }
  const events::FallbackDeck& fallback_deck() const { return fallback_deck_; }

 private:
  struct Status {
    std::string last_event_source{SOURCE_UNKNOWN};
    std::string last_resolution_source{SOURCE_UNKNOWN};
    std::optional<std::string> last_failure_reason;
  };

  // The reason of a call made while not online.
  std::string offline_reason() const;
  // Whether a request may go to Gemini now: false during a rate-limit pause; the first
  // call after a pause says that Gemini is back.
  bool leave_pause_if_over();
  // A failed request's console lines and what its error means for the quota: the error
  // line, then an exhausted quota or a rate-limit pause as its details or its text say,
  // and the model hint. A request the game cancelled says nothing.
  void report_failure(std::string_view kind, const std::string& error, const QuotaDetails& quota,
                      const RequestCancel& cancel, RequestReport& report);
  // Latches the exhausted state with its console line.
  void exhaust_quota();
  // A request clears the shared failure reason as it begins, and publishes its own
  // source and reason (when it has one) into the shared fields as it ends.
  void begin_request(RequestReport& report);
  void end_event_request(const RequestReport& report);
  void end_resolution_request(const RequestReport& report);

  std::optional<std::string> api_key_;
  events::FallbackDeck fallback_deck_;
  bool gemini_available_ = false;
  bool enabled_ = false;
  std::atomic<bool> resource_exhausted_{false};
  std::atomic<bool> model_hint_printed_{false};
  RateLimitPause rate_limit_;
  // Set only during construction; shared by both threads afterwards.
  std::shared_ptr<GeminiClient> client_;
  std::string model_name_;

  mutable std::mutex status_mutex_;
  Status status_;
};

}  // namespace wayfarrow::gateway
