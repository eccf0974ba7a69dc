// What a player or another program may have put in the place of a file the program reads or writes: a link
// or a hard link to a file of theirs, a pipe, a device, a folder, a sparse file far larger than any the
// program reads. Each reader reads through a link and refuses everything that is no regular file, or too
// large, with a message that names the file (or takes it for missing, where a missing file is no fault); no
// reader waits for a pipe's writer or reads without a limit. Each writer replaces what is there or refuses by
// name, and never writes through a link or a hard link into the file it leads to.

#include <sys/resource.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/error.h"
#include "model/preset.h"
#include "modgen/mod_fingerprint.h"
#include "platform/platform.h"
#include "support/planted_places.h"
#include "test_support.h"

namespace quaystead::test {
namespace {

namespace fs = std::filesystem;

enum class Plant { kLink, kHardLink, kPipe, kDevice, kFolder, kSparse };

std::string Name(Plant plant) {
  switch (plant) {
    case Plant::kLink:
      return "link";
    case Plant::kHardLink:
      return "hard link";
    case Plant::kPipe:
      return "pipe";
    case Plant::kDevice:
      return "device";
    case Plant::kFolder:
      return "folder";
    case Plant::kSparse:
      return "sparse file of 3 GB";
  }
  return "";
}

// Puts the plant at `file`; a link or hard link leads to `target`.
void PlantAt(Plant plant, const fs::path& file, const fs::path& target) {
  fs::create_directories(file.parent_path());
  switch (plant) {
    case Plant::kLink:
      fs::create_symlink(target, file);
      break;
    case Plant::kHardLink:
      fs::create_hard_link(target, file);
      break;
    case Plant::kPipe:
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      break;
    case Plant::kDevice:
      fs::create_symlink("/dev/zero", file);
      break;
    case Plant::kFolder:
      WriteBytes(file / "inside.txt", "x");
      break;
    case Plant::kSparse:
      WriteBytes(file, "");
      fs::resize_file(file, std::uintmax_t{3} << 30);
      break;
  }
}

// The call's result, or a failure of the test when it has not returned within ten seconds: a reader that
// waits for a pipe's writer never returns, and the test process ends without waiting for it.
std::string WithinTenSeconds(const std::function<std::string()>& call) {
  auto result = std::make_shared<std::promise<std::string>>();
  std::future<std::string> done = result->get_future();
  std::thread([call, result] {
    try {
      result->set_value(call());
    } catch (const Error& error) {
      result->set_value(std::string("Error: ") + error.what());
    } catch (const std::exception& error) {
      result->set_value(std::string("other failure: ") + error.what());
    }
  }).detach();
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "no answer within ten seconds: it waits, probably for a pipe's writer";
    std::fflush(stdout);
    std::_Exit(1);
  }
  return done.get();
}

long PeakMemoryKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The places every system reads, and those only the Linux program reads as files: the preset file, our mod's
// assets.xml (read for its co-op code), the registry file.
std::vector<ReadPlace> ReadPlaces(const fs::path& root) {
  std::vector<ReadPlace> places = SharedReadPlaces(root);
  const std::vector<ReadPlace> own = {
      {"preset file", root / "downloads" / "Koop.quaystead", PresetText(Preset{}, "18.7.3.4"),
       [](const fs::path& file) { return "values: " + std::to_string(ReadPresetFile(file).values.size()); },
       true},
      {"our mod's assets.xml",
       root / "fingerprinted" / "data" / "config" / "export" / "main" / "asset" / "assets.xml",
       "<ModOps><ModOp Type=\"merge\" GUID=\"100\" Path=\"/Values\"><Radius>40</Radius></ModOp></ModOps>",
       [root](const fs::path&) {
         const std::optional<std::string> code = ModFingerprint(root / "fingerprinted");
         return code ? "code: " + *code : std::string("no mod");
       },
       false},
      {"registry file", root / "config" / "Quaystead" / "registry.xml",
       "<Registry><Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Quaystead\"><Value name=\"GameLocation\">"
       "/games/anno</Value></Key></Registry>",
       [root](const fs::path&) {
         ScopedEnvironment environment;
         environment.Set("XDG_CONFIG_HOME", (root / "config").string());
         const platform::RegistryKey key(platform::RegistryHive::CurrentUser, "SOFTWARE\\Quaystead",
                                         platform::RegistryAccess::Read, false);
         return "GameLocation: " + key.ReadString("GameLocation");
       },
       false},
  };
  places.insert(places.end(), own.begin(), own.end());
  return places;
}

TEST(PlantedFiles, EveryReaderReadsThroughALinkAndRefusesWhatIsNoRegularFileByName) {
  for (const Plant plant :
       {Plant::kLink, Plant::kHardLink, Plant::kPipe, Plant::kDevice, Plant::kFolder, Plant::kSparse}) {
    const TemporaryFolder temporary("quaystead-planted");
    const fs::path root = temporary.path();
    for (const ReadPlace& place : ReadPlaces(root)) {
      SCOPED_TRACE(place.name + ", " + Name(plant));
      fs::remove_all(place.file);
      const std::string missing = WithinTenSeconds([&] { return place.read(place.file); });
      WriteBytes(place.file, place.good);
      const std::string good = WithinTenSeconds([&] { return place.read(place.file); });
      ASSERT_NE(good, missing) << "the good file reads as a missing one";
      ASSERT_THAT(good, ::testing::Not(::testing::StartsWith("Error")));
      // The plant takes the file's place; a link leads to a good file elsewhere.
      const fs::path elsewhere = root / "elsewhere" / place.file.filename();
      fs::create_directories(elsewhere.parent_path());
      fs::rename(place.file, elsewhere);
      PlantAt(plant, place.file, elsewhere);
      const std::string planted = WithinTenSeconds([&] { return place.read(place.file); });
      if (plant == Plant::kLink || plant == Plant::kHardLink) {
        EXPECT_EQ(planted, good);
      } else if (place.missingIsAFault || planted.starts_with("Error")) {
        EXPECT_THAT(planted, ::testing::StartsWith("Error: "));
        EXPECT_THAT(planted, ::testing::HasSubstr(place.file.string()));
        if (plant != Plant::kSparse || !place.largeIsNormal) {
          EXPECT_THAT(planted, ::testing::AnyOf(::testing::HasSubstr("keine gewöhnliche Datei"),
                                                ::testing::HasSubstr("größer als")));
        }
      } else {
        EXPECT_EQ(planted, missing);
      }
    }
  }
  // Nothing read the sparse files: the test process never held more than a small part of one.
  EXPECT_LT(PeakMemoryKilobytes(), 512 * 1024);
}

// The places every system writes, and the registry file, which keeps whatever it cannot read (a folder too)
// under another name and writes anew.
std::vector<WritePlace> WritePlaces(const fs::path& root) {
  std::vector<WritePlace> places = SharedWritePlaces(root);
  places.push_back({"registry file", root / "config" / "Quaystead" / "registry.xml",
                    [root](const fs::path&) {
                      ScopedEnvironment environment;
                      environment.Set("XDG_CONFIG_HOME", (root / "config").string());
                      platform::RegistryKey key(platform::RegistryHive::CurrentUser, "SOFTWARE\\Quaystead",
                                                platform::RegistryAccess::Full, true);
                      key.WriteString("GameLocation", "/games/anno");
                    },
                    root / "config" / "Quaystead" / "registry.xml.broken"});
  return places;
}

TEST(PlantedFiles, EveryWriterReplacesWhatIsThereOrRefusesByNameAndNeverWritesThroughALink) {
  for (const Plant plant :
       {Plant::kLink, Plant::kHardLink, Plant::kPipe, Plant::kDevice, Plant::kFolder, Plant::kSparse}) {
    const TemporaryFolder temporary("quaystead-planted");
    const fs::path root = temporary.path();
    for (const WritePlace& place : WritePlaces(root)) {
      SCOPED_TRACE(place.name + ", " + Name(plant));
      const fs::path victim = root / "players" / (place.file.filename().string() + ".own");
      WriteBytes(victim, "the player's own");
      PlantAt(plant, place.file, victim);
      const std::string outcome = WithinTenSeconds([&] {
        place.write(place.file);
        return std::string("written");
      });
      EXPECT_EQ(ReadBytes(victim), "the player's own") << "written through the " << Name(plant);
      if (plant == Plant::kFolder && !place.keptAs.empty()) {
        EXPECT_EQ(outcome, "written");
        EXPECT_TRUE(fs::exists(place.keptAs / "inside.txt")) << "the folder was not kept";
      } else if (plant == Plant::kFolder || (!place.replaces && plant != Plant::kSparse)) {
        EXPECT_THAT(outcome, ::testing::StartsWith("Error: "));
        EXPECT_THAT(outcome, ::testing::HasSubstr(place.file.string()));
        if (plant == Plant::kFolder) {
          EXPECT_TRUE(fs::exists(place.file / "inside.txt")) << "the folder was not the program's to replace";
        }
      } else {
        EXPECT_EQ(outcome, "written");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place.file))) << "still the " << Name(plant);
      }
      std::vector<std::string> left;
      for (const fs::directory_entry& entry : fs::directory_iterator(place.file.parent_path())) {
        if (entry.path().filename().string().find(".quaystead-") != std::string::npos)
          left.push_back(entry.path().filename().string());
      }
      EXPECT_THAT(left, ::testing::IsEmpty()) << "a partial file left beside it";
    }
  }
}

}  // namespace
}  // namespace quaystead::test
