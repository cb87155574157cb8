# What every test program compiles with, besides the warning set. Test files are mostly
# long functions of expanded GoogleTest macros: optimising them and their full debug
# information cost most of their compile time and buy nothing, since the code under
# test lives in the libraries, which keep their build's flags. So test files keep line
# tables (-g1: sanitizer reports, crashes and gdb still show every file and line) and
#   - in a normal optimised build, -O1 (the flow analysis behind -Wmaybe-uninitialized
#     and its kind still runs over them);
#   - in a sanitizer build, -O0 (a third quicker to compile than -O1; the sanitizers
#     check every access either way).
# Flags given here come after the build type's on the command line, so they win.
#
# ctest starts every test program through tests/support/run_isolated.sh (the target's
# emulator, which add_test and gtest_discover_tests put before the program): each test
# process gets its own empty HOME, working folder and TMPDIR, and none of the names the
# game reads from the machine's environment.
function(wayfarrow_test_program target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
               bash "${PROJECT_SOURCE_DIR}/tests/support/run_isolated.sh")
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  if(NOT WAYFARROW_SANITIZER STREQUAL "")
    target_compile_options(${target} PRIVATE -O0 -g1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${target} PRIVATE -O1 -g1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -O1)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -g1)
  endif()
endfunction()
