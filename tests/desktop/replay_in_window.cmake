# A recording made headless replays in the window to the same state:
# records SCRIPT with pawdo-sim run --record on an empty data directory,
# plays the recording with pawdo --replay on a virtual X server and expects
# the replay's end to match.
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: install xvfb and xauth (scripts/setup.sh does)")
endif()
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/data)
set(recording ${OUT_DIR}/play.rec)
execute_process(COMMAND ${SIM} run ${SCRIPT} --data-dir ${OUT_DIR}/data --record ${recording}
  RESULT_VARIABLE recorded OUTPUT_QUIET)
if(NOT recorded EQUAL 0)
  message(FATAL_ERROR "recording ${SCRIPT} failed (${recorded})")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
    ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PAWDO} --replay ${recording} --size 540x960
  RESULT_VARIABLE replayed OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT replayed EQUAL 0 OR NOT output MATCHES "\"type\":\"replay-end\"[^\n]*\"same\":true")
  message(FATAL_ERROR "the replay in the window did not match (${replayed}):\n${output}\n${errors}")
endif()
