# Sets `glyph_file` to the table of the game-icons set, which scripts/fetch-glyphs fetches once per cache folder. ./play
# and ./check fetch it before they set up a build, so that what it says reaches the terminal; here it is mostly found.
set(glyph_fetch ${PROJECT_SOURCE_DIR}/scripts/fetch-glyphs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${glyph_fetch})
execute_process(COMMAND ${glyph_fetch} ${BRISOLT_CACHE} RESULT_VARIABLE failed OUTPUT_VARIABLE glyph_file
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed)
  # The leading blank keeps the line whole, where CMake would wrap a paragraph.
  message(FATAL_ERROR " The pictures are painted from the game-icons glyph set, which the lines above say could not be "
                      "fetched.")
endif()
