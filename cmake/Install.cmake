# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out for a Linux desktop, in the places GNUInstallDirs
# names: the program, its help page, a desktop entry, the icon in the hicolor theme
# at every usual size, and the AppStream metainfo read by software centres. The
# licence's terms and the history go where a distribution's packaging puts them
# (debian/copyright and debian/changelog, installed by dh).

# A distributor sets the real home page; software centres fetch the screenshot of the
# window (docs/screenshot.png) published under it.
set(QUILLANE_HOMEPAGE "https://quillane.example.org" CACHE STRING
    "Home page named in the AppStream metainfo and the package")
set(QUILLANE_SCREENSHOT_URL "${QUILLANE_HOMEPAGE}/docs/screenshot.png")

set(QUILLANE_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(QUILLANE_DESKTOP_FILE "${QUILLANE_GENERATED_DIR}/${QUILLANE_APP_ID}.desktop")
set(QUILLANE_METAINFO_FILE "${QUILLANE_GENERATED_DIR}/${QUILLANE_APP_ID}.metainfo.xml")

# The icons come from the code that draws the window's icon.
add_executable(quillane_icons tools/write_icons.cpp)
target_link_libraries(quillane_icons PRIVATE quillane_pictures)
set(QUILLANE_ICON_SIZES 16 32 48 64 128 256)
set(QUILLANE_ICON_FILES "")
foreach(size IN LISTS QUILLANE_ICON_SIZES)
  list(APPEND QUILLANE_ICON_FILES "${QUILLANE_ICON_DIR}/${size}x${size}/apps/${QUILLANE_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${QUILLANE_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quillane_icons> "${QUILLANE_ICON_DIR}" "${QUILLANE_APP_ID}"
  DEPENDS quillane_icons
  COMMENT "Drawing the program icon for the icon theme")
add_custom_target(quillane_theme_icons ALL DEPENDS ${QUILLANE_ICON_FILES})

# The window's WM_CLASS, by which an X11 task bar finds the entry: Qt names the
# class after the application name.
set(QUILLANE_WM_CLASS "Quillane")
# Composition files: their type for file managers, opened by the entry's %u, which also
# hands over a composition's code ("quillane:1-…") a link opens.
set(QUILLANE_MIME_TYPE application/x-quillane-composition)
set(QUILLANE_MIME_FILE "${QUILLANE_GENERATED_DIR}/${QUILLANE_APP_ID}.xml")
configure_file(data/quillane-mime.xml.in "${QUILLANE_MIME_FILE}" @ONLY)
configure_file(data/quillane.desktop.in "${QUILLANE_DESKTOP_FILE}" @ONLY)
configure_file(data/quillane.metainfo.xml.in "${QUILLANE_METAINFO_FILE}" @ONLY)

install(TARGETS quillane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Where the program looks for it (QUILLANE_INSTALLED_HELP_DIR).
install(DIRECTORY aide/ DESTINATION "${CMAKE_INSTALL_DATADIR}/quillane/aide")
install(FILES "${QUILLANE_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${QUILLANE_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${QUILLANE_ICON_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${QUILLANE_MIME_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")

# The manual page, in English and in French, compressed the way man finds them.
set(QUILLANE_HELP_PAGE "${CMAKE_INSTALL_FULL_DATADIR}/quillane/aide/index.htm")
set(QUILLANE_MAN_PAGES "")
foreach(page IN ITEMS quillane.1 quillane.fr.1)
  configure_file("data/${page}.in" "${QUILLANE_GENERATED_DIR}/man/${page}" @ONLY)
  add_custom_command(OUTPUT "${QUILLANE_GENERATED_DIR}/man/${page}.gz"
    COMMAND gzip -9nfk "${QUILLANE_GENERATED_DIR}/man/${page}"
    DEPENDS "${QUILLANE_GENERATED_DIR}/man/${page}"
    COMMENT "Compressing the manual page ${page}")
  list(APPEND QUILLANE_MAN_PAGES "${QUILLANE_GENERATED_DIR}/man/${page}.gz")
endforeach()
add_custom_target(quillane_man_pages ALL DEPENDS ${QUILLANE_MAN_PAGES})
install(FILES "${QUILLANE_GENERATED_DIR}/man/quillane.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${QUILLANE_GENERATED_DIR}/man/quillane.fr.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/fr/man1"
        RENAME quillane.1.gz)
