#!/bin/sh
# Builds the Debian package as Debian builds its own programs: build type
# None, the flags of dpkg-buildflags with every hardening feature (PIE,
# stack protector, fortify, relro and bindnow), warnings as errors. The
# package lands in build-deb/. Arguments go to cmake, for instance
# -DMATCHES_MAINTAINER="Name <address>".
set -eu
cd "$(dirname "$0")/.."

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS, which is where fortify is.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@"
cmake --build build-deb -j
cd build-deb
rm -f ./*.deb
cpack -G DEB
