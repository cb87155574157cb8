# WAYFARROW_SANITIZER=address builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; WAYFARROW_SANITIZER=thread with ThreadSanitizer.
if(WAYFARROW_SANITIZER STREQUAL "address")
  set(_wayfarrow_san_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(WAYFARROW_SANITIZER STREQUAL "thread")
  set(_wayfarrow_san_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT WAYFARROW_SANITIZER STREQUAL "")
  message(FATAL_ERROR "WAYFARROW_SANITIZER must be empty, 'address' or 'thread'")
endif()

if(_wayfarrow_san_flags)
  add_compile_options(${_wayfarrow_san_flags})
  add_link_options(${_wayfarrow_san_flags})
  # These builds look for faults, not speed. -O1 is what the sanitizers' own manuals
  # advise (reports stay exact, the tests run at a fair pace) and compiles in about 60 %
  # of -O2's time; line tables (-g1) are all a report's stack needs. Both come after the
  # build type's flags on the command line, so they win over its -O2 -g.
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-O1 -g1)
  endif()
endif()
