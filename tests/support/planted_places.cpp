/*
 * Lists the files the program reads and writes, each paired with a call to the program's own code,
 * so that a test can plant something at the path and see what comes of it. A read place turns its
 * reader's result into a short text that can be compared; a write place only performs the write.
 * The paths lie below the caller's root, and the shipped settings serve as sample content.
 */
#include "support/planted_places.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "environment/mod_loader_log.h"
#include "environment/mod_manifest.h"
#include "gamedata/game_values_cache.h"
#include "gamedata/rda_archive.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "rda_writer.h"
#include "settings/buildings_document.h"
#include "support/files.h"

namespace quaystead::test {

namespace fs = std::filesystem;

namespace {

const fs::path kShippedSettings = kSourceDir / "resources" / "template" / "XMLG" / "BuildingsShort.xml";

}  // namespace

// Building the list already writes below the root: a sample cache under cache-source and a
// manifest of ours holding only {}. The other places are named but not created.
std::vector<ReadPlace> SharedReadPlaces(const fs::path& root) {
  gamedata::GameValues values;
  values.source = "data33.rda";
  values.answers[{"100", "Values/Warehouse"}] = {true, "50"};
  const fs::path cacheSource = root / "cache-source" / "GameValues.xml";
  fs::create_directories(cacheSource.parent_path());
  // The program's own writer makes the sample, so the good content follows the cache format. Read
  // back, it gives "source: data33.rda".
  gamedata::SaveGameValuesCache(cacheSource, {{"data33.rda", 1, 2}}, values);
  const fs::path modFolder = root / "mods" / std::string(kModFolderName);
  const fs::path modInfo = modFolder / "modinfo.json";
  WriteBytes(modInfo, "{}");
  const environment::ModInTheLog ourNames = {std::string(kModFolderName), std::string(kModId),
                                             std::string(kModLoaderName)};
  const std::string log = "[2026-12-20 18:01:02.345] [info] Load [Quaystead] Values from C:\\mods\\" +
                          std::string(kModFolderName) + "\r\n";
  const std::string ourManifest = "{\"ModID\": \"" + std::string(kModId) + "\"}";
  // Readers that need more than their path capture copies, since they run after this function has
  // returned.
  return {
      {"settings document", root / "XMLG" / "BuildingsShort.xml", ReadBytes(kShippedSettings),
       [](const fs::path& file) {
         return "rows: " +
                std::to_string(
                    LoadBuildingsDocument(file).xml.child("Buildings").select_nodes("Building").size());
       },
       true},
      {"game values cache", root / "XMLG" / "GameValues.xml", ReadBytes(cacheSource),
       [](const fs::path& file) {
         const std::optional<gamedata::GameValuesCache> cache = gamedata::ReadGameValuesCache(file);
         return cache ? "source: " + cache->values.source : std::string("no cache");
       },
       false},
      {"game archive", root / "game" / "maindata" / "data0.rda",
       gamedata::test_writer::WriteArchive({{0, {{"a.txt", "archived"}}}}).bytes,
       [](const fs::path& file) {
         const gamedata::RdaArchive archive(file);
         return "files: " + std::to_string(archive.Files().size());
       },
       true, true},
      // Read by the folder it stands in: a pipe's or a device's name cannot stand for it.
      {"another mod's manifest", root / "documents" / "mods" / "copy" / "modinfo.json", ourManifest,
       [root](const fs::path&) {
         // Ignores the path it is given and counts the copies found below documents/mods; root /
         // "none" is a folder this function does not create.
         return "copies: " +
                std::to_string(OtherModCopies(root / "documents" / "mods", root / "none").size());
       },
       false, false, false},
      {"loader log", root / "log" / "mod-loader.log", log,
       [modFolder, modInfo, ourNames](const fs::path& file) {
         if (fs::exists(file)) {
           // Dates our manifest an hour back, so that it is older than a log just planted. An
           // error is ignored because the manifest may itself have been replaced by something
           // without a settable time.
           std::error_code ignored;
           fs::last_write_time(modInfo, fs::file_time_type::clock::now() - std::chrono::hours(1), ignored);
         }
         return "lines: " +
                std::to_string(environment::ReadModLoaderVerdict(file, modFolder, ourNames).lines.size());
       },
       false},
      {"our mod's manifest", modInfo, ourManifest,
       [](const fs::path& file) { return "ModID: " + environment::ModIdOfModFolder(file.parent_path()); },
       false, false, false},
  };
}

std::vector<WritePlace> SharedWritePlaces(const fs::path& root) {
  return {
      {"settings document", root / "XMLG" / "BuildingsShort.xml",
       [](const fs::path& file) { SaveBuildingsDocument(LoadBuildingsDocument(kShippedSettings), file); }},
      {"game values cache", root / "XMLG" / "GameValues.xml",
       [](const fs::path& file) { gamedata::SaveGameValuesCache(file, {}, {}); }},
      {"any file", root / "XMLG" / "ModTestFile.xml",
       [](const fs::path& file) { platform::WriteFileBytes(file, "<ModOps/>"); }},
      {"program log",
       root / "state" / "Quaystead" / "quaystead.log",
       [](const fs::path& file) { platform::AppendToFile(file, "start: Quaystead\n"); },
       {},
       false},
  };
}

}  // namespace quaystead::test
