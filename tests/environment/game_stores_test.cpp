// The stores' records as LocateGame finds them on Linux: Steam (native, Flatpak, $STEAM_DIR, both layouts of
// its library list), Heroic and legendary, built in a temporary HOME with a registry file of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "environment/game_location.h"
#include "environment/game_stores.h"
#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;

// A temporary place: home/ is HOME, config/ is XDG_CONFIG_HOME (the registry file and Heroic's config),
// anything else is a disk of its own (libraries, install folders).
class Place {
 public:
  // root_ is already set when this body runs, so Home() and Config() can be used. Both folders
  // exist before a test points HOME and XDG_CONFIG_HOME at them.
  Place() {
    fs::create_directories(Home());
    fs::create_directories(Config());
  }

  fs::path Home() const { return root_ / "home"; }
  fs::path Config() const { return root_ / "config"; }
  fs::path At(const std::string& relative) const { return root_ / relative; }

  // A Steam folder (it holds steamapps) with this library list ("" for none).
  void Steam(const std::string& folder, const std::string& libraryFolders = "") const {
    // The steamapps folder is made even without a library list, so a case can set up a Steam
    // folder whose game lies in the folder itself.
    fs::create_directories(At(folder) / "steamapps");
    // An empty text writes no file at all, which is a different state from an empty
    // libraryfolders.vdf.
    if (!libraryFolders.empty()) WriteBytes(At(folder) / "steamapps" / "libraryfolders.vdf", libraryFolders);
  }
  // The game's app manifest in a library, and the executable in the folder it names unless told otherwise.
  void SteamGame(const std::string& library, const std::string& installDir = "Anno 1800",
                 bool executable = true) const {
    // The cases call this without creating the library first, so it relies on WriteBytes making
    // missing parent folders. installDir goes between the quotes unescaped: a quote or backslash
    // in it would change the manifest's structure.
    WriteBytes(
        At(library) / "steamapps" / "appmanifest_916440.acf",
        "\"AppState\"\n{\n\t\"appid\"\t\t\"916440\"\n\t\"name\"\t\t\"Anno 1800\"\n\t\"StateFlags\"\t\t\"4\"\n"
        "\t\"installdir\"\t\t\"" +
            installDir + "\"\n}\n");
    // The executable goes where the manifest points: "disk2/SteamLibrary" with the default name
    // gives disk2/SteamLibrary/steamapps/common/Anno 1800/Bin/Win64/Anno1800.exe. With executable
    // false the manifest stands alone, a game that is listed but not there.
    if (executable) Executable(library + "/steamapps/common/" + installDir);
  }
  // Makes the Documents folder inside the game's Proton prefix. A case that leaves this call out
  // stands for a game without a prefix.
  void ProtonDocuments(const std::string& library) const {
    fs::create_directories(ProtonDocumentsPath(library));
  }
  // Computes the path and creates nothing. The same folder is spelled out in kProtonDocuments for
  // the library on disk2, so a change here has to be made there too.
  fs::path ProtonDocumentsPath(const std::string& library) const {
    return At(library) / "steamapps/compatdata/916440/pfx/drive_c/users/steamuser/Documents";
  }
  // Two bytes are enough, as the cases need a file at this path and never run it.
  void Executable(const std::string& folder) const {
    WriteBytes(At(folder) / "Bin/Win64/Anno1800.exe", "MZ");
  }

