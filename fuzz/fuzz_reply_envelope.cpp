// Fuzzes the reader of the generate-content reply (the JSON envelope around the model's
// text) with arbitrary reply bodies. It must answer with a text, no text, or one of its
// own errors, and never crash, hang, leak or trip a sanitizer. An error's text goes into
// a console line, so it must not carry control characters from the reply.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/gemini_rest_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  try {
    static_cast<void>(wayfarrow::gateway::generate_content_text(body));
  } catch (const std::runtime_error& error) {
    for (const char c : std::string_view(error.what())) {
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
  }
  return 0;
}
