// A game archive as the program meets it: the header, the block chain and the directories read, then every
// file restored. Whatever the bytes, the outcome is the files or an Error naming the archive.

#include <string>

#include "core/error.h"
#include "fuzz_support.h"
#include "gamedata/rda_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quaystead;
  const std::filesystem::path file = fuzz::WriteScratchFile("data0.rda", fuzz::Bytes(data, size));
  try {
    const gamedata::RdaArchive archive(file);
    for (const gamedata::RdaFile& entry : archive.Files()) {
      try {
        const std::string contents = archive.Read(entry);
        if (contents.size() != entry.size) fuzz::Finding("a file restored to another size than its entry's");
      } catch (const Error& error) {
        if (std::string(error.what()).find("data0.rda") == std::string::npos) {
          fuzz::Finding("an archive's error does not name it");
        }
      }
    }
  } catch (const Error& error) {
    if (std::string(error.what()).find("data0.rda") == std::string::npos) {
      fuzz::Finding("an archive's error does not name it");
    }
  }
  return 0;
}
