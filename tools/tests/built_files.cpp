/*
 * Returns the sound and asset folder paths that the build passes in as compile-time macros, when
 * they are defined.
 */
#include "built_files.hpp"

namespace wayfarrow::testing {

#ifdef WAYFARROW_TEST_SOUND_DIR
const char* built_sound_folder() { return WAYFARROW_TEST_SOUND_DIR; }
#endif

#ifdef WAYFARROW_TEST_ASSET_DIR
const char* built_asset_folder() { return WAYFARROW_TEST_ASSET_DIR; }
#endif

}  // namespace wayfarrow::testing
