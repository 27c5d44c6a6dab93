# The protections that Debian's packages get, in every build the project
# makes itself: a position-independent game, with its relocations read-only
# and bound at start, a canary in every function with a buffer on its
# stack, the C library's checked string and memory functions, probes that
# keep a large frame from jumping over the stack's guard page, and, where
# the processor has them, marks for its checks of branches and returns.
#
# The builder's own flags win, as they do for warnings: a protection that
# CMAKE_CXX_FLAGS or CMAKE_EXE_LINKER_FLAGS already names, either way
# (dpkg-buildflags, a packager's -fno-stack-protector), is left to them and
# not given again. MATCHES_HARDEN=OFF leaves every one to the builder.
#
# The web build has none of these: WebAssembly has no stack to smash and
# no relocations to protect. Windows takes the canary alone; its
# executables are position-independent and non-executable data by default.
option(MATCHES_HARDEN "Build with the hardening of Debian's packages" ON)
if(NOT MATCHES_HARDEN OR EMSCRIPTEN)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

set(builder_flags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
# Whether the builder's flags name a protection, by a regular expression.
function(builder_names pattern result)
    if(builder_flags MATCHES "${pattern}")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# At the link too: mingw-w64 takes the canary's functions from libssp.
builder_names("-f(no-)?stack-protector" builder_canary)
if(NOT builder_canary)
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong)
endif()
if(WIN32)
    return()
endif()

# Each where the compiler has it for this processor (GCC 12 takes stack
# clash protection on RISC-V, but has no probes for it there). The marks
# of branches are x86's (IBT and shadow stacks) and arm64's (BTI and
# return address signing).
builder_names("-f(no-)?stack-clash-protection" builder_clash)
if(NOT builder_clash)
    check_cxx_compiler_flag(-fstack-clash-protection MATCHES_STACK_CLASH)
    if(MATCHES_STACK_CLASH)
        add_compile_options(-fstack-clash-protection)
    endif()
endif()
builder_names("-fcf-protection|-mbranch-protection" builder_branches)
if(NOT builder_branches)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
        set(branches -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        set(branches -mbranch-protection=standard)
    endif()
    if(branches)
        check_cxx_compiler_flag(${branches} MATCHES_BRANCH_MARKS)
        if(MATCHES_BRANCH_MARKS)
            add_compile_options(${branches})
        endif()
    endif()
endif()

# Position-independent, so that the system loads the game at an address
# of its own choosing. The libraries of the floors go into executables
# alone, and are compiled as they are; a shared library is
# position-independent code anyway. A static game (MATCHES_STATIC) is
# static-pie where the C library has the start file for it (Debian 12:
# amd64, i386 and arm64), -static-pie in place of -static, since the two
# together link neither.
builder_names("-f(no-)?(pie|PIE|pic|PIC)|-(no-|static-)?pie" builder_pie)
if(NOT builder_pie)
    set(type "$<TARGET_PROPERTY:TYPE>")
    add_compile_options(
        "$<$<IN_LIST:${type},EXECUTABLE;STATIC_LIBRARY;OBJECT_LIBRARY>:-fPIE>")
    add_link_options("$<$<STREQUAL:${type},EXECUTABLE>:-pie>")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=rcrt1.o
                    OUTPUT_VARIABLE start_file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${start_file}")
        set(MATCHES_STATIC_LINK -static-pie)
    endif()
endif()
builder_names("relro" builder_relro)
if(NOT builder_relro)
    add_link_options(-Wl,-z,relro)
endif()
builder_names("[ ,](now|lazy)([ ,]|$)" builder_binding)
if(NOT builder_binding)
    add_link_options(-Wl,-z,now)
endif()

# The checked functions need the optimiser's knowledge of object sizes:
# level 3 where the compiler and the C library have it, else 2. Debian 12's
# i386 C library has level 3's checked memset in a form that a static-pie
# cannot link: the test links as the game does. The sanitizers check every
# access already, and their interceptors are not to be checked twice.
builder_names("_FORTIFY_SOURCE" builder_fortify)
if(NOT builder_fortify AND NOT MATCHES_SANITIZE AND NOT MATCHES_FUZZ)
    set(CMAKE_REQUIRED_FLAGS "-O2 -fPIE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
    if(MATCHES_STATIC)
        set(CMAKE_REQUIRED_LINK_OPTIONS ${MATCHES_STATIC_LINK})
    endif()
    check_cxx_source_compiles([[
        #include <cstring>
        #if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
        #error "no level 3"
        #endif
        char buf[64];
        int main(int argc, char **argv) {
            const std::size_t n = std::strlen(argv[0]) % 16;
            std::memset(buf + argc, 0, n);
            std::memcpy(buf + argc + n, argv[0], n);
            std::memmove(buf + argc, buf + n, n);
            return buf[1];
        }
    ]] MATCHES_FORTIFY_3)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(MATCHES_FORTIFY_3)
        set(fortify 3)
    else()
        set(fortify 2)
    endif()
    # Undefined first: some compilers define a level of their own.
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>"
                        "$<${optimised}:-D_FORTIFY_SOURCE=${fortify}>")
endif()
