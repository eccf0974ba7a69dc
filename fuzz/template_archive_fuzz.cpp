// The template archive as the first start unpacks it: whatever the zip holds, the unpacking either refuses it
// with a message or writes files below the destination only.

#include <string>

#include "app/template_archive.h"
#include "core/error.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quaystead;
  namespace fs = std::filesystem;
  const fs::path folder = fuzz::ScratchFolder();
  std::error_code ignored;
  fs::remove_all(folder / "program", ignored);
  fs::create_directories(folder / "program", ignored);
  const fs::path archive = fuzz::WriteScratchFile("xmlg.zip", fuzz::Bytes(data, size));
  try {
    ExtractArchive(archive, folder / "program");
  } catch (const Error&) {
  }
  // Nothing may land beside the destination: the scratch folder holds the archive and the destination alone.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path name = entry.path().filename();
    if (name != "xmlg.zip" && name != "program") fuzz::Finding("the archive wrote outside its destination");
  }
  return 0;
}
