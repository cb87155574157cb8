/*
 * Checks the full console output of print_launcher_report with one variable set. The output must
 * come in this order: a banner and separator, the environment report, an RDF graph section and the
 * closing hand-over lines. The three sample-triple lines are checked only by their prefix and are
 * removed before the exact comparison.
 */
#include "app/launcher_report.hpp"

#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wayfarrow::launcher::print_launcher_report;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;

TEST(LauncherReport, PrintsBannerReportDemoAndHandOverInOrder) {
  EnvGuard credentials("GOOGLE_APPLICATION_CREDENTIALS");
  EnvGuard project("GCP_PROJECT_ID");
  EnvGuard bucket("GCS_BUCKET_NAME");
  EnvGuard token("OP_SERVICE_ACCOUNT_TOKEN");
  EnvGuard host("OP_CONNECT_HOST");
  credentials.unset();
  bucket.unset();
  token.unset();
  host.unset();
  // Only the project variable is set, so the environment section has one check line instead of the
  // hint.
  project.set("wayfarrow-dev");

  ConsoleCapture console;
  print_launcher_report();
  auto lines = console.lines();

  // The three sample triples depend on the graph's order; the RDF test covers them.
  ASSERT_EQ(lines.size(), 18U);
  // The triples follow the "Sample triples:" line directly, at indexes 10 to 12; after the erase
  // the other 15 lines are compared exactly.
  for (std::size_t i = 10; i < 13; ++i) EXPECT_TRUE(lines[i].starts_with("    Wayfarrow -> "));
  lines.erase(lines.begin() + 10, lines.begin() + 13);

  // Fifty '=' characters, used both under the banner and at the end.
  const std::string separator(50, '=');
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "🚀 Wayfarrow - Ontology Management & Cloud Tools",
                       separator,
                       "",
                       "📋 Environment Configuration:",
                       "  ✓ GCP Project ID: wayfarrow-dev",
                       "",
                       "📚 RDF Graph Demonstration:",
                       "  ✓ Created RDF graph with 5 triples",
                       "",
                       "  Sample triples:",
                       "",
                       "✅ Application initialized successfully!",
                       "",
                       "🎮 Starting Wayfarrow Game...",
                       separator,
                   }));
}

}  // namespace