  // libraryfolders.vdf in the new layout: one numbered object per library.
  std::string NewLayout(const std::vector<std::string>& libraries) const {
    // contentstatsid sits beside the numbered libraries, so the list also holds an entry that is
    // no library.
    std::string text = "\"libraryfolders\"\n{\n\t\"contentstatsid\"\t\t\"-1\"\n";
    for (size_t i = 0; i < libraries.size(); ++i) {
      // Numbering starts at 0. Each library claims app 916440 under "apps", whether or not
      // SteamGame was called for it. In the cases where the game is missing from a listed library,
      // this claim is therefore false and the manifest has to decide.
      text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + At(libraries[i]).string() +
              "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"916440\"\t\t\"1\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
  }
  // The old layout: numbered bare paths from "1", the Steam folder not listed.
  std::string OldLayout(const std::vector<std::string>& libraries) const {
    // In this layout the two header entries are plain strings just like the paths, so only their
    // names tell them from libraries.
    std::string text =
        "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n\t\"ContentStatsID\"\t\t\"-"
        "1\"\n";
    for (size_t i = 0; i < libraries.size(); ++i) {
      // The index is shifted by one: the library at index 0 gets the key "1".
      text += "\t\"" + std::to_string(i + 1) + "\"\t\t\"" + At(libraries[i]).string() + "\"\n";
    }
    return text + "}\n";
  }
  // Heroic's or legendary's installed.json: app name -> install.
  void Installed(const std::string& file, const std::vector<std::pair<std::string, bool>>& installs) const {
    // Each pair is an install folder and its is_dlc flag. Titles and platform are the same for all
    // entries, so a DLC differs from the game by its flag, its app name (App0, App1, and so on)
    // and its folder.
    std::string text = "{";
    for (size_t i = 0; i < installs.size(); ++i) {
      // The comma goes before each entry but the first, as JSON allows none after the last.
      if (i > 0) text += ",";
      text += "\"App" + std::to_string(i) + "\": {\"title\": \"Anno 1800\", \"platform\": \"Windows\", " +
              "\"install_path\": \"" + At(installs[i].first).string() +
              "\", \"is_dlc\": " + (installs[i].second ? "true" : "false") + "}";
    }
    WriteBytes(At(file), text + "}");
  }

 private:
  // Must stay above root_: members are initialised in the order they are declared, and root_ takes
  // its value from this one.
  test::TemporaryFolder temporary_{"quaystead-stores"};
  fs::path root_ = temporary_.path();
};

// One row of the table below: build fills the place, the other fields say what LocateGame must
// make of it. The paths are relative because the temporary folder is not known until the test
// runs; the test passes them through Place::At.
struct StoreCase {
  const char* name;
  std::function<void(const Place&)> build;
  const char* found;      // the GameLocation expected, relative to the place; "" when the picker must ask
  const char* documents;  // the DocumentsFolder expected, relative to the place; "" for none
  // The default lets a row leave this out; STEAM_DIR then stays unset as SetUp left it.
  const char* steamDir = nullptr;  // $STEAM_DIR relative to the place
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoreCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* out) {
  *out << c.name;
}

// Gives each case a fresh place and points the environment at it, then offers two readers of the
// registry file, so that the record is checked on disk and not just through LocateGame's return
// value.
class StoreLayouts : public ::testing::TestWithParam<StoreCase> {
 protected:
  // HOME and XDG_CONFIG_HOME lead into the place. The other two are unset so that values from the
  // machine running the tests cannot bring a real Steam folder into the search.
  void SetUp() override {
    environment_.Set("HOME", place_.Home().string());
    environment_.Set("XDG_CONFIG_HOME", place_.Config().string());
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("STEAM_DIR");
  }

  // Searches the keys in file order and returns the first value with this name. An absent value
  // gives nullopt, while one that is present but empty gives "", and the test depends on that
  // difference.
  std::optional<std::string> RecordValue(const std::string& name) const {
    pugi::xml_document document;
    // The load result is not checked: without a file the document is empty, pugixml hands out null
    // nodes, the loops run zero times and the result is nullopt. The cases that end at the picker
    // can therefore ask for GameLocation without a file being there.
    document.load_file((place_.Config() / "Quaystead" / "registry.xml").c_str());
    for (pugi::xml_node key : document.child("Registry").children("Key")) {
      for (pugi::xml_node value : key.children("Value")) {
        if (value.attribute("name").value() == name) return value.text().get();
      }
    }
    return std::nullopt;
  }
  // Returns the names in file order, so the caller can check the order of writing too. It reads
  // the first key alone, which is enough here because no case puts a registry file in place
  // beforehand.
  std::vector<std::string> RecordNames() const {
    pugi::xml_document document;
    document.load_file((place_.Config() / "Quaystead" / "registry.xml").c_str());
    std::vector<std::string> names;
    for (pugi::xml_node value : document.child("Registry").child("Key").children("Value"))
      names.emplace_back(value.attribute("name").value());
    return names;
  }

