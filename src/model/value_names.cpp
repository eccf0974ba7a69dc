/*
 * Keeps the table that ties each stable name to a place in the model, a form of text and bounds,
 * and reads, writes, compares and resets values through it. A name is looked up to a NamedValue;
 * its form decides how text is parsed or written, its address which model call is made. Form and
 * address must agree on the type inside ValueSetting, since std::get throws otherwise. Changes go
 * through ApplySettings and ResetValues, which handle the all-buildings row before the single
 * values because it can overwrite every row.
 */
#include "model/value_names.h"

#include <algorithm>
#include <charconv>

#include "core/error.h"

namespace quaystead {
namespace {

using Part = ValueAddress::Part;

// These words become part of the stable names: changing one turns that name in saved presets into
// an unknown one, which is skipped on reading. Each word must stand at its building's place, as
// the array is indexed by ItemBuilding.
constexpr PerItemBuilding<std::string_view> kItemBuildingNames = {
    {{"GuildHouse", "TownHall", "HarbourOffice", "Lodge"}}};
constexpr PerGoodsSetting<std::string_view> kGoodsSettingNames = {
    {{"KontorStorage", "LogisticRamp", "PierLoadingSpeed", "DepotStorage", "OilStorageDepot", "OilStorage",
      "HarbourBuildingRange"}}};

constexpr Bounds kNoBounds{};

// The order here is also the order of a preset's values. Four buildings with three values each, 32
// rows, two all-buildings values and seven goods values make 53 entries: PublicService.0 is at
// index 12, AllBuildings.Value at 44.
std::vector<NamedValue> BuildNamedValues() {
  std::vector<NamedValue> values;
  for (ItemBuilding building : kItemBuildingOrder) {
    const std::string prefix = std::string(ItemBuildingName(building)) + ".";
    values.push_back({prefix + "Radius",
                      {.part = Part::kRadius, .building = building},
                      ValueForm::kNumber,
                      EditorModel::RadiusBounds(building)});
    values.push_back({prefix + "IslandWide",
                      {.part = Part::kIslandWide, .building = building},
                      ValueForm::kYesNo,
                      kNoBounds});
    values.push_back({prefix + "Items",
                      {.part = Part::kItems, .building = building},
                      ValueForm::kItemBuildings,
                      kNoBounds});
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    values.push_back({"PublicService." + std::to_string(row),
                      {.part = Part::kPublicService, .row = row},
                      ValueForm::kNumber,
                      EditorModel::RowBounds(row)});
  }
  values.push_back(
      {"AllBuildings.Value", {.part = Part::kAllBuildingsValue}, ValueForm::kNumber, kPublicServiceBounds});
  values.push_back({"AllBuildings.Use", {.part = Part::kAllBuildingsUse}, ValueForm::kYesNo, kNoBounds});
  for (GoodsSetting setting : kGoodsSettingOrder) {
    values.push_back({"Goods." + std::string(GoodsSettingName(setting)),
                      {.part = Part::kGoods, .setting = setting},
                      ValueForm::kNumber,
                      EditorModel::GoodsBounds(setting)});
  }
  return values;
}

bool SameLetters(std::string_view first, std::string_view second) {
  return std::ranges::equal(first, second, [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

// Line breaks are not trimmed, so a number standing on a line of its own inside an element is
// refused.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int ParseNumber(const NamedValue& value, std::string_view text) {
  int number = 0;
  const std::string_view digits = Trimmed(text);
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars would take a leading minus, so this test turns -5 away as no whole number before
  // the bounds are looked at. A number too large for int still gets through, as from_chars moves
  // `end` past all its digits, and is reported by the next check as out of bounds.
  const bool onlyDigits = std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  if (digits.empty() || !onlyDigits || fault == std::errc::invalid_argument ||
      end != digits.data() + digits.size()) {
    throw Error(TranslatableText("model", "„%1“ ist für %2 keine ganze Zahl."),
                {std::string(text), value.name});
  }
  // The fault is tested by itself because an overflow leaves `number` at 0, which the bounds alone
  // might let through. The message quotes the digits as written for the same reason.
  if (fault == std::errc::result_out_of_range || number < value.bounds.minimum ||
      number > value.bounds.maximum) {
    throw Error(TranslatableText("model", "%1 muss zwischen %2 und %3 liegen, nicht %4."),
                {value.name, std::to_string(value.bounds.minimum), std::to_string(value.bounds.maximum),
                 std::string(digits)});
  }
  return number;
}

bool ParseYesNo(const NamedValue& value, std::string_view text) {
  if (SameLetters(Trimmed(text), "yes")) return true;
  if (SameLetters(Trimmed(text), "no")) return false;
  throw Error(TranslatableText("model", "%1 ist „yes“ oder „no“, nicht „%2“."),
              {value.name, std::string(text)});
}

// Takes the names in any order and letter case; a repeated name changes nothing. "GuildHouse," is
// accepted because nothing is left after the comma, but "GuildHouse,,Lodge" is refused because the
// empty word between the commas is no building's name.
PerItemBuilding<bool> ParseItemBuildings(const NamedValue& value, std::string_view text) {
  PerItemBuilding<bool> families;
  std::string_view rest = text;
  while (!Trimmed(rest).empty()) {
    const size_t comma = rest.find(',');
    const std::string_view word = Trimmed(rest.substr(0, comma));
    const auto* found = std::ranges::find_if(kItemBuildingOrder, [word](ItemBuilding building) {
      return SameLetters(word, ItemBuildingName(building));
    });
    if (found == kItemBuildingOrder.end()) {
      throw Error(TranslatableText("model", "„%1“ in %2 ist keines der Itemgebäude %3."),
                  {std::string(word), value.name, std::string("GuildHouse, TownHall, HarbourOffice, Lodge")});
    }
    families[*found] = true;
    // The last word has to be told apart here: npos + 1 wraps to 0, and the loop would read the
    // same word forever.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return families;
}

// The model takes a building's radius, items and island-wide choice in one call, so the current
// ones are read first and just the addressed one is replaced. The last branch treats every
// remaining part as kItems, so callers must pass one of the three building parts.
void EditBuilding(EditorModel& model, ItemBuilding building, const ValueAddress& address,
                  const ValueSetting& setting) {
  int radius = model.Radius(building);
  std::string radiusText = model.RadiusText(building);
  PerItemBuilding<bool> families = model.Families(building);
  bool islandWide = model.IslandWide(building);
  if (address.part == Part::kRadius) {
    radius = std::get<int>(setting);
    radiusText = std::to_string(radius);
  } else if (address.part == Part::kIslandWide) {
    islandWide = std::get<bool>(setting);
  } else {
    families = std::get<PerItemBuilding<bool>>(setting);
  }
  model.EditItemBuilding(building, std::move(radiusText), radius, families, islandWide);
}

bool IsAllBuildings(const NamedValue& value) {
  return value.address.part == Part::kAllBuildingsValue || value.address.part == Part::kAllBuildingsUse;
}

// One value set or reset, the all-buildings row aside.
void SetSingleValue(EditorModel& model, const NamedValue& value, const ValueSetting& setting) {
  const ValueAddress& address = value.address;
  switch (address.part) {
    case Part::kRadius:
    case Part::kIslandWide:
    case Part::kItems:
      EditBuilding(model, address.building, address, setting);
      break;
    case Part::kPublicService:
      model.EditRow(address.row, std::get<int>(setting));
      break;
    case Part::kGoods: {
      const int number = std::get<int>(setting);
      model.EditGoods(address.setting, std::to_string(number), number);
      break;
    }
    case Part::kAllBuildingsValue:
    case Part::kAllBuildingsUse:
      break;
  }
}

}  // namespace

std::string_view ItemBuildingName(ItemBuilding building) {
  return kItemBuildingNames[building];
}

std::string_view GoodsSettingName(GoodsSetting setting) {
  return kGoodsSettingNames[setting];
}

// Built once, on the first call, and not changed afterwards: presets keep pointers to the entries
// and ParsePreset works out indexes from them, so adding or moving entries later would break both.
const std::vector<NamedValue>& NamedValues() {
  static const std::vector<NamedValue> values = BuildNamedValues();
  return values;
}

const NamedValue* FindNamedValue(std::string_view name) {
  const std::vector<NamedValue>& values = NamedValues();
  const auto found =
      std::ranges::find_if(values, [name](const NamedValue& value) { return SameLetters(value.name, name); });
  return found == values.end() ? nullptr : &*found;
}

const NamedValue& NamedValueOf(std::string_view name) {
  const NamedValue* value = FindNamedValue(name);
  if (value == nullptr) {
    throw Error(TranslatableText("model", "Einen Wert „%1“ gibt es nicht."), {std::string(name)});
  }
  return *value;
}

// The form decides which type the variant holds, and later std::get calls count on it: int for
// kNumber, bool for kYesNo, PerItemBuilding<bool> for kItemBuildings.
ValueSetting ParseValue(const NamedValue& value, std::string_view text) {
  switch (value.form) {
    case ValueForm::kNumber:
      return ParseNumber(value, text);
    case ValueForm::kYesNo:
      return ParseYesNo(value, text);
    case ValueForm::kItemBuildings:
      return ParseItemBuildings(value, text);
  }
  return {};
}

std::string ValueText(const NamedValue& value, const ValueSetting& setting) {
  switch (value.form) {
    case ValueForm::kNumber:
      return std::to_string(std::get<int>(setting));
    case ValueForm::kYesNo:
      return std::get<bool>(setting) ? "yes" : "no";
    case ValueForm::kItemBuildings: {
      std::string text;
      const auto& families = std::get<PerItemBuilding<bool>>(setting);
      // Walking the fixed order gives one text for each set of buildings, whatever order it was
      // typed in; PresetChanges relies on this when it compares texts.
      for (ItemBuilding family : kItemBuildingOrder) {
        if (!families[family]) continue;
        if (!text.empty()) text += ',';
        text += ItemBuildingName(family);
      }
      return text;
    }
  }
  return {};
}

ValueSetting CurrentValue(const EditorModel& model, const NamedValue& value) {
  const ValueAddress& address = value.address;
  switch (address.part) {
    case Part::kRadius:
      return model.Radius(address.building);
    case Part::kIslandWide:
      return model.IslandWide(address.building);
    case Part::kItems:
      return model.Families(address.building);
    case Part::kPublicService:
      return model.RowValue(address.row);
    case Part::kAllBuildingsValue:
      return model.AllBuildingsValue();
    case Part::kAllBuildingsUse:
      return model.AllBuildingsTicked();
    case Part::kGoods:
      return model.Number(address.setting);
  }
  return {};
}

ValueSetting GameValueOf(const EditorModel& model, const NamedValue& value) {
  const ValueAddress& address = value.address;
  switch (address.part) {
    case Part::kRadius: {
      // The game's text as the document has it; a text that is no number counts as the lower bound, as the
      // window's box shows it.
      const std::string& text = model.GameRadiusText(address.building);
      int radius = value.bounds.minimum;
      std::from_chars(text.data(), text.data() + text.size(), radius);
      return radius;
    }
    case Part::kIslandWide:
      return false;
    case Part::kItems: {
      PerItemBuilding<bool> families;
      for (ItemBuilding family : kItemBuildingOrder) {
        families[family] = model.GameFamily(address.building, family);
      }
      return families;
    }
    case Part::kPublicService:
      return model.GameValue(address.row);
    case Part::kAllBuildingsValue:
      return kDefaultAllBuildingsValue;
    case Part::kAllBuildingsUse:
      return false;
    case Part::kGoods: {
      const std::string& text = model.GameText(address.setting);
      // from_chars leaves `number` untouched when the text does not start with a number or the
      // number overflows, so the lower bound stays; a text such as "12abc" gives 12.
      int number = value.bounds.minimum;
      std::from_chars(text.data(), text.data() + text.size(), number);
      return number;
    }
  }
  return {};
}

// The radius is compared as text, so 015 against 15 counts as a difference although the numbers
// are equal. The building and all-buildings values count as unchanged while their part of the
// model is not loaded.
bool ValueDiffers(const EditorModel& model, const NamedValue& value) {
  const ValueAddress& address = value.address;
  switch (address.part) {
    case Part::kRadius:
      return model.itemBuildingsLoaded() &&
             model.RadiusText(address.building) != model.GameRadiusText(address.building);
    case Part::kIslandWide:
      return model.itemBuildingsLoaded() && model.IslandWide(address.building);
    case Part::kItems:
      return model.itemBuildingsLoaded() && CurrentValue(model, value) != GameValueOf(model, value);
    case Part::kPublicService:
      return model.RowDiffers(address.row);
    case Part::kAllBuildingsValue:
    case Part::kAllBuildingsUse:
      return model.publicServiceLoaded() && CurrentValue(model, value) != GameValueOf(model, value);
    case Part::kGoods:
      return model.Differs(address.setting);
  }
  return false;
}

// The all-buildings entries are picked out first, so their place in the list does not matter; of
// two for the same value the last wins. Say the list holds PublicService.3 = 20,
// AllBuildings.Value = 40 and AllBuildings.Use = yes: ApplyAllBuildings gives every row 40, then
// row 3 gets its 20. The other way round, the 20 would be lost.
void ApplySettings(EditorModel& model, const std::vector<NamedSetting>& settings) {
  std::optional<int> allBuildingsValue;
  std::optional<bool> allBuildingsTicked;
  for (const auto& [value, setting] : settings) {
    if (value->address.part == Part::kAllBuildingsValue) allBuildingsValue = std::get<int>(setting);
    if (value->address.part == Part::kAllBuildingsUse) allBuildingsTicked = std::get<bool>(setting);
  }
  if (allBuildingsValue || allBuildingsTicked) {
    // Read before EditAllBuildings overwrites it: that a tick is being taken away can be told only
    // from the old state.
    const bool wasTicked = model.AllBuildingsTicked();
    const bool ticked = allBuildingsTicked.value_or(wasTicked);
    model.EditAllBuildings(allBuildingsValue.value_or(model.AllBuildingsValue()), ticked);
    // As the window's tick does: ticked, every row takes the value; unticked, every row its game value back.
    // A row is never given its game value back unless the tick is really taken away.
    if (ticked || wasTicked) model.ApplyAllBuildings();
  }
  for (const auto& [value, setting] : settings) {
    if (!IsAllBuildings(*value)) SetSingleValue(model, *value, setting);
  }
}

void ResetValues(EditorModel& model, const std::vector<const NamedValue*>& values,
                 const std::filesystem::path& original) {
  // Both all-buildings resets go through ApplySettings together. With the tick on, resetting just
  // AllBuildings.Value keeps the tick and gives every row 35, while resetting AllBuildings.Use
  // takes the tick away and gives the rows their game values back.
  std::vector<NamedSetting> allBuildings;
  for (const NamedValue* value : values) {
    if (IsAllBuildings(*value)) allBuildings.emplace_back(value, GameValueOf(model, *value));
  }
  ApplySettings(model, allBuildings);
  for (const NamedValue* value : values) {
    const ValueAddress& address = value->address;
    const ItemBuilding building = address.building;
    switch (address.part) {
      case Part::kRadius:
      case Part::kItems: {
        // The building's reset reads the document afresh; what the name does not name keeps its value.
        const std::string radiusText = model.RadiusText(building);
        // Copied before the reset below, which replaces more of the building than the one value
        // named.
        const int radius = model.Radius(building);
        const PerItemBuilding<bool> families = model.Families(building);
        const bool islandWide = model.IslandWide(building);
        model.ResetItemBuilding(building, original);
        // After the reset the named value is taken from the model and the others are put back from
        // the copies. When a building's radius and items are both in the list, the second pass
        // copies what the first has already reset, so both end at the game's values.
        if (address.part == Part::kRadius) {
          model.EditItemBuilding(building, model.RadiusText(building), model.Radius(building), families,
                                 islandWide);
        } else {
          model.EditItemBuilding(building, radiusText, radius, model.Families(building), islandWide);
        }
        break;
      }
      case Part::kIslandWide:
        SetSingleValue(model, *value, false);
        break;
      case Part::kPublicService:
        model.ResetRow(address.row);
        break;
      case Part::kGoods:
        model.ResetGoods(address.setting, original);
        break;
      case Part::kAllBuildingsValue:
      case Part::kAllBuildingsUse:
        break;
    }
  }
}

}  // namespace quaystead
