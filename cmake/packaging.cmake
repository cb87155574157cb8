# `cpack -G DEB` in the build folder makes wayfarrow_<version>_<arch>.deb from what
# cmake/install.cmake installs, under /usr. Its Depends come from the libraries the
# program links (dpkg-shlibdeps), plus the two font packages whose files the data
# folder links to.

set(CPACK_PACKAGE_NAME wayfarrow)
set(CPACK_PACKAGE_VENDOR "The Wayfarrow developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "covered-wagon journey game to Oregon")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Wayfarrow developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-freefont-ttf, fonts-symbola")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "covered-wagon journey game to Oregon\n\
A family of four drives a covered wagon 2,000 miles west, one day at a time,\n\
through trail events with choices. Events can be written on line by Google's\n\
Gemini model; without an API key a built-in deck plays fully off line.\n\
Licence: MIT (see /usr/share/doc/wayfarrow/copyright).")

include(CPack)
