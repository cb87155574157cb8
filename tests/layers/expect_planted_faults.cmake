# Runs the include check on planted/, a tree whose files break each rule once or more,
# and expects it to fail naming exactly the includes that break a rule.
execute_process(
  COMMAND ${CMAKE_COMMAND} -D "SOURCE_DIR=${PLANTED}" -P "${CHECK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The include check passed a tree with planted faults:\n${output}")
endif()

set(expected
  "core/base/game_in_base.hpp: #include \"core/state/game_state.hpp\""
  "core/events/curl_in_core.cpp: #  include <curl/curl.h>"
  "core/events/sdl_in_core.hpp: #include <SDL2/SDL.h>"
  "core/events/sdl_in_core.hpp: #include <SDL.h>"
  "core/runner/shell_in_core.hpp: #include \"shell/game_ui.hpp\""
  "core/runner/shell_in_core.hpp: #include \"app/launcher_report.hpp\""
  "core/runner/shell_in_core.hpp: #include <libavformat/avformat.h>"
  "net/shell_in_net.cpp: #include \"shell/game_ui.hpp\""
  "net/shell_in_net.cpp: #include <SDL_ttf.h>"
  "shell/net_in_shell.cpp: #include \"net/gemini_rest_client.hpp\""
  "shell/net_in_shell.cpp: #include <curl/curl.h>")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The include check did not name `${line}`:\n${output}")
  endif()
endforeach()

# Includes that keep the rules are never named: the base library's own header, the
# pure game from the network and the shell, SDL in the shell, curl in the network
# library, and anything at all in the program.
set(allowed
  "core/base/game_in_base.hpp: #include \"core/base/console.hpp\""
  "core/events/curl_in_core.cpp: #include \"core/events/sdl_in_core.hpp\""
  "net/shell_in_net.cpp: #include \"core/state/game_state.hpp\""
  "net/shell_in_net.cpp: #include <curl/curl.h>"
  "shell/net_in_shell.cpp: #include <SDL.h>"
  "shell/net_in_shell.cpp: #include \"core/state/game_state.hpp\""
  "app/launcher.cpp:")
foreach(line IN LISTS allowed)
  string(FIND "${output}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The include check named an include that keeps the rules, `${line}`:\n${output}")
  endif()
endforeach()
