# Cross-compiles the Windows side (platform, environment and their tests) with Debian's mingw-w64 for 64-bit
# Windows. The posix thread variant of the compiler is used so that std::thread and std::mutex work.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test executables run under Wine; gtest_discover_tests and ctest start them through it.
find_program(QUAYSTEAD_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(QUAYSTEAD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUAYSTEAD_WINE})
endif()

# The whole program (preset windows-cross) links the static Qt, pugixml and libzip that tools/build-windows.sh
# builds outside the tree; it passes their install folders here. Their pkg-config files are the only ones
# searched, so that none of the host's libraries is taken for the target.
set(QUAYSTEAD_WINDOWS_PREFIXES "" CACHE STRING "Install folders of the static libraries for the Windows program")
if(QUAYSTEAD_WINDOWS_PREFIXES)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUAYSTEAD_WINDOWS_PREFIXES})
  set(quaystead_pkg_config_dirs "")
  foreach(prefix IN LISTS QUAYSTEAD_WINDOWS_PREFIXES)
    list(APPEND quaystead_pkg_config_dirs ${prefix}/lib/pkgconfig)
  endforeach()
  string(REPLACE ";" ":" quaystead_pkg_config_dirs "${quaystead_pkg_config_dirs}")
  set(ENV{PKG_CONFIG_LIBDIR} "${quaystead_pkg_config_dirs}")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
