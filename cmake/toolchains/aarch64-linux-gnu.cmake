# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross build for 64-bit ARM Linux on a Debian machine with the arm64 architecture
# added (dpkg --add-architecture arm64) and the :arm64 development packages
# installed beside the native ones. Programs run under qemu user emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch: arm64 libraries and CMake packages live under /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The arm64 loader and libraries are found from the multiarch root "/".
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static -L /)

# moc, uic and rcc are this machine's (qt6-base-dev-tools); Qt 6 reads their
# CMake packages from the host's multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
    CACHE PATH "CMake packages of the host Qt tools")
