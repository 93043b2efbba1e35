# What a desktop needs besides the program: an entry for its menus, the icon at the sizes of an icon theme,
# drawn from the game's own art, the description that software centres show, and the manual page.
set(app_id io.tumbrelix.tumbrelix)
set(desktop ${CMAKE_BINARY_DIR}/desktop)

configure_file(assets/desktop/tumbrelix.desktop ${desktop}/${app_id}.desktop COPYONLY)
configure_file(assets/desktop/tumbrelix.metainfo.xml ${desktop}/${app_id}.metainfo.xml @ONLY)

set(icon_art ${CMAKE_SOURCE_DIR}/assets/art/title/WindowIcon.svg ${CMAKE_SOURCE_DIR}/assets/art/style.css)
add_custom_command(
  OUTPUT ${desktop}/icons/512x512/apps/tumbrelix.png
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tumbrelix-pack> icons ${CMAKE_SOURCE_DIR}/assets ${desktop}/icons
  DEPENDS tumbrelix-pack ${icon_art}
  COMMENT "Drawing the desktop's icons")
add_custom_target(icons ALL DEPENDS ${desktop}/icons/512x512/apps/tumbrelix.png)

# The manual page is written from the words of --help, and so follows them.
add_custom_command(
  OUTPUT ${desktop}/tumbrelix.6
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${CMAKE_SOURCE_DIR}/scripts/manual-page
          $<TARGET_FILE:tumbrelix> 6 ${release_date} ${desktop}/tumbrelix.6
  DEPENDS tumbrelix ${CMAKE_SOURCE_DIR}/scripts/manual-page
  COMMENT "Writing the manual page from --help")
add_custom_target(manual ALL DEPENDS ${desktop}/tumbrelix.6)

install(FILES ${desktop}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${desktop}/tumbrelix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Everything that `cmake --install` takes, which ./play and ./check build so that it works after either.
add_custom_target(shipped)
add_dependencies(shipped tumbrelix assets icons manual)
