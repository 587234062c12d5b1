# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` puts the application where a Linux desktop finds it: the binaries,
# the desktop entry, the icon (scalable, and bitmaps for desktops without SVG
# support), the AppStream metainfo and the file types it opens (a shared-mime-info
# package), all under the application id; beside them the runner's manual page and
# the copyright notice. The Debian package (cmake/Package.cmake) is made of this.
include(GNUInstallDirs)

set(DIVEVED_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
# The name of the Debian package, also its documentation folder.
set(DIVEVED_PACKAGE_NAME diveved)

install(TARGETS diveved diveved-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS diveved-cli-pictures RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/diveved)
install(FILES ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${DIVEVED_APP_ID}.xml)
install(FILES ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 64 128 256)
  install(FILES ${DIVEVED_RESOURCES}/icons/${DIVEVED_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${DIVEVED_APP_ID}.png)
endforeach()

# Manual pages are installed compressed, as man-db and Debian expect; -n keeps the
# date out of the archive so that the package is the same for the same sources.
configure_file(${DIVEVED_RESOURCES}/diveved-cli.1.in ${PROJECT_BINARY_DIR}/diveved-cli.1 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/diveved-cli.1.gz
                   COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/diveved-cli.1 > ${PROJECT_BINARY_DIR}/diveved-cli.1.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/diveved-cli.1 VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/diveved-cli.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/diveved-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DIVEVED_RESOURCES}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DIVEVED_PACKAGE_NAME})

# The desktop files must pass the desktop's own validators, and the install must run.
if(DIVEVED_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry_valid
             COMMAND ${DESKTOP_FILE_VALIDATE} ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.desktop)
  endif()
  find_program(XMLLINT xmllint)
  if(XMLLINT)
    add_test(NAME mime_package_valid
             COMMAND ${XMLLINT} --noout ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.mime.xml)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME metainfo_valid
             COMMAND ${APPSTREAMCLI} validate --no-net ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.metainfo.xml)
  endif()
  # The release list is written by hand; it must name the version being built.
  add_test(NAME metainfo_names_this_version
           COMMAND grep -qF "<release version=\"${PROJECT_VERSION}\""
                   ${DIVEVED_RESOURCES}/${DIVEVED_APP_ID}.metainfo.xml)
  add_test(NAME install_runs
           COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${CMAKE_BINARY_DIR}/install-check)
endif()
