# Precompiled headers: the heaviest headers every build parses over and over,
# nlohmann/json (reached through the events' headers by most of the game's files) and
# GoogleTest (every test file), are parsed once per target instead of once per file.
#
# ccache keeps caching these compiles: CMake hands the header to GCC with -include,
# which is one of the ways ccache's manual asks for, and the compiler launcher sets the
# sloppiness it needs (pch_defines,time_macros; see CMakeLists.txt).
option(WAYFARROW_PRECOMPILED_HEADERS "Precompile nlohmann/json and GoogleTest" ON)

# The game's libraries.
set(WAYFARROW_PCH_LIBRARY_HEADERS <nlohmann/json.hpp>)
# The test programs.
set(WAYFARROW_PCH_TEST_HEADERS <gtest/gtest.h> <nlohmann/json.hpp>)

# Gives `target` a precompiled header made of the listed headers.
function(wayfarrow_precompiled_headers target)
  if(WAYFARROW_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # A header the compiler cannot use (flags that differ from the ones it was made
    # with) would be parsed again in silence; say so instead.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
      target_compile_options(${target} PRIVATE -Winvalid-pch)
    endif()
  endif()
endfunction()
