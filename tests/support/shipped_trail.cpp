/*
 * Hands the tests the trail data folder's path, compiled in here through WAYFARROW_TRAIL_SOURCE.
 */
#include "support/shipped_trail.hpp"

namespace wayfarrow::testing {

const char* shipped_trail_folder() { return WAYFARROW_TRAIL_SOURCE; }

}  // namespace wayfarrow::testing
