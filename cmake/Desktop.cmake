# What a desktop needs besides the program: an entry for its menus, the icon at the sizes of an icon theme,
# drawn from the game's own art, and the description that software centres show.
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

install(FILES ${desktop}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${desktop}/icons/ DESTINATION share/icons/hicolor)
