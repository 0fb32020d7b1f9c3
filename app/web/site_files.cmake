# Writes the site's service worker: the worker's source with the list of
# every file of the site, each with its SHA-256, and a version over all of
# them. Run after everything else is in the site folder:
#   cmake -DSITE=DIR -DWORKER=service_worker.js -P site_files.cmake
# The worker itself is left out of its list, and so are compressed copies
# (.br, .gz) beside a file: the page asks for the file, and the server
# picks the copy. The worker is rewritten only when it changes, so an
# unchanged site keeps its version.
foreach(required SITE WORKER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "site_files.cmake: -D${required}=... is missing")
  endif()
endforeach()
get_filename_component(SITE "${SITE}" ABSOLUTE)
set(output "${SITE}/sw.js")

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(SORT found)
set(entries "")
set(summary "")
foreach(file IN LISTS found)
  if(file STREQUAL "sw.js")
    continue()
  endif()
  if(file MATCHES "^(.+)\\.(br|gz)$" AND EXISTS "${SITE}/${CMAKE_MATCH_1}")
    continue()
  endif()
  if(file MATCHES "[\"\\\\]")
    message(FATAL_ERROR "site_files.cmake: ${SITE}/${file}: a quote or backslash in a site file's name")
  endif()
  file(SHA256 "${SITE}/${file}" hash)
  list(APPEND entries "    \"${file}\": \"${hash}\"")
  string(APPEND summary "${file} ${hash}\n")
endforeach()
if(NOT entries)
  message(FATAL_ERROR "site_files.cmake: ${SITE} holds no files")
endif()
string(SHA256 version "${summary}")
string(SUBSTRING "${version}" 0 16 version)
list(JOIN entries ",\n" listed)
set(site "{\n  \"version\": \"${version}\",\n  \"files\": {\n${listed}\n  }\n}")

file(READ "${WORKER}" source)
string(FIND "${source}" "__PAWDO_SITE__" marker)
if(marker EQUAL -1)
  message(FATAL_ERROR "site_files.cmake: ${WORKER} has no __PAWDO_SITE__ to fill in")
endif()
string(REPLACE "__PAWDO_SITE__" "${site}" source "${source}")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WriteIfChanged.cmake)
write_if_changed("${output}" "${source}")
message(STATUS "site version ${version}")
