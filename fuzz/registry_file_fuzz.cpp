// The registry file as the program meets it at start-up: read the record and the game's keys, then write the
// record, which replaces the file (a broken one is kept aside), and read it back.

#include <stdlib.h>

#include <string>

#include "core/error.h"
#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

using namespace quaystead;

constexpr const char* kRecord = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = platform::RegistryFilePath();
  std::error_code ignored;
  std::filesystem::remove_all(file.parent_path(), ignored);
  std::filesystem::create_directories(file.parent_path(), ignored);
  fuzz::WriteScratchFile("Quaystead/registry.xml", fuzz::Bytes(data, size));

  for (const char* path : {kRecord, "SOFTWARE\\WOW6432Node\\Ubisoft\\Anno 1800",
                           "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553"}) {
    const platform::RegistryHive hive =
        path == kRecord ? platform::RegistryHive::CurrentUser : platform::RegistryHive::LocalMachine;
    (void)platform::RegistryKeyExists(hive, path);
    const platform::RegistryKey key(hive, path, platform::RegistryAccess::Read, false);
    (void)key.ReadString("GameLocation");
    (void)key.ReadString("InstallDir");
  }

  // Writing must work on whatever was there, and what was written must read back as written.
  const std::string location = "/home/player/Games/Anno 1800";
  try {
    platform::RegistryKey record(platform::RegistryHive::CurrentUser, kRecord, platform::RegistryAccess::Full,
                                 true);
    record.WriteStrings({{"GameLocation", location}, {"Company", "Larchwick"}});
    if (record.ReadString("GameLocation") != location) fuzz::Finding("a written value reads back changed");
  } catch (const Error& error) {
    fuzz::Finding(error.what());
  }
  return 0;
}
