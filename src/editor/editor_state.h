#pragma once

#include <filesystem>

#include "environment/game_location.h"

namespace quaystead {

// The program-wide values the start-up sequence sets and the panels and window actions share.
struct EditorState {
  std::filesystem::path programFolder;  // folder of the running executable
  std::filesystem::path
      templateFolder;  // programFolder / "XMLG": the settings and original documents, Info.txt
  std::filesystem::path gameLocation;  // the game's main folder
  std::filesystem::path modsFolder;    // gameLocation / "mods"
  environment::GameFolders::Source gameFoundBy = environment::GameFolders::Source::kRecord;
  // The player's Documents folder as the game sees it (its log, its second mods folder); empty when unknown.
  std::filesystem::path documentsFolder;
  bool unsavedChanges = false;           // set by every change and reset handler, read when the window closes
  bool publicServicePanelReady = false;  // clear while the public-service panel loads
};

}  // namespace quaystead
