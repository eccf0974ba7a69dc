/*
 * Checks how a mod's ModID is read, first from manifest text and then from a mod folder on disk.
 * Both paths answer an empty string instead of an error when no usable ID is found.
 */
#include "environment/mod_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;

TEST(ModIdOfManifest, ReadsOnlyTheTopLevelStringModId) {
  // Comments around the JSON are accepted, but an unclosed object or trailing text voids an ID
  // already seen. The 100000 open brackets check that deep nesting gives an empty result rather
  // than exhausting the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"ModID\": \"A\"}", "A"},
      {"/* c */ {\"Other\": {\"ModID\": \"inner\"}, \"ModID\": \"outer\"} // end", "outer"},
      {"{\"Other\": {\"ModID\": \"inner\"}}", ""},
      {"{\"ModID\": 7}", ""},
      {"[{\"ModID\": \"A\"}]", ""},
      {"{\"ModID\": \"A\"", ""},
      {"{\"ModID\": \"A\"} trailing", ""},
      {"{\"ModID\": \"\\u00c4rger\"}", "Ärger"},
      {std::string(100000, '['), ""},
      {"", ""},
  };
  for (const auto& [manifest, expected] : cases) {
    // Cut to 60 bytes so that a failing bracket case doesn't flood the log.
    EXPECT_EQ(ModIdOfManifest(manifest), expected) << manifest.substr(0, 60);
  }
}

TEST(ModIdOfModFolder, ReadsTheFoldersManifestAndNothingElse) {
  test::TemporaryFolder temporary;
  const fs::path folder = temporary.path() / "-[ZZZ Quaystead] Ranges and Capacities";
  EXPECT_EQ(ModIdOfModFolder(folder), "");  // no folder
  fs::create_directories(folder);
  EXPECT_EQ(ModIdOfModFolder(folder), "");  // no manifest
  test::WriteBytes(folder / "modinfo.json", "{\"ModID\": \"Quaystead Ranges and Capacities\"}");
  EXPECT_EQ(ModIdOfModFolder(folder), "Quaystead Ranges and Capacities");
  // A manifest too large to be one is not read.
  fs::resize_file(folder / "modinfo.json", kLargestManifest + 1);
  EXPECT_EQ(ModIdOfModFolder(folder), "");
  // The file has to go first, since create_directories fails where a regular file holds the name.
  fs::remove(folder / "modinfo.json");
  fs::create_directories(folder / "modinfo.json");
  EXPECT_EQ(ModIdOfModFolder(folder), "");  // a folder by the manifest's name
}

}  // namespace
}  // namespace quaystead::environment
