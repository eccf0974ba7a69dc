// LocateGame on the real registry: the program's record under HKEY_CURRENT_USER and the game's two keys
// under HKEY_LOCAL_MACHINE, written by the test in Wine's throw-away prefix, and game folders in a temporary
// folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "environment/game_location.h"
#include "platform/platform.h"
#include "platform/windows_test_support.h"
#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;
using ::testing::UnorderedElementsAreArray;
using windows_test::RawKey;

constexpr char kProgramFolder[] = "C:\\Programme\\Quaystead\\";
constexpr char kVersion[] = "18.7.3.4";

const RawKey kRecord{HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead"};
const RawKey kInstaller{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\UbiSoft\\Anno 1800"};
const RawKey kLauncher{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553"};

std::wstring Wide(const std::string& text) {
  const int length =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::wstring Today() {
  wchar_t text[80] = {};
  ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 80, nullptr);
  return text;
}

// The temporary place holds:
//   game\       with Bin\Win64\Anno1800.exe
//   installer\  what the installer key points to (no executable: the keys are trusted)
//   launcher\   what the launcher key points to
//   removed\    a folder without the game
class GameLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!windows_test::RunningUnderWine()) GTEST_SKIP() << "writes the game's keys: only in Wine's prefix";
    ClearKeys();
    fs::create_directories(Folder(L"game") / L"Bin" / L"Win64");
    fs::copy_file(windows_test::ExecutableFolder() / L"platform_windows_probe.exe",
                  Folder(L"game") / L"Bin" / L"Win64" / L"Anno1800.exe");
    for (const wchar_t* folder : {L"installer", L"launcher", L"removed"})
      fs::create_directories(Folder(folder));
  }
  void TearDown() override { ClearKeys(); }

  static void ClearKeys() {
    for (const RawKey& key : {kRecord, kInstaller, kLauncher}) key.Delete();
  }

  fs::path Folder(const std::wstring& name) const { return root_.path() / name; }
  std::wstring Root() const { return root_.path().wstring(); }

  std::optional<GameFolders> Locate(std::optional<std::string> pick = std::nullopt) {
    GameLocationDialogs dialogs;
    dialogs.pickFolder = [this, pick](const std::string&) {
      ++pickerCalls_;
      return pick;
    };
    dialogs.showError = [this](const std::string& text, const std::string& caption) {
      errorBoxes_.emplace_back(caption, text);
    };
    return LocateGame(kProgramFolder, kVersion, dialogs);
  }

  // The record's seven values. Windows lists a key's values in the order they were written; Wine keeps them
  // sorted by name, so there only the set can be compared.
  void ExpectRecord(const std::wstring& gameLocation) const {
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"GameLocation", gameLocation},
        {L"PRGPath", L"C:\\Programme\\Quaystead\\"},
        {L"MODPath", gameLocation + L"\\mods"},
        {L"DPVer", L"18.7.3.4"},
        {L"Company", L"Larchwick"},
        {L"TimeStamp", Today()},
        {L"DocumentsFolder", platform::KnownFolderPath(platform::KnownFolder::Documents).wstring()}};
    if (windows_test::RunningUnderWine()) {
      EXPECT_THAT(kRecord.Values(), UnorderedElementsAreArray(expected));
    } else {
      EXPECT_THAT(kRecord.Values(), ElementsAreArray(expected));
    }
  }

  windows_test::TemporaryFolder root_{L"quaystead-location"};
  int pickerCalls_ = 0;
  std::vector<std::pair<std::string, std::string>> errorBoxes_;
};

struct LocateCase {
  const char* name;
  const wchar_t*
      record;  // GameLocation in the record, nullptr for no record; "{root}" is the temporary place
  const wchar_t* installer;  // key 1's InstallDir, nullptr for a missing key
  const wchar_t* launcher;   // key 2's InstallDir, nullptr for a missing key
  const wchar_t* found;      // the folder expected, below the temporary place
};

void PrintTo(const LocateCase& c, std::ostream* out) {
  *out << c.name;
}

class LocateGameCases : public GameLocationTest, public ::testing::WithParamInterface<LocateCase> {
 protected:
  std::wstring Expand(std::wstring text) const {
    const std::wstring marker = L"{root}";
    for (size_t at; (at = text.find(marker)) != std::wstring::npos;) text.replace(at, marker.size(), Root());
    return text;
  }
};

