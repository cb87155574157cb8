#pragma once
// A small in-memory RDF graph over Sord: triples of an IRI subject, an IRI predicate and
// an IRI or plain-literal object. It owns its Sord world and model and frees them when it
// goes; it can be moved, not copied. Sord fixes no order, so neither does triples().
//
// Not thread-safe; the launcher builds and reads one on the main thread.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Sord's opaque types (sord/sord.h names them SordWorld and SordModel).
struct SordWorldImpl;
struct SordModelImpl;

namespace wayfarrow::launcher {

// One triple written out: IRIs in full, a literal as its text.
struct RdfTriple {
  std::string subject;
  std::string predicate;
  std::string object;
  bool object_is_literal = false;

  bool operator==(const RdfTriple&) const = default;
};

class RdfGraph {
 public:
  // An empty graph. Throws std::runtime_error when Sord cannot allocate one.
  RdfGraph();

  // Add a triple whose object is an IRI / a plain literal (no language, no datatype).
  // False when the graph held the triple already.
  bool add_iri(std::string_view subject, std::string_view predicate, std::string_view object);
  bool add_literal(std::string_view subject, std::string_view predicate, std::string_view text);

  std::size_t size() const;

  // Every triple, in the order Sord enumerates them.
  std::vector<RdfTriple> triples() const;

 private:
  struct WorldDeleter {
    void operator()(SordWorldImpl* world) const noexcept;
  };
  struct ModelDeleter {
    void operator()(SordModelImpl* model) const noexcept;
  };

  // The world first: members are destroyed in reverse, so the model goes before it.
  std::unique_ptr<SordWorldImpl, WorldDeleter> world_;
  std::unique_ptr<SordModelImpl, ModelDeleter> model_;
};

}  // namespace wayfarrow::launcher
