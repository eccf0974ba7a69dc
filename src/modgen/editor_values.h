#pragma once

#include <array>
#include <string>

namespace quaystead {

// A plain snapshot of what the main window shows, each member named after the control it stands for. The
// panels fill it from their controls; the mod generator reads only this, never a widget.

// One item building: trade union (GuildHouse...), town hall (TownHall...), harbourmaster's office
// (Harbour...), Arctic lodge (Lodge...).
struct ItemBuildingValues {
  std::string radiusText;  // GuildHouseRadius / TownHallRadius / HarbourRadius / LodgeRadius: the box's text
  bool useAreaValue = false;        // ...UseAreaValue ("Inselweit") is the selected radio button
  bool useGuildhouseItems = false;  // ...UseGuildhouseItems checked
  bool useTownhallItems = false;    // ...UseTownhallItems checked
  bool useHarbourItems = false;     // ...UseHarbourItems checked
  bool useLodgeItems = false;       // ...UseLodgeItems checked
  bool radiusDotVisible =
      false;  // GuildHouseRadiusDot / TownhallRadiusDot / HarbourRadiusDot / LodgeRadiusDot
};

// One public-service row n: PSBValue<n> and PSBDot<n>.
struct PublicServiceRowValues {
  int value = 0;
  bool dotVisible = false;
};

// One goods-control value: the number box's text and its change marker.
struct GoodsValue {
  std::string text;
  bool dotVisible = false;
};

inline constexpr int kPublicServiceRowCount = 32;

struct EditorValues {
  ItemBuildingValues guildHouse;
  ItemBuildingValues townHall;
  ItemBuildingValues harbourOffice;
  ItemBuildingValues lodge;

  std::array<PublicServiceRowValues, kPublicServiceRowCount> publicService{};
  bool psbUseForAllDotVisible = false;  // PsbUseForAllDot

  GoodsValue kontorStorage;         // KontorStorageValue, KontorStorageDot
  GoodsValue logisticRamp;          // LogisticRampValue, LogisticRampDot
  GoodsValue pierLoadingSpeed;      // PierLoadingSpeedValue, PierLoadingDot
  GoodsValue depotStorage;          // DepotStorageValue, DepotStorageDot
  GoodsValue oilStorageDepot;       // OilStorageDepotValue, OilStorageDepotDot
  GoodsValue oilStorage;            // OilStorageValue, OilHarbourStorageDot
  GoodsValue harbourBuildingRange;  // HarbourBuildingRange, HarbourBuildingRangeDot
};

}  // namespace quaystead
