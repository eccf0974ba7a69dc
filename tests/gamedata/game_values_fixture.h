/*
 * Sets up the ground on which the value and cache tests stand. A test writes its archives into
 * maindata with Archive, opens what DataArchives finds there through an ArchiveStack, extracts the
 * answers to Queries() and reads them back as text with Value. The archives have to be written
 * before DataArchives is called, since the stack works from the list of paths it is given. The
 * definitions are inline so that several test files can include them.
 */
#pragma once

// A game folder with archives written by the test, the assets and templates the tests of the game values put
// into them, and the questions they ask.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/game_values.h"
#include "rda_writer.h"
#include "support/files.h"

namespace quaystead::gamedata {

// Kontor 100 states its storage; 101 inherits it from 100 and states its own ramps; 102 has neither and takes
// its template's defaults; 103 inherits from 900, which is not queried. 104 lies in an element without a key.
inline constexpr char kAssets[] = R"(<AssetList><Groups><Group><Assets>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>100</GUID><Name>kontor</Name></Standard>
  <Warehouse><WarehouseStorage><StorageMax> 50 </StorageMax></WarehouseStorage></Warehouse>
  <LogisticNode><QueueConfiguration><ProcessingQueueParallelCount>2</ProcessingQueueParallelCount>
  </QueueConfiguration></LogisticNode></Values></Asset>
<Asset><Template>Farm</Template><Values><Standard><GUID>555</GUID></Standard></Values></Asset>
<Asset><BaseAssetGUID>100</BaseAssetGUID><Values><Standard><GUID>101</GUID></Standard>
  <LogisticNode><QueueConfiguration><ProcessingQueueParallelCount>4</ProcessingQueueParallelCount>
  </QueueConfiguration></LogisticNode></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>102</GUID></Standard></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>900</GUID></Standard>
  <Warehouse><WarehouseStorage><StorageMax>70</StorageMax></WarehouseStorage></Warehouse></Values></Asset>
<Asset><BaseAssetGUID>900</BaseAssetGUID><Values><Standard><GUID>103</GUID></Standard></Values></Asset>
<Asset><Values><Standard><Name>no key</Name></Standard></Values></Asset>
</Assets></Group></Groups></AssetList>
)";

// Farm stands first and has a storage of its own, so 102 answers 30 and not 1 only if its template
// is picked by name. 103 and its base 900 state no ramps, which leaves them the 1 from Warehouse.
inline constexpr char kTemplates[] = R"(<Templates><Group><Templates>
<Template><Name>Farm</Name><Properties><Warehouse><WarehouseStorage><StorageMax>1</StorageMax>
  </WarehouseStorage></Warehouse></Properties></Template>
<Template><Name>Warehouse</Name><Properties><Standard><GUID/></Standard><Warehouse><WarehouseStorage>
  <StorageMax>30</StorageMax></WarehouseStorage></Warehouse><LogisticNode><QueueConfiguration>
  <ProcessingQueueParallelCount>1</ProcessingQueueParallelCount></QueueConfiguration></LogisticNode>
  </Properties></Template>
</Templates></Group></Templates>
)";

inline constexpr char kStorage[] = "Values/Warehouse/WarehouseStorage/StorageMax";
inline constexpr char kRamps[] = "Values/LogisticNode/QueueConfiguration/ProcessingQueueParallelCount";

// Five assets by four paths make 20 questions. The first two paths end at a value and the last two
// at a container. The order is not a sorted one: a test that compares with sorted queries has to
// sort its copy.
inline std::vector<AssetQuery> Queries() {
  std::vector<AssetQuery> queries;
  for (const char* guid : {"100", "101", "102", "103", "104"}) {
    for (const char* path : {kStorage, kRamps, "Values/Warehouse", "Values/LogisticNode"}) {
      queries.push_back({guid, path});
    }
  }
  return queries;
}

class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_ / "maindata"); }

  void Archive(const std::string& name, const std::vector<test_writer::WriterBlock>& blocks) {
    test::WriteBytes(folder_ / "maindata" / name, test_writer::WriteArchive(blocks).bytes);
  }

  test::TemporaryFolder temporary_{"quaystead-values"};
  // Initialised from temporary_, so it must stay declared after it.
  std::filesystem::path folder_ = temporary_.path();
};

// Keeps a question that was not asked apart from one that was asked and found no value, so a
// mistyped path in a test does not pass for a missing value.
inline std::string Value(const GameValues& values, const std::string& guid, const std::string& path) {
  const AssetAnswer* answer = values.Find(guid, path);
  if (!answer) return "(not asked)";
  return answer->value.value_or("(none)");
}

}  // namespace quaystead::gamedata
