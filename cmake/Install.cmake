# `cmake --install` puts the application where a Linux desktop finds it: the binary,
# its desktop entry, its icon (scalable, and bitmaps for desktops without SVG
# support), its AppStream metainfo and the file types it opens (a shared-mime-info
# package), all under the application id.
include(GNUInstallDirs)

set(DIVEVED_RESOURCES ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS diveved RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
  add_test(NAME install_runs
           COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${CMAKE_BINARY_DIR}/install-check)
endif()
