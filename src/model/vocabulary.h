#pragma once

// The editor's one vocabulary: the item buildings, the goods-control values and the public-service rows that
// have a name, and arrays indexed by them. The window, the model and the generator all speak it.

#include <array>
#include <cstddef>

namespace quaystead {

// The four item buildings, in the window's order; also the order of the item families.
enum class ItemBuilding { kGuildHouse, kTownHall, kHarbourOffice, kLodge };
inline constexpr int kItemBuildingCount = 4;
inline constexpr std::array<ItemBuilding, kItemBuildingCount> kItemBuildingOrder = {
    ItemBuilding::kGuildHouse, ItemBuilding::kTownHall, ItemBuilding::kHarbourOffice, ItemBuilding::kLodge};

// The seven goods-control values, in the window's order.
enum class GoodsSetting {
  kKontorStorage,
  kLogisticRamp,
  kPierLoadingSpeed,
  kDepotStorage,
  kOilStorageDepot,
  kOilStorage,
  kHarbourBuildingRange,
};
inline constexpr int kGoodsSettingCount = 7;
inline constexpr std::array<GoodsSetting, kGoodsSettingCount> kGoodsSettingOrder = {
    GoodsSetting::kKontorStorage,       GoodsSetting::kLogisticRamp,    GoodsSetting::kPierLoadingSpeed,
    GoodsSetting::kDepotStorage,        GoodsSetting::kOilStorageDepot, GoodsSetting::kOilStorage,
    GoodsSetting::kHarbourBuildingRange};

// The public-service rows are numbered by their `Pos`, 0 to 31; these have a form of their own in the mod.
// Rows 0 to 10 and 15 to 22 are ordinary service buildings named by the settings document.
inline constexpr int kPublicServiceRowCount = 32;
enum class PublicServiceRow {
  kPalace = 11,
  kDepartmentStores = 12,
  kDrugstores = 13,
  kFurnitureStores = 14,
  kFirstOfGameUpdate16 = 20,  // samba school, beach, cinema and the later rows came with game update 16
  kPowerPlants = 23,
  kHeating = 24,
  kArcticPostStation = 25,
  kPostOffices = 26,
  kPostboxes = 27,
  kOldWorldRefinery = 28,
  kNewWorldRefinery = 29,
  kWarehouseDistrict = 30,
  kWaterPump = 31,
};
// The row of the all-buildings value ("für alle verwenden"), after the 32 service rows.
inline constexpr int kAllBuildingsPos = 32;

constexpr int Index(ItemBuilding building) {
  return static_cast<int>(building);
}
constexpr int Index(GoodsSetting setting) {
  return static_cast<int>(setting);
}
constexpr int Index(PublicServiceRow row) {
  return static_cast<int>(row);
}

// A fixed-size array indexed by one of the enums above.
template <typename Key, typename Value, int Count>
struct IndexedArray {
  std::array<Value, Count> items{};
  constexpr Value& operator[](Key key) { return items[static_cast<std::size_t>(Index(key))]; }
  constexpr const Value& operator[](Key key) const { return items[static_cast<std::size_t>(Index(key))]; }
  bool operator==(const IndexedArray&) const = default;
};

template <typename Value>
using PerItemBuilding = IndexedArray<ItemBuilding, Value, kItemBuildingCount>;
template <typename Value>
using PerGoodsSetting = IndexedArray<GoodsSetting, Value, kGoodsSettingCount>;

}  // namespace quaystead
