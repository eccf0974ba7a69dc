// The co-op fingerprint: equal for equal values whoever wrote the mod, when and with which row names; another
// for any other value.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "model/value_names.h"
#include "modgen/mod_fingerprint.h"
#include "settings/buildings_document.h"
#include "settings/row_types.h"
#include "test_support.h"

namespace quaystead::test {
namespace {

using ::testing::MatchesRegex;

// The rows of the settings document named as another player (or another language) names them.
void RenameRows(const std::filesystem::path& settingsFile) {
  // Only the name attribute is overwritten; the rest of each public service row stays as loaded.
  // The names reach assets.xml as row comments, so the file changes while its ModOps should not.
  BuildingsDocument document = LoadBuildingsDocument(settingsFile);
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    SetAttributeAt(RowOfTypeAt(document, row_type::kPublicService, row), kNamePosition,
                   "Service building " + std::to_string(row));
  }
  SaveBuildingsDocument(document, settingsFile);
}

struct WrittenMod {
  std::string code;
  std::string assets;
};

// Generates a mod in folders of its own and reads both results back while those folders still
// exist. With otherPlayer set, the user name, the row names, the clock and the date text change
// together, and the values stay the same.
WrittenMod ModOf(const EditorValues& values, bool otherPlayer) {
  ModFolders folders;
  ModGenerationInput input = folders.Input(otherPlayer ? "another player" : "spieler");
  if (otherPlayer) {
    RenameRows(folders.templateFolder() / "BuildingsShort.xml");
    input.seams.now = [] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 60)); };
    input.seams.localDateTimeText = [](auto) { return std::string("3/4/2031 9:15:00 PM"); };
  }
  GenerateMod(values, input);
  const std::optional<std::string> code = ModFingerprint(folders.modFolder());
  // ASSERT macros cannot be used in a function that returns a value, so a missing code is recorded
  // as a failure here and the run goes on with an empty text.
  EXPECT_TRUE(code.has_value());
  return {code.value_or(""), ReadBytes(folders.assetsFile())};
}

std::string FingerprintOf(const EditorValues& values, bool otherPlayer) {
  return ModOf(values, otherPlayer).code;
}

TEST(ModFingerprint, EqualValuesGiveEqualCodesWhateverTheRowNamesUserAndDate) {
  const WrittenMod mine = ModOf(EveryValueChanged(), false);
  const WrittenMod theirs = ModOf(EveryValueChanged(), true);
  EXPECT_THAT(mine.code, MatchesRegex("[0-9A-F]{4}-[0-9A-F]{4}"));
  EXPECT_EQ(theirs.code, mine.code);
  // Guards the comparison above: if the other player's settings had no effect on the file, equal
  // codes would prove nothing.
  EXPECT_NE(theirs.assets, mine.assets) << "the header and the row comments differ";
}

TEST(ModFingerprint, OneOtherValueGivesAnotherCode) {
  EditorValues other = EveryValueChanged();
  other.publicService[5].value += 1;
  EXPECT_NE(FingerprintOf(other, false), FingerprintOf(EveryValueChanged(), false));
  EditorValues families = EveryValueChanged();
  families.itemBuildings[ItemBuilding::kLodge].acceptedFamilies[ItemBuilding::kGuildHouse] ^= true;
  EXPECT_NE(FingerprintOf(families, false), FingerprintOf(EveryValueChanged(), false));
}

// Each value the mod carries, one at a time a step away from the rest: every one gives a code of its own,
// apart from the others' and from the code of the values all alike.
TEST(ModFingerprint, EachValueAloneGivesACodeOfItsOwn) {
  struct Variant {
    std::string what;
    EditorValues values;
  };
  std::vector<Variant> variants;
  // Starts from a fresh EveryValueChanged each time, so the changes do not add up. The change is
  // run before vary returns, which is why the callers may capture their loop variables by
  // reference.
  const auto vary = [&variants](std::string what, const std::function<void(EditorValues&)>& change) {
    EditorValues values = EveryValueChanged();
    change(values);
    variants.push_back({std::move(what), std::move(values)});
  };
  // Takes "40" to "39". std::stoi throws on a text that does not start with a number, so the texts
  // of EveryValueChanged must be numeric.
  const auto lessByOne = [](std::string& text) { text = std::to_string(std::stoi(text) - 1); };
  for (ItemBuilding building : kItemBuildingOrder) {
    const std::string name(ItemBuildingName(building));
    vary(name + " radius",
         [&](EditorValues& values) { lessByOne(values.itemBuildings[building].radiusText); });
    // Set rather than flipped: this counts on EveryValueChanged leaving the option off, or the
    // variant would repeat the base code and fail below.
    vary(name + " island-wide",
         [&](EditorValues& values) { values.itemBuildings[building].islandWide = true; });
    for (ItemBuilding family : kItemBuildingOrder) {
      if (family == building) continue;  // a building always takes its own family: the box is not consulted
      vary(name + " family " + std::string(ItemBuildingName(family)),
           [&](EditorValues& values) { values.itemBuildings[building].acceptedFamilies[family] ^= true; });
    }
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    vary("row " + std::to_string(row), [row](EditorValues& values) { values.publicService[row].value -= 1; });
  }
  for (GoodsSetting setting : kGoodsSettingOrder) {
    vary(std::string(GoodsSettingName(setting)),
         [&](EditorValues& values) { lessByOne(values.goods[setting].text); });
  }

  // Seeded with the unvaried values, so a variant whose change does not reach the mod collides
  // with this entry.
  std::map<std::string, std::string> seen{{FingerprintOf(EveryValueChanged(), false), "every value changed"}};
  for (const Variant& variant : variants) {
    const std::string code = FingerprintOf(variant.values, false);
    // emplace leaves an existing entry alone and returns it, so on a collision earlier names the
    // first variant that gave this code.
    const auto [earlier, isNew] = seen.emplace(code, variant.what);
    EXPECT_TRUE(isNew) << variant.what << " gives the code " << code << " of " << earlier->second;
  }
  EXPECT_EQ(seen.size(), variants.size() + 1);
}

