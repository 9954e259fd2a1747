# `cmake --install build --prefix DIR` lays the game out as a desktop expects it. The program looks for its assets in
# ../share/ostrevan beside itself when there are none in its own folder, so it runs from wherever it is called.
include(GNUInstallDirs)

install(TARGETS ostrevan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ostrevan-server)
    install(TARGETS ostrevan-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Without the baker's notes of what it has made (.baked, .stamp), which only a build folder needs.
install(DIRECTORY ${OSTREVAN_ASSET_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/ostrevan PATTERN ".*" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/dist/ostrevan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# So that software centres can list the game.
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.ostrevan.Ostrevan.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon is drawn at 256 design units and baked at twice that.
install(FILES ${OSTREVAN_ASSET_DIR}/images/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME ostrevan.png)
