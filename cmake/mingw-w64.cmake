# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (the
# posix thread model, which Qt needs). Qt for Windows and the program's host
# tools are given by scripts/build-windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PARTA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PARTA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PARTA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PARTA_MINGW}-windres)

# Libraries and headers only from the target's folders (and the Qt for Windows
# named by CMAKE_PREFIX_PATH); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PARTA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The build's Windows programs (its tests) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/under-wine)
