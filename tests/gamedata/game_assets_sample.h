#pragma once

// A small assets.xml of the game, for the tests that put it into an archive of a game folder.

namespace quaystead::gamedata::test_writer {

// The kontor holds 120 and the town hall reaches 20 in this game; the harbour area's asset has no
// BuildingBaseTiles, so the ModOp for it would find nothing; the ramps span two buildings with 3 and 5.
inline constexpr char kSampleAssets[] = R"(<AssetList><Groups><Group><Assets>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>1010517</GUID></Standard>
  <Warehouse><WarehouseStorage><StorageMax>120</StorageMax></WarehouseStorage></Warehouse></Values></Asset>
<Asset><Template>TownHall</Template><Values><Standard><GUID>100415</GUID></Standard>
  <ItemContainer><SocketScopeRadius>20</SocketScopeRadius></ItemContainer></Values></Asset>
<Asset><Template>Harbour</Template><Values><Standard><GUID>2001241</GUID></Standard></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>100510</GUID></Standard><LogisticNode>
  <QueueConfiguration><ProcessingQueueParallelCount>3</ProcessingQueueParallelCount></QueueConfiguration>
  </LogisticNode></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>100511</GUID></Standard><LogisticNode>
  <QueueConfiguration><ProcessingQueueParallelCount>5</ProcessingQueueParallelCount></QueueConfiguration>
  </LogisticNode></Values></Asset>
</Assets></Group></Groups></AssetList>
)";

}  // namespace quaystead::gamedata::test_writer
