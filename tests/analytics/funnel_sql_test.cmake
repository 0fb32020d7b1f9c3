# The funnel of scripts/analytics/funnel.sql on DuckDB is exactly pawdo-sim
# report's: over the logs of players played by the autopilot's playtest
# scripts (each on a fresh data directory, an install of its own) and of the
# hand-made players in tests/fixtures/analytics/players.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/players)
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
foreach(script ${SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  execute_process(COMMAND ${SIM} run ${script} --data-dir ${WORK}/players/${name}
    OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "playing ${script} failed (exit ${result})")
  endif()
endforeach()
file(COPY ${FIXTURES}/ DESTINATION ${WORK}/players/fixtures)
execute_process(COMMAND ${SIM} report ${WORK}/players --json ${WORK}/report.json
  OUTPUT_FILE ${WORK}/report.txt RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pawdo-sim report failed (exit ${result}); its table: ${WORK}/report.txt")
endif()
if(NOT EXISTS ${ANALYTICS}/node_modules/@duckdb/node-api)
  message(FATAL_ERROR "DuckDB's node package is not installed: run scripts/analytics/install.sh")
endif()
# Two threads: CI machines have two cores.
execute_process(COMMAND node ${ANALYTICS}/run-funnel.mjs --threads 2 ${WORK}/players
  OUTPUT_FILE ${WORK}/sql.json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run-funnel.mjs failed (exit ${result})")
endif()
execute_process(COMMAND node ${CMAKE_CURRENT_LIST_DIR}/same_funnel.mjs ${WORK}/report.json ${WORK}/sql.json
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the SQL's funnel differs from the report's (above)")
endif()
