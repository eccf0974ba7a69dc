#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_services.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "support/files.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quaystead {

using test::ReadBytes;

// The program's services with a temporary program folder, boxes that record instead of waiting, and an end of
// the process that is only counted.
class RecordingServices : public ProgramServices {
 public:
  std::filesystem::path programFolder;
  std::optional<std::string> pickedFolder;
  std::optional<QByteArray> archive;                    // instead of the embedded template archive
  std::optional<QByteArray> font;                       // instead of the embedded font
  std::vector<std::pair<QString, QString>> errorBoxes;  // caption, text
  std::vector<QString> plainMessages;
  std::vector<QString> standardErrors;
  int pickerCalls = 0;
  int endProcessCalls = 0;
  // Set: the process monitor sees the game running or not, instead of the system's process list.
  std::optional<bool> gameRunning;

  std::filesystem::path ProgramFolder() override { return programFolder; }
  bool IsGameRunning() override { return gameRunning ? *gameRunning : ProgramServices::IsGameRunning(); }
  void ShowError(const QString& message) override { standardErrors.push_back(message); }

 protected:
  std::optional<std::string> PickFolder(const QString&) override {
    ++pickerCalls;
    return pickedFolder;
  }
  void ShowErrorBox(const QString& text, const QString& caption) override {
    errorBoxes.emplace_back(caption, text);
  }
  void ShowPlainMessage(const QString& text) override { plainMessages.push_back(text); }
  void EndProcess() override { ++endProcessCalls; }
  QByteArray TemplateArchive() override { return archive ? *archive : ProgramServices::TemplateArchive(); }
  QByteArray DisplayFont() override { return font ? *font : ProgramServices::DisplayFont(); }
};

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// A temporary place: prog/ the program folder, game/ a game folder with its executable, config/ the registry
// file's folder (XDG_CONFIG_HOME), run/ the single-instance lock's folder (XDG_RUNTIME_DIR). The registry
// holds a record pointing to game/.
class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    root_ = temporary_.path().toStdString();
    services_.programFolder = root_ / "prog" / "";
    std::filesystem::create_directories(services_.programFolder);
    WriteFile(root_ / "game" / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    std::filesystem::create_directories(root_ / "run");
    environment_.Set("XDG_CONFIG_HOME", (root_ / "config").string());
    environment_.Set("XDG_RUNTIME_DIR", (root_ / "run").string());
    // No store of the machine's own user may answer in place of the picker.
    environment_.Set("HOME", (root_ / "home").string());
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("STEAM_DIR");
    WriteRegistry(
        "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"GameLocation\">" +
        (root_ / "game").string() + "</Value></Key>");
  }

  void WriteRegistry(const std::string& keys) {
    WriteFile(RegistryFile(), "<Registry>" + keys + "</Registry>\n");
  }
  std::filesystem::path RegistryFile() const { return root_ / "config" / "Quaystead" / "registry.xml"; }
  std::filesystem::path ProgramFolder() const { return services_.programFolder; }

  // Restores the variables after the test, also those a test changes on its own through it.
  test::ScopedEnvironment environment_;
  QTemporaryDir temporary_;
  std::filesystem::path root_;
  RecordingServices services_;

  // A fresh editor for each window a test opens, as the program block makes one for its window; every one
  // outlives the test's windows.
  Editor& NewEditor() { return *editors_.emplace_back(std::make_unique<Editor>()); }
  std::vector<std::unique_ptr<Editor>> editors_;
};

}  // namespace quaystead
