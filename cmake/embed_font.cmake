# Turns the installed PSF1 console font into a C++ source, run at build time:
#   cmake -DFONT=<file.psf.gz> -DGLYPHS_CPP=<out.cpp> -P embed_font.cmake
#   cmake -DFONT=<file.psf.gz> -DUNICODE_CPP=<out.cpp> -P embed_font.cmake
#
# GLYPHS_CPP defines frontend::kVgaGlyphBits: 256 glyphs of 16 rows, one byte
# a row, the most significant bit the leftmost pixel, in code page 437 order.
# UNICODE_CPP defines frontend::kVgaFontUnicodeTable: the font's own table of
# the Unicode characters each glyph shows (PSF1 layout), which the tests hold
# the program's code page table against.

if(NOT DEFINED FONT OR (NOT DEFINED GLYPHS_CPP AND NOT DEFINED UNICODE_CPP))
  message(FATAL_ERROR "embed_font.cmake: set FONT and one of GLYPHS_CPP, UNICODE_CPP")
endif()

if(DEFINED GLYPHS_CPP)
  set(psf "${GLYPHS_CPP}.psf")
else()
  set(psf "${UNICODE_CPP}.psf")
endif()
execute_process(COMMAND gzip -dc "${FONT}" OUTPUT_FILE "${psf}" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "embed_font.cmake: cannot unpack ${FONT}")
endif()

# PSF1 header: magic 36 04, mode, bytes per glyph. Mode bit 0 would mean 512
# glyphs; bit 1 says that a Unicode table follows the glyphs.
file(READ "${psf}" header LIMIT 4 HEX)
string(SUBSTRING "${header}" 0 4 magic)
string(SUBSTRING "${header}" 4 2 mode)
string(SUBSTRING "${header}" 6 2 charsize)
math(EXPR has_512 "0x${mode} & 1")
math(EXPR has_table "0x${mode} & 2")
file(READ "${psf}" glyphs OFFSET 4 LIMIT 4096 HEX)
string(LENGTH "${glyphs}" glyphs_length)
if(NOT magic STREQUAL "3604" OR NOT charsize STREQUAL "10" OR has_512 OR NOT has_table
   OR NOT glyphs_length EQUAL 8192)
  message(FATAL_ERROR
    "embed_font.cmake: ${FONT} is not a 256-glyph 8x16 PSF1 font with a Unicode table")
endif()

# The bytes of `hex` as an initializer list, sixteen a line: one glyph a line
# in the glyph file.
function(byte_list hex out_variable)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 sixteen)
  string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
  set(${out_variable} "${bytes}" PARENT_SCOPE)
endfunction()

set(preamble "// Generated at build time by cmake/embed_font.cmake from ${FONT}.\n")

if(DEFINED GLYPHS_CPP)
  byte_list("${glyphs}" glyph_bytes)
  file(WRITE "${GLYPHS_CPP}" "${preamble}"
    "#include \"frontend/vga_font.h\"\n\n"
    "namespace frontend {\n\n"
    "const std::array<std::uint8_t, kVgaGlyphCount * kVgaGlyphRows> kVgaGlyphBits = {\n"
    "    ${glyph_bytes}\n};\n\n"
    "}  // namespace frontend\n")
endif()

if(DEFINED UNICODE_CPP)
  file(READ "${psf}" table OFFSET 4100 HEX)
  byte_list("${table}" table_bytes)
  file(WRITE "${UNICODE_CPP}" "${preamble}"
    "#include \"vga_font_unicode.h\"\n\n"
    "namespace frontend {\n\n"
    "namespace {\n"
    "const std::uint8_t table[] = {\n    ${table_bytes}\n};\n"
    "}  // namespace\n\n"
    "const std::span<const std::uint8_t> kVgaFontUnicodeTable(table);\n\n"
    "}  // namespace frontend\n")
endif()

file(REMOVE "${psf}")
