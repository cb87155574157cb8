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
endif()
