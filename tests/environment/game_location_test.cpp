#include "environment/game_location.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "platform/platform.h"
#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using ::testing::ElementsAre;
using ::testing::Pair;

constexpr char kProgramFolder[] = "/opt/quaystead/";
constexpr char kVersion[] = "18.7.3.4";

std::string Text(const fs::path& path) {
  return path.string();
}

void WriteFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string Today() {
  std::setlocale(LC_TIME, "");
  const std::time_t now = std::time(nullptr);
  char text[64];
  const size_t length = std::strftime(text, sizeof text, "%x", std::localtime(&now));
  return std::string(text, length);
}

// A temporary place with a registry file of its own (XDG_CONFIG_HOME) and game folders:
//   game/       holds Bin/Win64/Anno1800.exe
//   installer/  what the installer key points to (no executable: the keys are trusted)
//   launcher/   what the launcher key points to
//   removed/    a folder without the game
class GameLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("quaystead-location-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    config_ = root_ / "config";
    environment_.Set("XDG_CONFIG_HOME", config_.string());
    // No store of the machine's own user may answer in place of the picker.
    environment_.Set("HOME", (root_ / "home").string());
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("STEAM_DIR");
    WriteFile(root_ / "game" / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    for (const char* folder : {"installer", "launcher", "removed"}) fs::create_directories(root_ / folder);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Folder(const std::string& name) const { return root_ / name; }
  fs::path RegistryFile() const { return config_ / "Quaystead" / "registry.xml"; }

  // Keys as a player or an installer leaves them; spelling and case of hives and paths vary on purpose.
  void WriteRegistry(const std::string& keys) {
    WriteFile(RegistryFile(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registry>\n" + keys + "</Registry>\n");
  }

  // The values of the program's record in file order; empty when there is no record.
  std::vector<std::pair<std::string, std::string>> RecordValues() const {
    pugi::xml_document document;
    document.load_file(RegistryFile().c_str());
    std::vector<std::pair<std::string, std::string>> values;
    for (pugi::xml_node key : document.child("Registry").children("Key")) {
      if (std::string(key.attribute("path").value()) !=
          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead")
        continue;
      for (pugi::xml_node value : key.children("Value"))
        values.emplace_back(value.attribute("name").value(), value.text().get());
    }
    return values;
  }

  // Runs the search with a picker that gives `pick` and counts its calls, and records the error boxes.
  std::optional<GameFolders> Locate(std::optional<std::string> pick = std::nullopt) {
    GameLocationDialogs dialogs;
    dialogs.pickFolder = [this, pick](const std::string& instruction) {
      ++pickerCalls_;
      pickerInstruction_ = instruction;
      return pick;
    };
    dialogs.showError = [this](const std::string& text, const std::string& caption) {
      errorBoxes_.emplace_back(caption, text);
    };
    return LocateGame(kProgramFolder, kVersion, dialogs);
  }

  fs::path root_;
  fs::path config_;
  test::ScopedEnvironment environment_;
  int pickerCalls_ = 0;
  std::string pickerInstruction_;
  std::vector<std::pair<std::string, std::string>> errorBoxes_;
};

std::string RecordKey(const std::string& gameLocation, const std::string& extra = "") {
  return "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
         "<Value name=\"GameLocation\">" +
         gameLocation +
         "</Value><Value name=\"PRGPath\">/old/</Value><Value name=\"MODPath\">/old/mods</Value>"
         "<Value name=\"DPVer\">1.0.0.0</Value><Value name=\"Company\">x</Value>"
         "<Value name=\"TimeStamp\">01.01.2000</Value>" +
         extra + "</Key>\n";
}
std::string InstallerKey(const std::string& installDir) {
  return "<Key hive=\"hkey_local_machine\" path=\"\\SOFTWARE\\WOW6432Node\\Ubisoft\\Anno 1800\">"
         "<Value name=\"installdir\">" +
         installDir + "</Value></Key>\n";
}
std::string LauncherKey(const std::string& installDir) {
  return "<Key hive=\"HKEY_LOCAL_MACHINE\" path=\"software\\wow6432node\\ubisoft\\launcher\\installs\\4553\">"
         "<Value name=\"InstallDir\">" +
         installDir + "</Value></Key>\n";
}

// One start, given as the registry it finds and the folder the player would pick ("" for no picker expected).
struct LocateCase {
  const char* name;
  const char* record;     // folder in the record, "" for none
  const char* installer;  // key 1's InstallDir, "" for a missing key; "{root}" stands for the temporary place
  const char* launcher;   // key 2's InstallDir, "" for a missing key
  const char* found;      // the folder expected, below the temporary place
};

void PrintTo(const LocateCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Expand(std::string text, const fs::path& root) {
  const std::string marker = "{root}";
  for (size_t at; (at = text.find(marker)) != std::string::npos;)
    text.replace(at, marker.size(), root.string());
  return text;
}

class LocateGameCases : public GameLocationTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateGameCases, FindsTheFolderCreatesItsModsFolderAndWritesTheRecord) {
  const LocateCase& c = GetParam();
  std::string keys;
  if (*c.record) keys += RecordKey(Expand(c.record, root_));
  if (*c.installer) keys += InstallerKey(Expand(c.installer, root_));
  if (*c.launcher) keys += LauncherKey(Expand(c.launcher, root_));
  WriteRegistry(keys);

  const std::optional<GameFolders> folders = Locate();

  ASSERT_TRUE(folders.has_value());
  const std::string expected = Text(Folder(c.found));
  EXPECT_EQ(folders->gameLocation, expected);
  EXPECT_EQ(folders->modsFolder, expected + "/mods");
  EXPECT_TRUE(fs::is_directory(expected + "/mods"));
  EXPECT_EQ(pickerCalls_, 0);
  EXPECT_TRUE(errorBoxes_.empty());
  // Only the folder found gets a mods folder.
  for (const char* other : {"game", "installer", "launcher", "removed"}) {
    if (other != std::string(c.found)) {
      EXPECT_FALSE(fs::exists(Folder(other) / "mods")) << other;
    }
  }
  EXPECT_THAT(RecordValues(), ElementsAre(Pair("GameLocation", expected), Pair("PRGPath", kProgramFolder),
                                          Pair("MODPath", expected + "/mods"), Pair("DPVer", kVersion),
                                          Pair("Company", "Larchwick"), Pair("TimeStamp", Today())));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LocateGameCases,
    ::testing::Values(
        // The launcher's folder ends in "/": its last character goes, the folder stays whole.
        LocateCase{"LauncherOnlyInstallEndingInSlash", "", "", "{root}/launcher/", "launcher"},
        // A record whose folder holds the game wins; neither key is read (their folders get no mods folder).
        LocateCase{"ValidRecordReadsNoKey", "{root}/game", "{root}/installer", "{root}/launcher/", "game"},
        // A record pointing to a removed installation: the search goes on with the game's keys.
        LocateCase{"StaleRecordFallsBackToTheInstallerKey", "{root}/removed", "{root}/installer", "",
                   "installer"},
        // Key 1 is taken whole, forward slashes and all; key 2 is not needed.
        LocateCase{"InstallerKeyTakenWhole", "", "{root}/installer", "{root}/launcher/", "installer"},
        // Key 2 without a trailing delimiter still loses its last character.
        LocateCase{"LauncherKeyLosesItsLastCharacter", "", "", "{root}/launcherX", "launcher"},
        LocateCase{"LauncherKeyLosesAWholeLastCharacter", "", "", "{root}/launcherä", "launcher"}),
    [](const ::testing::TestParamInfo<LocateCase>& param) { return std::string(param.param.name); });

TEST_F(GameLocationTest, StaleRecordIsDeletedWithItsValuesAndSubkeys) {
  WriteRegistry(
      RecordKey(Text(Folder("removed")), "<Value name=\"Old\">x</Value>") +
      "<Key hive=\"HKEY_CURRENT_USER\" "
      "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\\Sub\"><Value name=\"A\">b</Value>"
      "</Key>\n" +
      InstallerKey(Text(Folder("installer"))));

  ASSERT_TRUE(Locate().has_value());

  EXPECT_FALSE(platform::RegistryKeyExists(platform::RegistryHive::CurrentUser,
                                           std::string(kRecordKeyPath) + "\\Sub"));
  EXPECT_EQ(RecordValues().size(), 6u);  // "Old" went with the key
  EXPECT_EQ(RecordValues().front().second, Text(Folder("installer")));
}

TEST_F(GameLocationTest, PickerCancelledShowsTheErrorBoxAndLeavesNoRecord) {
  WriteRegistry(RecordKey(Text(Folder("removed"))));

  EXPECT_FALSE(Locate(std::nullopt).has_value());

  EXPECT_EQ(pickerCalls_, 1);
  EXPECT_EQ(
      pickerInstruction_,
      "Das Spiel Anno 1800 kann nicht gefunden werden\rWählen Sie aus der Liste das Hauptverzeichnis des "
      "Spiels Anno 1800 aus.\r");
  EXPECT_THAT(errorBoxes_,
              ElementsAre(Pair("Programmstartfehler",
                               "Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.\r\r"
                               "Starten Sie das Programm erneut und wählen Sie\reinen anderen Pfad aus")));
  EXPECT_FALSE(platform::RegistryKeyExists(platform::RegistryHive::CurrentUser, kRecordKeyPath));
  EXPECT_TRUE(RecordValues().empty());
}

TEST_F(GameLocationTest, PickedFolderWithoutTheGameIsRefused) {
  EXPECT_FALSE(Locate(Text(Folder("removed"))).has_value());

  EXPECT_EQ(errorBoxes_.size(), 1u);
  EXPECT_FALSE(fs::exists(Folder("removed") / "mods"));
  EXPECT_FALSE(platform::RegistryKeyExists(platform::RegistryHive::CurrentUser, kRecordKeyPath));
}

TEST_F(GameLocationTest, SecondStartGoesStraightToTheRecordedFolder) {
  ASSERT_TRUE(Locate(Text(Folder("game"))).has_value());
  ASSERT_EQ(pickerCalls_, 1);
  fs::remove(Folder("game") / "mods");

  pickerCalls_ = 0;
  // The second start would take the installer's folder, or ask, if it did not use the record.
  const std::string registry = ReadBytes(RegistryFile());
  WriteFile(RegistryFile(), registry.substr(0, registry.rfind("</Registry>")) +
                                InstallerKey(Text(Folder("installer"))) + "</Registry>\n");

  const std::optional<GameFolders> folders = Locate(Text(Folder("removed")));

  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(folders->gameLocation, Text(Folder("game")));
  EXPECT_EQ(pickerCalls_, 0);
  EXPECT_TRUE(fs::is_directory(Folder("game") / "mods"));
  EXPECT_FALSE(fs::exists(Folder("installer") / "mods"));
}

TEST_F(GameLocationTest, ModsFolderThatNoPathCanNameStopsTheStartBeforeTheRecord) {
  WriteRegistry(InstallerKey(Text(Folder(std::string(300, 'x')))));  // one name longer than a name may be
  try {
    Locate();
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("kann nicht angelegt werden")) << error.what();
  }
  EXPECT_TRUE(RecordValues().empty());
}

TEST_F(GameLocationTest, ModsFolderThatCannotBeMadeForAnotherReasonGoesUnnoticed) {
  WriteFile(Folder("file"), "not a folder");
  WriteRegistry(InstallerKey(Text(Folder("file"))));
  const std::optional<GameFolders> folders = Locate();
  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(folders->gameLocation, Text(Folder("file")));
  EXPECT_EQ(RecordValues().size(), 6u);
}

TEST_F(GameLocationTest, UnreadableRegistryFileReadsAsEmptyAndIsKept) {
  const std::string broken = "<Registry><Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft";
  WriteFile(RegistryFile(), broken);

  ASSERT_TRUE(Locate(Text(Folder("game"))).has_value());

  EXPECT_EQ(pickerCalls_, 1);
  EXPECT_EQ(ReadBytes(RegistryFile().string() + ".broken"), broken);
  EXPECT_EQ(RecordValues().size(), 6u);
}

TEST_F(GameLocationTest, MissingRegistryFileReadsAsEmpty) {
  ASSERT_FALSE(fs::exists(RegistryFile()));

  ASSERT_TRUE(Locate(Text(Folder("game"))).has_value());

  EXPECT_EQ(pickerCalls_, 1);
  EXPECT_EQ(RecordValues().size(), 6u);
  EXPECT_FALSE(fs::exists(RegistryFile().string() + ".broken"));
}

}  // namespace
}  // namespace quaystead::environment
