# The client carries its screens, pictures and fonts inside it, so these three files are the whole installation.
install(TARGETS pavilo)

configure_file(${CMAKE_CURRENT_LIST_DIR}/pavilo.desktop.in ${PAVILO_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${PAVILO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/brand/app_icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${PAVILO_APP_ID}.svg)
