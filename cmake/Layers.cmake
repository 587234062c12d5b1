# SPDX-License-Identifier: GPL-3.0-or-later
# add_layer(NAME LIBS ... PRIVATE_LIBS ... EXCLUDE ...): one static library per source
# folder, made of every .cpp file in it, so that each subsystem's files can be added
# without touching this file. LIBS are what its headers expose; PRIVATE_LIBS stay inside.
# Includes name the layer ("engine/LifeEngine.h"), so every layer adds src/ itself.
function(add_layer name)
  cmake_parse_arguments(ARG "" "" "LIBS;PRIVATE_LIBS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# add_layer_tests(LAYER LIBS ...): one test executable per *_test.cpp file.
function(add_layer_tests layer)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    add_project_test(${layer}_${stem} SOURCES ${test} LIBS ${ARG_LIBS})
  endforeach()
endfunction()
