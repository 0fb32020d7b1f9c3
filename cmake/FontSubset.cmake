# Fonts cut down to the characters the game can draw: Noto Sans CJK JP Bold
# (face 0 of Debian's .ttc, 19.5 MB) becomes a plain OpenType file of about
# 50 KB, DejaVu Sans Bold (700 KB) one of about 25 KB.
# scripts/font/game_characters.py lists the characters from the sources and
# content, so a new text grows the subsets at the next build.
#   pawdo_font_subset(TARGET name FONT file [FACE n] OUTPUT file)
#   pawdo_japanese_font_subset(TARGET name OUTPUT file)
# make the subset and the list beside it (its name + ".characters.txt").
set(PAWDO_JAPANESE_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
set(PAWDO_LATIN_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
find_program(PAWDO_PYFTSUBSET pyftsubset)
if(NOT PAWDO_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset not found (Debian package fonttools): run scripts/setup.sh")
endif()
find_program(PAWDO_PYTHON3 python3 REQUIRED)

function(pawdo_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;FONT;FACE;OUTPUT" "")
  if(NOT DEFINED ARG_FACE)
    set(ARG_FACE 0)
  endif()
  set(characters "${ARG_OUTPUT}.characters.txt")
  set(lister "${PROJECT_SOURCE_DIR}/scripts/font/game_characters.py")
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/engine/*.cpp" "${PROJECT_SOURCE_DIR}/engine/*.h"
    "${PROJECT_SOURCE_DIR}/game/*.cpp" "${PROJECT_SOURCE_DIR}/game/*.h"
    "${PROJECT_SOURCE_DIR}/app/*.cpp" "${PROJECT_SOURCE_DIR}/app/*.h"
    "${PROJECT_SOURCE_DIR}/content/*.json")
  # The list is rewritten only when it changes, so an edit elsewhere in the
  # code does not subset the font again.
  add_custom_command(OUTPUT "${characters}"
    COMMAND "${PAWDO_PYTHON3}" "${lister}" "${PROJECT_SOURCE_DIR}" "${characters}"
    DEPENDS "${lister}" ${texts}
    COMMENT "Listing the characters the game can draw"
    VERBATIM)
  # No layout tables: SDL_ttf without HarfBuzz never reads them; it kerns
  # with the old 'kern' table, which is kept. So is hinting: text draws
  # pixel for pixel as with the whole font.
  get_filename_component(name "${ARG_FONT}" NAME)
  add_custom_command(OUTPUT "${ARG_OUTPUT}"
    COMMAND "${PAWDO_PYFTSUBSET}" "${ARG_FONT}" --font-number=${ARG_FACE} "--text-file=${characters}"
      --layout-features= --legacy-kern --desubroutinize "--output-file=${ARG_OUTPUT}"
    DEPENDS "${characters}" "${ARG_FONT}"
    COMMENT "Cutting ${name} down to the game's characters"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS "${ARG_OUTPUT}")
endfunction()

# Face 0 of the collection is the Japanese one ("Noto Sans CJK JP").
function(pawdo_japanese_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;OUTPUT" "")
  pawdo_font_subset(TARGET ${ARG_TARGET} FONT "${PAWDO_JAPANESE_FONT}" FACE 0 OUTPUT "${ARG_OUTPUT}")
endfunction()
