/*
 * Wraps a Sord world and model in RdfGraph: the world interns nodes, and the model stores triples
 * in a single SPO index with no graph names. Each add makes temporary node references, hands them
 * to sord_add, then drops its own references as the NodeRefs leave scope, leaving the model's
 * references in place. triples() copies every node's text into RdfTriple values, so the results do
 * not depend on the iterator or the nodes afterwards.
 */
#include "app/rdf_graph.hpp"

#include <sord/sord.h>

#include <cstdint>
#include <stdexcept>

namespace wayfarrow::launcher {

namespace {

// Sord takes NUL-terminated UTF-8 as unsigned bytes.
const std::uint8_t* sord_text(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.c_str());
}

std::string node_text(const SordNode* node) {
  return reinterpret_cast<const char*>(sord_node_get_string(node));
}

// Our reference to an interned node; the model keeps its own while it holds a triple.
struct NodeRelease {
  SordWorld* world;
  void operator()(SordNode* node) const noexcept { sord_node_free(world, node); }
};
using NodeRef = std::unique_ptr<SordNode, NodeRelease>;

NodeRef make_iri(SordWorld* world, std::string_view iri) {
  const std::string text(iri);
  return NodeRef(sord_new_uri(world, sord_text(text)), NodeRelease{world});
}

NodeRef make_literal(SordWorld* world, std::string_view literal) {
  const std::string text(literal);
  // No datatype and no language are given, so the literal is a plain one.
  return NodeRef(sord_new_literal(world, nullptr, sord_text(text), nullptr),
                 NodeRelease{world});
}

struct IterRelease {
  void operator()(SordIter* iter) const noexcept { sord_iter_free(iter); }
};
using IterRef = std::unique_ptr<SordIter, IterRelease>;

bool add_triple(SordModel* model, const NodeRef& subject, const NodeRef& predicate,
                const NodeRef& object) {
  // A node Sord failed to create leaves the model untouched, and the nodes that were made are
  // still released by their NodeRefs.
  if (!subject || !predicate || !object) return false;
  const SordQuad quad{subject.get(), predicate.get(), object.get(), nullptr};
  return sord_add(model, quad);
}

}  // namespace

void RdfGraph::WorldDeleter::operator()(SordWorldImpl* world) const noexcept {
  sord_world_free(world);
}

void RdfGraph::ModelDeleter::operator()(SordModelImpl* model) const noexcept {
  sord_free(model);
}

// The world is made first because the model is created inside it; either failure throws, so a
// constructed graph always has both.
RdfGraph::RdfGraph() : world_(sord_world_new()) {
  if (!world_) throw std::runtime_error("Could not create an RDF world");
  // false asks for no graph index; SORD_SPO is the only index kept.
  model_.reset(sord_new(world_.get(), SORD_SPO, false));
  if (!model_) throw std::runtime_error("Could not create an RDF graph");
}

bool RdfGraph::add_iri(std::string_view subject, std::string_view predicate,
                       std::string_view object) {
  SordWorld* world = world_.get();
  return add_triple(model_.get(), make_iri(world, subject), make_iri(world, predicate),
                    make_iri(world, object));
}

bool RdfGraph::add_literal(std::string_view subject, std::string_view predicate,
                           std::string_view text) {
  SordWorld* world = world_.get();
  return add_triple(model_.get(), make_iri(world, subject), make_iri(world, predicate),
                    make_literal(world, text));
}

std::size_t RdfGraph::size() const { return sord_num_quads(model_.get()); }

std::vector<RdfTriple> RdfGraph::triples() const {
  std::vector<RdfTriple> result;
  // sord_begin gives no iterator at all for an empty model.
  const IterRef iter(sord_begin(model_.get()));
  // An empty model therefore gives an empty vector.
  if (!iter) return result;
  for (; !sord_iter_end(iter.get()); sord_iter_next(iter.get())) {
    SordQuad quad{};
    sord_iter_get(iter.get(), quad);
    // The literal flag comes from the object's node type alone; subject and predicate are always
    // IRIs here.
    result.push_back(RdfTriple{node_text(quad[SORD_SUBJECT]), node_text(quad[SORD_PREDICATE]),
                               node_text(quad[SORD_OBJECT]),
                               sord_node_get_type(quad[SORD_OBJECT]) == SORD_LITERAL});
  }
  return result;
}

}  // namespace wayfarrow::launcher
