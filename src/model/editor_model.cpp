#include "model/editor_model.h"

#include <algorithm>

namespace quaystead {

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
