/*
 * Holds the editor's values for item buildings, public service and goods, loads them from the
 * settings and original documents and writes them back. A load clears its part's loaded flag,
 * reads into local copies and takes them over only when everything was read, so a failed load
 * keeps the old values but blocks saving. The edit methods change only the current values.
 * CommitStep compares these with committed_, the snapshot of the last recorded state, and turns a
 * difference into an undo step. Loading a part moves its share of committed_ along, so that a load
 * does not count as an edit.
 */
#include "model/editor_model.h"

#include <algorithm>

#include "core/error.h"
#include "settings/template_files.h"

namespace quaystead {
namespace {

// A value out of range is moved to the nearer bound, not refused. The minimum must not exceed the
// maximum, as std::clamp requires.
int WithinBounds(int value, Bounds bounds) {
  return std::clamp(value, bounds.minimum, bounds.maximum);
}

BuildingRow ItemBuildingRow(const BuildingsDocument& document, ItemBuilding building) {
  return RowByType(document, kItemBuildingRules[building].rowType);
}

BuildingRow GoodsRow(const BuildingsDocument& document, GoodsSetting setting) {
  return RowByType(document, kGoodsRules[setting].rowType);
}

}  // namespace

// ---- Item buildings ----

void EditorModel::ReadStoredItemBuildings(const BuildingsDocument& settings, PerItemBuilding<Item>& items) {
  // One pass per kind of value: a document lacking several attributes is refused at the first of them in this
  // order, so that the message names the same value whichever else is missing.
  for (ItemBuilding building : kItemBuildingOrder) {
    // Written straight into `items`, which is left half filled when a later value is refused;
    // callers therefore pass a copy.
    items[building].radius =
        WithinBounds(IntAt(ItemBuildingRow(settings, building), kFirstValuePosition), RadiusBounds(building));
    // Made from the bounded number, so text and number agree after a load: a stored "017" is shown
    // as "17".
    items[building].radiusText = std::to_string(items[building].radius);
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    const BuildingRow row = ItemBuildingRow(settings, building);
    for (ItemBuilding family : kItemBuildingOrder) {
      // The flags of the accepted families stand in consecutive attributes, in the order of
      // Index(family).
      items[building].families[family] = FlagAt(row, kFirstFamilyPosition + Index(family));
    }
    items[building].islandWide = FlagAt(row, kIslandWidePosition);
  }
}

EditorDocuments EditorModel::TemplateDocuments() const {
  return {.original = OriginalFile(templateFolder_), .settings = SettingsFile(templateFolder_)};
}

void EditorModel::LoadItemBuildings(const EditorDocuments& documents) {
  // Stays false when anything below throws; items_ then still holds its earlier values.
  itemsLoaded_ = false;
  PerItemBuilding<Item> loaded = items_;
  const BuildingsDocument original = LoadBuildingsDocument(documents.original);
  for (ItemBuilding building : kItemBuildingOrder) {
    // Kept as the original document's text, neither parsed nor bounded, because Differs compares
    // texts.
    loaded[building].gameRadius = AttributeAt(ItemBuildingRow(original, building), kFirstValuePosition);
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    const BuildingRow row = ItemBuildingRow(original, building);
    for (ItemBuilding family : kItemBuildingOrder) {
      loaded[building].gameFamilies[family] = FlagAt(row, kFirstFamilyPosition + Index(family));
    }
  }
  ReadStoredItemBuildings(LoadBuildingsDocument(documents.settings), loaded);
  items_ = loaded;
  itemsLoaded_ = true;
  // Only the items' share is replaced: an unrecorded edit of another part remains a difference for
  // the next CommitStep.
  committed_.items = CurrentEditedValues().items;
}

// Keeps the text as given but bounds the number, so the two may disagree, as with "017" and 17.
// Differs looks at the text, WriteItemBuildings at the number.
void EditorModel::EditItemBuilding(ItemBuilding building, std::string radiusText, int radius,
                                   const PerItemBuilding<bool>& families, bool islandWide) {
  Item& item = items_[building];
  item.radiusText = std::move(radiusText);
  item.radius = WithinBounds(radius, RadiusBounds(building));
  item.families = families;
  item.islandWide = islandWide;
}

bool EditorModel::Differs(ItemBuilding building) const {
  if (!itemsLoaded_) return false;
  const Item& item = items_[building];
  // Compares texts, so "017" differs from a game radius of "17". The island-wide flag has no
  // counterpart read from the original document: being set is a difference in itself.
  return item.radiusText != item.gameRadius || item.islandWide || item.families != item.gameFamilies;
}

void EditorModel::ResetItemBuilding(ItemBuilding building, const std::filesystem::path& original) {
  // Everything is read from the document before the edit, so a document that is refused changes
  // nothing.
  const BuildingsDocument document = LoadBuildingsDocument(original);
  const BuildingRow row = ItemBuildingRow(document, building);
  const int radius = WithinBounds(IntAt(row, kFirstValuePosition), RadiusBounds(building));
  PerItemBuilding<bool> families;
  for (ItemBuilding family : kItemBuildingOrder) {
    families[family] = FlagAt(row, kFirstFamilyPosition + Index(family));
  }
  // An ordinary edit, with island-wide switched off; it becomes an undo step at the next
  // CommitStep.
  EditItemBuilding(building, std::to_string(radius), radius, families, false);
}

// Writes in the order in which ReadStoredItemBuildings reads: all radii, then the families, then
// the island-wide flags. A missing attribute is thus met in the same order.
void EditorModel::WriteItemBuildings(BuildingsDocument& settings) const {
  for (ItemBuilding building : kItemBuildingOrder) {
    SetAttributeAt(ItemBuildingRow(settings, building), kFirstValuePosition,
                   std::to_string(items_[building].radius));
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    const BuildingRow row = ItemBuildingRow(settings, building);
    for (ItemBuilding family : kItemBuildingOrder) {
      SetAttributeAt(row, kFirstFamilyPosition + Index(family),
                     FlagToText(items_[building].families[family]));
    }
  }
  for (ItemBuilding building : kItemBuildingOrder) {
    SetAttributeAt(ItemBuildingRow(settings, building), kIslandWidePosition,
                   FlagToText(items_[building].islandWide));
  }
}

// ---- Public service ----

void EditorModel::LoadPublicService(const EditorDocuments& documents) {
  // Cleared first, so that a failure below leaves the part marked as not loaded.
  rowsLoaded_ = false;
  std::array<Row, kPublicServiceRowCount> loaded = rows_;
  const BuildingsDocument settings = LoadBuildingsDocument(documents.settings);
  std::array<BuildingRow, kPublicServiceRowCount> settingsRows{};
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // All settings rows are looked up before the original document is opened, so a missing one is
    // reported first.
    settingsRows[AsIndex(row)] = RowOfTypeAt(settings, row_type::kPublicService, row);
  }
  const BuildingsDocument original = LoadBuildingsDocument(documents.original);
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    loaded[AsIndex(row)].game =
        IntAt(RowOfTypeAt(original, row_type::kPublicService, row), kFirstValuePosition);
  }
  const BuildingRow allBuildings = RowByPos(settings, kAllBuildingsPos);
  const int allBuildingsValue = WithinBounds(IntAt(allBuildings, kFirstValuePosition), kPublicServiceBounds);
  // The tick stands in the attribute right behind the value.
  const bool allBuildingsTicked = FlagAt(allBuildings, kFirstValuePosition + 1);
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    Row& loadedRow = loaded[AsIndex(row)];
    loadedRow.name = AttributeAt(settingsRows[AsIndex(row)], kNamePosition);
    loadedRow.icon = AttributeAt(settingsRows[AsIndex(row)], kIconPosition);
    // The stored value is bounded by its row's own range, while the game value above is taken as
    // it stands.
    loadedRow.value = WithinBounds(IntAt(settingsRows[AsIndex(row)], kFirstValuePosition), RowBounds(row));
  }
  // Reached only when both documents gave every value, so rows and common value always come from
  // the same load. allBuildingsInForce_ is not stored in the document and keeps its state.
  rows_ = loaded;
  allBuildingsValue_ = allBuildingsValue;
  allBuildingsTicked_ = allBuildingsTicked;
  rowsLoaded_ = true;
  // Never cleared here again; ResetPublicService uses it to decide whether the part counts as
  // loaded.
  rowsEverLoaded_ = true;
  TakeLoadedPublicServiceAsCommitted();
}

