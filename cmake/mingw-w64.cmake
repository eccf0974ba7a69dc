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
