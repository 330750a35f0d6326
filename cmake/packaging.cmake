# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(KELVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kelvane-save-game-editor)

if(TARGET kelvane-grid)
    install(TARGETS kelvane-grid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
        install(FILES cli/kelvane-grid.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endif()

if(TARGET KelvaneSaveGameEditor)
    install(TARGETS KelvaneSaveGameEditor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
        install(FILES ui/res/kelvane-save-game-editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        foreach(size 16 32 48)
            install(FILES ${KELVANE_ICON_PNG_DIR}/${size}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                    RENAME kelvane-save-game-editor.png)
        endforeach()
    endif()
endif()

install(FILES README.md DESTINATION ${KELVANE_DOC_DIR})
install(FILES examples/grid-example.svg DESTINATION ${KELVANE_DOC_DIR}/examples)

set(CPACK_PACKAGE_NAME kelvane-save-game-editor)
set(CPACK_PACKAGE_VENDOR "Quorlex7 App")
set(CPACK_PACKAGE_CONTACT "Kelvane Save Game Editor developers <editor@quorlex7.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the starting grid of Kelvane save games, with the kelvane-grid tool")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
