// A process that does one of the program's file-system runs and nothing else, for the kill and full-disk
// tables (kill_test.cpp): it is killed by the platform's step seam (QUAYSTEAD_TEST_KILL_AT_STEP) or meets a
// full disk, and the test looks at what it left.
//   kill_probe generate MODS_FOLDER TEMPLATE_FOLDER RADIUS   "Modifikation erzeugen" with the town hall's
//                                                            reach at RADIUS
//   kill_probe save SETTINGS_FILE VALUE                      "Modifikationen speichern": one value of each
//                                                            panel set to VALUE, one write
//   kill_probe start MODS_FOLDER                             what a start does in the mods folder: remove
//                                                            what killed runs left
//   kill_probe cache CACHE_FILE SOURCE                       the game values' cache, its values read from
//                                                            the archive SOURCE
// Exit status 0 when the run is done, 1 with the error on the standard error output when it fails.

#include <cstdio>
#include <string>

#include "core/error.h"
#include "gamedata/game_values.h"
#include "modgen/mod_generator.h"
#include "settings/buildings_document.h"
#include "test_support.h"

int main(int argc, char** argv) {
  using namespace quaystead;
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "generate" && argc == 5) {
      EditorValues values = test::ShippedValues();
      values.itemBuildings[ItemBuilding::kTownHall].radiusText = argv[4];
      values.itemBuildings[ItemBuilding::kTownHall].changed = true;
      std::string picture;
      for (int byte = 0; byte < 4096; ++byte) picture += static_cast<char>(byte * 7);
      GenerateMod(values, {argv[2], argv[3], picture, test::FixedSeams(), {}});
      return 0;
    }
    if (mode == "save" && argc == 4) {
      BuildingsDocument document = LoadBuildingsDocument(argv[2]);
      SetAttributeAt(RowByType(document, "TOR"), kFirstValuePosition, argv[3]);
      SetAttributeAt(RowByPos(document, 5), kFirstValuePosition, argv[3]);
      SetAttributeAt(RowByType(document, "KON"), kFirstValuePosition, argv[3]);
      SaveBuildingsDocument(document, argv[2]);
      return 0;
    }
    if (mode == "start" && argc == 3) {
      RemoveRunLeftovers(argv[2]);
      return 0;
    }
    if (mode == "cache" && argc == 4) {
      gamedata::GameValues values;
      values.source = argv[3];
      values.assets = {"100", "101"};
      for (int guid = 100; guid < 400; ++guid)
        values.answers[{std::to_string(guid), "Values/Warehouse/WarehouseStorage/StorageMax"}] = {true, "50"};
      gamedata::SaveGameValuesCache(argv[2], {{"data33.rda", 1234, 5678}}, values);
      return 0;
    }
  } catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::fprintf(
      stderr,
      "usage: kill_probe generate MODS TEMPLATE RADIUS | save FILE VALUE | start MODS | cache FILE SOURCE\n");
  return 2;
}
