#pragma once

// Every editable value by its stable name, as the command line and the presets speak of it: the words of the
// vocabulary (the enumerators without their "k"), each with the bounds its box in the window has, its form
// of text, and how it is read from and written into the model.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/editor_model.h"
#include "model/vocabulary.h"

namespace quaystead {

// What a name stands for in the model.
struct ValueAddress {
  enum class Part {
    kRadius,             // <B>.Radius
    kIslandWide,         // <B>.IslandWide: the radio button "Inselweit"
    kItems,              // <B>.Items: the item families the building accepts
    kPublicService,      // PublicService.<Pos>
    kAllBuildingsValue,  // AllBuildings.Value
    kAllBuildingsUse,    // AllBuildings.Use: the tick "für alle Gebäude auf"
    kGoods,              // Goods.<Setting>
  };
  Part part = Part::kRadius;
  ItemBuilding building = ItemBuilding::kGuildHouse;
  int row = 0;
  GoodsSetting setting = GoodsSetting::kKontorStorage;
};

// How a value is written: a whole number within bounds, "yes" or "no", or a comma list of item buildings'
// names ("GuildHouse,Lodge", possibly empty).
enum class ValueForm { kNumber, kYesNo, kItemBuildings };

struct NamedValue {
  std::string name;  // "GuildHouse.Radius"
  ValueAddress address;
  ValueForm form = ValueForm::kNumber;
  Bounds bounds{};  // numbers only: exactly the bounds of the window's box
};

// A value in one of the three forms.
using ValueSetting = std::variant<int, bool, PerItemBuilding<bool>>;

// The vocabulary's own words for the buildings and the goods values.
std::string_view ItemBuildingName(ItemBuilding building);
std::string_view GoodsSettingName(GoodsSetting setting);

// Every named value in its fixed order: the item buildings (radius, island-wide, items of each), the 32
// public-service rows by Pos, the all-buildings value and tick, the seven goods values.
const std::vector<NamedValue>& NamedValues();
// The value of that name (letter case aside), nothing when there is none.
const NamedValue* FindNamedValue(std::string_view name);
// The value of that name; an Error naming it when there is none.
const NamedValue& NamedValueOf(std::string_view name);

// The text in the value's form; an Error naming the value and the text when it is not of that form or, for a
// number, lies outside the bounds (nothing is ever clamped).
ValueSetting ParseValue(const NamedValue& value, std::string_view text);
// The value's text in its form: "17", "yes", "GuildHouse,Lodge".
std::string ValueText(const NamedValue& value, const ValueSetting& setting);

// The value as the model holds it now; the game's value (for the all-buildings value and tick: what their
// reset gives, 35 and no); whether the two differ (for the item buildings and goods: as the window's marker
// compares them).
ValueSetting CurrentValue(const EditorModel& model, const NamedValue& value);
ValueSetting GameValueOf(const EditorModel& model, const NamedValue& value);
bool ValueDiffers(const EditorModel& model, const NamedValue& value);

// Sets the values in the model as the window's controls would, the all-buildings value and tick first and
// the single values after them, whatever the order given: ticking the all-buildings row (or a new value while
// it is ticked) gives every row its value, unticking gives the rows their game values back; a new value while
// it is not ticked is only kept. The model must be loaded.
using NamedSetting = std::pair<const NamedValue*, ValueSetting>;
void ApplySettings(EditorModel& model, const std::vector<NamedSetting>& settings);

// Resets the values to the game's own (as the ones above define it), the all-buildings row first: its tick
// reset gives the rows their game values back. `original` is the document that holds the game's values, read
// afresh for the item buildings and goods values as the window's resets do.
void ResetValues(EditorModel& model, const std::vector<const NamedValue*>& values,
                 const std::filesystem::path& original);

}  // namespace quaystead
