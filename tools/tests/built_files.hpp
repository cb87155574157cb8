#pragma once
// Where the build wrote the generated files that the generators' tests read back: the
// sounds (bin/sounds) and the assets (bin/assets). The paths are compiled into one small
// file (built_files.cpp) rather than into the tests, so that a build of another clone, at
// another path, finds every other test object in the compiler cache.

namespace wayfarrow::testing {

// bin/sounds of this build (sound_generator_tests only).
const char* built_sound_folder();
// bin/assets of this build (asset_generator_tests with FFmpeg only).
const char* built_asset_folder();

}  // namespace wayfarrow::testing
