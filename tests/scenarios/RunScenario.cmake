# Runs one scenario script through `seishun run` in a fresh data folder. A script may state what
# it expects on standard output in lines beginning "#> " and the exit status in "#exit N".
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(expected_output "")
set(expected_status 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#> (.*)$")
    string(APPEND expected_output "${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^#exit ([0-9]+)$")
    set(expected_status ${CMAKE_MATCH_1})
  endif()
endforeach()
# Run in the data folder, so that files a script writes (screenshots) stay with it.
execute_process(COMMAND ${PROGRAM} run --data-dir ${WORK} --seed 7 --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(NOT expected_output STREQUAL "" AND NOT output STREQUAL expected_output)
  message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected_output}\nlog:\n${errors}")
endif()
