# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the release build folder (or its `package` target) makes a Debian
# package of what cmake/Install.cmake installs, under /usr. Its version is project()'s;
# its dependencies are found by dpkg-shlibdeps from the libraries the binaries link, so
# they follow the Qt and C++ runtime the build used. The desktop, icon and MIME caches
# are refreshed by the triggers of the packages that own them, so it needs no scripts.
set(DIVEVED_PACKAGE_MAINTAINER "Diveved developers <maintainers@diveved.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DIVEVED_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Diveved developers")
set(CPACK_PACKAGE_CONTACT "${DIVEVED_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "laboratory for Conway's Game of Life and its relatives")
# Lines are kept short, as the Debian tools show them unwrapped.
set(CPACK_PACKAGE_DESCRIPTION
    "Diveved lets you paint live cells on a board and watch them evolve under\n\
Conway's Game of Life or any other birth/survival rule of its family, on a\n\
finite board of up to 512 cells a side, with or without wrapped edges, or on\n\
an infinite canvas. It runs, steps, steps back, undoes and redoes; keeps\n\
built-in and saved patterns; charts the live-cell count; and reads and\n\
writes RLE, plaintext and Macrocell pattern files.\n\
.\n\
This package also holds diveved-cli, which runs, describes and converts\n\
boards from scripts.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
