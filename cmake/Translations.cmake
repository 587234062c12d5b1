# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build build/release --target lupdate` gathers the user-visible texts of the
# application's layers into translations/diveved.ts, the template that translations
# start from. The source texts are the English texts. Qt 6's lupdate comes with Debian's
# qt6-l10n-tools; nothing else in the build needs it.
find_program(DIVEVED_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
set(DIVEVED_TRANSLATION_TEMPLATE ${PROJECT_SOURCE_DIR}/translations/diveved.ts)
if(DIVEVED_LUPDATE)
  add_custom_target(lupdate
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/translations
    COMMAND ${DIVEVED_LUPDATE} -silent -no-obsolete -source-language en -locations relative
            -I ${PROJECT_SOURCE_DIR}/src
            ${PROJECT_SOURCE_DIR}/src/app ${PROJECT_SOURCE_DIR}/src/picture
            ${PROJECT_SOURCE_DIR}/src/canvas ${PROJECT_SOURCE_DIR}/src/ui
            -ts ${DIVEVED_TRANSLATION_TEMPLATE}
    COMMENT "Updating ${DIVEVED_TRANSLATION_TEMPLATE}" VERBATIM)
else()
  add_custom_target(lupdate
    COMMAND ${CMAKE_COMMAND} -E echo "lupdate for Qt 6 is missing: install qt6-l10n-tools"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
