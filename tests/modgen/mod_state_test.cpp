// The mod as today's game reads it: the manifest fields its loader knows, the loader's load order, the mod
// removed when nothing differs, the loader's cache, and copies of the mod in the player's own mods folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace quaystead::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped values with a single difference, enough to make GenerateMod write the mod instead of
// removing it. The text and the changed flag are set separately, so both are needed.
EditorValues TownhallAt40() {
  EditorValues values = ShippedValues();
  values.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
  values.itemBuildings[ItemBuilding::kTownHall].changed = true;
  return values;
}

// A parse error is recorded as a failure but does not stop the test: the result is then an empty
// object, and the lookups in the caller fall back to empty or zero values. The parser is strict,
// so the manifest must be plain JSON without comments.
QJsonObject ManifestOf(const fs::path& modFolder) {
  QJsonParseError error;
  const QJsonDocument json =
      QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(modFolder / "modinfo.json")), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return json.object();
}

// Every file below the folder with its bytes, links as their targets.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Keyed by the path relative to the folder, so two snapshots compare equal whatever order the
  // walk takes. Folders themselves are not recorded, only files and links.
  std::map<std::string, std::string> files;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
       ++entry) {
    const std::string name = fs::relative(entry->path(), folder).string();
    // Links must be tested first, because is_regular_file follows a link and would record the
    // bytes of its target as if the file lay here.
    if (entry->is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry->path()).string();
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      files[name] = ReadBytes(entry->path());
    }
  }
  return files;
}

TEST(Manifest, HoldsWhatTodaysLoaderReadsAndTheGermanTextsAsBefore) {
  const ModFolders folders;
  GenerateMod(TownhallAt40(), folders.Input());
  const QJsonObject manifest = ManifestOf(folders.modFolder());

  // toInt gives 0 for a missing field and for a string, so this also requires the field to be a
  // JSON number.
  EXPECT_EQ(manifest.value("Anno").toInt(), 7);
  // The star is what LoaderOrder below uses to put a mod into the last group.
  EXPECT_EQ(manifest.value("LoadAfterIds").toArray(), QJsonArray({"*"}));
  for (const char* block : {"Category", "ModName", "Description"}) {
    const QJsonObject texts = manifest.value(block).toObject();
    EXPECT_FALSE(texts.value("English").toString().isEmpty()) << block;
    EXPECT_FALSE(texts.value("German").toString().isEmpty()) << block;
  }
  // The loader names the mod "[Category] ModName" by the English texts.
  EXPECT_EQ("[" + manifest.value("Category").toObject().value("English").toString() + "] " +
                manifest.value("ModName").toObject().value("English").toString(),
            QString::fromUtf8(kModLoaderName.data(), static_cast<qsizetype>(kModLoaderName.size())));
  EXPECT_EQ(manifest.value("ModName").toObject().value("German").toString(), "Values");
  EXPECT_EQ(manifest.value("Category").toObject().value("German").toString(), "Quaystead");
  EXPECT_EQ(manifest.value("Version").toString(), "18.7.4");
}

// The second run differs in user, clock, date text and also in one edited value, so none of these
// may leak into the manifest or the banner. The assets file is left out of the comparison since
// the extra value belongs there.
TEST(Manifest, IsTheSameByteForByteInTwoRunsAtOtherMomentsByOtherUsers) {
  const ModFolders first;
  GenerateMod(TownhallAt40(), first.Input("spieler"));
  const ModFolders second;
  ModGenerationInput input = second.Input("jemand anders");
  const auto later = std::chrono::system_clock::now();
  // Returns one captured moment however often it is called, so the run sees a clock that stands
  // still.
  input.seams.now = [later] { return later; };
  input.seams.localDateTimeText = [](std::chrono::system_clock::time_point) {
    return std::string("01.02.2027 13:14:15");
  };
  EditorValues values = TownhallAt40();
  values.goods[GoodsSetting::kKontorStorage] = {"350", true};
  GenerateMod(values, input);

  EXPECT_EQ(ReadBytes(second.modFolder() / "modinfo.json"), ReadBytes(first.modFolder() / "modinfo.json"));
  EXPECT_EQ(ReadBytes(second.modFolder() / "banner.png"), ReadBytes(first.modFolder() / "banner.png"));
}

