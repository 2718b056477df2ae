# Who makes the package, found the way Debian's own tools find it: DEBFULLNAME
# and DEBEMAIL (or NAME and EMAIL) from the environment, else the identity git
# has for the checkout. The project has no address of its own to put there.
#   parta_find_maintainer(<checkout> <name variable> <email variable> <source variable>)
# sets the name and the address, both empty when neither gives them, and where
# they were found.
# Also a script: cmake -DCHECKOUT=<folder> -P maintainer.cmake prints
# "Name <address>" and, on a second line, where they were found.

function(parta_find_maintainer checkout nameVariable emailVariable sourceVariable)
  set(name "$ENV{DEBFULLNAME}")
  set(email "$ENV{DEBEMAIL}")
  set(source "DEBFULLNAME and DEBEMAIL")
  if(name STREQUAL "")
    set(name "$ENV{NAME}")
  endif()
  if(email STREQUAL "")
    set(email "$ENV{EMAIL}")
  endif()
  # DEBEMAIL may hold the name too: "Name <address>".
  if(email MATCHES "^(.*[^ ]) *<([^>]+)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(email "${CMAKE_MATCH_2}")
  endif()

  if(name STREQUAL "" OR email STREQUAL "")
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C "${checkout}" config user.name
        OUTPUT_VARIABLE gitName OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C "${checkout}" config user.email
        OUTPUT_VARIABLE gitEmail OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(name STREQUAL "" AND NOT gitName STREQUAL "")
        set(name "${gitName}")
        set(source "git's identity for the checkout")
      endif()
      if(email STREQUAL "" AND NOT gitEmail STREQUAL "")
        set(email "${gitEmail}")
        set(source "git's identity for the checkout")
      endif()
    endif()
  endif()

  if(name STREQUAL "" OR email STREQUAL "")
    set(name "")
    set(email "")
    set(source "nowhere: set DEBFULLNAME and DEBEMAIL, or git's user.name and user.email")
  endif()

  set(${nameVariable} "${name}" PARENT_SCOPE)
  set(${emailVariable} "${email}" PARENT_SCOPE)
  set(${sourceVariable} "${source}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  parta_find_maintainer("${CHECKOUT}" name email source)
  message("${name} <${email}>\n${source}")
endif()
