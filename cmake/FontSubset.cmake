# The Japanese font cut down to the characters the game can draw: Noto Sans
# CJK JP (face 0 of Debian's .ttc, 19.5 MB) becomes a plain OpenType file of
# about 50 KB. scripts/font/game_characters.py lists the characters from
# the sources and content, so a new text grows the subset at the next build.
#   pawdo_japanese_font_subset(TARGET name OUTPUT file)
# makes `file` and the list beside it (file's name + ".characters.txt").
set(PAWDO_JAPANESE_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
find_program(PAWDO_PYFTSUBSET pyftsubset)
if(NOT PAWDO_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset not found (Debian package fonttools): run scripts/setup.sh")
endif()
find_program(PAWDO_PYTHON3 python3 REQUIRED)

function(pawdo_japanese_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;OUTPUT" "")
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
  # No layout tables: SDL_ttf without HarfBuzz never reads them. Hinting is
  # kept, so text draws pixel for pixel as with the whole font.
  add_custom_command(OUTPUT "${ARG_OUTPUT}"
    COMMAND "${PAWDO_PYFTSUBSET}" "${PAWDO_JAPANESE_FONT}" --font-number=0 "--text-file=${characters}"
      --layout-features= --desubroutinize "--output-file=${ARG_OUTPUT}"
    DEPENDS "${characters}" "${PAWDO_JAPANESE_FONT}"
    COMMENT "Cutting the Japanese font down to the game's characters"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS "${ARG_OUTPUT}")
endfunction()