// The water pump has a range of its own, as AllBuildingsRowValues gives it a multiple of the
// common value.
Bounds EditorModel::RowBounds(int row) {
  return row == Index(PublicServiceRow::kWaterPump) ? kWaterPumpBounds : kPublicServiceBounds;
}

// `row` must lie in 0 to kPublicServiceRowCount - 1; only the value is bounded.
void EditorModel::EditRow(int row, int value) {
  rows_[AsIndex(row)].value = WithinBounds(value, RowBounds(row));
}

std::array<int, kPublicServiceRowCount> EditorModel::RowValues() const {
  std::array<int, kPublicServiceRowCount> values{};
  for (int row = 0; row < kPublicServiceRowCount; ++row) values[AsIndex(row)] = rows_[AsIndex(row)].value;
  return values;
}

bool EditorModel::RowDiffers(int row) const {
  // False until the rows are loaded, since there is no game value to compare with before.
  return rowsLoaded_ && rows_[AsIndex(row)].value != rows_[AsIndex(row)].game;
}

std::array<int, kPublicServiceRowCount> EditorModel::AllBuildingsRowValues(int value) {
  std::array<int, kPublicServiceRowCount> values{};
  values.fill(value);
  // All rows get the value itself and the water pump kWaterPumpFactor times it. Nothing is bounded
  // here; EditRow does that when the values are applied.
  values[AsIndex(Index(PublicServiceRow::kWaterPump))] = kWaterPumpFactor * value;
  return values;
}

