#pragma once

#include <array>
#include <cstddef>
#include <string>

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

// The editor's values without any widget: for every editable value its game value, its current value and
// whether the two differ. The panels show what the model holds and report the player's edits to it; the
// generator's input and the save come from here.
//
// The game value of each value is its text in the original document unless a caller replaces it
// (SetGameText), for example with the installed game's own value.
class EditorModel {
 public:
  // ---- Item buildings ----

  // The game's radius and item families of the four buildings from the original document, all read before
  // any changes (a document that lacks a row or an attribute throws and changes nothing). The buildings count
  // as not loaded until SetItemBuildingsLoaded(true).
  void LoadItemBuildingGameValues(const BuildingsDocument& original);
  const std::string& GameRadiusText(ItemBuilding building) const { return items_[building].gameRadius; }
  void SetGameRadiusText(ItemBuilding building, std::string text) {
    items_[building].gameRadius = std::move(text);
  }
  // Whether the buildings' values are in place: the panel says so once it shows them all, and withdraws it
  // when a load fails. Until then nothing differs.
  void SetItemBuildingsLoaded(bool loaded) { itemsLoaded_ = loaded; }
  bool GameFamily(ItemBuilding building, ItemBuilding family) const {
    return items_[building].gameFamilies[family];
  }

  // The building as the player has set it: the radius box's text and number, the families, island-wide.
  void EditItemBuilding(ItemBuilding building, std::string radiusText, int radius,
                        const PerItemBuilding<bool>& families, bool islandWide);
  // A building differs when its radius text is not the game's, when it is island-wide (the game has no
  // island-wide building) or when one of its families is not the game's.
  bool Differs(ItemBuilding building) const;

  // Writes the four buildings into the settings document: the radii, then the families, then island-wide,
  // one pass each, so that a document lacking an attribute fails at the same value as it always did.
  void WriteItemBuildings(BuildingsDocument& settings) const;
  void TakeItemBuildings(EditorValues& values) const;

  // ---- Public service ----

  // The game's values of the 32 rows (the original document's service rows in order), all read before any
  // changes. Nothing differs until SetPublicServiceLoaded(true).
  void LoadPublicServiceGameValues(const BuildingsDocument& original);
  void SetPublicServiceLoaded(bool loaded) { rowsLoaded_ = loaded; }
  int GameValue(int row) const { return rows_[Slot(row)].game; }
  void SetGameValue(int row, int value) { rows_[Slot(row)].game = value; }

  // A row as the player has set it, kept within the row's bounds; it differs when it is not the game's.
  void EditRow(int row, int value);
  int RowValue(int row) const { return rows_[Slot(row)].value; }
  bool RowDiffers(int row) const;
  static Bounds RowBounds(int row);

  // What the all-buildings value gives the rows: the value itself, and five times it to the water pump.
  static std::array<int, kPublicServiceRowCount> AllBuildingsRowValues(int value);

  // The all-buildings row as the panel shows it: its value, whether it is ticked, and whether it is in force
  // on the rows (its marker: set when the ticked value is applied, cleared when it is withdrawn or reset).
  void SetAllBuildings(int value, bool ticked);
  void SetAllBuildingsInForce(bool inForce) { allBuildingsInForce_ = inForce; }
  bool AllBuildingsChanged() const { return rowsLoaded_ && allBuildingsInForce_; }

  // Writes the rows (by `Pos` 0 to 31) and the all-buildings row (`Pos` 32) into the settings document.
  void WritePublicService(BuildingsDocument& settings) const;
  void TakePublicService(EditorValues& values) const;

  // ---- Goods control ----

  // Reads the seven game values from the original document and the stored values from the settings document
  // (a stored value outside its bounds counts as the nearer bound). Every value is read before any changes,
  // so a document that lacks a row leaves the model as it was (and throws the document's Error).
  void LoadGoods(const BuildingsDocument& original, const BuildingsDocument& settings);
  bool goodsLoaded() const { return goodsLoaded_; }
  void SetGoodsLoaded(bool loaded) { goodsLoaded_ = loaded; }

  const std::string& GameText(GoodsSetting setting) const { return goods_[setting].gameText; }
  void SetGameText(GoodsSetting setting, std::string text) { goods_[setting].gameText = std::move(text); }

  // The value as the player has set it: the text the box shows and the number it stands for (kept within the
  // value's bounds). A value is compared with the game's as text, on every edit: "075" differs from "75".
  void EditGoods(GoodsSetting setting, std::string shownText, int number);
  int Number(GoodsSetting setting) const { return goods_[setting].number; }
  bool Differs(GoodsSetting setting) const;

  // The value the reset brings back: the game's value in the original document, read afresh.
  static int GameNumber(GoodsSetting setting, const BuildingsDocument& original);

  // Writes the seven numbers into the settings document (the goods control's part of a save).
  void WriteGoods(BuildingsDocument& settings) const;

  // The generator's input: each value's number and whether it differs.
  void TakeGoods(EditorValues& values) const;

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
  };
  static size_t Slot(int row) { return static_cast<size_t>(row); }
  std::array<Row, kPublicServiceRowCount> rows_{};
  bool rowsLoaded_ = false;
  int allBuildingsValue_ = 0;
  bool allBuildingsTicked_ = false;
  bool allBuildingsInForce_ = false;
  PerItemBuilding<Item> items_;
  bool itemsLoaded_ = false;
  PerGoodsSetting<Goods> goods_;
  bool goodsLoaded_ = false;
};

}  // namespace quaystead
