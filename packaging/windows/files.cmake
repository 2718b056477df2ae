# Run by the target windows-installer (cmake -P): gathers what the installer
# carries into a folder of its own, the program stripped of its symbols and the
# fonts folder beside it with all it holds, and writes the NSIS commands that
# install each of those files (PARTA_INSTALL_FILES) and remove them again
# (PARTA_UNINSTALL_FILES), so that the uninstaller removes exactly what was
# installed.
#   cmake -DPROGRAM=<parta.exe> -DFONTS=<fonts folder> -DSTRIP=<strip program>
#         -DSTAGE=<folder> -DOUTPUT=<files.nsh> -P files.cmake
# The paths in the commands are relative to the folder of OUTPUT, where the
# installer's script is.

if(NOT IS_DIRECTORY "${FONTS}")
  message(FATAL_ERROR "The installer carries the fonts folder beside the program, and ${FONTS} is missing")
endif()
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
execute_process(COMMAND "${STRIP}" -o "${STAGE}/parta.exe" "${PROGRAM}" COMMAND_ERROR_IS_FATAL ANY)
file(COPY "${FONTS}" DESTINATION "${STAGE}")

get_filename_component(scriptFolder "${OUTPUT}" DIRECTORY)
file(RELATIVE_PATH stage "${scriptFolder}" "${STAGE}")

# A name in NSIS strings in double quotes: as the file to carry (out), which
# makensis reads as it is, and as the file installed, with Windows' separators
# and a dollar doubled (windowsOut).
function(nsis_name out windowsOut name)
  if(name MATCHES "[\"*?]")
    message(FATAL_ERROR "The installer cannot carry a file named ${name}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
  string(REPLACE "$" "$$" name "${name}")
  string(REPLACE "/" "\\" name "${name}")
  set(${windowsOut} "${name}" PARENT_SCOPE)
endfunction()

set(install "!macro PARTA_INSTALL_FILES\n  SetOutPath \"$INSTDIR\"\n  File \"${stage}/parta.exe\"\n")
set(uninstall "!macro PARTA_UNINSTALL_FILES\n  Delete \"$INSTDIR\\parta.exe\"\n")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/fonts/*")
list(APPEND folders fonts)
list(SORT folders)
set(emptied)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${STAGE}/${folder}")
    continue()
  endif()
  nsis_name(unused windowsFolder "${folder}")
  string(APPEND install "  SetOutPath \"$INSTDIR\\${windowsFolder}\"\n")
  file(GLOB files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/${folder}/*")
  list(SORT files)
  foreach(name IN LISTS files)
    nsis_name(carriedName windowsName "${name}")
    string(APPEND install "  File \"${stage}/${carriedName}\"\n")
    string(APPEND uninstall "  Delete \"$INSTDIR\\${windowsName}\"\n")
  endforeach()
  # Inner folders before the folders that hold them.
  list(PREPEND emptied "  RMDir \"$INSTDIR\\${windowsFolder}\"\n")
endforeach()
string(APPEND install "!macroend\n")
string(JOIN "" emptied ${emptied})
string(APPEND uninstall "${emptied}!macroend\n")
file(WRITE "${OUTPUT}" "; Written by files.cmake as the installer is made.\n${install}\n${uninstall}")
