#pragma once
// The launcher's RDF demonstration: a five-triple graph describing the project, built
// with a real RDF store, its size, and three of its triples written out with short names.
//
// Main thread, at start-up; writes through base::console_line.

#include "app/rdf_graph.hpp"

#include <string>
#include <string_view>

namespace wayfarrow::launcher {

// The example namespace of the demonstration's own terms (ends in a slash).
inline constexpr std::string_view DEMO_NAMESPACE = "http://example.org/wayfarrow/";
inline constexpr std::string_view RDF_TYPE = "http://www.w3.org/1999/02/22-rdf-syntax-ns#type";
inline constexpr std::string_view RDFS_LABEL = "http://www.w3.org/2000/01/rdf-schema#label";

// The graph: Wayfarrow is a Project, labelled, with three features.
RdfGraph build_demo_graph();

// The part of an IRI after its last '/' (the whole text when it has none).
std::string_view local_name(std::string_view iri);

// "{subject} -> {predicate} -> {object}" with short subject and predicate and the object
// whole, indented by four blanks.
std::string sample_line(const RdfTriple& triple);

// Prints the heading, the triple count and the first three triples.
void demonstrate_rdf();

}  // namespace wayfarrow::launcher
