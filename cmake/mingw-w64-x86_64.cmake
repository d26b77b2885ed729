# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads compilers, which
# give std::thread and std::mutex). Used for Qt's own build and for the tool's
# (scripts/build-windows.sh). Libraries, headers and packages come only from the mingw-w64 root
# and from the prefixes the build adds to CMAKE_FIND_ROOT_PATH (the cross-built Qt); programs
# that run during the build (moc, rcc, lrelease) come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
