// The stores' records as LocateGame finds them on Windows: Steam's registry values and its library list, the
// Epic launcher's manifests (through its AppDataPath value and in ProgramData), written by the test in Wine's
// throw-away prefix and a temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "environment/game_location.h"
#include "platform/platform.h"
#include "platform/windows_test_support.h"
#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;
using windows_test::RawKey;

// LocateGame leaves its result here, and the test reads the values back to compare them. It is
// among the keys Clear deletes, so one case cannot be answered from the record of the one before.
const RawKey kRecord{HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead"};
const RawKey kSteam64{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam"};
const RawKey kSteam{HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam"};
const RawKey kUserSteam{HKEY_CURRENT_USER, L"SOFTWARE\\Valve\\Steam"};
const RawKey kEpic{HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Epic Games\\EpicGamesLauncher"};

// LocateGame's results are UTF-8 strings while the registry and std::filesystem give wide ones.
// Going through PathFromUtf8 lets the two be compared directly.
std::wstring Wide(const std::string& text) {
  return PathFromUtf8(text).wstring();
}

// A path as Steam writes it into its KeyValues files: every "\" doubled.
std::string Escaped(const fs::path& path) {
  std::string text;
  for (char c : PathToUtf8(path)) {
    // C:\Games becomes C:\\Games. EpicManifest uses this too, since a backslash in a JSON string
    // has to be doubled in the same way.
    if (c == '\\') text += '\\';
    text += c;
  }
  return text;
}

// The Epic launcher's manifests as the test leaves them in the system's ProgramData (Wine's throw-away
// prefix).
fs::path ProgramDataManifests() {
  return platform::KnownFolderPath(platform::KnownFolder::ProgramData) / "Epic" / "EpicGamesLauncher" /
         "Data" / "Manifests";
}

// Builds imitation store folders below one temporary folder. Its methods are const because they
// change only the disk, so a case's build function can work with a const Place. Relative names
// such as D\SteamLibrary stand for folders on other drives but still lie below the temporary root.
class Place {
 public:
  fs::path At(const std::wstring& relative) const { return root_.path() / relative; }

  // Puts the probe program under the game's file name where the game keeps its executable. The
  // folders come first because copy_file does not create them. It also fails if the target exists,
  // so call this once for each folder.
  void Executable(const std::wstring& folder) const {
    fs::create_directories(At(folder) / L"Bin" / L"Win64");
    fs::copy_file(windows_test::ExecutableFolder() / L"platform_windows_probe.exe",
                  At(folder) / L"Bin" / L"Win64" / L"Anno1800.exe");
  }
  // A Steam folder whose library list names these libraries in the new layout (none: no list).
  void Steam(const std::wstring& folder, const std::vector<std::wstring>& libraries) const {
    // steamapps is created even without a list, so a case can have a Steam folder that is its own
    // only library.
    fs::create_directories(At(folder) / L"steamapps");
    if (libraries.empty()) return;
    std::string text = "\"libraryfolders\"\n{\n";
    for (size_t i = 0; i < libraries.size(); ++i) {
      // Entries are numbered from 0. For {Steam, D\SteamLibrary} the second becomes "1" with the
      // full, escaped path of D\SteamLibrary below the temporary root. A library named here need
      // not exist on disk.
      text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + Escaped(At(libraries[i])) +
              "\"\n\t}\n";
    }
    WriteBytes(At(folder) / L"steamapps" / L"libraryfolders.vdf", text + "}\n");
  }
  void SteamGame(const std::wstring& library) const {
    // The installdir text and the folder below steamapps\common on the next statement must stay
    // the same name, because the manifest gives only that last part of the path.
    WriteBytes(At(library) / L"steamapps" / L"appmanifest_916440.acf",
               "\"AppState\"\n{\n\t\"appid\"\t\t\"916440\"\n\t\"installdir\"\t\t\"Anno 1800\"\n}\n");
    Executable(library + L"\\steamapps\\common\\Anno 1800");
  }
  // Static and given a full file path because some manifests lie outside the temporary place, in
  // ProgramData. The incomplete flag is written as a bare JSON true or false, not as a quoted
  // text.
  static void EpicManifest(const fs::path& file, const fs::path& location, bool incomplete) {
    WriteBytes(file, "{\n\t\"FormatVersion\": 0,\n\t\"bIsIncompleteInstall\": " +
                         std::string(incomplete ? "true" : "false") +
                         ",\n\t\"DisplayName\": \"Anno 1800\",\n\t\"InstallLocation\": \"" +
                         Escaped(location) +
                         "\",\n\t\"LaunchExecutable\": \"Bin/Win64/Anno1800Launcher.exe\"\n}\n");
  }

 private:
  windows_test::TemporaryFolder root_{L"quaystead-stores"};
};

struct StoreCase {
  const char* name;
  // Runs in the test body with the fixture's own Place, because the full paths that go into the
  // registry and the manifests are known only once the temporary folder exists.
  std::function<void(const Place&)> build;
  const wchar_t* found;  // below the temporary place; nullptr when the picker must ask
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreLayouts : public ::testing::TestWithParam<StoreCase> {
 protected:
  void SetUp() override {
    if (!windows_test::RunningUnderWine())
      GTEST_SKIP() << "writes Steam's and Epic's keys: only in Wine's prefix";
    Clear();
  }
  void TearDown() override { Clear(); }
  static void Clear() {
    // Every key that a case or LocateGame writes has to be in this list. A value left behind would
    // lead the next case to a folder of an earlier one.
    for (const RawKey& key : {kRecord, kSteam64, kSteam, kUserSteam, kEpic}) key.Delete();
    std::error_code ignored;
    fs::remove_all(ProgramDataManifests(), ignored);
  }

  Place place_;
};

// Builds the case's layout, runs LocateGame once and checks both its answer and the values it
// wrote to the registry. With no store to find, the picker must be asked exactly once; otherwise
// it must not be asked at all.
TEST_P(StoreLayouts, RecordTheFirstFolderThatHoldsTheGame) {
  const StoreCase& c = GetParam();
  c.build(place_);
  int pickerCalls = 0;
  GameLocationDialogs dialogs;
  // Answers like a picker closed without a choice, so LocateGame has to come back without folders
  // when no store leads to the game.
  dialogs.pickFolder = [&pickerCalls](const std::string&) {
    ++pickerCalls;
    return std::optional<std::string>();
  };
  dialogs.showError = [](const std::string&, const std::string&) {};

  const std::optional<GameFolders> folders = LocateGame("C:\\Programme\\Quaystead\\", "18.7.3.4", dialogs);

  // This must be settled before found is used below: At takes a std::wstring, and one cannot be
  // made from a null pointer.
  if (c.found == nullptr) {
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_FALSE(folders.has_value());
    return;
  }
  EXPECT_EQ(pickerCalls, 0);
  ASSERT_TRUE(folders.has_value());
  const std::wstring expected = place_.At(c.found).wstring();
  EXPECT_EQ(Wide(folders->gameLocation), expected);
  const std::vector<std::pair<std::wstring, std::wstring>> values = kRecord.Values();
  EXPECT_THAT(values, ::testing::Contains(std::make_pair(std::wstring(L"GameLocation"), expected)));
  // On Windows the Documents folder is the user's own, whatever store the game came from.
  const std::wstring documents = platform::KnownFolderPath(platform::KnownFolder::Documents).wstring();
  // Without this check an empty path on both sides would pass as a match.
  ASSERT_FALSE(documents.empty());
  EXPECT_EQ(Wide(folders->documentsFolder), documents);
  EXPECT_THAT(values, ::testing::Contains(std::make_pair(std::wstring(L"DocumentsFolder"), documents)));
}

// The names become part of the test names, so GoogleTest needs them to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreLayouts,
    ::testing::Values(
        StoreCase{"SteamInstallPathGameInSecondLibrary",
                  [](const Place& p) {
                    // The game lies only in the second library, so the search has to go on after
                    // the first one yields nothing.
                    p.Steam(L"Steam", {L"Steam", L"D\\SteamLibrary"});
                    p.SteamGame(L"D\\SteamLibrary");
                    kSteam64.Write(L"InstallPath", p.At(L"Steam").wstring());
                  },
                  L"D\\SteamLibrary\\steamapps\\common\\Anno 1800"},
        StoreCase{"SteamInstallPathOutsideWow6432Node",
                  [](const Place& p) {
                    // Without a library list the Steam folder itself has to be searched as a
                    // library.
                    p.Steam(L"Steam", {});
                    p.SteamGame(L"Steam");
                    kSteam.Write(L"InstallPath", p.At(L"Steam").wstring());
                  },
                  L"Steam\\steamapps\\common\\Anno 1800"},
        // The user's SteamPath is written with forward slashes; the record gets the system's delimiters.
        StoreCase{"SteamUserPathWithForwardSlashes",
                  [](const Place& p) {
                    p.Steam(L"Steam", {});
                    p.SteamGame(L"Steam");
                    std::wstring path = p.At(L"Steam").wstring();
                    for (wchar_t& c : path) {
                      if (c == L'\\') c = L'/';
                    }
                    kUserSteam.Write(L"SteamPath", path);
                  },
                  L"Steam\\steamapps\\common\\Anno 1800"},
        StoreCase{"SteamLibraryListedButMissing",
                  [](const Place& p) {
                    // E\Gone is never created and stands before the library with the game, so a
                    // missing folder must not end the search.
                    p.Steam(L"Steam", {L"Steam", L"E\\Gone", L"D\\SteamLibrary"});
                    p.SteamGame(L"D\\SteamLibrary");
                    kSteam64.Write(L"InstallPath", p.At(L"Steam").wstring());
                  },
                  L"D\\SteamLibrary\\steamapps\\common\\Anno 1800"},
        // An incomplete install holding the executable is passed over for a complete one.
        StoreCase{"EpicManifestThroughAppDataPath",
                  [](const Place& p) {
                    p.Executable(L"Epic\\Half");
                    p.Executable(L"Epic\\Anno 1800");
                    Place::EpicManifest(p.At(L"EpicData\\Manifests\\1A.item"), p.At(L"Epic\\Half"), true);
                    Place::EpicManifest(p.At(L"EpicData\\Manifests\\2B.item"), p.At(L"Epic\\Anno 1800"),
                                        false);
                    // JSON that stops after the colon, in a file whose name sorts before the
                    // others. It must not keep the remaining manifests from being read.
                    WriteBytes(p.At(L"EpicData\\Manifests\\0broken.item"), "{\"InstallLocation\": ");
                    // The value ends in a backslash here, and Manifests still has to be found
                    // below it.
                    kEpic.Write(L"AppDataPath", p.At(L"EpicData").wstring() + L"\\");
                  },
                  L"Epic\\Anno 1800"},
        StoreCase{"EpicManifestInProgramData",
                  [](const Place& p) {
                    p.Executable(L"Epic\\Anno 1800");
                    // No Epic key is written, so only the ProgramData folder can lead to this
                    // install.
                    Place::EpicManifest(ProgramDataManifests() / L"C0FFEE.item", p.At(L"Epic\\Anno 1800"),
                                        false);
                  },
                  L"Epic\\Anno 1800"},
        StoreCase{"SteamBeforeEpic",
                  [](const Place& p) {
                    // Both stores hold a complete game here, so the expected Steam folder shows
                    // which store is asked first.
                    p.Executable(L"Epic\\Anno 1800");
                    Place::EpicManifest(ProgramDataManifests() / L"C0FFEE.item", p.At(L"Epic\\Anno 1800"),
                                        false);
                    p.Steam(L"Steam", {});
                    p.SteamGame(L"Steam");
                    kSteam64.Write(L"InstallPath", p.At(L"Steam").wstring());
                  },
                  L"Steam\\steamapps\\common\\Anno 1800"},
        StoreCase{"NothingAnywhere", [](const Place&) {}, nullptr}),
    [](const ::testing::TestParamInfo<StoreCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quaystead::environment
