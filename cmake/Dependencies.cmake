# Every library comes from Debian's packages (scripts/setup.sh installs them);
# the web build compiles the same libraries from their Debian sources.
if(PAWDO_WEB)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
if(PAWDO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PAWDO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
# Recast/Detour ship no CMake config: found by hand. Their headers include
# each other with quotes, so their own folder goes on the include path.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(pawdo_recast INTERFACE IMPORTED)
target_include_directories(pawdo_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(pawdo_recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
# Bullet: Debian's BulletConfig.cmake gives relative paths and lists a
# library it does not ship, so the target is built by hand (single precision).
find_path(BULLET_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_DYNAMICS_LIBRARY NAMES BulletDynamics REQUIRED)
find_library(BULLET_COLLISION_LIBRARY NAMES BulletCollision REQUIRED)
find_library(BULLET_LINEARMATH_LIBRARY NAMES LinearMath REQUIRED)
add_library(pawdo_bullet INTERFACE IMPORTED)
target_include_directories(pawdo_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIR})
target_link_libraries(pawdo_bullet INTERFACE
  ${BULLET_DYNAMICS_LIBRARY} ${BULLET_COLLISION_LIBRARY} ${BULLET_LINEARMATH_LIBRARY})
