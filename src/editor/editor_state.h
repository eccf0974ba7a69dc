#pragma once

#include <filesystem>

#include "environment/game_location.h"

namespace quaystead {

// The folders the editor works in, found at start-up, and whether the player has changes not yet saved:
// shared by the editor and the front end that shows it.
struct EditorState {
  std::filesystem::path programFolder;  // folder of the running executable
  std::filesystem::path
      templateFolder;  // programFolder / "XMLG": the settings and original documents, Info.txt
  std::filesystem::path gameLocation;  // the game's main folder
  std::filesystem::path modsFolder;    // gameLocation / "mods"
  environment::GameFolders::Source gameFoundBy = environment::GameFolders::Source::kRecord;
  // The player's Documents folder as the game sees it (its log, its second mods folder); empty when unknown.
  std::filesystem::path documentsFolder;
  bool unsavedChanges = false;  // set by every change and reset handler, read when the window closes
};

}  // namespace quaystead
