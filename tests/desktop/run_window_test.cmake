# Plays playtest scripts in the game's window on a virtual X server and
# checks the saved frames with pawdo-frame-check.
#   MODE=stage     SCRIPTS=one script; checks sky, ground, wolf, its outline,
#                  stamina (SKY=name: and that skybox)
#   MODE=see-through SCRIPTS=one script; an object between the camera and
#                  the wolf is drawn see-through
#   MODE=backdrops SCRIPTS=one script; BACKDROPS=NAME=R/G/B,...: the colour
#                  round each named text
#   MODE=language  SCRIPTS=first,second; TEXTS=names that must differ (commas between);
#                  ALIKE=names whose glyphs must stand about as tall in both
#   MODE=glyphs    SCRIPTS=one or more; TEXTS=names that must leave glyphs in each frame
#   MODE=contrast  SCRIPTS=one or more; every text in each frame reads against what is behind it
#   MODE=pickup    SCRIPTS=one script; COINS=what the coin counter must read,
#                  PARTICLES=how many particles must show their colour
#   MODE=notice    SCRIPTS=one script, played on a data directory whose save
#                  is damaged; NOTICE=the start of the notice the frame must show
#   MODE=decorations SCRIPTS=base,shot,...; DECORATIONS=every decoration's name;
#                  SHOWN_<shot>=the ones that shot must draw, the others it must not
#                  (the base draws none)
#   MODE=text      SCRIPTS=one script; TEXT_NAME=a text, TEXT=what it must read
#   MODE=portrait  SCRIPTS=one script; PORTRAITS=UI model views that must show their model
#   MODE=looks     SCRIPTS=two or more; MODEL=an object's name: it looks different in every shot
# Screenshots and frame reports stay in OUT_DIR for people to look at.
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: install xvfb and xauth (scripts/setup.sh does)")
endif()
file(MAKE_DIRECTORY ${OUT_DIR})
string(REPLACE "," ";" SCRIPTS "${SCRIPTS}")
string(REPLACE "," ";" TEXTS "${TEXTS}")
string(REPLACE "," ";" BACKDROPS "${BACKDROPS}")
string(REPLACE "," ";" ALIKE "${ALIKE}")
string(REPLACE "," ";" DECORATIONS "${DECORATIONS}")
string(REPLACE "," ";" PORTRAITS "${PORTRAITS}")
include(${CMAKE_CURRENT_LIST_DIR}/play_in_window.cmake)
# An empty data directory for each try; a damaged save in it for MODE=notice.
function(fresh_data_dir)
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  if(MODE STREQUAL "notice")
    file(WRITE ${data}/save.db "this is not a database, as a damaged save would not be")
  endif()
endfunction()
# check_each_shot(CHECK_MODE ARGS...): pawdo-frame-check CHECK_MODE on each
# shot and its report in turn, with ARGS after them; `result` is the last
# failing check's exit code, else 0.
macro(check_each_shot check_mode)
  set(result 0)
  set(pairs ${shots})
  while(pairs)
    list(POP_FRONT pairs png json)
    execute_process(COMMAND ${CHECK} ${check_mode} ${png} ${json} ${ARGN} RESULT_VARIABLE one)
    if(NOT one EQUAL 0)
      set(result ${one})
    endif()
  endwhile()
endmacro()
set(shots "")
foreach(script ${SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  set(data ${OUT_DIR}/${name}-data)
  play_in_window(result output fresh_data_dir
    --script ${script} --size 540x960 --data-dir ${data}
    --screenshot ${OUT_DIR}/${name}.png --frame-report ${OUT_DIR}/${name}.json)
  message("${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pawdo --script ${script} failed (exit ${result})")
  endif()
  list(APPEND shots ${OUT_DIR}/${name}.png ${OUT_DIR}/${name}.json)
endforeach()
if(MODE STREQUAL "notice")
  file(READ ${OUT_DIR}/${name}.json report)
  string(FIND "${report}" "\"name\": \"notice\"" named)
  string(FIND "${report}" "${NOTICE}" found)
  if(named EQUAL -1 OR found EQUAL -1)
    message(FATAL_ERROR "the last frame shows no notice starting \"${NOTICE}\" (see ${OUT_DIR}/${name}.json)")
  endif()
  return()
endif()
if(MODE STREQUAL "stage")
  execute_process(COMMAND ${CHECK} stage ${shots} ${SKY} RESULT_VARIABLE result)
elseif(MODE STREQUAL "pickup")
  execute_process(COMMAND ${CHECK} coin-counter ${shots} ${COINS} RESULT_VARIABLE result)
  if(result EQUAL 0)
    execute_process(COMMAND ${CHECK} particles ${shots} ${PARTICLES} RESULT_VARIABLE result)
  endif()
elseif(MODE STREQUAL "looks")
  execute_process(COMMAND ${CHECK} looks-differ ${MODEL} ${shots} RESULT_VARIABLE result)
elseif(MODE STREQUAL "see-through")
  execute_process(COMMAND ${CHECK} see-through ${shots} RESULT_VARIABLE result)
elseif(MODE STREQUAL "backdrops")
  execute_process(COMMAND ${CHECK} backdrops ${shots} ${BACKDROPS} RESULT_VARIABLE result)
elseif(MODE STREQUAL "decorations")
  list(POP_FRONT shots base base_report)
  set(result 0)
  set(pairs ${base} ${base_report} ${shots})
  while(pairs)
    list(POP_FRONT pairs png json)
    get_filename_component(shot ${png} NAME_WE)
    string(REPLACE "," ";" shown "${SHOWN_${shot}}")
    set(expected "")
    foreach(decoration ${DECORATIONS})
      list(FIND shown ${decoration} at)
    if(NOT at EQUAL -1)
        list(APPEND expected ${decoration})
      else()
        list(APPEND expected -${decoration})
      endif()
    endforeach()
    execute_process(COMMAND ${CHECK} decorations ${base} ${base_report} ${png} ${json} ${expected} RESULT_VARIABLE one)
    if(NOT one EQUAL 0)
      set(result ${one})
    endif()
  endwhile()
elseif(MODE STREQUAL "text")
  execute_process(COMMAND ${CHECK} text ${shots} ${TEXT_NAME} "${TEXT}" RESULT_VARIABLE result)
elseif(MODE STREQUAL "portrait")
  execute_process(COMMAND ${CHECK} portrait ${shots} ${PORTRAITS} RESULT_VARIABLE result)
elseif(MODE STREQUAL "wolf-clear")
  check_each_shot(wolf-clear ${TEXTS})
elseif(MODE STREQUAL "contrast")
  check_each_shot(contrast)
elseif(MODE STREQUAL "glyphs")
  check_each_shot(glyphs ${TEXTS})
else()
  execute_process(COMMAND ${CHECK} texts-differ ${shots} ${TEXTS} RESULT_VARIABLE result)
  if(result EQUAL 0 AND ALIKE)
    execute_process(COMMAND ${CHECK} sizes-alike ${shots} ${ALIKE} RESULT_VARIABLE result)
  endif()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the frames in ${OUT_DIR} do not pass pawdo-frame-check")
endif()
