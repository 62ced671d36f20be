# The boundary between the game and SDL: no game file and no engine file outside the SDL backend
# may include an SDL header. SDL's headers sit in the system's include folder, where every
# target finds them, so the build checks the sources themselves.
#
#   cmake -DFILES=<file listing the sources, one a line> [-DSTAMP=<file touched on success>]
#         -P CheckSdlBoundary.cmake
#
# Fails, naming each file and line, when one of the sources includes an SDL header.
if(NOT DEFINED FILES)
  message(FATAL_ERROR "CheckSdlBoundary: FILES names no list of sources")
endif()
file(STRINGS "${FILES}" sources)
set(faults "")
foreach(source IN LISTS sources)
  if(source STREQUAL "")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([A-Za-z0-9_]+/)?SDL(_[A-Za-z0-9_]+)?\\.h[>\"]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND faults "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "game code includes an SDL header; only src/platform/sdl and src/app may:${faults}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
