# The site as an installable app that plays offline: the app icons, drawn
# by the desktop game's renderer (`pawdo --icons`, so the web build needs a
# native pawdo), the web app manifest, and the service worker with the list
# of every file of the site and a version over their hashes. The target
# pawdo-web-site runs after pawdo-web has filled the site folder; anything
# else that adds to the site must run before it (and what copies the site's
# files, such as compressed copies, after it, so sw.js is among them).
set(PAWDO_NATIVE_PAWDO "${PROJECT_SOURCE_DIR}/build/ci/app/pawdo/pawdo" CACHE FILEPATH
  "the desktop game (a native build) that draws the app icons")
if(NOT EXISTS "${PAWDO_NATIVE_PAWDO}")
  message(FATAL_ERROR "the app icons are drawn by the desktop game, and there is none at ${PAWDO_NATIVE_PAWDO}: "
    "build it first (cmake --preset ci && cmake --build --preset ci --target pawdo) "
    "or point -DPAWDO_NATIVE_PAWDO=... at one")
endif()

# The names pawdo --icons writes (kIcons in app/pawdo/icon_render.h).
set(PAWDO_ICONS icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
set(icons_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")
list(TRANSFORM PAWDO_ICONS PREPEND "${icons_dir}/" OUTPUT_VARIABLE icon_files)
add_custom_command(OUTPUT ${icon_files}
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/web/draw-icons.sh" "${PAWDO_NATIVE_PAWDO}" "${icons_dir}"
  DEPENDS "${PAWDO_NATIVE_PAWDO}" "${PROJECT_SOURCE_DIR}/scripts/web/draw-icons.sh"
  COMMENT "Drawing the app icons with ${PAWDO_NATIVE_PAWDO}"
  VERBATIM)

set(worker_source "${CMAKE_CURRENT_SOURCE_DIR}/service_worker.js")
add_custom_target(pawdo-web-site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon_files} "${CMAKE_CURRENT_SOURCE_DIR}/manifest.json" "${SITE}/"
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE} -DWORKER=${worker_source} -P "${CMAKE_CURRENT_SOURCE_DIR}/site_files.cmake"
  DEPENDS ${icon_files} "${CMAKE_CURRENT_SOURCE_DIR}/manifest.json" "${worker_source}"
    "${CMAKE_CURRENT_SOURCE_DIR}/site_files.cmake" "${PROJECT_SOURCE_DIR}/cmake/WriteIfChanged.cmake"
  COMMENT "The site's manifest, icons and service worker"
  VERBATIM)
add_dependencies(pawdo-web-site pawdo-web)
