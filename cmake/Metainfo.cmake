# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` before the metainfo is copied: writes KESTROVE_METAINFO from
# KESTROVE_METAINFO_IN with the size of the screenshot at KESTROVE_SHOT, or the Expert window's
# usual size when the tests have not taken it.
set(KESTROVE_SHOT_WIDTH 504)
set(KESTROVE_SHOT_HEIGHT 360)
if(EXISTS "${KESTROVE_SHOT}")
  # A PNG holds its width and height as big-endian words at byte 16 of its header.
  file(READ "${KESTROVE_SHOT}" header LIMIT 24 HEX)
  string(LENGTH "${header}" length)
  if(length EQUAL 48 AND header MATCHES "^89504e470d0a1a0a")
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR KESTROVE_SHOT_WIDTH "0x${width_hex}")
    math(EXPR KESTROVE_SHOT_HEIGHT "0x${height_hex}")
  else()
    message(FATAL_ERROR "${KESTROVE_SHOT} is not a PNG picture")
  endif()
endif()
configure_file("${KESTROVE_METAINFO_IN}" "${KESTROVE_METAINFO}" @ONLY)
