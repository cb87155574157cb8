#include "app/env_report.hpp"

#include "core/base/console.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace wayfarrow::launcher {

namespace {

struct ReportedVariable {
  std::string_view name;
  std::string_view label;
  // False for secrets: the line says only that the variable is configured.
  bool show_value;
};

// In the order they are reported.
constexpr std::array<ReportedVariable, 5> REPORTED_VARIABLES{{
    {"GOOGLE_APPLICATION_CREDENTIALS", "GCP Credentials", true},
    {"GCP_PROJECT_ID", "GCP Project ID", true},
    {"GCS_BUCKET_NAME", "GCS Bucket", true},
    {"OP_SERVICE_ACCOUNT_TOKEN", "1Password Service Account configured", false},
    {"OP_CONNECT_HOST", "1Password Connect Host", true},
}};

// U+2139 INFORMATION SOURCE followed by U+FE0F, which asks for its emoji form.
constexpr std::string_view INFO_SIGN = "\u2139\uFE0F";

}  // namespace

void check_environment() {
  base::console_blank_line();
  base::console_line("📋 Environment Configuration:");

  bool any_set = false;
  for (const auto& variable : REPORTED_VARIABLES) {
    const char* value = std::getenv(std::string(variable.name).c_str());
    if (value == nullptr || *value == '\0') continue;
    any_set = true;

    std::string line = "  ✓ ";
    line += variable.label;
    if (variable.show_value) {
      line += ": ";
      line += value;
    }
    base::console_line(line);
  }

  if (!any_set) {
    std::string hint = "  ";
    hint += INFO_SIGN;
    hint += "  No environment variables configured (copy .env.example to .env)";
    base::console_line(hint);
  }
}

}  // namespace wayfarrow::launcher
