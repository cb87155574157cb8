# What every test program compiles with, besides the warning set. Test files are mostly
# long functions of expanded GoogleTest macros, and in a RelWithDebInfo build full debug
# information (-g) costs them about a third of their compile time. They keep line tables
# (-g1): sanitizer reports, crashes and gdb still show every file and line. The game's
# own code keeps full debug information.
function(wayfarrow_test_program target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_BUILD_TYPE MATCHES "RelWithDebInfo|Debug")
    target_compile_options(${target} PRIVATE -g1)
  endif()
endfunction()
