#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/editor_values.h"
#include "model/vocabulary.h"
#include "settings/buildings_document.h"
#include "settings/row_types.h"

namespace quaystead {

// Where a goods value stands in the documents and the range the player may set it to.
struct GoodsRule {
  std::string_view rowType;
  int minimum;
  int maximum;
};

inline constexpr PerGoodsSetting<GoodsRule> kGoodsRules = {{{
    {.rowType = row_type::kKontor, .minimum = 75, .maximum = 5000},
    {.rowType = row_type::kWarehouse, .minimum = 2, .maximum = 6},
    {.rowType = row_type::kPier, .minimum = 2, .maximum = 100},
    {.rowType = row_type::kDepot, .minimum = 50, .maximum = 1000},
    {.rowType = row_type::kOilDepot, .minimum = 200, .maximum = 5000},
    {.rowType = row_type::kOilHarbour, .minimum = 500, .maximum = 5000},
    {.rowType = row_type::kHarbourArea, .minimum = 45, .maximum = 90},
}}};

// Where an item building stands in the documents and the smallest radius the player may set (the largest is
// kMaximumRadius for all four). Its value attributes: the radius, the four item families (indexed like the
// buildings), island-wide.
struct ItemBuildingRule {
  std::string_view rowType;
  int minimumRadius;
};

inline constexpr int kMaximumRadius = 125;
inline constexpr int kFirstFamilyPosition = kFirstValuePosition + 1;
inline constexpr int kIslandWidePosition = kFirstFamilyPosition + kItemBuildingCount;

inline constexpr PerItemBuilding<ItemBuildingRule> kItemBuildingRules = {{{
    {.rowType = row_type::kTradeUnion, .minimumRadius = 15},
    {.rowType = row_type::kTownHall, .minimumRadius = 17},
    {.rowType = row_type::kHarbourOffice, .minimumRadius = 28},
    {.rowType = row_type::kArcticLodge, .minimumRadius = 15},
}}};

// The public-service rows' ranges; the water pump's row counts canal elements and has a range of its own. The
// all-buildings value gives every row its value and the water pump five canal elements per unit.
struct Bounds {
  int minimum;
  int maximum;
};
inline constexpr Bounds kPublicServiceBounds = {.minimum = 12, .maximum = 150};
inline constexpr Bounds kWaterPumpBounds = {.minimum = 250, .maximum = 750};
inline constexpr int kWaterPumpFactor = 5;

// The two documents the model reads. Which file holds the game's values is the program's choice (the
// installed game's document while there is one, else the shipped one); the model reads whichever it is given.
struct EditorDocuments {
  std::filesystem::path original;  // the game's own values; never written
  std::filesystem::path settings;  // the player's values, which the save writes
};

// The all-buildings value that the full reset and the all-buildings reset restore.
inline constexpr int kDefaultAllBuildingsValue = 35;

// What the player edits, without the game values: the state one step of the undo history keeps. Each
// marker follows from it and the game values, so restoring it restores the markers as well.
struct EditedValues {
  struct Item {
    std::string radiusText;  // the radius box's text as typed ("017")
    int radius = 0;
    PerItemBuilding<bool> families;
    bool islandWide = false;
    bool operator==(const Item&) const = default;
  };
  struct Goods {
    std::string shownText;
    int number = 0;
    bool operator==(const Goods&) const = default;
  };
  PerItemBuilding<Item> items;
  std::array<int, kPublicServiceRowCount> rows{};
  int allBuildingsValue = 0;
  bool allBuildingsTicked = false;
  bool allBuildingsInForce = false;
  PerGoodsSetting<Goods> goods;
  bool operator==(const EditedValues&) const = default;
};

// The editor's values without any widget: for every editable value its game value, its current value and
// whether the two differ. The model reads the documents, applies the rules of the editing, saves, and gives
// the generator its input; the panels show what it holds and report the player's edits to it.
//
// Each of the three parts (item buildings, public service, goods control) is loaded on its own: a load reads
// everything it needs before it changes anything, so one that fails (its document missing, a row or an
// attribute lacking, a bad value) throws the document's Error and leaves that part's values as they were, but
// not loaded. Nothing of a part that is not loaded differs, and the save refuses while a part is not loaded.
//
// The game values are always those of the original document the model is given: the program writes the
// installed game's values into a document of that form, so there is one way in for them.
class EditorModel {
 public:
  // The template folder whose documents the loads, the resets and the save read and write when no document is
  // named: its settings document and the original document it holds at that moment (OriginalFile), picked
  // afresh at every load and reset, so that they follow the installed game's document once it is written.
  explicit EditorModel(std::filesystem::path templateFolder = {})
      : templateFolder_(std::move(templateFolder)) {}
  void SetTemplateFolder(std::filesystem::path templateFolder) {
    templateFolder_ = std::move(templateFolder);
  }
  const std::filesystem::path& templateFolder() const { return templateFolder_; }
  // The template folder's two documents as they stand now.
  EditorDocuments TemplateDocuments() const;

