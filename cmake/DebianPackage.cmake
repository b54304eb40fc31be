# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in the release build folder (scripts/package).
# The run-time dependencies are read from the program and its overlay file by
# dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME tarmelon)
set(CPACK_PACKAGE_VENDOR OSTRELIA)
set(CPACK_PACKAGE_CONTACT "OSTRELIA <tarmelon@ostrelia.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escritorio de pantalla completa en modo texto")
# The lines below the summary; CPack indents them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Un escritorio para un solo usuario, en español, en una pantalla de 80x25 con la\n"
       "página de códigos 437 y los 16 colores CGA: una barra de menús con persianas y\n"
       "submenús, herramientas de directorios y archivos, protección de archivos,\n"
       "utilidades del sistema y un módulo de estadística. Se maneja con el teclado y el\n"
       "ratón en xterm, GNOME Terminal, tmux, por SSH o en la consola de Linux.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Every Debian package carries its copyright file in its documentation folder.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
include(CPack)
