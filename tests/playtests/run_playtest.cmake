# Runs one playtest script on a data directory that starts empty.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
# A script whose first line is "# content: fixtures" plays the test fixtures' content.
set(content_args "")
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line STREQUAL "# content: fixtures")
  set(content_args --content ${CMAKE_CURRENT_LIST_DIR}/../fixtures/content)
endif()
execute_process(COMMAND ${SIM} run ${SCRIPT} --data-dir ${DATA_DIR} ${content_args} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "playtest ${SCRIPT} failed (exit ${result})")
endif()
