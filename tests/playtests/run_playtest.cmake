# Runs one playtest script on a data directory that starts empty.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(COMMAND ${SIM} run ${SCRIPT} --data-dir ${DATA_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "playtest ${SCRIPT} failed (exit ${result})")
endif()
