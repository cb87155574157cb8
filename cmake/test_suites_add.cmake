# Run by ctest (through a program's TEST_INCLUDE_FILES) before it runs the tests: lists
# the program's GoogleTest cases and adds one test per suite. A program that is missing
# or cannot list its tests gives one failing test that says so, never a silent gap.
#
# In:  wayfarrow_program, wayfarrow_runner, wayfarrow_target, wayfarrow_properties.

if(NOT EXISTS "${wayfarrow_program}")
  add_test(${wayfarrow_target}_NOT_BUILT "${wayfarrow_program}")
  return()
endif()

execute_process(
  COMMAND bash "${wayfarrow_runner}" "${wayfarrow_program}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result
  TIMEOUT 60)
if(NOT listing_result EQUAL 0)
  message(WARNING "${wayfarrow_target} could not list its tests (${listing_result}): ${listing_errors}")
  add_test(${wayfarrow_target}_CANNOT_LIST_TESTS "${wayfarrow_program}" --gtest_list_tests)
  return()
endif()

# A suite line starts in the first column and ends with a dot (a comment may follow for
# typed and parameterised suites); the cases below it are indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_|/DISABLED_")
      continue()
    endif()
    add_test("${suite}" bash "${wayfarrow_runner}" "${wayfarrow_program}" "--gtest_filter=${suite}.*")
    # A suite runs many cases, some of them long under the sanitizers on a loaded
    # machine: ten minutes before ctest calls it hung (and names it).
    set_tests_properties("${suite}" PROPERTIES TIMEOUT 600)
    if(wayfarrow_properties)
      set_tests_properties("${suite}" PROPERTIES ${wayfarrow_properties})
    endif()
  endif()
endforeach()
