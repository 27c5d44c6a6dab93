# The Windows build: matches.exe with its icon, version and manifest, laid
# out in one folder, as Windows programs are, with a player's text for
# Windows and the licence, both with Windows line ends. `cpack` makes of it
# matches-VERSION-win64.zip and, with NSIS, an installer.
enable_language(RC)
set(vendor "the matches developers")
set(copyright "Copyright (c) 2026 the matches developers")
set(description "${PROJECT_DESCRIPTION}")
string(REPLACE "." "," version_commas "${PROJECT_VERSION},0")
set(icon ${PROJECT_SOURCE_DIR}/icon/matches.ico)
set(manifest ${CMAKE_CURRENT_BINARY_DIR}/matches.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/matches.manifest.in ${manifest} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/matches.rc.in matches.rc @ONLY)
target_sources(matches PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/matches.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/matches.rc
                            PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
# The same bytes from every build: no link time in the executable, which
# the linker strips itself (strip would write the time in again).
target_link_options(matches PRIVATE -Wl,--no-insert-timestamp
                    $<$<CONFIG:Release,MinSizeRel>:-s>)

set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
set(licence ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${readme} @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${licence} @ONLY NEWLINE_STYLE CRLF)

install(TARGETS matches RUNTIME DESTINATION .)
install(FILES ${readme} ${licence} DESTINATION .)
# The same bytes from every build, the zip and the installer too: what
# they hold bears one time, SOURCE_DATE_EPOCH where it is set, else the
# time of the last commit, as the files' times and as cpack's own.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(CMAKE_HOST_UNIX AND NOT epoch STREQUAL "")
    install(CODE "set(epoch ${epoch})")
    install(CODE [[
        file(GLOB_RECURSE installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*")
        execute_process(COMMAND touch -h -d @${epoch} ${installed})
    ]])
    # A zip stores its times in local time: the zip's are UTC's, whatever
    # the time zone of the machine that makes it.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/cpack-epoch.cmake
         "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
         "    set(ENV{SOURCE_DATE_EPOCH} ${epoch})\n"
         "endif()\n"
         "set(ENV{TZ} UTC)\n")
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-epoch.cmake)
endif()

set(CPACK_GENERATOR ZIP)
# Every value reaches the generators as it is written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "${vendor}")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${licence})

# And an installer, where NSIS is there: 64-bit, so that it installs into
# the 64-bit Program Files and runs where only 64-bit programs can.
find_program(MATCHES_MAKENSIS makensis)
if(MATCHES_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64)
    set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
    set(CPACK_NSIS_MUI_ICON ${icon})
    set(CPACK_NSIS_MUI_UNIICON ${icon})
    set(CPACK_NSIS_INSTALLED_ICON_NAME matches.exe)
    # The Start menu: the game, and the player's text.
    set(CPACK_NSIS_MENU_LINKS matches.exe matches README.txt "matches, how to play")
    # The files' times are not kept in the installer, which would hold the
    # times cpack made its own files at; the installed files bear the time
    # they were installed at.
    set(CPACK_NSIS_DEFINES "SetDateSave off")
    # The project's own installer script, in place of CMake's: it says
    # what it changes.
    set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
    set(CPACK_MATCHES_VERSION4 ${PROJECT_VERSION}.0)
    set(CPACK_MATCHES_INSTALLER_DESCRIPTION "Installer of ${PROJECT_NAME}: ${description}")
    set(CPACK_MATCHES_COPYRIGHT "${copyright}")
endif()
include(CPack)
