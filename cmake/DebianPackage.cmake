# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build directory makes orvanta_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME orvanta)
# Debian versions follow the three-part release number, not the four-part
# application version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "The Orvanta authors")
set(CPACK_PACKAGE_CONTACT "Orvanta maintainers <orvanta@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "adviser for choosing the inventive standards of Su-Field analysis")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta asks a series of yes-or-no questions about an inventive problem and its
Su-Field model and names the standards, or groups of standards, to apply.
A catalogue shows the description and illustrations of every standard.
The user interface is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/orvanta/orvanta)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialog font with the classic metrics; the program falls back to
# another font without it. Qt's translations put its own texts (a text
# pane's menu, the print and file dialogs) in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation2, qt6-translations-l10n")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "${CMAKE_BINARY_DIR}/")

include(CPack)
