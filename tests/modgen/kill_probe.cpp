// A process that does one of the program's file-system runs and nothing else, for the kill and full-disk
// tables (kill_test.cpp): it is killed by the platform's step seam (QUAYSTEAD_TEST_KILL_AT_STEP) or meets a
// full disk, and the test looks at what it left.
//   kill_probe generate MODS_FOLDER TEMPLATE_FOLDER RADIUS   "Modifikation erzeugen" with the town hall's
//                                                            reach at RADIUS
//   kill_probe save SETTINGS_FILE VALUE                      "Modifikationen speichern": one value of each
//                                                            panel set to VALUE, one write
//   kill_probe start MODS_FOLDER                             what a start does in the mods folder: remove
//                                                            what killed runs left
//   kill_probe reset PROGRAM_FOLDER                          "Alles zurücksetzen": the template unpacked anew
//                                                            and swapped in, the settings saved
//   kill_probe restart PROGRAM_FOLDER                        what the next start does with the template
//   folder:
//                                                            the leftovers removed, the template unpacked
//                                                            when missing, both documents loaded
//   kill_probe cache CACHE_FILE SOURCE                       the game values' cache, its values read from
//                                                            the archive SOURCE
// Exit status 0 when the run is done, 1 with the error on the standard error output when it fails.

#include <cstdio>
#include <string>

#include "core/error.h"
#include "editor/editor.h"
#include "editor/template_unpacking.h"
#include "gamedata/game_values.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "settings/buildings_document.h"
#include "test_support.h"

namespace {

// The shipped template as the program's archive would unpack it; each file written through the platform.
quaystead::TemplateArchive ShippedTemplate() {
  using namespace quaystead;
  TemplateArchive archive;
  archive.bytes = [] { return std::string("PK stand-in"); };
  archive.extract = [](const std::filesystem::path&, const std::filesystem::path& destination) {
    platform::CreateFolders(destination / "XMLG");
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt"}) {
      platform::WriteFileBytes(destination / "XMLG" / name,
                               test::ReadBytes(test::kSourceDir / "resources" / "template" / "XMLG" / name));
    }
  };
  return archive;
}

}  // namespace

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
    if (mode == "reset" && argc == 3) {
      Editor editor{std::filesystem::path(argv[2])};
      if (!editor.Load()) throw Error(editor.NotLoadedMessage(NotLoadedAction::kFullReset));
      editor.FullReset(ShippedTemplate());
      return 0;
    }
    if (mode == "restart" && argc == 3) {
      RemoveTemplateLeftovers(argv[2]);
      Editor editor{std::filesystem::path(argv[2])};
      if (!editor.PrepareTemplateFolder(ShippedTemplate()).succeeded()) return 1;
      if (!editor.Load()) throw Error(editor.NotLoadedMessage(NotLoadedAction::kStartup));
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
  std::fprintf(stderr,
               "usage: kill_probe generate MODS TEMPLATE RADIUS | save FILE VALUE | start MODS | reset "
               "PROGRAM | restart PROGRAM | cache FILE SOURCE\n");
  return 2;
}
