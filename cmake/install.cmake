# What `cmake --install` puts under the prefix. The game reads its data from
# share/wayfarrow beside bin/ (src/core/base/data_paths.hpp), so this layout is fixed:
#   bin/wayfarrow                                    the program
#   share/wayfarrow/                                 its data: typefaces, assets/
#   share/applications/org.wayfarrow.Wayfarrow.desktop
#   share/metainfo/org.wayfarrow.Wayfarrow.metainfo.xml
#   share/icons/hicolor/<size>/apps/wayfarrow.png    (tools/CMakeLists.txt)
#   share/doc/wayfarrow/copyright                    the licence
# The assets and the icon are installed where the build makes them, in tools/.

set(WAYFARROW_INSTALL_DATA_DIR "share/wayfarrow")

install(TARGETS wayfarrow RUNTIME DESTINATION bin)

# The typefaces come from Debian's font packages, which the game's package depends on:
# the data folder holds links to them rather than copies.
set(_wayfarrow_links "${CMAKE_BINARY_DIR}/install-links")
file(MAKE_DIRECTORY "${_wayfarrow_links}")
file(CREATE_LINK "${WAYFARROW_FONT_FILE}" "${_wayfarrow_links}/freesansbold.ttf" SYMBOLIC)
install(FILES "${_wayfarrow_links}/freesansbold.ttf" DESTINATION "${WAYFARROW_INSTALL_DATA_DIR}")
if(WAYFARROW_SYMBOL_FONT_FILE)
  file(CREATE_LINK "${WAYFARROW_SYMBOL_FONT_FILE}" "${_wayfarrow_links}/symbola.ttf" SYMBOLIC)
  install(FILES "${_wayfarrow_links}/symbola.ttf" DESTINATION "${WAYFARROW_INSTALL_DATA_DIR}")
endif()

set(_wayfarrow_app_id org.wayfarrow.Wayfarrow)
configure_file("${PROJECT_SOURCE_DIR}/packaging/${_wayfarrow_app_id}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${_wayfarrow_app_id}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${_wayfarrow_app_id}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${_wayfarrow_app_id}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION share/doc/wayfarrow RENAME copyright)
