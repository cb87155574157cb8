#include "app/launcher_report.hpp"

#include "app/env_report.hpp"
#include "app/rdf_demo.hpp"
#include "core/base/console.hpp"

#include <string>

namespace wayfarrow::launcher {

void print_launcher_report() {
  // The launcher's separators are fifty wide; the game's own banner uses sixty.
  const std::string separator(50, '=');

  base::console_line("🚀 Wayfarrow - Ontology Management & Cloud Tools");
  base::console_line(separator);
  check_environment();
  demonstrate_rdf();
  base::console_blank_line();
  base::console_line("✅ Application initialized successfully!");
  base::console_blank_line();
  base::console_line("🎮 Starting Wayfarrow Game...");
  base::console_line(separator);
}

}  // namespace wayfarrow::launcher
