# SPDX-License-Identifier: GPL-3.0-or-later
# add_project_test(NAME SOURCES... LIBS ...)
# Every test process gets its own temporary HOME, XDG folders, session folder and
# library folder, so no test can ever touch the real user's files.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(sandbox ${CMAKE_CURRENT_BINARY_DIR}/sandbox/${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "HOME=${sandbox}/home;XDG_DATA_HOME=${sandbox}/data;XDG_CONFIG_HOME=${sandbox}/config;XDG_CACHE_HOME=${sandbox}/cache;XDG_RUNTIME_DIR=${sandbox}/runtime;LIFE_SESSION_DIR=${sandbox}/session;LIFE_DATA_DIR=${sandbox}/library;QT_QPA_PLATFORM=offscreen"
    FIXTURES_REQUIRED sandbox_${name})
  add_test(NAME ${name}_sandbox COMMAND ${CMAKE_COMMAND} -E rm -rf ${sandbox})
  set_tests_properties(${name}_sandbox PROPERTIES FIXTURES_SETUP sandbox_${name})
endfunction()
