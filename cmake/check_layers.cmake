# Checks what each library's files include, run as `cmake -D SOURCE_DIR=<src> -P
# check_layers.cmake`. The first folder of a file's path under SOURCE_DIR names its
# library, and includes run one way only: app -> shell -> core, app -> net -> core.
#   core/   the pure game: no SDL, FFmpeg or curl header, nothing of net/, shell/, app/;
#           core/base/ includes nothing of the game beyond core/base/.
#   net/    the network transport: no SDL or FFmpeg header, nothing of shell/ or app/.
#   shell/  the SDL shell: no curl header, nothing of net/ or app/.
#   app/    the program: anything.
# Every file that breaks a rule is named with the include; then the check fails.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "check_layers: SOURCE_DIR must name the source folder")
endif()

set(_sdl "^(SDL2?/.*|SDL[A-Za-z0-9_]*\\.h)$")
set(_ffmpeg "^(libav[a-z]*|libsw[a-z]*)/")
set(_curl "^curl/")

file(GLOB_RECURSE _files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.ipp")
list(SORT _files)
set(_faults "")
foreach(_file IN LISTS _files)
  string(REGEX MATCH "^[^/]+" _layer "${_file}")
  if(_file MATCHES "^core/base/")
    set(_layer base)
  endif()
  if(NOT _layer MATCHES "^(base|core|net|shell)$")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${_file}" _lines REGEX "^[ \t]*#[ \t]*include")
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(_header "${CMAKE_MATCH_2}")
    set(_why "")
    if(_layer MATCHES "^(base|core)$")
      if(_header MATCHES "${_sdl}" OR _header MATCHES "${_ffmpeg}" OR _header MATCHES "${_curl}")
        set(_why "the pure game may not include SDL, FFmpeg or curl")
      elseif(_header MATCHES "^(net|shell|app)/")
        set(_why "the pure game may not include the network, the shell or the program")
      elseif(_layer STREQUAL "base" AND _header MATCHES "^core/" AND NOT _header MATCHES "^core/base/")
        set(_why "core/base/ may include nothing of the game beyond core/base/")
      endif()
    elseif(_layer STREQUAL "net")
      if(_header MATCHES "${_sdl}" OR _header MATCHES "${_ffmpeg}")
        set(_why "the network library may not include SDL or FFmpeg")
      elseif(_header MATCHES "^(shell|app)/")
        set(_why "the network library may not include the shell or the program")
      endif()
    elseif(_layer STREQUAL "shell")
      if(_header MATCHES "${_curl}")
        set(_why "the shell may not include curl")
      elseif(_header MATCHES "^(net|app)/")
        set(_why "the shell may not include the network library or the program: the program hands the Gemini client in")
      endif()
    endif()
    if(_why)
      string(STRIP "${_line}" _shown)
      string(APPEND _faults "  ${_file}: ${_shown} (${_why})\n")
    endif()
  endforeach()
endforeach()

if(_faults)
  message(FATAL_ERROR "Includes across the libraries' bounds:\n${_faults}")
endif()
