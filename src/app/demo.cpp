#include "app/demo.h"

#include <QDir>

#include "core/error.h"
#include "core/text.h"
#include "environment/game_location.h"
#include "platform/platform.h"

namespace quaystead {
namespace {

constexpr char kDemoRecordKeyPath[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead Demo";

}  // namespace

Demo::Demo() : folder_(QDir::tempPath() + QStringLiteral("/quaystead-demo-XXXXXX")) {
  if (!folder_.isValid()) {
    throw Error(TranslatableText("Demo", "Der Ordner für die Demo kann nicht angelegt werden: %1"),
                {folder_.errorString().toStdString()});
  }
  // The stand-in game: its executable, where the game's search looks for it, and an empty mods folder.
  const std::filesystem::path executable = GameFolder() / "Bin" / "Win64" / "Anno1800.exe";
  platform::CreateFolders(executable.parent_path());
  platform::WriteFileBytes(executable, "MZ");
  platform::CreateFolders(GameFolder() / "mods");
  platform::CreateFolders(ProgramFolder());
  // Where the record is a file (the system has no registry), it is read from XDG_CONFIG_HOME whenever it is
  // needed.
  if (!platform::RegistryFilePath().empty()) {
    platform::CreateFolders(Root() / "config");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(PathToUtf8(Root() / "config")));
  }
  environment::UseRecordKeyPath(kDemoRecordKeyPath);
  platform::RegistryKey record(platform::RegistryHive::CurrentUser, environment::RecordKeyPath(),
                               platform::RegistryAccess::Full, true);
  record.WriteString("GameLocation", PathToUtf8(GameFolder()));
}

Demo::~Demo() {
  // The demo's record goes with its folders (on Linux it lies inside them anyway).
  try {
    platform::DeleteRegistryKey(platform::RegistryHive::CurrentUser, environment::RecordKeyPath());
  } catch (const std::exception&) {
    // A key that cannot be removed stays behind; it names only the demo's folder, which is gone.
  }
}

std::filesystem::path Demo::Root() const {
  return PathFromUtf8(QDir::toNativeSeparators(folder_.path()).toStdString());
}

}  // namespace quaystead
