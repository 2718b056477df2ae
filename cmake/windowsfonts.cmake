# The faces the Windows program carries (packaging/windows/fonts.txt), copied
# from this machine's Debian packages to the folder "fonts" beside the
# programs of the build, each package's copyright file beside them as its
# licence. The program adds them at start (src/controls/fonts.cpp); the
# installer installs the folder as it is.
set(PARTA_FONTS_LIST ${PROJECT_SOURCE_DIR}/packaging/windows/fonts.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PARTA_FONTS_LIST})
set(PARTA_FONTS_FOLDER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
file(REMOVE_RECURSE ${PARTA_FONTS_FOLDER})
file(MAKE_DIRECTORY ${PARTA_FONTS_FOLDER}/licences)
file(STRINGS ${PARTA_FONTS_LIST} lines REGEX "^[^#]")
foreach(line IN LISTS lines)
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(GET fields 0 package)
  list(GET fields 1 font)
  set(licence /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${font} OR NOT EXISTS ${licence})
    message(FATAL_ERROR "The Windows program carries ${font} and its licence from the Debian package ${package}, "
      "which is not installed: ./scripts/install-missing installs it")
  endif()
  file(COPY ${font} DESTINATION ${PARTA_FONTS_FOLDER})
  file(COPY_FILE ${licence} ${PARTA_FONTS_FOLDER}/licences/${package}.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font})
endforeach()
