#include "gamedata/game_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/error.h"
#include "game_values_fixture.h"

namespace quaystead::gamedata {
namespace {

using namespace quaystead::gamedata::test_writer;

TEST_F(GameFolder, ValuesComeFromTheAssetItsBasesAndItsTemplate) {
  // An older archive with other values, and templates in a block of their own.
  Archive("data1.rda", {{kBlockCompressed,
                         {{kAssetsPath,
                           "<Asset><Values><Standard><GUID>100</GUID>"
                           "</Standard></Values></Asset>"}}}});
  Archive("data2.rda", {{kBlockCompressed | kBlockEncrypted, {{kAssetsPath, kAssets}}},
                        {kBlockMemoryResident | kBlockCompressed, {{kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  std::vector<double> progress;
  const GameValues values =
      ExtractGameValues(stack, Queries(), [&](double done) { progress.push_back(done); });

  EXPECT_EQ(values.source, "data2");
  EXPECT_EQ(values.assets, (std::vector<std::string>{"100", "101", "102", "103"}));
  EXPECT_EQ(Value(values, "100", kStorage), "50");
  EXPECT_EQ(Value(values, "100", kRamps), "2");
  EXPECT_EQ(Value(values, "101", kStorage), "50");
  EXPECT_EQ(Value(values, "101", kRamps), "4");
  EXPECT_EQ(Value(values, "102", kStorage), "30");
  EXPECT_EQ(Value(values, "102", kRamps), "1");
  EXPECT_EQ(Value(values, "103", kStorage), "70");
  EXPECT_EQ(Value(values, "103", kRamps), "1");  // the base's template
  EXPECT_EQ(Value(values, "104", kStorage), "(none)");
  EXPECT_EQ(Value(values, "100", "Values/Warehouse"), "(none)");  // a container has no value
  // What a ModOp's Path finds is the asset's own XML, not what it inherits.
  EXPECT_TRUE(values.Find("100", "Values/Warehouse")->nodeInAsset);
  EXPECT_FALSE(values.Find("101", "Values/Warehouse")->nodeInAsset);
  EXPECT_TRUE(values.Find("101", "Values/LogisticNode")->nodeInAsset);
  EXPECT_FALSE(values.Find("102", "Values/LogisticNode")->nodeInAsset);
  EXPECT_FALSE(values.HasAsset("104"));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A base asset nobody queries is found wherever it stands: after its variant (read in the same pass), before
// it, along a chain of bases on both sides, and one missing from the file leaves the variant with what it
// has.
TEST_F(GameFolder, BaseAssetsNobodyQueriesAreFoundBeforeAndAfterTheirVariants) {
  Archive("data0.rda",
          {{kBlockCompressed,
            {{kAssetsPath,
              "<Asset><Template>Warehouse</Template><Values><Standard><GUID>910</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>91</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>920</BaseAssetGUID><Values><Standard><GUID>201</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>910</BaseAssetGUID><Values><Standard><GUID>202</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>930</BaseAssetGUID><Values><Standard><GUID>203</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>999</BaseAssetGUID><Values><Standard><GUID>204</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>4</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><Template>Warehouse</Template><Values><Standard><GUID>920</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>92</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>910</BaseAssetGUID><Values><Standard><GUID>930</GUID></Standard>"
              "</Values></Asset>"}}},
           {kBlockCompressed, {{kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  std::vector<AssetQuery> queries;
  for (const char* guid : {"201", "202", "203", "204"}) queries.push_back({guid, kStorage});
  const GameValues values = ExtractGameValues(stack, queries);
  EXPECT_EQ(Value(values, "201", kStorage), "92");  // its base after it
  EXPECT_EQ(Value(values, "202", kStorage), "91");  // its base before it
  EXPECT_EQ(Value(values, "203", kStorage), "91");  // its base after it, whose base is before both
  EXPECT_EQ(Value(values, "204", kStorage), "4");   // its base is in no archive
}

TEST_F(GameFolder, NoAssetsInTheArchivesIsAnError) {
  Archive("data0.rda", {{0, {{"other.txt", "x"}}}});
  ArchiveStack stack(DataArchives(folder_));
  EXPECT_THROW(ExtractGameValues(stack, Queries()), Error);
}

}  // namespace
}  // namespace quaystead::gamedata
