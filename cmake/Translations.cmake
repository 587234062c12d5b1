# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build build/release --target lupdate` gathers the user-visible texts of the
# application's layers into translations/diveved.ts, the template that translations
# start from. The source texts are the English texts. Qt 6's lupdate comes with Debian's
# qt6-l10n-tools; nothing else in the build needs it. Besides tr() and translate() it
# collects the TRANSLATABLE marks (engine/Translatable.h) of storage and of the engine's
# pattern catalogue, the engine's only texts, and the guided
# tour's texts, which come from resources/tour.json.
find_program(DIVEVED_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
set(DIVEVED_TRANSLATION_TEMPLATE ${PROJECT_SOURCE_DIR}/translations/diveved.ts)
if(DIVEVED_LUPDATE)
  set(tour_texts ${PROJECT_BINARY_DIR}/translatable/tour.json.cpp)
  add_custom_target(lupdate
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/translations
            ${PROJECT_BINARY_DIR}/translatable
    COMMAND ${CMAKE_COMMAND} -DTOUR=${PROJECT_SOURCE_DIR}/resources/tour.json
            -DOUT=${tour_texts} -P ${PROJECT_SOURCE_DIR}/cmake/TourTexts.cmake
    COMMAND ${DIVEVED_LUPDATE} -silent -no-obsolete -source-language en -locations relative
            -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE
            -I ${PROJECT_SOURCE_DIR}/src
            ${PROJECT_SOURCE_DIR}/src/engine/LifePattern.cpp ${PROJECT_SOURCE_DIR}/src/storage
            ${PROJECT_SOURCE_DIR}/src/app ${PROJECT_SOURCE_DIR}/src/picture
            ${PROJECT_SOURCE_DIR}/src/canvas ${PROJECT_SOURCE_DIR}/src/ui ${tour_texts}
            -ts ${DIVEVED_TRANSLATION_TEMPLATE}
    COMMENT "Updating ${DIVEVED_TRANSLATION_TEMPLATE}" VERBATIM)
else()
  add_custom_target(lupdate
    COMMAND ${CMAKE_COMMAND} -E echo "lupdate for Qt 6 is missing: install qt6-l10n-tools"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
