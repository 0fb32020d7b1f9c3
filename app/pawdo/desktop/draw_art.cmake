# Draws what the desktop package shows of the game, with the game itself on a
# virtual X server: the launcher icons (pawdo --desktop-icons) and the
# AppStream screenshots (pawdo --script ... --screenshot). Run at install.
#   cmake -DPAWDO=... -DXVFB_RUN=... -DOUT=DIR -DSCRIPTS=DIR -P draw_art.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: the icons and screenshots are drawn on a virtual X server (scripts/setup.sh installs xvfb)")
endif()
# Drawn once per build of the game: a newer game draws them again.
if(EXISTS ${OUT}/drawn AND ${OUT}/drawn IS_NEWER_THAN ${PAWDO})
  return()
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/screenshots)
function(draw)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/pawdo-no-session-bus ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PAWDO} ${ARGN}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pawdo ${ARGN} failed (exit ${result}): ${errors}")
  endif()
endfunction()
draw(--desktop-icons ${OUT}/icons)
foreach(shot home stage)
  file(REMOVE_RECURSE ${OUT}/data)
  draw(--script ${SCRIPTS}/screenshot_${shot}.txt --size 540x960 --data-dir ${OUT}/data
    --screenshot ${OUT}/screenshots/${shot}.png)
endforeach()
file(REMOVE_RECURSE ${OUT}/data)
file(TOUCH ${OUT}/drawn)
