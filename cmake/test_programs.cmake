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
# emulator, which add_test puts before the program): each test process gets its own
# empty HOME, working folder and TMPDIR, and none of the names the game reads from the
# machine's environment.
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

# The main every test program links instead of gtest_main: each test case gets its own
# empty HOME, TMPDIR and working folder inside the suite's process.
function(wayfarrow_link_test_main target)
  if(NOT TARGET wayfarrow_test_main)
    add_library(wayfarrow_test_main STATIC "${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp")
    target_link_libraries(wayfarrow_test_main PUBLIC GTest::gtest)
    wayfarrow_warnings(wayfarrow_test_main)
  endif()
  target_link_libraries(${target} PRIVATE wayfarrow_test_main)
endfunction()

# Registers one ctest test per GoogleTest suite of `target` (named after the suite), found
# when ctest starts by listing the program's tests: a suite's cases share one process, so
# the suite pays for one start (and, under the sanitizers, one set-up of their runtime)
# instead of one per case. PROPERTIES are given to every suite's test.
#   wayfarrow_discover_suites(target [PROPERTIES name value ...])
function(wayfarrow_discover_suites target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(properties "")
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${item}]==]")
  endforeach()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(wayfarrow_program [==[$<TARGET_FILE:${target}>]==])
set(wayfarrow_runner [==[${PROJECT_SOURCE_DIR}/tests/support/run_isolated.sh]==])
set(wayfarrow_target [==[${target}]==])
set(wayfarrow_properties${properties})
include([==[${PROJECT_SOURCE_DIR}/cmake/test_suites_add.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
