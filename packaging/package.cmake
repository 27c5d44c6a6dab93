# The Debian package, built by `cpack -G DEB` (see packaging/build-deb.sh).
# It lays the files out as Debian keeps a game: the program in /usr/games,
# the manual page compressed, the copyright and the changelog in
# /usr/share/doc/matches. These rules belong to the component "deb", which
# a plain `cmake --install` leaves out.

set(MATCHES_MAINTAINER "matches developers <matches@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(deb_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)

install(TARGETS matches RUNTIME DESTINATION games
        COMPONENT deb EXCLUDE_FROM_ALL)
# Stripped as Debian strips its programs, of the compiler's notes too.
install(CODE "
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                            --remove-section=.note --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/matches\"
                    COMMAND_ERROR_IS_FATAL ANY)
    " COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${deb_doc}
        COMPONENT deb EXCLUDE_FROM_ALL)
# Installs file into dir, compressed as Debian wants it: best compression,
# and no name or time stamp in the header.
function(install_gzipped file dir)
    get_filename_component(name ${file} NAME)
    install(CODE "
        set(to \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}\")
        file(MAKE_DIRECTORY \"\${to}\")
        execute_process(COMMAND gzip -9n -c \"${file}\"
                        OUTPUT_FILE \"\${to}/${name}.gz\"
                        COMMAND_ERROR_IS_FATAL ANY)
        " COMPONENT deb EXCLUDE_FROM_ALL)
endfunction()
install_gzipped(${PROJECT_SOURCE_DIR}/doc/matches.6 ${CMAKE_INSTALL_MANDIR}/man6)
install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/changelog ${deb_doc})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT "${MATCHES_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console game of matches for two players")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Matches lie in rows. Two players take turns to take one match or more"
    "from a single row, and whoever empties the board loses. Either player"
    "can be a person at the keyboard or the computer, which plays by fixed"
    "rules. The board is set on the command line, up to a million rows; the"
    "texts of the game are in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
