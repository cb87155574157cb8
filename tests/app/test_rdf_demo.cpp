/*
 * Tests the RDF demo: a graph that stores each distinct triple once, the fixed five-triple demo
 * graph built under DEMO_NAMESPACE, the one-line text form of a triple, and what demonstrate_rdf
 * prints, captured through ConsoleCapture. These tests never rely on the order in which the graph
 * lists its triples. Graph contents are compared after sorting, and the printed samples are
 * checked only for being real, distinct triples of the demo graph.
 */
#include "app/rdf_demo.hpp"

#include "support/console_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace wayfarrow::launcher {
// Readable failure messages (GoogleTest finds this by the type's namespace).
void PrintTo(const RdfTriple& triple, std::ostream* out) {
  *out << '<' << triple.subject << "> <" << triple.predicate << "> "
       << (triple.object_is_literal ? "\"" + triple.object + '"' : '<' + triple.object + '>');
}
}  // namespace wayfarrow::launcher

namespace {

using wayfarrow::launcher::build_demo_graph;
using wayfarrow::launcher::DEMO_NAMESPACE;
using wayfarrow::launcher::demonstrate_rdf;
using wayfarrow::launcher::local_name;
using wayfarrow::launcher::RdfGraph;
using wayfarrow::launcher::RdfTriple;
using wayfarrow::launcher::RDF_TYPE;
using wayfarrow::launcher::RDFS_LABEL;
using wayfarrow::launcher::sample_line;
using wayfarrow::testing::ConsoleCapture;

// Joins DEMO_NAMESPACE and a local name into a full IRI; demo("Project") is the namespace text
// followed by "Project".
std::string demo(const char* local) { return std::string(DEMO_NAMESPACE) + local; }

// Returns a copy ordered by predicate, then object, so two lists compare equal whatever order
// triples() gave them in. Subject is left out because every demo triple shares it. The three
// hasFeature triples differ in object, so this key still tells all five demo triples apart.
std::vector<RdfTriple> sorted(std::vector<RdfTriple> triples) {
  std::sort(triples.begin(), triples.end(), [](const RdfTriple& a, const RdfTriple& b) {
    return std::tie(a.predicate, a.object) < std::tie(b.predicate, b.object);
  });
  return triples;
}

// add_iri and add_literal report whether a new triple was stored. The literal flag is part of a
// triple's identity, so the same subject, predicate and object text can be stored once as an IRI
// and once as a literal.
TEST(RdfGraph, StoresTriplesOnceAndEnumeratesThem) {
  RdfGraph graph;
  EXPECT_EQ(graph.size(), 0U);
  EXPECT_TRUE(graph.triples().empty());

  EXPECT_TRUE(graph.add_iri("http://a.test/s", "http://a.test/p", "http://a.test/o"));
  EXPECT_TRUE(graph.add_literal("http://a.test/s", "http://a.test/p", "http://a.test/o"));
  // The same triple again is no new triple.
  EXPECT_FALSE(graph.add_iri("http://a.test/s", "http://a.test/p", "http://a.test/o"));
  EXPECT_EQ(graph.size(), 2U);

  // A literal and an IRI with the same text stay two different objects.
  const auto triples = graph.triples();
  ASSERT_EQ(triples.size(), 2U);
  // No order is assumed between the two triples, only that one has an IRI object and the other a
  // literal.
  EXPECT_NE(triples[0].object_is_literal, triples[1].object_is_literal);
  for (const auto& t : triples) EXPECT_EQ(t.object, "http://a.test/o");
}

// The expected graph is one rdf:type link to the Project IRI, one label literal and three
// hasFeature literals, all on the Wayfarrow subject.
TEST(RdfDemo, GraphHoldsTheFiveTriples) {
  const RdfGraph graph = build_demo_graph();
  EXPECT_EQ(graph.size(), 5U);
  const std::string subject = demo("Wayfarrow");
  EXPECT_EQ(sorted(graph.triples()), sorted({
                                         {subject, RDF_TYPE.data(), demo("Project"), false},
                                         {subject, RDFS_LABEL.data(), "Wayfarrow Ontology Management", true},
                                         {subject, demo("hasFeature"), "RDF Support", true},
                                         {subject, demo("hasFeature"), "OWL Reasoning", true},
                                         {subject, demo("hasFeature"), "GCP Integration", true},
                                     }));
}

// A predicate prints as the text after its last '/', so RDF_TYPE gives "22-rdf-syntax-ns#type"
// with the '#' part kept. Objects print whole: an IRI object keeps its namespace, and a literal
// such as "a/b" is never cut at its slash.
TEST(RdfDemo, SampleLinesUseTheLocalNames) {
  struct Case {
    const char* name;
    RdfTriple triple;
    std::string expected;
  };
  const std::string subject = demo("Wayfarrow");
  const Case cases[] = {
      {"rdf type with an IRI object", {subject, std::string(RDF_TYPE), demo("Project"), false},
       "    Wayfarrow -> 22-rdf-syntax-ns#type -> " + demo("Project")},
      {"rdfs label", {subject, std::string(RDFS_LABEL), "Wayfarrow Ontology Management", true},
       "    Wayfarrow -> rdf-schema#label -> Wayfarrow Ontology Management"},
      {"own predicate, literal with a slash kept whole", {subject, demo("hasFeature"), "a/b", true},
       "    Wayfarrow -> hasFeature -> a/b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sample_line(c.triple), c.expected);
  }
  // With no '/' the whole string is the local name; a trailing '/' leaves an empty one.
  EXPECT_EQ(local_name("no-slash"), "no-slash");
  EXPECT_EQ(local_name("http://x.test/ends/"), "");
}

TEST(RdfDemo, PrintsCountAndThreeSamplesOfTheGraph) {
  ConsoleCapture console;
  demonstrate_rdf();
  const auto lines = console.lines();

  // Expected output is a blank line, the heading, the count line, another blank line, the "Sample
  // triples:" heading, then three sample lines at indexes 5 to 7.
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "📚 RDF Graph Demonstration:");
  EXPECT_EQ(lines[2], "  ✓ Created RDF graph with 5 triples");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "  Sample triples:");

  // Whatever order the graph gives, each sample is one of its triples, no two alike.
  std::vector<std::string> possible;
  // The set of lines a sample may be is built from a fresh demo graph with the same sample_line
  // formatting, so each printed sample must match a real triple exactly.
  for (const auto& t : build_demo_graph().triples()) possible.push_back(sample_line(t));
  for (std::size_t i = 5; i < 8; ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_TRUE(lines[i].starts_with("    Wayfarrow -> "));
    EXPECT_NE(std::find(possible.begin(), possible.end(), lines[i]), possible.end());
  }
  // Comparing all three pairs shows the three samples are different triples, not one triple
  // printed again.
  EXPECT_NE(lines[5], lines[6]);
  EXPECT_NE(lines[5], lines[7]);
  EXPECT_NE(lines[6], lines[7]);
}

}  // namespace
