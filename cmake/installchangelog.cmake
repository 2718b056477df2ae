# Part of the installation: writes the changelog from data/changelog.in, signed
# by whoever installs or packages the program (cmake/maintainer.cmake finds
# them), compresses it as Debian keeps changelogs and installs it. cpack checks
# before that that a package has a maintainer; a plain installation without one
# is signed with the login and the machine's name, as dch signs.
# Set by the install rule: PARTA_SOURCE_DIR, PARTA_STAGING_DIR, PARTA_DOC_DIR,
# PARTA_GZIP, PROJECT_NAME.

include(${PARTA_SOURCE_DIR}/cmake/maintainer.cmake)
parta_find_maintainer(${PARTA_SOURCE_DIR} name email source)
if(name STREQUAL "")
  execute_process(COMMAND id -un OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_host_system_information(RESULT host QUERY FQDN)
  set(email "${name}@${host}")
endif()
set(PARTA_MAINTAINER "${name} <${email}>")

file(REMOVE_RECURSE ${PARTA_STAGING_DIR})
configure_file(${PARTA_SOURCE_DIR}/data/changelog.in ${PARTA_STAGING_DIR}/changelog @ONLY)
# -n leaves the name and time out, so the same text gives the same file.
execute_process(COMMAND ${PARTA_GZIP} -9 -n ${PARTA_STAGING_DIR}/changelog COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${PARTA_STAGING_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${PARTA_DOC_DIR})
