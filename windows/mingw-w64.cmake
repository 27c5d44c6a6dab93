# Cross-builds for 64-bit Windows with Debian's mingw-w64, in its posix
# threads flavour (the win32 flavour has no std::mutex, which GoogleTest
# needs). Everything is linked statically, so that matches.exe runs without
# a DLL beside it. The tests run under wine (see wine-run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Tests and test discovery run under wine, in a prefix of the build's own.
# Without wine, the game builds alone.
find_program(MATCHES_WINE NAMES wine)
if(MATCHES_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine)
else()
    message(STATUS "wine was not found: the tests are not built")
    set(BUILD_TESTING OFF CACHE BOOL "Build the tests")
endif()
