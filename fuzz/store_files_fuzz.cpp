// The stores' files as the search meets them: the bytes stand as Steam's library list, as the game's app
// manifest and as Heroic's installed.json in a scratch HOME, and the whole store search runs over them.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "environment/game_stores.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path& home = quaystead::fuzz::ScratchFolder();
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("STEAM_DIR");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = quaystead::fuzz::Bytes(data, size);
  for (const char* name : {".local/share/Steam/steamapps/libraryfolders.vdf",
                           ".local/share/Steam/steamapps/appmanifest_916440.acf",
                           ".config/heroic/legendaryConfig/legendary/installed.json"}) {
    std::error_code ignored;
    std::filesystem::create_directories((quaystead::fuzz::ScratchFolder() / name).parent_path(), ignored);
    quaystead::fuzz::WriteScratchFile(name, bytes);
  }
  // No game folder exists in the scratch HOME: whatever the files say, nothing may be found.
  if (quaystead::environment::FindGameInStores())
    quaystead::fuzz::Finding("a game found without its executable");
  (void)quaystead::environment::EpicGameFolders();
  return 0;
}
