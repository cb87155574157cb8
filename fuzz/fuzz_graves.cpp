// Fuzzes the graves file's reader with arbitrary file texts. Besides crashes, hangs,
// leaks and sanitizer reports, it stops on graves it took that break the file's rules
// (more than fifty, a name that is empty or not printable, a long epitaph), that do not
// come back unchanged from being written and read again, or whose console line could
// act on a terminal or break out of its quotes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/journey/epitaph.hpp"
#include "core/journey/graves.hpp"
#include "fuzz_player_files.hpp"

namespace {

// Whether `line` ends its quoted part only at its last character.
bool quotes_closed_at_end(const std::string& line) {
  const std::size_t open = line.find('"');
  if (open == std::string::npos) return false;
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      return i + 1 == line.size();
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wayfarrow;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto graves = journey::parse_graves(text);
  if (!graves) return 0;
  fuzz::require(graves->size() <= journey::MAX_GRAVES, "at most fifty");
  for (const journey::Grave& grave : *graves) {
    fuzz::require(!grave.name.empty() && journey::is_printable_text(grave.name, journey::MAX_NAME_CHARS),
                  "a printable name");
    fuzz::require(journey::is_printable_text(grave.epitaph, journey::MAX_EPITAPH_CHARS), "a short printable epitaph");
    const std::string line = journey::grave_passed_line(grave);
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      fuzz::require(byte >= 0x20 && byte != 0x7f, "nothing a terminal acts on");
    }
    fuzz::require(quotes_closed_at_end(line), "the words stay inside their quotes");
  }
  fuzz::require(journey::parse_graves(journey::serialise_graves(*graves)) == graves,
                "the graves survive a write and a read");
  // Passing them all in one day finds every one, in route order.
  const auto passed = journey::graves_passed(*graves, -1, journey::MAX_GRAVE_MILE);
  fuzz::require(passed.size() == graves->size(), "every grave is passed");
  for (std::size_t i = 1; i < passed.size(); ++i) fuzz::require(passed[i - 1]->mile <= passed[i]->mile, "route order");
  return 0;
}