// The order in which the game's loader applies mods: first the mods whose LoadAfterIds name others (each
// after those it names), then the mods without LoadAfterIds in alphabetical order of their folders, then the
// mods whose LoadAfterIds hold "*" (among themselves again each after those it names).
struct LoaderMod {
  // Used only to sort the mods without LoadAfterIds; the other groups are ordered by their ids.
  std::string folder;
  // What the loadAfter lists of other mods refer to, and what the resulting order consists of.
  std::string id;
  std::vector<std::string> loadAfter;
};

// Repeatedly takes the first mod that waits for no other mod of its group. The group is passed by
// value because it is used up on the way, and as each round erases one mod, the loop ends even
// with a cycle. Ids outside the group hold nobody back: "addon" names "base", but base has no
// LoadAfterIds and sits in another group, so addon is ready at once.
std::vector<std::string> ByLoadAfter(std::vector<LoaderMod> group) {
  std::vector<std::string> order;
  while (!group.empty()) {
    const auto ready = std::find_if(group.begin(), group.end(), [&group, &order](const LoaderMod& mod) {
      return std::all_of(mod.loadAfter.begin(), mod.loadAfter.end(), [&](const std::string& id) {
        // A mod that names its own id does not wait for itself.
        const bool waiting = std::any_of(group.begin(), group.end(), [&id, &mod](const LoaderMod& other) {
          return other.id == id && &other != &mod;
        });
        // A placed mod has been erased from the group and no longer counts as waiting. The search
        // in order matters when two mods share an id: the first one placed is enough.
        return id == "*" || !waiting || std::find(order.begin(), order.end(), id) != order.end();
      });
    });
    const auto next = ready != group.end() ? ready : group.begin();  // a cycle: undefined, take the first
    // The id has to be copied before the erase, which invalidates next.
    order.push_back(next->id);
    group.erase(next);
  }
  return order;
}

std::vector<std::string> LoaderOrder(const std::vector<LoaderMod>& mods) {
  std::vector<LoaderMod> named;
  std::vector<LoaderMod> plain;
  std::vector<LoaderMod> last;
  for (const LoaderMod& mod : mods) {
    // The star outweighs any other names in the list: a mod with "base" and "*" goes into the last
    // group and not into the named one.
    const bool star = std::find(mod.loadAfter.begin(), mod.loadAfter.end(), "*") != mod.loadAfter.end();
    (star ? last : mod.loadAfter.empty() ? plain : named).push_back(mod);
  }
  // Compares the names byte by byte, so upper and lower case are not treated as equal.
  std::sort(plain.begin(), plain.end(),
            [](const LoaderMod& one, const LoaderMod& other) { return one.folder < other.folder; });
  std::vector<std::string> order = ByLoadAfter(named);
  for (const LoaderMod& mod : plain) order.push_back(mod.id);
  for (const std::string& id : ByLoadAfter(last)) order.push_back(id);
  return order;
}

TEST(LoadOrder, TheModLoadsAfterAModNamedZZZZWithoutStar) {
  const ModFolders folders;
  GenerateMod(TownhallAt40(), folders.Input());
  const QJsonObject manifest = ManifestOf(folders.modFolder());
  // Id and LoadAfterIds come from the manifest just generated, so the test follows what
  // GenerateMod really writes.
  LoaderMod ours{std::string(kModFolderName), manifest.value("ModID").toString().toStdString(), {}};
  for (const QJsonValue id : manifest.value("LoadAfterIds").toArray())
    ours.loadAfter.push_back(id.toString().toStdString());

  const std::vector<LoaderMod> others = {
      {"[ZZZZ Spaet] Letzte Worte", "late", {}},
      {"[Gameplay] Basis", "base", {}},
      {"Erweiterung", "addon", {"base"}},
  };
  std::vector<LoaderMod> mods = others;
  // Our mod goes in at the front, so its last place in the result cannot come from the order of
  // the input.
  mods.insert(mods.begin(), ours);
  // addon comes first as the only mod naming others, then base and late by folder name, then our
  // mod because of its star.
  EXPECT_THAT(LoaderOrder(mods), ElementsAre("addon", "base", "late", "Quaystead Ranges and Capacities"));

  // The folder name alone would not have done it.
  ours.loadAfter.clear();
  // Without the star our mod joins the alphabetical group, where its folder sorts after
  // "[Gameplay] Basis" but before "[ZZZZ Spaet] Letzte Worte".
  mods = others;
  mods.push_back(ours);
  EXPECT_THAT(LoaderOrder(mods), ElementsAre("addon", "base", "Quaystead Ranges and Capacities", "late"));
}