  // ---- Item buildings ----

  // The game's radius texts and item families from the original document, then the stored radii (kept within
  // bounds), item families and island-wide from the settings document, in that order.
  void LoadItemBuildings(const EditorDocuments& documents);
  void LoadItemBuildings() { LoadItemBuildings(TemplateDocuments()); }
  bool itemBuildingsLoaded() const { return itemsLoaded_; }
  const std::string& GameRadiusText(ItemBuilding building) const { return items_[building].gameRadius; }
  bool GameFamily(ItemBuilding building, ItemBuilding family) const {
    return items_[building].gameFamilies[family];
  }

  int Radius(ItemBuilding building) const { return items_[building].radius; }
  const std::string& RadiusText(ItemBuilding building) const { return items_[building].radiusText; }
  const PerItemBuilding<bool>& Families(ItemBuilding building) const { return items_[building].families; }
  bool IslandWide(ItemBuilding building) const { return items_[building].islandWide; }

  // The building as the player has set it: the radius box's text and number, the families, island-wide.
  void EditItemBuilding(ItemBuilding building, std::string radiusText, int radius,
                        const PerItemBuilding<bool>& families, bool islandWide);
  // A building differs when its radius text is not the game's, when it is island-wide (the game has no
  // island-wide building) or when one of its families is not the game's.
  bool Differs(ItemBuilding building) const;
  // The reset: the radius and the families of the original document, read afresh (so that a reset follows
  // the document the program names now), and the radius in force rather than island-wide.
  void ResetItemBuilding(ItemBuilding building, const std::filesystem::path& original);
  // The radius box's bounds.
  static constexpr Bounds RadiusBounds(ItemBuilding building) {
    return {.minimum = kItemBuildingRules[building].minimumRadius, .maximum = kMaximumRadius};
  }
  void ResetItemBuilding(ItemBuilding building) { ResetItemBuilding(building, TemplateDocuments().original); }

  // ---- Public service ----

  // From the settings document the 32 rows' names, icons and stored values and the all-buildings row; from
  // the original document the rows' game values. Whether the all-buildings value is in force is left as it
  // was: the stored tick is shown, not applied.
  void LoadPublicService(const EditorDocuments& documents);
  void LoadPublicService() { LoadPublicService(TemplateDocuments()); }
  bool publicServiceLoaded() const { return rowsLoaded_; }
  // Whether a load of the rows ever succeeded (the full reset loads them in full otherwise).
  bool publicServiceEverLoaded() const { return rowsEverLoaded_; }
  int GameValue(int row) const { return rows_[AsIndex(row)].game; }
  const std::string& RowName(int row) const { return rows_[AsIndex(row)].name; }
  const std::string& RowIcon(int row) const { return rows_[AsIndex(row)].icon; }

  // A row as the player has set it, kept within the row's bounds; it differs when it is not the game's.
  void EditRow(int row, int value);
  int RowValue(int row) const { return rows_[AsIndex(row)].value; }
  std::array<int, kPublicServiceRowCount> RowValues() const;
  bool RowDiffers(int row) const;
  static Bounds RowBounds(int row);
  // The row's reset: its game value as kept at the load.
  void ResetRow(int row) { EditRow(row, GameValue(row)); }

  // What the all-buildings value gives the rows: the value itself, and five times it to the water pump.
  static std::array<int, kPublicServiceRowCount> AllBuildingsRowValues(int value);

  // The all-buildings row as the player has set it: its value (kept within bounds) and whether it is ticked.
  void EditAllBuildings(int value, bool ticked);
  int AllBuildingsValue() const { return allBuildingsValue_; }
  bool AllBuildingsTicked() const { return allBuildingsTicked_; }
  // Applies the all-buildings row to the rows: ticked, every row takes its value (the water pump five times
  // it) and the row is in force; not ticked, every row takes its game value back and the row is withdrawn.
  // Returns the rows' new values.
  std::array<int, kPublicServiceRowCount> ApplyAllBuildings();
  // The all-buildings reset: the default value, not ticked; the caller applies it.
  void ResetAllBuildings() { EditAllBuildings(kDefaultAllBuildingsValue, false); }
  // Whether the all-buildings row is in force on the rows (its marker).
  bool AllBuildingsChanged() const { return rowsLoaded_ && allBuildingsInForce_; }
  // The full reset, after the template was unpacked again: the game values read afresh from the original
  // document, every row at its game value, the all-buildings row at its default, not ticked, withdrawn.
  // Loaded again when the rows were ever loaded.
  void ResetPublicService(const std::filesystem::path& original);
  void ResetPublicService() { ResetPublicService(TemplateDocuments().original); }

  // ---- Goods control ----

  // The stored values from the settings document (a stored value outside its bounds counts as the nearer
  // bound) and the seven game values from the original document.
  void LoadGoods(const EditorDocuments& documents);
  void LoadGoods() { LoadGoods(TemplateDocuments()); }
  bool goodsLoaded() const { return goodsLoaded_; }

  const std::string& GameText(GoodsSetting setting) const { return goods_[setting].gameText; }

