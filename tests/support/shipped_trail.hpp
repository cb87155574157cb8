#pragma once
// Where the shipped trail data files are kept in the source tree (data/trail), for the
// tests that read them where they are. The path is compiled into one small file
// (shipped_trail.cpp) rather than into every test that uses it, so that a build of
// another clone, at another path, finds every other test object in the compiler cache.

namespace wayfarrow::testing {

const char* shipped_trail_folder();

}  // namespace wayfarrow::testing
