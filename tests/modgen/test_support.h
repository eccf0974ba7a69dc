#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "model/editor_values.h"
#include "modgen/mod_generator.h"
#include "support/files.h"
#include "support/shipped_values.h"

namespace quaystead::test {

// A fixed login name and a fixed moment, 20.12.2026 04:28:00, shown in the German form.
ModGenerationSeams FixedSeams(std::string userName = "spieler");

// A fresh mods folder, a template folder holding the shipped settings document, and the place of the player's
// own mods folder.
class ModFolders {
 public:
  ModFolders();
  std::filesystem::path root() const { return root_; }
  std::filesystem::path modsFolder() const { return root_ / "mods"; }
  std::filesystem::path templateFolder() const { return root_ / "XMLG"; }
  // The player's own mods folder; not made.
  std::filesystem::path documentsModsFolder() const { return root_ / "Documents" / "Anno 1800" / "mods"; }
  std::filesystem::path modFolder() const { return ModFolderPath(modsFolder()); }
  std::filesystem::path assetsFile() const { return AssetFolderPath(modFolder()) / "assets.xml"; }
  ModGenerationInput Input(std::string userName = "spieler") const;

 private:
  QTemporaryDir temporary_;
  std::filesystem::path root_;
};

}  // namespace quaystead::test
