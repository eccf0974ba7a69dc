# The Debian package for Linux players, made by CPack from the release build:
#   cmake --preset release && cmake --build --preset release && (cd build/release && cpack -G DEB)
# The program goes to /usr/bin; the menu entry, the icons, the AppStream metainfo and the licence files beside
# it in /usr/share. An installed program cannot write beside itself, so it keeps its files in the user's data
# folder (platform::ProgramDataFolder).
include(GNUInstallDirs)

set(QUAYSTEAD_APP_ID net.larchwick.Quaystead)
set(linux_resources ${PROJECT_SOURCE_DIR}/resources/linux)

install(TARGETS quaystead RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${linux_resources}/${QUAYSTEAD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_resources}/${QUAYSTEAD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 48 128 256)
  install(FILES ${linux_resources}/icons/quaystead_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUAYSTEAD_APP_ID}.png)
endforeach()

# Debian's place for a package's licence is /usr/share/doc/<package>/copyright; the full texts stand beside it.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quaystead)
install(FILES ${linux_resources}/copyright ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md
              ${PROJECT_SOURCE_DIR}/resources/CREDITS.md ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt
        DESTINATION ${doc_dir})
# Debian wants the changelog and the manual page compressed, with fixed bytes (gzip -n: no name, no time).
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/quaystead.1.gz)
add_custom_command(OUTPUT ${changelog} COMMAND gzip -9 -n -c ${linux_resources}/changelog > ${changelog}
                   DEPENDS ${linux_resources}/changelog)
add_custom_command(OUTPUT ${manual_page} COMMAND gzip -9 -n -c ${linux_resources}/quaystead.1 > ${manual_page}
                   DEPENDS ${linux_resources}/quaystead.1)
add_custom_target(quaystead_package_documents ALL DEPENDS ${changelog} ${manual_page})
install(FILES ${changelog} DESTINATION ${doc_dir})
install(FILES ${linux_resources}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quaystead)
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaystead)
set(CPACK_PACKAGE_VENDOR Larchwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Larchwick <quaystead@larchwick.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "building editor for Anno 1800 that writes its changes as a mod")
# Debian's control file wants description lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quaystead changes building values that Anno 1800 does not let you set:
the reach and item families of the item buildings, the influence ranges of
the public-service buildings and the logistics values. It shows every value
beside the game's own and writes the changes as a mod for the game's mod
loader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for a game, not a game (Debian's section games is for games in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://larchwick.net/quaystead)
# The shared libraries the program links come from dpkg-shlibdeps (libzip is not among them: it is linked in,
# cmake/Libzip.cmake). Qt's platform plugins are only loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
include(CPack)
