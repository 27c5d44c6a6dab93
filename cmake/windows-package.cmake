# The Windows build installs into one folder, as Windows programs are laid
# out, and `cpack` makes of it matches-VERSION-win64.zip: the program, the
# README, the licence, and the manual as plain text with Windows line ends;
# with NSIS, also an installer.
install(TARGETS matches RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

find_program(MATCHES_GROFF groff)
if(MATCHES_GROFF)
    set(manual ${CMAKE_CURRENT_BINARY_DIR}/matches.txt)
    # Plain ASCII, without the overstrikes of bold and underline.
    add_custom_command(OUTPUT ${manual}
        COMMAND ${MATCHES_GROFF} -man -Tascii -P-c -P-b -P-u
                ${PROJECT_SOURCE_DIR}/doc/matches.6 > ${manual}.lf
        COMMAND sed "s/$/\\r/" ${manual}.lf > ${manual}
        DEPENDS ${PROJECT_SOURCE_DIR}/doc/matches.6
        VERBATIM)
    add_custom_target(manual_text ALL DEPENDS ${manual})
    install(FILES ${manual} DESTINATION .)
else()
    message(WARNING "groff was not found (Debian: groff-base): "
                    "the package holds no manual")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# And an installer, where NSIS is there: 64-bit, so that it installs into
# the 64-bit Program Files and runs where only 64-bit programs can.
find_program(MATCHES_MAKENSIS makensis)
if(MATCHES_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()
include(CPack)
