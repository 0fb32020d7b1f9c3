# Writes the site's download-sizes.json: the size in bytes of each file the
# page's first frame needs (index.html, every script it loads, the game's
# files and the Japanese font), as the browser has it once decoded (a
# compressed answer's Content-Length is not that), so pawdo_download.js can
# show one progress bar over all of them:
#   cmake -DSITE=DIR -P download_sizes.cmake
if(NOT DEFINED SITE)
  message(FATAL_ERROR "download_sizes.cmake: -DSITE=... is missing")
endif()
file(READ "${SITE}/index.html" page)
string(REGEX MATCHALL "<script src=\"[^\"]+\"" scripts "${page}")
list(TRANSFORM scripts REPLACE "<script src=\"([^\"]+)\"" "\\1")
set(files index.html ${scripts} pawdo.js pawdo.wasm pawdo.data fonts/NotoSansCJKjp-Game.otf)
list(REMOVE_DUPLICATES files)
set(entries "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "download_sizes.cmake: ${SITE}/${file} is not there")
  endif()
  file(SIZE "${SITE}/${file}" size)
  list(APPEND entries "  \"${file}\": ${size}")
endforeach()
list(JOIN entries ",\n" listed)
set(json "{\n${listed}\n}\n")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WriteIfChanged.cmake)
write_if_changed("${SITE}/download-sizes.json" "${json}")