  // The value as the player has set it: the text the box shows and the number it stands for (kept within the
  // value's bounds). A value is compared with the game's as text, on every edit: "075" differs from "75".
  void EditGoods(GoodsSetting setting, std::string shownText, int number);
  int Number(GoodsSetting setting) const { return goods_[setting].number; }
  const std::string& ShownText(GoodsSetting setting) const { return goods_[setting].shownText; }
  bool Differs(GoodsSetting setting) const;
  // The reset: the game's number in the original document, read afresh, kept within bounds.
  void ResetGoods(GoodsSetting setting, const std::filesystem::path& original);
  // The value's box's bounds.
  static constexpr Bounds GoodsBounds(GoodsSetting setting) {
    return {.minimum = kGoodsRules[setting].minimum, .maximum = kGoodsRules[setting].maximum};
  }
  void ResetGoods(GoodsSetting setting) { ResetGoods(setting, TemplateDocuments().original); }

  // ---- All parts ----

  bool AllLoaded() const { return itemsLoaded_ && rowsLoaded_ && goodsLoaded_; }

  // The save ("Modifikationen speichern" and the first step of "Modifikation erzeugen"): every value, changed
  // or not, into the settings document loaded afresh, and the document saved in one atomic write, so the file
  // holds either all the new values or all the old ones. Afterwards the item buildings' radius texts are
  // those saved ("017" becomes "17"). An Error, writing nothing, unless every part is loaded.
  void Save(const std::filesystem::path& settingsFile);
  void Save() { Save(TemplateDocuments().settings); }

  // The generator's input: every value and whether it differs.
  EditorValues TakeEditorValues() const;

  // ---- Undo and redo ----
  //
  // The history is a list of steps, each the edited values as they stood after one of the player's actions.
  // The caller says where an action ends (the window once the player's input has been handled, a number
  // box's edit when the box loses the focus); ApplyEditedValues is a step of its own. A load is no step: the
  // values it brings are where the next step starts from. The save is no step either, so an undo after it
  // brings back the values from before, to be saved again.

  EditedValues CurrentEditedValues() const;
  // Records the values as they are now as one step, when they differ from the last one recorded.
  void CommitStep();
  // Whether there is a step to undo (also an edit not yet recorded) or to redo.
  bool CanUndo() const;
  bool CanRedo() const { return !redo_.empty(); }
  // Records what is pending, then brings back the values of the step before (or after); false, changing
  // nothing, when there is none. The caller shows the values again.
  bool Undo();
  bool Redo();
  // The full reset starts a new history.
  void ClearHistory();
  // Sets every edited value at once (kept within bounds), as one step: the all-buildings value and tick as
  // given, without giving the rows its value (they carry what it gave them).
  void ApplyEditedValues(const EditedValues& values);
  // How many steps the history keeps; the oldest go first.
  static constexpr std::size_t kHistoryDepth = 500;

 private:
  struct Goods {
    std::string gameText;
    std::string shownText;
    int number = 0;
  };
  struct Item {
    std::string gameRadius;
    PerItemBuilding<bool> gameFamilies;
    std::string radiusText;
    int radius = 0;
    PerItemBuilding<bool> families;
    bool islandWide = false;
  };
  struct Row {
    int game = 0;
    int value = 0;
    std::string name;
    std::string icon;
  };
  // The row number (0 to kPublicServiceRowCount - 1) as an index into the rows.
  static size_t AsIndex(int row) { return static_cast<size_t>(row); }
  // The stored radii, families and island-wide of the four buildings, one pass per kind of value.
  static void ReadStoredItemBuildings(const BuildingsDocument& settings, PerItemBuilding<Item>& items);
  // The writes of the save, in its order.
  void WriteAll(BuildingsDocument& settings) const;
  void WriteItemBuildings(BuildingsDocument& settings) const;
  void WritePublicService(BuildingsDocument& settings) const;
  void WriteGoods(BuildingsDocument& settings) const;

  void RestoreEditedValues(const EditedValues& values);
  // Undo (from the undo list to the redo list) or redo (the other way): the values of the newest step of
  // `from` come back, the values they replace go onto `to`. False when `from` is empty.
  bool RestoreNewestStep(std::vector<EditedValues>& from, std::vector<EditedValues>& to);
  // A load's values are where the next step starts from.
  void TakeLoadedPublicServiceAsCommitted();

  std::vector<EditedValues> undo_;
  std::vector<EditedValues> redo_;
  EditedValues committed_;

  std::filesystem::path templateFolder_;
  std::array<Row, kPublicServiceRowCount> rows_{};
  bool rowsLoaded_ = false;
  bool rowsEverLoaded_ = false;
  int allBuildingsValue_ = 0;
  bool allBuildingsTicked_ = false;
  bool allBuildingsInForce_ = false;
  PerItemBuilding<Item> items_;
  bool itemsLoaded_ = false;
  PerGoodsSetting<Goods> goods_;
  bool goodsLoaded_ = false;
};

}  // namespace quaystead
