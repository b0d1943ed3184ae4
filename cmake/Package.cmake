# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by CPack from what `cmake --install` lays out
# (scripts/package configures a build for the /usr prefix and runs it).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VENDOR "Quillane")
set(CPACK_PACKAGE_CONTACT "${QUILLANE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "choose the colours of a web page")
# Lines of the extended description stay well within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillane is a desktop tool, in French, that helps a web designer
choose the colours of a page: a base colour gives a palette of twelve
colours painted into a colour wheel and listed as HTML codes, nine
harmony schemes, and a page mock-up whose roles take their colours
from the wheel. Compositions are saved to small text files, copied to
the clipboard or printed.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUILLANE_HOMEPAGE}")
# Stripped as Debian's own tools strip: without debugging symbols, and without the
# compiler's notes and comments.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake")
# The package lays its files out under the prefix the program was built for, so
# that the help page is where the program looks for it.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quillane_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The shared libraries are read off the program by dpkg-shlibdeps; what it cannot
# see is named here: the faces of the window's texts and Qt's French texts for its
# own dialogs, loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
# The help page and the contact link open through the desktop's "open" request;
# on a Wayland session Qt draws natively with its Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

# The lintian tags that cannot be mended, each with its reason.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES data/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quillane)
endif()

include(CPack)
