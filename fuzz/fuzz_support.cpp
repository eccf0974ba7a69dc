/*
 * Turns bytes held in memory into files on disk: a function-local static owns the folder, writes
 * go below it, and a failure in either step ends the run through Finding.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

namespace quaystead::fuzz {

namespace {

struct Scratch {
  Scratch() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    // The process id keeps parallel runs apart: process 4711 may get /tmp/quaystead-fuzz-4711.
    folder =
        (error ? std::filesystem::path("/tmp") : base) / ("quaystead-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    // Sees only create_directories' result, which overwrote the earlier ones.
    if (error) Finding("the scratch folder cannot be made");
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  // Finding's abort() skips static destructors, so the folder outlives a finding.
  static const Scratch scratch;
  return scratch.folder;
}

std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path file = ScratchFolder() / name;
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes first, so the check also catches late write errors, besides a failed open.
  output.close();
  if (!output) Finding("a scratch file cannot be written");
  return file;
}

}  // namespace quaystead::fuzz
