# Runs COMMAND (a ;-list) and checks its exit code is EXIT and that its
# output (stdout and stderr together) matches the regular expression OUTPUT.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${result}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit ${result}, expected ${EXIT}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match \"${OUTPUT}\":\n${out}${err}")
endif()
