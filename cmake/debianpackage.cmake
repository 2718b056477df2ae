# The Debian package, made with `cpack -G DEB` in a build folder (./scripts/package
# does it in one command) for the release it is built on. The libraries it needs
# are found by dpkg-shlibdeps; the fonts the windows are drawn in are named here,
# as the program cannot see them missing until it draws with the wrong face.

# The font packages of this release, as data/font-packages.txt lists them.
cmake_host_system_information(RESULT PARTA_DEBIAN_RELEASE QUERY DISTRIB_VERSION_CODENAME)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/font-packages.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/data/font-packages.txt fontLines REGEX "^[a-z]")
foreach(line IN LISTS fontLines)
  string(REPLACE " " ";" fields "${line}")
  list(POP_FRONT fields release)
  set(fontPackages ${fields})
  if(release STREQUAL PARTA_DEBIAN_RELEASE)
    break()
  endif()
endforeach()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Parta developers")
# The maintainer is found when the package is made (cmake/packagemaintainer.cmake).
set(CPACK_PARTA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/packagemaintainer.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A teaching program for the Russian language. The pupil picks a grade, a topic\n"
  "and a variant, does the exercise on screen and sees every answer marked right\n"
  "or wrong with the number of errors. All windows and texts are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(PARTA_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PARTA_HOMEPAGE_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${fontPackages})

include(CPack)
