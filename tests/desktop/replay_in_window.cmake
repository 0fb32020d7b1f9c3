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
include(${CMAKE_CURRENT_LIST_DIR}/play_in_window.cmake)
function(nothing_to_set_up)
endfunction()
play_in_window(replayed output nothing_to_set_up --replay ${recording} --size 540x960)
if(NOT replayed EQUAL 0 OR NOT output MATCHES "\"type\":\"replay-end\"[^\n]*\"same\":true")
  message(FATAL_ERROR "the replay in the window did not match (${replayed}):\n${output}")
endif()
