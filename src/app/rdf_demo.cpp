/*
 * Builds the launcher's demonstration graph of five triples (one with an IRI object, four with
 * literal objects) and prints it. demonstrate_rdf drives the steps in order: build_demo_graph,
 * then the graph's size for the count line, then its triples, of which sample_line writes out at
 * most SAMPLE_COUNT.
 */
#include "app/rdf_demo.hpp"

#include "core/base/console.hpp"

#include <algorithm>
#include <cstddef>

namespace wayfarrow::launcher {

namespace {

constexpr std::size_t SAMPLE_COUNT = 3;

std::string demo_term(std::string_view local) {
  std::string iri(DEMO_NAMESPACE);
  iri += local;
  return iri;
}

}  // namespace

RdfGraph build_demo_graph() {
  const std::string project = demo_term("Wayfarrow");
  const std::string has_feature = demo_term("hasFeature");

  RdfGraph graph;
  graph.add_iri(project, RDF_TYPE, demo_term("Project"));
  graph.add_literal(project, RDFS_LABEL, "Wayfarrow Ontology Management");
  graph.add_literal(project, has_feature, "RDF Support");
  graph.add_literal(project, has_feature, "OWL Reasoning");
  graph.add_literal(project, has_feature, "GCP Integration");
  return graph;
}

// Only '/' separates, so "#" stays in the name: RDF_TYPE gives "22-rdf-syntax-ns#type", while a
// DEMO_NAMESPACE term gives just its local part.
std::string_view local_name(std::string_view iri) {
  const auto slash = iri.rfind('/');
  return slash == std::string_view::npos ? iri : iri.substr(slash + 1);
}

std::string sample_line(const RdfTriple& triple) {
  std::string line = "    ";
  line += local_name(triple.subject);
  line += " -> ";
  line += local_name(triple.predicate);
  line += " -> ";
  line += triple.object;
  return line;
}

void demonstrate_rdf() {
  base::console_blank_line();
  base::console_line("📚 RDF Graph Demonstration:");

  const RdfGraph graph = build_demo_graph();
  base::console_line("  ✓ Created RDF graph with " + std::to_string(graph.size()) + " triples");

  base::console_blank_line();
  base::console_line("  Sample triples:");
  const auto triples = graph.triples();
  // The minimum keeps a graph with fewer than three triples from being read past its end; the
  // five-triple demo graph shows three. Which three depends on the order triples() returns.
  const std::size_t shown = std::min(SAMPLE_COUNT, triples.size());
  for (std::size_t i = 0; i < shown; ++i) base::console_line(sample_line(triples[i]));
}

}  // namespace wayfarrow::launcher
