# Writes a header naming one SHA-256 over the given source files, so that the program can tell what it worked
# out from its own code before (kept in a cache) from what another build of it would work out.
# Run as: cmake -DOUTPUT=<header> -DNAME=<constant> -DSOURCES=<file;file;...> -P SourceFingerprint.cmake
set(combined "")
foreach(source IN LISTS SOURCES)
  file(SHA256 "${source}" hash)
  string(APPEND combined "${hash}\n")
endforeach()
string(SHA256 fingerprint "${combined}")
string(SUBSTRING "${fingerprint}" 0 16 fingerprint)
set(text "#pragma once\n// Generated at build time from the sources it names a fingerprint of.\ninline constexpr char ${NAME}[] = \"${fingerprint}\";\n")
# Rewritten only when it changes, so that an unchanged fingerprint rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
