# The Debian package (tools/package.sh runs cpack on a build configured for the prefix /usr):
# what data/ installs, with the licence and a changelog where Debian wants them.

set(TAVRINO_PACKAGE_MAINTAINER "Tavrino developers <tavrino@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavrino)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${doc_dir})
string(TIMESTAMP package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.Debian
               ${CMAKE_BINARY_DIR}/package/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz
                   COMMAND ${GZIP} -9n -c changelog.Debian > changelog.Debian.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.Debian
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrino)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Tavrino developers")
set(CPACK_PACKAGE_CONTACT "${TAVRINO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws the apparent path of the sun on a 360° panorama")
# One text (a plain list would be joined by ";"), its lines short enough for Debian's tools.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tavrino computes the sun's azimuth and altitude over a place at every\n"
       "step of a time span and draws each position as a white disc on a black\n"
       "360° panorama, north at the edges and the horizon across the middle.\n"
       "Several paths can share one image, and the full-size image, with the\n"
       "sun at its true angular size, can be saved as a BMP file.\n"
       "\n"
       "The command-line tool tavrino-path draws the same paths without a\n"
       "window and writes them as tables, images and labelled charts, with\n"
       "sunrise, sunset and twilight times.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME tavrino)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