  // Declared before environment_, so it is destroyed after it: the folders outlast the variables
  // that point to them.
  Place place_;
  test::ScopedEnvironment environment_;
};

// Builds the case's place, runs LocateGame once and then checks one of two outcomes: the picker
// was asked and nothing was recorded, or a store supplied the folder and the record and the mods
// folder were written.
TEST_P(StoreLayouts, RecordTheFirstFolderThatHoldsTheGame) {
  const StoreCase& c = GetParam();
  c.build(place_);
  // Runs after SetUp has unset the variable, so the case's value is the one LocateGame sees.
  if (c.steamDir != nullptr) environment_.Set("STEAM_DIR", place_.At(c.steamDir).string());
  int pickerCalls = 0;
  GameLocationDialogs dialogs;
  // The picker answers like a cancelled dialog. A folder in the result can then come from nowhere
  // but the search, and the counter shows whether the user would have been asked.
  dialogs.pickFolder = [&pickerCalls](const std::string&) {
    ++pickerCalls;
    return std::optional<std::string>();
  };
  dialogs.showError = [](const std::string&, const std::string&) {};

  const std::optional<GameFolders> folders = LocateGame("/opt/quaystead/", "18.7.3.4", dialogs);

  // An empty found marks the cases where no store may supply a folder. The early return matters,
  // since folders holds no value here and the checks below dereference it.
  if (*c.found == '\0') {
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_FALSE(folders.has_value());
    EXPECT_EQ(RecordValue("GameLocation"), std::nullopt);
    return;
  }
  EXPECT_EQ(pickerCalls, 0);
  ASSERT_TRUE(folders.has_value());
  const std::string expected = place_.At(c.found).string();
  EXPECT_EQ(folders->gameLocation, expected);
  EXPECT_EQ(RecordValue("GameLocation"), expected);
  EXPECT_TRUE(fs::is_directory(place_.At(c.found) / "mods"));
  // Without a Documents folder the result holds "" but the record leaves the value out altogether,
  // hence nullopt and not an empty string.
  if (*c.documents == '\0') {
    EXPECT_EQ(folders->documentsFolder, "");
    EXPECT_EQ(RecordValue("DocumentsFolder"), std::nullopt);
  } else {
    EXPECT_EQ(folders->documentsFolder, place_.At(c.documents).string());
    EXPECT_EQ(RecordValue("DocumentsFolder"), place_.At(c.documents).string());
    // ElementsAre compares the order as well as the names, so all seven values must be written in
    // this sequence.
    EXPECT_THAT(RecordNames(), ::testing::ElementsAre("GameLocation", "PRGPath", "MODPath", "DPVer",
                                                      "Company", "TimeStamp", "DocumentsFolder"));
  }
}

const char kNativeSteam[] = "home/.local/share/Steam";
// Written out as a literal because StoreCase holds plain character pointers. It must match
// ProtonDocumentsPath("disk2/SteamLibrary") without the root.
const char kProtonDocuments[] =
    "disk2/SteamLibrary/steamapps/compatdata/916440/pfx/drive_c/users/steamuser/Documents";

// The lambda at the end turns each row's name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreLayouts,
    ::testing::Values(
        StoreCase{"NativeNewLayoutGameInSecondLibrary",
                  [](const Place& p) {
                    // The Steam folder is entry 0 and holds no manifest, so the search has to go
                    // on to entry 1.
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk2/SteamLibrary"}));
                    p.SteamGame("disk2/SteamLibrary");
                    p.ProtonDocuments("disk2/SteamLibrary");
                  },
                  "disk2/SteamLibrary/steamapps/common/Anno 1800", kProtonDocuments},
        // Without a Proton prefix (the game never started) there is no Documents folder to record.
        StoreCase{"NoProtonPrefixNoDocumentsFolder",
                  [](const Place& p) {
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk2/SteamLibrary"}));
                    p.SteamGame("disk2/SteamLibrary");
                  },
                  "disk2/SteamLibrary/steamapps/common/Anno 1800", ""},
        StoreCase{"FirstLibraryInTheFilesOrderWins",
                  [](const Place& p) {
                    // The game is in both disk2 and disk3, and disk3 is listed first. Sorting by
                    // name would pick disk2, as would the order in which the games are created
                    // below, so the list's order alone explains the result.
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk3/Lib", "disk2/SteamLibrary"}));
                    p.SteamGame("disk2/SteamLibrary");
                    p.SteamGame("disk3/Lib");
                  },
                  "disk3/Lib/steamapps/common/Anno 1800", ""},
        StoreCase{"OldLayout",
                  [](const Place& p) {
                    p.Steam("home/.steam/steam", p.OldLayout({"disk2/Old"}));
                    p.SteamGame("disk2/Old");
                  },
                  "disk2/Old/steamapps/common/Anno 1800", ""},
        // The old layout never lists the Steam folder: it is searched first all the same.
        StoreCase{"OldLayoutGameInTheSteamFolderItself",
                  [](const Place& p) {
                    p.Steam("home/.steam/steam", p.OldLayout({"disk2/Old"}));
                    p.SteamGame("home/.steam/steam");
                    p.SteamGame("disk2/Old");
                  },
                  "home/.steam/steam/steamapps/common/Anno 1800", ""},
        StoreCase{"Flatpak",
                  [](const Place& p) {
                    const std::string steam = "home/.var/app/com.valvesoftware.Steam/.local/share/Steam";
                    p.Steam(steam, p.NewLayout({steam}));
                    p.SteamGame(steam);
                    p.ProtonDocuments(steam);
                  },
                  "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Anno 1800",
                  "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/916440/pfx/"
                  "drive_c/users/steamuser/Documents"},
        StoreCase{"Snap",
                  [](const Place& p) {
                    // No library list is written, so the Steam folder has to count as a library by
                    // itself.
                    p.Steam("home/snap/steam/common/.local/share/Steam");
                    p.SteamGame("home/snap/steam/common/.local/share/Steam");
                  },
                  "home/snap/steam/common/.local/share/Steam/steamapps/common/Anno 1800", ""},
        // $STEAM_DIR comes before every other Steam folder.
        StoreCase{"SteamDirVariable",
                  [](const Place& p) {
                    // Both Steam folders hold a complete game, so the result shows which was
                    // searched first and not merely which one had it.
                    p.Steam(kNativeSteam);
                    p.SteamGame(kNativeSteam);
                    p.Steam("opt/steam");
                    p.SteamGame("opt/steam");
                  },
                  "opt/steam/steamapps/common/Anno 1800", "", "opt/steam"},
        StoreCase{"LibraryListedButMissing",
                  [](const Place& p) {
                    // unplugged/Lib is never created. It stands between the Steam folder and the
                    // library with the game, so a missing entry must not end the search.
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "unplugged/Lib", "disk2/SteamLibrary"}));
                    p.SteamGame("disk2/SteamLibrary");
                  },
                  "disk2/SteamLibrary/steamapps/common/Anno 1800", ""},
        StoreCase{"InstallDirWithoutTheExecutableIsSkipped",
                  [](const Place& p) {
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk2/SteamLibrary"}));
                    // The manifest is in order but no executable is written, so the first library
                    // looks installed until its folder is examined.
                    p.SteamGame(kNativeSteam, "Anno 1800", false);
                    p.SteamGame("disk2/SteamLibrary");
                  },
                  "disk2/SteamLibrary/steamapps/common/Anno 1800", ""},
        // An installdir must not lead out of the library, even to a folder holding the game.
        StoreCase{"InstallDirLeadingOutOfTheLibraryIsSkipped",
                  [](const Place& p) {
                    p.Steam(kNativeSteam);
                    // Counted by name from home/.local/share/Steam/steamapps/common, five steps up
                    // lead to home, so this installdir spells home/elsewhere, the very folder that
                    // gets the executable on the next line.
                    p.SteamGame(kNativeSteam, "../../../../../elsewhere", false);
                    p.Executable("home/elsewhere");
                  },
                  "", ""},
        // A broken library list leaves the Steam folder itself.
        StoreCase{"CutOffLibraryListLeavesTheSteamFolder",
                  [](const Place& p) {
                    // The text up to the opening quote of the first path takes 62 characters, so
                    // at most 28 characters of that path survive. No brace is closed and disk2 is
                    // never named. The game is placed in both libraries, so the result shows that
                    // the Steam folder is still searched.
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk2/SteamLibrary"}).substr(0, 90));
                    p.SteamGame("disk2/SteamLibrary");
                    p.SteamGame(kNativeSteam);
                  },
                  "home/.local/share/Steam/steamapps/common/Anno 1800", ""},
        StoreCase{"BrokenAppManifestIsSkipped",
                  [](const Place& p) {
                    p.Steam(kNativeSteam, p.NewLayout({kNativeSteam, "disk2/SteamLibrary"}));
                    p.SteamGame(kNativeSteam);
                    // Replaces the good manifest that SteamGame just wrote and leaves the
                    // executable in place, so the manifest alone rules this library out. The byte
                    // FF cannot occur in UTF-8; the braces and the installdir entry are otherwise
                    // complete.
                    WriteBytes(p.At(kNativeSteam) / "steamapps/appmanifest_916440.acf",
                               "\"AppState\" { \"installdir\" \"Anno 1800\" \xFF }");
                    p.SteamGame("disk2/SteamLibrary");
                  },
                  "disk2/SteamLibrary/steamapps/common/Anno 1800", ""},
        StoreCase{"Heroic",
                  [](const Place& p) {
                    p.Executable("Games/Heroic/Anno 1800");
                    p.Executable("Games/Heroic/SomeDlc");
                    // The DLC is listed first and its folder holds the executable too, so taking
                    // the first folder with the game in it would give the wrong one. The is_dlc
                    // flag has to decide.
                    p.Installed("config/heroic/legendaryConfig/legendary/installed.json",
                                {{"Games/Heroic/SomeDlc", true}, {"Games/Heroic/Anno 1800", false}});
                  },
                  "Games/Heroic/Anno 1800", ""},
        StoreCase{"HeroicFlatpak",
                  [](const Place& p) {
                    p.Executable("Games/Heroic/Anno 1800");
                    // This list lies under HOME and not under XDG_CONFIG_HOME. Its first entry is
                    // no DLC, but its folder is never created, so the search must move on to the
                    // second.
                    p.Installed(
                        "home/.var/app/com.heroicgameslauncher.hgl/config/heroic/legendaryConfig/legendary/"
                        "installed.json",
                        {{"Games/Other", false}, {"Games/Heroic/Anno 1800", false}});
                  },
                  "Games/Heroic/Anno 1800", ""},
        StoreCase{"Legendary",
                  [](const Place& p) {
                    p.Executable("Games/legendary/Anno 1800");
                    p.Installed("config/legendary/installed.json", {{"Games/legendary/Anno 1800", false}});
                  },
                  "Games/legendary/Anno 1800", ""},
        StoreCase{"SteamBeforeHeroic",
                  [](const Place& p) {
                    // Heroic's install is complete and is created first, so Steam wins by the
                    // order of the search and not by the order of creation.
                    p.Executable("Games/Heroic/Anno 1800");
                    p.Installed("config/heroic/legendaryConfig/legendary/installed.json",
                                {{"Games/Heroic/Anno 1800", false}});
                    p.Steam(kNativeSteam);
                    p.SteamGame(kNativeSteam);
                  },
                  "home/.local/share/Steam/steamapps/common/Anno 1800", ""},
        // Nested a hundred thousand deep beside a good entry: the whole file is refused, nothing crashes.
        StoreCase{"DeeplyNestedHeroicListIsRefused",
                  [](const Place& p) {
                    p.Executable("Games/Heroic/Anno 1800");
                    // The brackets balance, so depth is the only trouble with the JSON. The
                    // install path comes before the nested value and its folder holds the game;
                    // expecting the picker shows that nothing read before the nesting may be used.
                    WriteBytes(p.At("config/heroic/legendaryConfig/legendary/installed.json"),
                               "{\"App\": {\"install_path\": \"" + p.At("Games/Heroic/Anno 1800").string() +
                                   "\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') +
                                   "}}");
                  },
                  "", ""},
        StoreCase{"NothingAnywhere", [](const Place&) {}, "", ""}),
    [](const ::testing::TestParamInfo<StoreCase>& param) { return std::string(param.param.name); });

