# With no display at all the game says so and stops with a failure, instead of running unseen.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR
                        --unset=SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ${PROGRAM} --data-dir ${WORK}
                TIMEOUT 30 OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "exit status ${status}, expected a failure\n${errors}")
endif()
if(NOT errors MATCHES "no display")
  message(FATAL_ERROR "no clear error on standard error:\n${errors}")
endif()
