# play_in_window(RESULT OUTPUT SETUP ARGS...): runs the game with ARGS on a
# virtual X server (no sound device, and a session bus address that fails at
# once: with none, D-Bus forks to launch a bus, which can hang a threaded
# process under the sanitizers) and sets RESULT to its exit code and
# OUTPUT to what it printed. SETUP names a function run before each try, to
# put its data directory back as it was.
# In sanitized builds the leak checker itself now and then crashes while it
# stops the driver's threads at exit; that says nothing about our code, so
# such a run is played again, up to three tries in all. A leak it reports
# still fails.
function(play_in_window result_var output_var setup)
  foreach(try 1 2 3)
    cmake_language(CALL ${setup})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/pawdo-no-session-bus
        ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PAWDO} ${ARGN}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    message("${errors}")
    string(FIND "${errors}" "LeakSanitizer has encountered a fatal error" checker_crashed)
    if(result EQUAL 0 OR checker_crashed EQUAL -1)
      break()
    endif()
    message("the leak checker crashed at exit (try ${try} of 3): pawdo ${ARGN}")
  endforeach()
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
