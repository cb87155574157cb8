// Fuzzes the two reply parsers with arbitrary reply texts, and then does with whatever
// they accept what the game does with it: the event screen asks every choice for its
// availability and lock reason, and the outcome applies the resolution's effects. A
// reply must never crash, hang, leak or trip a sanitizer on any of these paths, and
// whatever a parser accepts must pass the game's own checks: an event its validation,
// a resolution the effect validation, for the choice that was asked about and with no
// success check (an outcome never has one). A broken promise aborts, which the fuzzer
// reports like a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <exception>
#include <streambuf>
#include <string_view>

#include "core/gemini_gateway/reply_parser.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "core/validators/effect_validation.hpp"

namespace {

// Swallows the console lines; printing millions of them would only slow the fuzzer.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "an accepted reply broke a promise: %s\n", promise);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static NullBuffer null_buffer;
  static std::streambuf* const console_buffer = std::cout.rdbuf(&null_buffer);
  // The console's own buffer goes back before null_buffer is destroyed at exit, where
  // the standard streams are flushed last (handlers run in reverse order of their
  // registration, after the static above was made).
  std::atexit([] { std::cout.rdbuf(console_buffer); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const wayfarrow::state::ItemCatalog catalog;
  const std::string_view reply(reinterpret_cast<const char*>(data), size);

  if (const auto event = wayfarrow::gateway::parse_event_draft(reply, catalog)) {
    require(event->validate(catalog).empty(), "an accepted event passes its validation");
    const wayfarrow::state::GameState state;
    for (const auto& choice : event->choices) {
      if (!choice.is_available(state)) static_cast<void>(choice.get_lock_reason(state));
      for (const auto& prerequisite : choice.prerequisites) static_cast<void>(prerequisite.get_reason());
    }
  }

  if (const auto resolution = wayfarrow::gateway::parse_event_resolution(reply, "choice_1", catalog)) {
    require(resolution->choice_id == "choice_1", "the resolution is for the choice asked about");
    require(!resolution->outcome.success_required, "an outcome has no success check");
    for (const auto* effects : {&resolution->outcome.effects, &resolution->outcome.success_effects,
                                &resolution->outcome.failure_effects}) {
      bool valid = false;
      try {
        valid = wayfarrow::validators::validate_effects(*effects, catalog).empty();
      } catch (const std::exception&) {
        valid = false;
      }
      require(valid, "an accepted resolution's effects pass the effect validation");
    }
    wayfarrow::state::GameState state;
    static_cast<void>(resolution->apply(state));
  }
  return 0;
}
