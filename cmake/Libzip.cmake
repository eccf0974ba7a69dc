# libzip, which unpacks the program's template archive, as the target quaystead_libzip.
#
# Linux: the static libzip that tools/static-libraries.sh builds from Debian's own libzip source with deflate
# alone and no crypto library, linked into the program. Debian's shared libzip.so.4 would bring libcrypto.so.3
# (about 1.45 MB of resident memory and its relocations at every start), libbz2, liblzma and libzstd into the
# process, for an archive the program packs itself, deflated and not encrypted. The build scripts pass the
# folder (QUAYSTEAD_LIBZIP_PREFIX); a plain `cmake --preset` takes the one the scripts build for the installed
# libzip-dev.
# Windows: the static libzip of tools/build-windows.sh (or vcpkg's), found through pkg-config.
add_library(quaystead_libzip INTERFACE)
if(WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
  target_link_libraries(quaystead_libzip INTERFACE PkgConfig::LIBZIP)
  return()
endif()

set(QUAYSTEAD_LIBZIP_PREFIX "" CACHE PATH "Install folder of the static libzip (tools/static-libraries.sh)")
set(quaystead_libzip_prefix "${QUAYSTEAD_LIBZIP_PREFIX}")
if(NOT quaystead_libzip_prefix)
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} libzip-dev OUTPUT_VARIABLE quaystead_libzip_version
                  RESULT_VARIABLE quaystead_libzip_query ERROR_QUIET)
  set(quaystead_libzip_cache /var/cache/quaystead)
  if(DEFINED ENV{QUAYSTEAD_CACHE} AND NOT "$ENV{QUAYSTEAD_CACHE}" STREQUAL "")
    set(quaystead_libzip_cache "$ENV{QUAYSTEAD_CACHE}")
  endif()
  if(quaystead_libzip_query EQUAL 0 AND quaystead_libzip_version)
    set(quaystead_libzip_prefix "${quaystead_libzip_cache}/libzip-${quaystead_libzip_version}-linux-static")
  endif()
endif()
if(NOT EXISTS "${quaystead_libzip_prefix}/lib/libzip.a" OR NOT EXISTS "${quaystead_libzip_prefix}/include/zip.h")
  message(FATAL_ERROR "No static libzip in '${quaystead_libzip_prefix}': `bash tools/static-libraries.sh --libzip` "
                      "builds it (once, as root), or QUAYSTEAD_LIBZIP_PREFIX names its install folder.")
endif()
message(STATUS "libzip: ${quaystead_libzip_prefix}/lib/libzip.a (linked in)")
find_package(ZLIB REQUIRED)
target_include_directories(quaystead_libzip SYSTEM INTERFACE "${quaystead_libzip_prefix}/include")
target_link_libraries(quaystead_libzip INTERFACE "${quaystead_libzip_prefix}/lib/libzip.a" ZLIB::ZLIB)
