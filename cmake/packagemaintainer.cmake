# Read by cpack as it makes the package: the maintainer is whoever makes it, as
# cmake/maintainer.cmake finds them; without one there is no package, rather
# than one with a made-up address.

include(${CPACK_PARTA_SOURCE_DIR}/cmake/maintainer.cmake)
parta_find_maintainer(${CPACK_PARTA_SOURCE_DIR} name email source)
if(name STREQUAL "")
  message(FATAL_ERROR "The package needs a maintainer: set DEBFULLNAME and DEBEMAIL "
    "(or git's user.name and user.email) to your name and address")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${name} <${email}>")
message(STATUS "The package's maintainer: ${name} <${email}>, from ${source}")
