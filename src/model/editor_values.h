#pragma once

#include <array>
#include <string>

#include "model/vocabulary.h"

namespace quaystead {

// The generator's input: every editable value as the window shows it and whether it differs from the game's
// own (the change flag behind each red dot). The generator writes a block only for a value that differs.

// One item building: GuildHouse..., TownHall..., Harbour..., Lodge... in the window.
struct ItemBuildingValues {
  std::string radiusText;   // ...Radius: the number box's text
  bool islandWide = false;  // ...UseAreaValue ("Inselweit") is the selected radio button
  // ...Use<Family>Items checked, one per item family, indexed like the buildings.
  PerItemBuilding<bool> acceptedFamilies;
  bool changed = false;  // ...RadiusDot
  bool operator==(const ItemBuildingValues&) const = default;
};

// One public-service row n: PSBValue<n> and PSBDot<n>.
struct PublicServiceRowValues {
  int value = 0;
  bool changed = false;
  bool operator==(const PublicServiceRowValues&) const = default;
};

// One goods-control value: the number box's text and its change marker.
struct GoodsValue {
  std::string text;
  bool changed = false;
  bool operator==(const GoodsValue&) const = default;
};

struct EditorValues {
  PerItemBuilding<ItemBuildingValues> itemBuildings;
  std::array<PublicServiceRowValues, kPublicServiceRowCount> publicService{};
  bool allBuildingsChanged = false;  // PsbUseForAllDot
  PerGoodsSetting<GoodsValue> goods;
  bool operator==(const EditorValues&) const = default;
};

}  // namespace quaystead
