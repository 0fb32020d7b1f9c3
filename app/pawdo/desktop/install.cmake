# Installing the desktop game: the program under bin/, its content under
# share/pawdo/ (found beside the program, so the tree can move), the
# launcher entry, icons drawn by the game, AppStream metadata with the
# game's own screenshots; and the .deb CPack builds from it (cpack -G DEB).
include(GNUInstallDirs)
find_program(XVFB_RUN xvfb-run)
set(PAWDO_APP_ID org.pawdo.Pawdo)
set(PAWDO_HOMEPAGE "https://pawdo.example.org" CACHE STRING "The game's web page, named by the AppStream metadata")
set(art ${CMAKE_CURRENT_BINARY_DIR}/desktop-art)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/desktop/${PAWDO_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${PAWDO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS pawdo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pawdo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/${PAWDO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PAWDO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" -DPAWDO=$<TARGET_FILE:pawdo> -DXVFB_RUN=${XVFB_RUN}
  -DOUT=${art} -DSCRIPTS=${CMAKE_CURRENT_SOURCE_DIR}/desktop -P ${CMAKE_CURRENT_SOURCE_DIR}/desktop/draw_art.cmake
  COMMAND_ERROR_IS_FATAL ANY)")
install(DIRECTORY ${art}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(DIRECTORY ${art}/screenshots DESTINATION ${CMAKE_INSTALL_DOCDIR})