// Only notes the common value and its tick; the rows stay as they are until ApplyAllBuildings.
void EditorModel::EditAllBuildings(int value, bool ticked) {
  allBuildingsValue_ = WithinBounds(value, kPublicServiceBounds);
  allBuildingsTicked_ = ticked;
}

std::array<int, kPublicServiceRowCount> EditorModel::ApplyAllBuildings() {
  // Remembers the tick as of the last application, whereas allBuildingsTicked_ may change again
  // before the next.
  allBuildingsInForce_ = allBuildingsTicked_;
  const std::array<int, kPublicServiceRowCount> values = allBuildingsTicked_
                                                             ? AllBuildingsRowValues(allBuildingsValue_)
                                                             : std::array<int, kPublicServiceRowCount>{};
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // Replaces each row's own value either way: ticked with the common value, unticked with the
    // game's.
    EditRow(row, allBuildingsTicked_ ? values[AsIndex(row)] : GameValue(row));
  }
  // Read back from the rows, because EditRow may have bounded what was asked for.
  return RowValues();
}

void EditorModel::ResetPublicService(const std::filesystem::path& original) {
  rowsLoaded_ = false;
  const BuildingsDocument document = LoadBuildingsDocument(original);
  // Collected first, so that a document lacking a row changes none of the rows.
  std::array<int, kPublicServiceRowCount> game{};
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    game[AsIndex(row)] = IntAt(RowOfTypeAt(document, row_type::kPublicService, row), kFirstValuePosition);
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    rows_[AsIndex(row)].game = game[AsIndex(row)];
    ResetRow(row);
  }
  allBuildingsInForce_ = false;
  ResetAllBuildings();
  // A reset reads no names or icons, so it does not make the part loaded by itself; it only
  // restores the state after an earlier successful load.
  rowsLoaded_ = rowsEverLoaded_;
  // The reset values become the committed ones, so this reset leaves no undo step, unlike that of
  // an item building.
  TakeLoadedPublicServiceAsCommitted();
}

void EditorModel::WritePublicService(BuildingsDocument& settings) const {
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    SetAttributeAt(RowByPos(settings, row), kFirstValuePosition, std::to_string(rows_[AsIndex(row)].value));
  }
  // The common value and its tick are stored in neighbouring attributes; whether they are in force
  // is not stored.
  const BuildingRow allBuildings = RowByPos(settings, kAllBuildingsPos);
  SetAttributeAt(allBuildings, kFirstValuePosition, std::to_string(allBuildingsValue_));
  SetAttributeAt(allBuildings, kFirstValuePosition + 1, FlagToText(allBuildingsTicked_));
}

// ---- Goods control ----

