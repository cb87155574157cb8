# Third-party packages, all from Debian (scripts/install-deps.sh installs them).
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_GFX REQUIRED IMPORTED_TARGET SDL2_gfx)
pkg_check_modules(SORD REQUIRED IMPORTED_TARGET sord-0)
# pixman scales the canvas into the window (SIMD paths for copying, repeating and blending).
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
find_package(CURL REQUIRED)

# Video decoding is optional: without FFmpeg's libraries the travel view shows the map
# picture, and the asset generator draws the map only.
set(WAYFARROW_HAVE_FFMPEG OFF)
if(WAYFARROW_WITH_VIDEO)
  pkg_check_modules(FFMPEG QUIET IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
  if(FFMPEG_FOUND)
    set(WAYFARROW_HAVE_FFMPEG ON)
  endif()
endif()
message(STATUS "Wayfarrow: FFmpeg video decoding ${WAYFARROW_HAVE_FFMPEG}")

if(WAYFARROW_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()

# FreeSans Bold is the game's typeface; Symbola draws the emoji and symbols it lacks.
find_file(WAYFARROW_FONT_FILE FreeSansBold.ttf
  PATHS /usr/share/fonts/truetype/freefont REQUIRED NO_DEFAULT_PATH)
find_file(WAYFARROW_SYMBOL_FONT_FILE NAMES Symbola_hint.ttf Symbola.ttf
  PATHS /usr/share/fonts/truetype/ancient-scripts /usr/share/fonts/truetype/symbola REQUIRED NO_DEFAULT_PATH)
