#pragma once

// Shared by the fuzz targets: a scratch folder of this process for the readers that take a file, and the
// check every target ends with.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace quaystead::fuzz {

// A folder of this process below the temporary folder, made at the first call and removed when the process
// ends normally (a crash leaves it for the report).
const std::filesystem::path& ScratchFolder();

// Writes the bytes to ScratchFolder()/name, replacing what was there, and returns the path.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes);

// Stops the run with a report: a finding that is no crash (a document that saves but does not read back, an
// output that breaks its own format).
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quaystead::fuzz