TEST_P(LocateGameCases, FindsTheFolderCreatesItsModsFolderAndWritesTheRecord) {
  const LocateCase& c = GetParam();
  if (c.record != nullptr) kRecord.Write(L"GameLocation", Expand(c.record));
  if (c.installer != nullptr) kInstaller.Write(L"InstallDir", Expand(c.installer));
  if (c.launcher != nullptr) kLauncher.Write(L"InstallDir", Expand(c.launcher));

  const std::optional<GameFolders> folders = Locate();

  ASSERT_TRUE(folders.has_value());
  const std::wstring expected = Folder(c.found).wstring();
  EXPECT_EQ(Wide(folders->gameLocation), expected);
  EXPECT_EQ(Wide(folders->modsFolder), expected + L"\\mods");
  EXPECT_TRUE(fs::is_directory(expected + L"\\mods"));
  EXPECT_EQ(pickerCalls_, 0);
  EXPECT_TRUE(errorBoxes_.empty());
  for (const wchar_t* other : {L"game", L"installer", L"launcher", L"removed"}) {
    if (other != std::wstring(c.found)) {
      EXPECT_FALSE(fs::exists(Folder(other) / L"mods")) << PathToUtf8(Folder(other));
    }
  }
  ExpectRecord(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LocateGameCases,
    ::testing::Values(
        // The launcher's folder ends in "/": its last character goes, the other slashes become "\".
        LocateCase{"LauncherOnlyInstallEndingInSlash", nullptr, nullptr, L"{root}/launcher/", L"launcher"},
        LocateCase{"ValidRecordReadsNoKey", L"{root}\\game", L"{root}\\installer", L"{root}\\launcher\\",
                   L"game"},
        LocateCase{"StaleRecordFallsBackToTheInstallerKey", L"{root}\\removed", L"{root}\\installer", nullptr,
                   L"installer"},
        // Key 1 is taken whole, its forward slashes turned into "\".
        LocateCase{"InstallerKeyWithForwardSlashes", nullptr, L"{root}/installer", L"{root}\\launcher\\",
                   L"installer"},
        LocateCase{"LauncherKeyLosesItsLastCharacter", nullptr, nullptr, L"{root}\\launcherX", L"launcher"},
        LocateCase{"LauncherKeyLosesAWholeLastCharacter", nullptr, nullptr, L"{root}\\launcher\u00E4",
                   L"launcher"}),
    [](const ::testing::TestParamInfo<LocateCase>& param) { return std::string(param.param.name); });

TEST_F(GameLocationTest, StaleRecordIsDeletedWithItsValuesAndSubkeys) {
  kRecord.Write(L"GameLocation", Folder(L"removed").wstring());
  kRecord.Write(L"Old", L"x");
  const RawKey sub{HKEY_CURRENT_USER, kRecord.path + L"\\Sub"};
  sub.Write(L"A", L"b");
  kInstaller.Write(L"InstallDir", Folder(L"installer").wstring());

  ASSERT_TRUE(Locate().has_value());

  EXPECT_FALSE(sub.Exists());
  ExpectRecord(Folder(L"installer").wstring());  // "Old" went with the key
}

TEST_F(GameLocationTest, PickerCancelledShowsTheErrorBoxAndLeavesNoRecord) {
  kRecord.Write(L"GameLocation", Folder(L"removed").wstring());

  EXPECT_FALSE(Locate(std::nullopt).has_value());

  EXPECT_EQ(pickerCalls_, 1);
  EXPECT_THAT(errorBoxes_, ElementsAre(Pair("Programmstartfehler", kNotTheGameFolder)));
  EXPECT_FALSE(kRecord.Exists());
}

TEST_F(GameLocationTest, PickedGameFolderIsRecordedAndTheSecondStartGoesStraightToIt) {
  ASSERT_TRUE(Locate(PathToUtf8(Folder(L"game"))).has_value());
  EXPECT_EQ(pickerCalls_, 1);
  ExpectRecord(Folder(L"game").wstring());

  // The second start would take the installer's folder, or ask, if it did not use the record.
  kInstaller.Write(L"InstallDir", Folder(L"installer").wstring());
  pickerCalls_ = 0;
  const std::optional<GameFolders> folders = Locate(PathToUtf8(Folder(L"removed")));

  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(Wide(folders->gameLocation), Folder(L"game").wstring());
  EXPECT_EQ(pickerCalls_, 0);
  EXPECT_FALSE(fs::exists(Folder(L"installer") / L"mods"));
}

// A key left by an installation on a drive that is gone, and one that is not even a path.
class UnusableModsFolder : public GameLocationTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(UnusableModsFolder, StopsTheStartBeforeTheRecord) {
  kInstaller.Write(L"InstallDir", GetParam());
  try {
    Locate();
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("kann nicht angelegt werden")) << error.what();
  }
  EXPECT_FALSE(kRecord.Exists());
}

INSTANTIATE_TEST_SUITE_P(Keys, UnusableModsFolder,
                         ::testing::Values(L"Q:\\Spiele\\Anno 1800", L"C:\\Spiele\\An|no"));

TEST(TodayTextTest, IsTheSystemsDateWhateverTimeZoneTheRuntimeFollows) {
  // A TZ variable moves the C runtime's local time, not the system's; the record's date follows the system.
  std::string today;
  {
    test::ScopedEnvironment environment;
    environment.Set("TZ", "XYZ-14");
    ::_tzset();
    today = TodayText();
  }
  ::_tzset();
  EXPECT_EQ(Wide(today), Today());
}

}  // namespace
}  // namespace quaystead::environment
