# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: every translations/kestrove_<ll>.ts (refreshed from the sources by
# scripts/update-translations) is compiled by lrelease into <build>/translations/kestrove_<ll>.qm,
# beside the built game where it looks for them, and installed to share/kestrove/translations/.
# A new language is a new .ts file: the glob finds it when the build is next configured.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB KESTROVE_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/kestrove_*.ts)
set(KESTROVE_QM_DIR ${CMAKE_BINARY_DIR}/translations)
set(KESTROVE_QM_FILES)
set(KESTROVE_LANGUAGES)
foreach(ts ${KESTROVE_TS_FILES})
  get_filename_component(stem ${ts} NAME_WE)
  string(REGEX REPLACE "^kestrove_" "" language ${stem})
  list(APPEND KESTROVE_LANGUAGES ${language})
  set(qm ${KESTROVE_QM_DIR}/${stem}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVE_QM_DIR}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} Qt6::lrelease VERBATIM)
  list(APPEND KESTROVE_QM_FILES ${qm})
endforeach()
add_custom_target(kestrove_translations ALL DEPENDS ${KESTROVE_QM_FILES})
install(FILES ${KESTROVE_QM_FILES} DESTINATION share/kestrove/translations)

# The help text per language, translations/help/<ll>/kestrove.txt: beside the built game in
# help/<ll>/ and installed to share/kestrove/help/<ll>/, where "Help Topics" looks for the player's
# language before the English kestrove.txt.
file(GLOB KESTROVE_HELP_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/help/*/kestrove.txt)
set(KESTROVE_HELP_COPIES)
foreach(text ${KESTROVE_HELP_TEXTS})
  get_filename_component(folder ${text} DIRECTORY)
  get_filename_component(language ${folder} NAME)
  set(copy ${CMAKE_BINARY_DIR}/help/${language}/kestrove.txt)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/help/${language}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${text} ${copy}
    DEPENDS ${text} VERBATIM)
  list(APPEND KESTROVE_HELP_COPIES ${copy})
  install(FILES ${text} DESTINATION share/kestrove/help/${language})
endforeach()
add_custom_target(kestrove_help_translations ALL DEPENDS ${KESTROVE_HELP_COPIES})