// What counts is the ModOps' elements, attributes and texts; comments, the header and indentation do not.
TEST(ModFingerprint, ComesFromTheModOpsAlone) {
  const std::string base =
      "<!-- header 1 -->\n<ModOps>\n  <!-- Kirche -->\n  <ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\">\n"
      "    <R>40</R>\n  </ModOp>\n</ModOps>\n";
  // In the row with moved text the path is /V4 and the number 0, where the base has /V and 40. Run
  // together both read /V40, so the hash must keep the pieces apart.
  const std::uint64_t hash = ModOpsHash(base);
  const struct {
    const char* what;
    std::string text;
    bool same;
  } cases[] = {
      {"another header and row comment",
       "<!-- header 2 -->\n<ModOps>\n  <!-- Church -->\n  <ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\">\n"
       "    <R>40</R>\n  </ModOp>\n</ModOps>\n",
       true},
      {"other indentation and line ends",
       "<ModOps><ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\"><R>40</R></ModOp></ModOps>", true},
      {"another number", "<ModOps><ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\"><R>41</R></ModOp></ModOps>",
       false},
      {"another GUID", "<ModOps><ModOp Type=\"replace\" GUID=\"2\" Path=\"/V\"><R>40</R></ModOp></ModOps>",
       false},
      {"another element", "<ModOps><ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\"><S>40</S></ModOp></ModOps>",
       false},
      {"text moved between pieces",
       "<ModOps><ModOp Type=\"replace\" GUID=\"1\" Path=\"/V4\"><R>0</R></ModOp></ModOps>", false},
      {"a second ModOp",
       "<ModOps><ModOp Type=\"replace\" GUID=\"1\" Path=\"/V\"><R>40</R></ModOp><ModOp GUID=\"3\"/></ModOps>",
       false},
  };
  for (const auto& row : cases) EXPECT_EQ(ModOpsHash(row.text) == hash, row.same) << row.what;
}

// The cases fit an exclusive or of the upper and lower 32 bits: FFFFFFFF with 00000001 gives
// FFFFFFFE. Addition would give 0000-0000 there, and dropping the upper half 0000-0001.
TEST(ModFingerprint, CodeIsTheHashFoldedInTwoGroups) {
  EXPECT_EQ(FingerprintCode(0x0000000000000000ull), "0000-0000");
  EXPECT_EQ(FingerprintCode(0x000000003F2A91C0ull), "3F2A-91C0");
  EXPECT_EQ(FingerprintCode(0x3F2A91C000000000ull), "3F2A-91C0");
  EXPECT_EQ(FingerprintCode(0xFFFFFFFF00000001ull), "FFFF-FFFE");
}

TEST(ModFingerprint, NoModNoCodeAndABrokenOneIsAnError) {
  ModFolders folders;
  // Checked before the folders are created: without an assets.xml there is no mod and no code,
  // which is not an error.
  EXPECT_EQ(ModFingerprint(folders.modFolder()), std::nullopt);
  std::filesystem::create_directories(folders.assetsFile().parent_path());
  // This text is not well-formed; the second one below is, but its root is not ModOps. Both throw,
  // so a damaged mod is told apart from a missing one.
  WriteBytes(folders.assetsFile(), "<ModOps><ModOp>");
  EXPECT_THROW(ModFingerprint(folders.modFolder()), Error);
  WriteBytes(folders.assetsFile(), "<Other/>");
  EXPECT_THROW(ModFingerprint(folders.modFolder()), Error);
}

}  // namespace
}  // namespace quaystead::test
