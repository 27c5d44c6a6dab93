# Cross-builds for another Debian architecture, named as Debian names it:
#
#   cmake -S . -B build-arm64 --toolchain cmake/cross.cmake -DMATCHES_ARCH=arm64
#
# with that architecture's compiler (g++-<triplet>) and its own GoogleTest
# (libgtest-dev:<arch>, through multiarch). The tests run under qemu-user
# (qemu-user-static), unless the machine runs the architecture itself, as
# an amd64 kernel runs i386 programs; without either, they are not built.
# Debian's package takes this file in a cross build (debian/rules).
if(NOT MATCHES_ARCH)
    set(MATCHES_ARCH $ENV{MATCHES_ARCH})
endif()
if(NOT MATCHES_ARCH)
    message(FATAL_ERROR "name the architecture: -DMATCHES_ARCH=arm64, say")
endif()
# try_compile reads this file again, and must see the architecture too.
set(ENV{MATCHES_ARCH} ${MATCHES_ARCH})

function(debian_arch variable query)
    execute_process(
        COMMAND dpkg-architecture -a${MATCHES_ARCH} -q${query}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} ${value} PARENT_SCOPE)
endfunction()
debian_arch(triplet DEB_HOST_GNU_TYPE)
debian_arch(multiarch DEB_HOST_MULTIARCH)
debian_arch(cpu DEB_HOST_GNU_CPU)
debian_arch(build_arch DEB_BUILD_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cpu})
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# The project itself is C++ only; GoogleTest, built from source where the
# target has none, is C and C++, and must not take the build machine's cc.
set(CMAKE_C_COMPILER ${triplet}-gcc)
# The target's libraries, GoogleTest's among them, are found where
# multiarch puts them: /usr/lib/<multiarch>.
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})

if(NOT MATCHES_ARCH STREQUAL build_arch
   AND NOT (build_arch STREQUAL "amd64" AND MATCHES_ARCH STREQUAL "i386"))
    # qemu names a few processors otherwise than the GNU triplet does.
    set(qemu_cpu ${cpu})
    if(cpu MATCHES "^i.86$")
        set(qemu_cpu i386)
    elseif(cpu STREQUAL "powerpc64le")
        set(qemu_cpu ppc64le)
    endif()
    find_program(MATCHES_QEMU qemu-${qemu_cpu}-static)
    if(MATCHES_QEMU)
        # Its libraries are those of the cross compiler, under
        # /usr/<triplet>, and they only: the loader would otherwise take
        # the libc6:<arch> that multiarch may have installed too, through
        # the machine's own ld.so.cache, and a libc of another version
        # than the loader hangs the program. Cached, so that scripts find
        # it in the build's CMakeCache.txt.
        set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_cpu}-static
            -L /usr/${triplet} -E LD_LIBRARY_PATH=/usr/${triplet}/lib
            CACHE STRING "How the tests run a program of the target")
    else()
        # Nothing here can run the tests: they are left out, as a Debian
        # cross build leaves them out with nocheck.
        set(BUILD_TESTING OFF CACHE BOOL
            "no qemu-${qemu_cpu}-static (Debian: qemu-user-static) to run them")
    endif()
endif()
