// Golden files: the whole assets.xml of a run, byte for byte, with a fixed clock and login name. Each file
// was checked by hand against the game's operation tables before it was committed. QUAYSTEAD_UPDATE_GOLDEN=1
// writes them afresh (then check every changed line by hand again).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <pugixml.hpp>

#include "test_support.h"

namespace quaystead::test {
namespace {

const std::filesystem::path kGoldenFolder = kSourceDir / "tests/modgen/golden";

// Just the exact text "1" switches updating on: unset, empty, "0" and "true" all leave the files
// alone. The null check comes first because a std::string can't be made from a null pointer.
bool UpdatingGoldenFiles() {
  const char* update = std::getenv("QUAYSTEAD_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

// When updating, the golden file is overwritten before it is read back, so the comparison then
// passes whatever was produced. A green update run therefore says nothing about the contents.
void CompareWithGolden(const std::filesystem::path& produced, const std::string& goldenName) {
  const std::filesystem::path golden = kGoldenFolder / goldenName;
  if (UpdatingGoldenFiles()) WriteBytes(golden, ReadBytes(produced));
  EXPECT_EQ(ReadBytes(produced), ReadBytes(golden)) << goldenName;
}

// What the game's loader needs: a `ModOps` root that holds only `ModOp` elements, each with exactly `Type`,
// `GUID` and `Path`, in this order.
void ExpectOnlyWellFormedModOps(const std::filesystem::path& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments);
  // An ASSERT in this helper returns from the helper alone; the calling test is marked as failed
  // but goes on with its next check.
  ASSERT_TRUE(result) << result.description();
  const pugi::xml_node root = document.document_element();
  ASSERT_STREQ(root.name(), "ModOps");
  for (const pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_comment) continue;
    // Indentation makes no nodes here, since parse_default drops text that is all white space. Any
    // other text between the elements is a node of another type and fails.
    ASSERT_EQ(child.type(), pugi::node_element);
    EXPECT_STREQ(child.name(), "ModOp");
    std::string attributes;
    for (const pugi::xml_attribute attribute : child.attributes())
      attributes += std::string(attribute.name()) + " ";
    // The joined names check order, absence and surplus at once: "GUID Type Path " fails just as
    // "Type GUID " does.
    EXPECT_EQ(attributes, "Type GUID Path ");
  }
}

// The name is both the golden file's name without ".xml" and the end of the test's name, so it
// must be unique and hold letters, digits and underscores only, as GoogleTest demands.
struct GoldenCase {
  const char* name;
  std::function<void(EditorValues&)> change;
};

const GoldenCase kGoldenCases[] = {
    {"townhall_40",
     [](EditorValues& values) {
       values.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
       values.itemBuildings[ItemBuilding::kTownHall].changed = true;
     }},
    {"townhall_40_guildhouse_items",
     [](EditorValues& values) {
       values.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
       // The one difference from townhall_40, so comparing the two golden files shows what an
       // accepted family adds.
       values.itemBuildings[ItemBuilding::kTownHall].acceptedFamilies[ItemBuilding::kGuildHouse] = true;
       values.itemBuildings[ItemBuilding::kTownHall].changed = true;
     }},
    {"public_service_row5_50",
     [](EditorValues& values) {
       values.publicService[5] = {50, true};
     }},
    {"kontor_storage_350",
     [](EditorValues& values) {
       values.goods[GoodsSetting::kKontorStorage] = {"350", true};
     }},
    {"ramps_6",
     [](EditorValues& values) {
       values.goods[GoodsSetting::kLogisticRamp] = {"6", true};
     }},
    {"every_value_changed", test::ChangeEveryValue},
    {"island_wide_harbour_office",
     [](EditorValues& values) {
       values.itemBuildings[ItemBuilding::kHarbourOffice].islandWide = true;
       values.itemBuildings[ItemBuilding::kHarbourOffice].changed = true;
     }},
};

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, AssetsFileAndTestCopyMatchTheGoldenFile) {
  const ModFolders folders;
  // Made anew for each case, so one case's change can't reach the next.
  EditorValues values = ShippedValues();
  GetParam().change(values);
  GenerateMod(values, folders.Input());

  CompareWithGolden(folders.assetsFile(), std::string(GetParam().name) + ".xml");
  // This still checks something in an update run, where the comparison above can't fail.
  ExpectOnlyWellFormedModOps(folders.assetsFile());
  EXPECT_EQ(ReadBytes(folders.templateFolder() / "ModTestFile.xml"), ReadBytes(folders.assetsFile()));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenRun, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& case_info) {
                           return case_info.param.name;
                         });

TEST(GoldenManifest, ModInfoMatchesTheGoldenFile) {
  const ModFolders folders;
  EditorValues values = ShippedValues();
  // The flag is set alone, with every value left as shipped; the manifest is compared and the
  // assets file is not.
  values.allBuildingsChanged = true;
  GenerateMod(values, folders.Input());
  CompareWithGolden(folders.modFolder() / "modinfo.json", "modinfo.json");
}

}  // namespace
}  // namespace quaystead::test
