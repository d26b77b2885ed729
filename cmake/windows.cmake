# The Windows build's own settings (cross-compiled with mingw-w64; scripts/build-windows.sh).

# GoogleTest for the test programs, compiled from the sources Debian's libgtest-dev ships.
set(NZ330_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${NZ330_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The release build's hardening in its Windows form: fortified C library calls and stack
# protection (both from mingw-w64's libssp), and address-space randomisation with a
# non-executable data area (the linker's --dynamicbase, --high-entropy-va and --nxcompat, as
# the Linux build has relocations resolved and made read-only at start).
if(NOT NZ330_SANITIZE)
    set(_release "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${_release}:-D_FORTIFY_SOURCE=2>"
                        "$<${_release}:-fstack-protector-strong>")
    add_link_options("$<${_release}:-fstack-protector-strong>"
                     "LINKER:--dynamicbase,--high-entropy-va,--nxcompat")
    link_libraries("$<${_release}:ssp>")
endif()