// What stands at the mod folder's place and at the loader's cache before a run.
enum class Place { Missing, Folder, LinkToFolder };

void Arrange(Place place, const fs::path& path, const fs::path& elsewhere) {
  switch (place) {
    case Place::Missing:
      break;
    case Place::Folder:
      WriteBytes(path / "modinfo.json", "earlier");
      WriteBytes(path / "data/locked/read_only.txt", "read-only");
      // Has to come after the file is written. Without write permission on the folder its entries
      // cannot be deleted on POSIX systems, so a removal must first restore the permission.
      fs::permissions(path / "data/locked", fs::perms::owner_read | fs::perms::owner_exec);
      break;
    case Place::LinkToFolder:
      // The file behind the link is the witness: the test reads it after the run to see that only
      // the link was removed.
      WriteBytes(elsewhere / "keep.txt", "must stay");
      // Creating a link does not create the folders above it.
      fs::create_directories(path.parent_path());
      fs::create_directory_symlink(elsewhere, path);
      break;
  }
}

struct RemovalCase {
  const char* name;
  Place modFolder;
  Place cache;
  bool changes;  // a value differs from the game
};

// GoogleTest finds this by argument lookup and shows the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const RemovalCase& removalCase, std::ostream* out) {
  *out << removalCase.name;
}

class ModAndCache : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(ModAndCache, NothingDifferingRemovesTheModAndEveryRunTheCacheButNeverWhatALinkPointsTo) {
  const ModFolders folders;
  const fs::path cache = folders.modsFolder() / ".cache";
  Arrange(GetParam().modFolder, folders.modFolder(), folders.root() / "elsewhere mod");
  Arrange(GetParam().cache, cache, folders.root() / "elsewhere cache");
  // With both places missing, Arrange creates nothing, and is_empty below would throw for a folder
  // that does not exist.
  fs::create_directories(folders.modsFolder());

  const ModGenerationResult result =
      GenerateMod(GetParam().changes ? TownhallAt40() : ShippedValues(), folders.Input());

  EXPECT_FALSE(result.cacheLeft);
  // symlink_status looks at the link itself. A plain exists would follow it and miss a link left
  // behind whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(cache)));
  if (GetParam().changes) {
    EXPECT_EQ(result.outcome, ModGenerationResult::Outcome::Written);
    EXPECT_TRUE(fs::is_regular_file(folders.assetsFile()));
    EXPECT_FALSE(fs::is_symlink(folders.modFolder()));
  } else {
    // The outcome speaks of the mod alone: with no mod but a cache folder it is NothingThere,
    // although the cache was removed.
    EXPECT_EQ(result.outcome, GetParam().modFolder == Place::Missing
                                  ? ModGenerationResult::Outcome::NothingThere
                                  : ModGenerationResult::Outcome::Removed);
    // Stricter than checking the mod folder: a temporary folder left by the removal would fail
    // here as well.
    EXPECT_TRUE(fs::is_empty(folders.modsFolder()));
  }
  for (const char* elsewhere : {"elsewhere mod", "elsewhere cache"}) {
    // These folders exist only in the cases that set up a link.
    if (fs::exists(folders.root() / elsewhere)) {
      EXPECT_EQ(ReadBytes(folders.root() / elsewhere / "keep.txt"), "must stay") << elsewhere;
    }
  }
}

