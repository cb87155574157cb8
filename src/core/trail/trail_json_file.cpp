/*
 * Reads a whole file into memory and parses it as JSON, printing one labelled console line and
 * yielding nothing when it cannot be opened or parsed.
 */
#include "core/trail/trail_json_file.hpp"

#include <fstream>
#include <sstream>

#include "core/base/console.hpp"

namespace wayfarrow::trail {

std::optional<nlohmann::json> read_trail_json(const std::filesystem::path& path, const std::string& label) {
  // Binary mode hands the parser the file's bytes without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    base::console_line("[Trail] " + label + ": cannot be read; left out");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& error) {
    base::console_line("[Trail] " + label + ": not JSON (" + error.what() + "); left out");
    return std::nullopt;
  }
}

}  // namespace wayfarrow::trail
