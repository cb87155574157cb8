#pragma once
// A host-name lookup that hangs, for the resolver tests: the test executable defines
// its own getaddrinfo (hanging_resolver.cpp), which every lookup of the process reaches
// first, libcurl's resolver thread included. Lookups of HANGING_HOST block until the
// test releases them, then fail; every other name goes to the system's resolver.

namespace wayfarrow::testing {

inline constexpr const char* HANGING_HOST = "lookup-hangs.wayfarrow.test";

// Blocks until some thread is inside a lookup of HANGING_HOST.
void wait_for_hanging_lookup();

// Lets every held lookup fail, and blocks until no thread is inside one any more;
// later lookups hang again.
void release_hanging_lookups();

}  // namespace wayfarrow::testing
