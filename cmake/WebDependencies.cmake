# The web build's libraries: SDL2, SDL2_ttf, freetype, Bullet, SQLite and
# Recast/Detour compiled with emscripten from Debian's sources by scripts/web/build-deps.sh
# into PAWDO_WEB_DEPS; nlohmann-json and GLM are Debian's headers, linked
# into the same folder. The game catches errors, so exceptions are on
# everywhere.
set(PAWDO_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Libraries built for the web build (scripts/web/build-deps.sh)")
foreach(library sdl2 freetype sdl2_ttf bullet sqlite recast headers)
  if(NOT EXISTS "${PAWDO_WEB_DEPS}/.built-${library}")
    message(FATAL_ERROR "${library} is not built for the web in ${PAWDO_WEB_DEPS}: run scripts/web/build-deps.sh")
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH "${PAWDO_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${PAWDO_WEB_DEPS}")

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${PAWDO_WEB_DEPS}/include")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${PAWDO_WEB_DEPS}/include")
add_library(Threads::Threads INTERFACE IMPORTED)  # no threads in the browser

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE "${PAWDO_WEB_DEPS}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${PAWDO_WEB_DEPS}/lib/libsqlite3.a")

add_library(pawdo_bullet INTERFACE IMPORTED)
target_include_directories(pawdo_bullet SYSTEM INTERFACE "${PAWDO_WEB_DEPS}/include/bullet")
target_link_libraries(pawdo_bullet INTERFACE "${PAWDO_WEB_DEPS}/lib/libBulletDynamics.a"
  "${PAWDO_WEB_DEPS}/lib/libBulletCollision.a" "${PAWDO_WEB_DEPS}/lib/libLinearMath.a")

# As on the desktop, Recast's headers include each other with quotes.
add_library(pawdo_recast INTERFACE IMPORTED)
target_include_directories(pawdo_recast SYSTEM INTERFACE "${PAWDO_WEB_DEPS}/include/recastnavigation")
target_link_libraries(pawdo_recast INTERFACE "${PAWDO_WEB_DEPS}/lib/libDetour.a" "${PAWDO_WEB_DEPS}/lib/libRecast.a")

# WebGL 2 is GL ES 3.0: the renderer's calls and shaders run on it as they are.
add_library(pawdo_web_gles INTERFACE IMPORTED)
target_link_options(pawdo_web_gles INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# SDL2 and SDL2_ttf as their own CMake files give them (not emscripten's
# SDL2 port, whose files sit in its sysroot and would download it); SDL2_ttf's
# static build names its target SDL2_ttf-static only.
set(SDL2_DIR "${PAWDO_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "SDL2 built for the web" FORCE)
set(SDL2_ttf_DIR "${PAWDO_WEB_DEPS}/lib/cmake/SDL2_ttf" CACHE PATH "SDL2_ttf built for the web" FORCE)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
  target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE SDL2_ttf::SDL2_ttf-static)
endif()
