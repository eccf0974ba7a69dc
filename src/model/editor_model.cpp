#include "model/editor_model.h"

#include <algorithm>

namespace quaystead {

void EditorModel::LoadItemBuildingGameValues(const BuildingsDocument& original) {
  itemsLoaded_ = false;
  PerItemBuilding<Item> loaded = items_;
  for (ItemBuilding building : kItemBuildingOrder) {
    loaded[building].gameRadius =
        AttributeAt(RowByType(original, kItemBuildingRules[building].rowType), kFirstValuePosition);
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    const BuildingRow row = RowByType(original, kItemBuildingRules[building].rowType);
    for (ItemBuilding family : kItemBuildingOrder) {
      loaded[building].gameFamilies[family] = FlagAt(row, kFirstFamilyPosition + Index(family));
    }
  }
  items_ = loaded;
}

void EditorModel::EditItemBuilding(ItemBuilding building, std::string radiusText, int radius,
                                   const PerItemBuilding<bool>& families, bool islandWide) {
  Item& item = items_[building];
  item.radiusText = std::move(radiusText);
  item.radius = std::clamp(radius, kItemBuildingRules[building].minimumRadius, kMaximumRadius);
  item.families = families;
  item.islandWide = islandWide;
}

bool EditorModel::Differs(ItemBuilding building) const {
  if (!itemsLoaded_) return false;
  const Item& item = items_[building];
  return item.radiusText != item.gameRadius || item.islandWide || item.families != item.gameFamilies;
}

void EditorModel::WriteItemBuildings(BuildingsDocument& settings) const {
  for (ItemBuilding building : kItemBuildingOrder) {
    SetAttributeAt(RowByType(settings, kItemBuildingRules[building].rowType), kFirstValuePosition,
                   std::to_string(items_[building].radius));
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    const BuildingRow row = RowByType(settings, kItemBuildingRules[building].rowType);
    for (ItemBuilding family : kItemBuildingOrder) {
      SetAttributeAt(row, kFirstFamilyPosition + Index(family),
                     FlagToText(items_[building].families[family]));
    }
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    SetAttributeAt(RowByType(settings, kItemBuildingRules[building].rowType), kIslandWidePosition,
                   FlagToText(items_[building].islandWide));
  }
}

void EditorModel::TakeItemBuildings(EditorValues& values) const {
  for (ItemBuilding building : kItemBuildingOrder) {
    const Item& item = items_[building];
    values.itemBuildings[building] = {.radiusText = item.radiusText,
                                      .islandWide = item.islandWide,
                                      .acceptedFamilies = item.families,
                                      .changed = Differs(building)};
  }
}

void EditorModel::LoadPublicServiceGameValues(const BuildingsDocument& original) {
  rowsLoaded_ = false;
  std::array<int, kPublicServiceRowCount> game{};
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    game[Slot(row)] = IntAt(RowOfTypeAt(original, row_type::kPublicService, row), kFirstValuePosition);
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) rows_[Slot(row)].game = game[Slot(row)];
}

Bounds EditorModel::RowBounds(int row) {
  return row == Index(PublicServiceRow::kWaterPump) ? kWaterPumpBounds : kPublicServiceBounds;
}

void EditorModel::EditRow(int row, int value) {
  const Bounds bounds = RowBounds(row);
  rows_[Slot(row)].value = std::clamp(value, bounds.minimum, bounds.maximum);
}

bool EditorModel::RowDiffers(int row) const {
  return rowsLoaded_ && rows_[Slot(row)].value != rows_[Slot(row)].game;
}

std::array<int, kPublicServiceRowCount> EditorModel::AllBuildingsRowValues(int value) {
  std::array<int, kPublicServiceRowCount> values{};
  values.fill(value);
  values[static_cast<size_t>(Index(PublicServiceRow::kWaterPump))] = kWaterPumpFactor * value;
  return values;
}

void EditorModel::SetAllBuildings(int value, bool ticked) {
  allBuildingsValue_ = value;
  allBuildingsTicked_ = ticked;
}

void EditorModel::WritePublicService(BuildingsDocument& settings) const {
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    SetAttributeAt(RowByPos(settings, row), kFirstValuePosition, std::to_string(rows_[Slot(row)].value));
  }
  const BuildingRow allBuildings = RowByPos(settings, kAllBuildingsPos);
  SetAttributeAt(allBuildings, kFirstValuePosition, std::to_string(allBuildingsValue_));
  SetAttributeAt(allBuildings, kFirstValuePosition + 1, FlagToText(allBuildingsTicked_));
}

void EditorModel::TakePublicService(EditorValues& values) const {
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    values.publicService[Slot(row)] = {rows_[Slot(row)].value, RowDiffers(row)};
  }
  values.allBuildingsChanged = AllBuildingsChanged();
}

void EditorModel::LoadGoods(const BuildingsDocument& original, const BuildingsDocument& settings) {
  goodsLoaded_ = false;
  PerGoodsSetting<Goods> loaded;
  for (GoodsSetting setting : kGoodsSettingOrder) {
    loaded[setting].gameText =
        AttributeAt(RowByType(original, kGoodsRules[setting].rowType), kFirstValuePosition);
  }
  for (GoodsSetting setting : kGoodsSettingOrder) {
    const int stored = IntAt(RowByType(settings, kGoodsRules[setting].rowType), kFirstValuePosition);
    loaded[setting].number = std::clamp(stored, kGoodsRules[setting].minimum, kGoodsRules[setting].maximum);
    loaded[setting].shownText = std::to_string(loaded[setting].number);
  }
  goods_ = loaded;
  goodsLoaded_ = true;
}

void EditorModel::EditGoods(GoodsSetting setting, std::string shownText, int number) {
  Goods& goods = goods_[setting];
  goods.shownText = std::move(shownText);
  goods.number = std::clamp(number, kGoodsRules[setting].minimum, kGoodsRules[setting].maximum);
}

bool EditorModel::Differs(GoodsSetting setting) const {
  return goodsLoaded_ && goods_[setting].shownText != goods_[setting].gameText;
}

int EditorModel::GameNumber(GoodsSetting setting, const BuildingsDocument& original) {
  return IntAt(RowByType(original, kGoodsRules[setting].rowType), kFirstValuePosition);
}

void EditorModel::WriteGoods(BuildingsDocument& settings) const {
  for (GoodsSetting setting : kGoodsSettingOrder) {
    SetAttributeAt(RowByType(settings, kGoodsRules[setting].rowType), kFirstValuePosition,
                   std::to_string(goods_[setting].number));
  }
}

void EditorModel::TakeGoods(EditorValues& values) const {
  for (GoodsSetting setting : kGoodsSettingOrder) {
    values.goods[setting] = GoodsValue{std::to_string(goods_[setting].number), Differs(setting)};
  }
}

}  // namespace quaystead
