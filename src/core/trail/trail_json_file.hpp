#pragma once
// Reading one of the trail's data files as JSON. A file that cannot be read or is not
// JSON gives nothing, after one console line that names it: "[Trail] weather.json:
// cannot be read; left out" or "[Trail] weather.json: not JSON (...); left out".

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace wayfarrow::trail {

std::optional<nlohmann::json> read_trail_json(const std::filesystem::path& path, const std::string& label);

}  // namespace wayfarrow::trail