void EditorModel::LoadGoods(const EditorDocuments& documents) {
  // As with the other parts, false until everything below has been read.
  goodsLoaded_ = false;
  const BuildingsDocument settings = LoadBuildingsDocument(documents.settings);
  const BuildingsDocument original = LoadBuildingsDocument(documents.original);
  PerGoodsSetting<Goods> loaded;
  for (GoodsSetting setting : kGoodsSettingOrder) {
    // The game's text stays unparsed, since Differs compares it with the shown text.
    loaded[setting].gameText = AttributeAt(GoodsRow(original, setting), kFirstValuePosition);
  }
  for (GoodsSetting setting : kGoodsSettingOrder) {
    loaded[setting].number =
        WithinBounds(IntAt(GoodsRow(settings, setting), kFirstValuePosition), GoodsBounds(setting));
    // Taken from the bounded number, so a stored value out of range is shown as the bound.
    loaded[setting].shownText = std::to_string(loaded[setting].number);
  }
  goods_ = loaded;
  goodsLoaded_ = true;
  committed_.goods = CurrentEditedValues().goods;
}

// The shown text is kept as typed and only the number is bounded; what is written is the number.
void EditorModel::EditGoods(GoodsSetting setting, std::string shownText, int number) {
  Goods& goods = goods_[setting];
  goods.shownText = std::move(shownText);
  goods.number = WithinBounds(number, GoodsBounds(setting));
}

bool EditorModel::Differs(GoodsSetting setting) const {
  return goodsLoaded_ && goods_[setting].shownText != goods_[setting].gameText;
}

void EditorModel::ResetGoods(GoodsSetting setting, const std::filesystem::path& original) {
  const int number = WithinBounds(
      IntAt(GoodsRow(LoadBuildingsDocument(original), setting), kFirstValuePosition), GoodsBounds(setting));
  // Text and number are both set from the bounded game value, as an ordinary edit that can be
  // undone.
  EditGoods(setting, std::to_string(number), number);
}

void EditorModel::WriteGoods(BuildingsDocument& settings) const {
  for (GoodsSetting setting : kGoodsSettingOrder) {
    SetAttributeAt(GoodsRow(settings, setting), kFirstValuePosition, std::to_string(goods_[setting].number));
  }
}

// ---- All parts ----

void EditorModel::WriteAll(BuildingsDocument& settings) const {
  // The parts write in the order the window shows them from left to right (item buildings, public service,
  // goods control): a document lacking rows fails at the first one in that order, and were two parts ever to
  // write the same attribute, the later one's value would be the one saved. No two parts write the same
  // attribute today.
  WriteItemBuildings(settings);
  WritePublicService(settings);
  WriteGoods(settings);
}

void EditorModel::Save(const std::filesystem::path& settingsFile) {
  // Values of a part that did not load are design values or another document's: never written.
  if (!AllLoaded()) {
    throw Error(
        TranslatableText("model", "Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert."),
        {});
  }
  // Read anew from the file, so the parts overwrite only their own attributes in its present
  // contents.
  BuildingsDocument settings = LoadBuildingsDocument(settingsFile);
  WriteAll(settings);
  // If this or anything before it throws, neither the values nor the history have changed.
  SaveBuildingsDocument(settings, settingsFile);
  // The save is no step: what was edited before it is one, and the saved form of a radius ("017" is "17"
  // from now on) is where the next starts from.
  CommitStep();
  // Read into a copy of the items, which carries the game's values along; these are not in the
  // settings document.
  PerItemBuilding<Item> saved = items_;
  ReadStoredItemBuildings(settings, saved);
  items_ = saved;
  // Takes the saved form as the starting point without a step: otherwise "017" turning into "17"
  // would look like an edit. Earlier undo steps remain.
  committed_ = CurrentEditedValues();
}

EditorValues EditorModel::TakeEditorValues() const {
  EditorValues values;
  for (ItemBuilding building : kItemBuildingOrder) {
    const Item& item = items_[building];
    // The radius is passed on as typed, the goods below as their bounded number.
    values.itemBuildings[building] = {.radiusText = item.radiusText,
                                      .islandWide = item.islandWide,
                                      .acceptedFamilies = item.families,
                                      .changed = Differs(building)};
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    values.publicService[AsIndex(row)] = {rows_[AsIndex(row)].value, RowDiffers(row)};
  }
  values.allBuildingsChanged = AllBuildingsChanged();
  for (GoodsSetting setting : kGoodsSettingOrder) {
    values.goods[setting] = GoodsValue{std::to_string(goods_[setting].number), Differs(setting)};
  }
  return values;
}

// ---- Undo and redo ----