// The game's two keys come before the stores; a valid record before everything.
TEST(StoreOrder, TheGamesKeysComeBeforeSteam) {
  // This test does not use the StoreLayouts fixture, so it repeats the same environment setup for
  // itself.
  Place place;
  test::ScopedEnvironment environment;
  environment.Set("HOME", place.Home().string());
  environment.Set("XDG_CONFIG_HOME", place.Config().string());
  environment.Unset("XDG_DATA_HOME");
  environment.Unset("STEAM_DIR");
  place.Steam(kNativeSteam);
  place.SteamGame(kNativeSteam);
  // The folder stays without an executable: one named by the game's key is accepted as it is,
  // unlike the folders from the stores' lists.
  fs::create_directories(place.At("ubisoft"));
  // Stands in for the Windows registry and must be written before LocateGame runs. It holds the
  // installer's key but no GameLocation, so no earlier record can answer first.
  WriteBytes(place.Config() / "Quaystead" / "registry.xml",
             "<Registry><Key hive=\"HKEY_LOCAL_MACHINE\" path=\"SOFTWARE\\WOW6432Node\\Ubisoft\\Anno 1800\">"
             "<Value name=\"InstallDir\">" +
                 place.At("ubisoft").string() + "</Value></Key></Registry>");
  GameLocationDialogs dialogs;
  dialogs.pickFolder = [](const std::string&) { return std::optional<std::string>(); };
  dialogs.showError = [](const std::string&, const std::string&) {};

  const std::optional<GameFolders> folders = LocateGame("/opt/quaystead/", "18.7.3.4", dialogs);

  ASSERT_TRUE(folders.has_value());
  // Steam holds a complete game as well, so a search that began with the stores would return its
  // folder and fail here.
  EXPECT_EQ(folders->gameLocation, place.At("ubisoft").string());
}

// Several paths to one Steam folder (~/.steam/steam is usually a link to ~/.local/share/Steam) count once.
TEST(SteamFolders, PathsLeadingToOneFolderCountOnce) {
  Place place;
  test::ScopedEnvironment environment;
  environment.Set("HOME", place.Home().string());
  environment.Unset("XDG_DATA_HOME");
  environment.Unset("STEAM_DIR");
  place.Steam(kNativeSteam);
  // create_directory_symlink does not make missing parents, so .steam has to exist before the two
  // links.
  fs::create_directories(place.Home() / ".steam");
  fs::create_directory_symlink(place.At(kNativeSteam), place.Home() / ".steam" / "steam");
  fs::create_directory_symlink(place.At(kNativeSteam), place.Home() / ".steam" / "root");

  // Three paths under HOME now lead to one folder. The list must hold it once, under its real path
  // and not under the name of a link.
  EXPECT_THAT(SteamFolders(), ::testing::ElementsAre(place.At(kNativeSteam)));
}

}  // namespace
}  // namespace quaystead::environment