const RemovalCase kRemovalCases[] = {
    {"folder_and_cache_folder", Place::Folder, Place::Folder, false},
    {"link_and_cache_link", Place::LinkToFolder, Place::LinkToFolder, false},
    {"no_mod_and_cache_folder", Place::Missing, Place::Folder, false},
    {"no_mod_no_cache", Place::Missing, Place::Missing, false},
    {"written_then_cache_folder_removed", Place::Folder, Place::Folder, true},
    {"written_then_cache_link_removed", Place::Missing, Place::LinkToFolder, true},
};

// The names become part of the test names, so they have to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, ModAndCache, ::testing::ValuesIn(kRemovalCases),
                         [](const ::testing::TestParamInfo<RemovalCase>& case_info) {
                           return case_info.param.name;
                         });

TEST(GenerateMod, AFolderLeftByAnEarlierRemovalGoesAtTheNextRun) {
  const ModFolders folders;
  WriteBytes(
      folders.modsFolder() / ".quaystead-[ZZZ Quaystead] Ranges and Capacities.removed" / "modinfo.json",
      "left over");
  // A run that writes the mod, which shows that clearing the leftover does not depend on the mod
  // being removed again.
  GenerateMod(TownhallAt40(), folders.Input());
  EXPECT_FALSE(fs::exists(folders.modsFolder() / ".quaystead-[ZZZ Quaystead] Ranges and Capacities.removed"));
}

TEST(OtherModCopies, CopiesInThePlayersModsFolderAreReportedOnceAndLeftAlone) {
  const ModFolders folders;
  const fs::path documents = folders.documentsModsFolder();
  // Counts as a copy by its folder name alone, although its ModID is a different one.
  WriteBytes(documents / std::string(kModFolderName) / "modinfo.json", "{\"ModID\": \"something else\"}");
  // The opposite case: another folder name, but our ModID. The leading comment line means the
  // manifest has to be recognised even where strict JSON parsing would reject it.
  WriteBytes(documents / "Quaystead alt" / "modinfo.json",
             "// kopiert\n{ \"Version\": \"1.0\", \"ModID\": \"Quaystead Ranges and Capacities\" }");
  WriteBytes(documents / "Anderer Mod" / "modinfo.json", "{\"ModID\": \"Other\"}");
  // Has our ModID but a folder name starting with "-", and is not among the expected copies.
  WriteBytes(documents / "-Quaystead abgeschaltet" / "modinfo.json",
             "{\"ModID\": \"Quaystead Ranges and Capacities\"}");
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end. The manifest breaks off inside the ModID and must neither match nor stop the run.
  WriteBytes(documents / "Kaputt" / "modinfo.json", std::string("\xff\x00{\"ModID\": \"Quay", 17));
  // Lies directly in the mods folder and not in a mod's own folder, so it is no copy either.
  WriteBytes(documents / "modinfo.json", "{\"ModID\": \"Quaystead Ranges and Capacities\"}");
  const auto before = Snapshot(documents);

  // The first pass writes the mod, the second removes it again. Both must report the same two
  // copies, in the same order, and leave every file as it was.
  for (const bool changes : {true, false}) {
    const ModGenerationResult result =
        GenerateMod(changes ? TownhallAt40() : ShippedValues(), folders.Input());
    EXPECT_THAT(result.otherCopies,
                ElementsAre(documents / "Quaystead alt", documents / std::string(kModFolderName)))
        << changes;
    EXPECT_EQ(Snapshot(documents), before);
  }
}

TEST(OtherModCopies, ThePlayersModsFolderBeingTheGamesIsNoCopy) {
  const ModFolders folders;
  fs::create_directories(folders.modsFolder());
  fs::create_directories(folders.documentsModsFolder().parent_path());
  // Both paths now lead to the same folder, so the mod written by this run is also visible under
  // the player's path and must not be reported as a second copy.
  fs::create_directory_symlink(folders.modsFolder(), folders.documentsModsFolder());

  const ModGenerationResult result = GenerateMod(TownhallAt40(), folders.Input());

  EXPECT_THAT(result.otherCopies, IsEmpty());
  EXPECT_TRUE(fs::exists(folders.assetsFile()));
}

}  // namespace
}  // namespace quaystead::test