EditedValues EditorModel::CurrentEditedValues() const {
  EditedValues values;
  for (ItemBuilding building : kItemBuildingOrder) {
    const Item& item = items_[building];
    // A snapshot holds just what can be edited. Game values, names and icons stay out of it, so
    // undoing leaves them alone.
    values.items[building] = {.radiusText = item.radiusText,
                              .radius = item.radius,
                              .families = item.families,
                              .islandWide = item.islandWide};
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row)
    values.rows[AsIndex(row)] = rows_[AsIndex(row)].value;
  values.allBuildingsValue = allBuildingsValue_;
  values.allBuildingsTicked = allBuildingsTicked_;
  values.allBuildingsInForce = allBuildingsInForce_;
  for (GoodsSetting setting : kGoodsSettingOrder) {
    values.goods[setting] = {.shownText = goods_[setting].shownText, .number = goods_[setting].number};
  }
  return values;
}

void EditorModel::RestoreEditedValues(const EditedValues& values) {
  for (ItemBuilding building : kItemBuildingOrder) {
    const EditedValues::Item& item = values.items[building];
    // Restored through the edit methods, which bound the numbers again; a snapshot of this model
    // is within bounds already and comes back unchanged.
    EditItemBuilding(building, item.radiusText, item.radius, item.families, item.islandWide);
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) EditRow(row, values.rows[AsIndex(row)]);
  EditAllBuildings(values.allBuildingsValue, values.allBuildingsTicked);
  // Set directly: ApplyAllBuildings would overwrite the rows just restored.
  allBuildingsInForce_ = values.allBuildingsInForce;
  for (GoodsSetting setting : kGoodsSettingOrder) {
    EditGoods(setting, values.goods[setting].shownText, values.goods[setting].number);
  }
}

void EditorModel::TakeLoadedPublicServiceAsCommitted() {
  const EditedValues loaded = CurrentEditedValues();
  // Replaces only the public service's share, so unrecorded edits of items and goods remain to be
  // recorded.
  committed_.rows = loaded.rows;
  committed_.allBuildingsValue = loaded.allBuildingsValue;
  committed_.allBuildingsTicked = loaded.allBuildingsTicked;
  committed_.allBuildingsInForce = loaded.allBuildingsInForce;
}

void EditorModel::CommitStep() {
  EditedValues current = CurrentEditedValues();
  // Without a difference there is no step, and the redo list survives.
  if (current == committed_) return;
  // At the full depth the oldest step is dropped, so undo_ never grows beyond kHistoryDepth.
  if (undo_.size() == kHistoryDepth) undo_.erase(undo_.begin());
  // What is kept is the state before the edit: with A committed and B current, A goes to undo_ and
  // B becomes committed_.
  undo_.push_back(std::move(committed_));
  committed_ = std::move(current);
  redo_.clear();
}

bool EditorModel::CanUndo() const {
  // An edit not yet recorded counts as well, since Undo records it first and then takes it back.
  return !undo_.empty() || CurrentEditedValues() != committed_;
}

bool EditorModel::Undo() {
  return RestoreNewestStep(undo_, redo_);
}

bool EditorModel::Redo() {
  // The same exchange as Undo with the two lists swapped.
  return RestoreNewestStep(redo_, undo_);
}

bool EditorModel::RestoreNewestStep(std::vector<EditedValues>& from, std::vector<EditedValues>& to) {
  // An edit not yet recorded is newer than anything to undo or redo: it becomes a step, and the redo is gone.
  CommitStep();
  // Tested after CommitStep, which can add to undo_ or empty redo_: a redo after a fresh edit
  // finds nothing and returns false.
  if (from.empty()) return false;
  // With undo_ [A] and B committed, an undo moves B to redo_ and makes A the committed state; a
  // redo reverses this. Steps only change lists here, so both together stay within kHistoryDepth.
  to.push_back(std::move(committed_));
  committed_ = std::move(from.back());
  from.pop_back();
  RestoreEditedValues(committed_);
  return true;
}

void EditorModel::ClearHistory() {
  undo_.clear();
  redo_.clear();
  // The current values become the starting point, so an edit still unrecorded can no longer be
  // undone.
  committed_ = CurrentEditedValues();
}

void EditorModel::ApplyEditedValues(const EditedValues& values) {
  // The first commit records pending edits as a step of their own, the second the replacement as
  // one more. A single undo thus returns to the values just before this call; values equal to the
  // current ones add no step.
  CommitStep();
  RestoreEditedValues(values);
  CommitStep();
}

}  // namespace quaystead
