# write_if_changed(FILE CONTENT): writes CONTENT to FILE only when it differs
# from what is there, so what depends on FILE is not rebuilt for nothing.
function(write_if_changed file content)
  set(previous "")
  if(EXISTS "${file}")
    file(READ "${file}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${file}" "${content}")
  endif()
endfunction()
