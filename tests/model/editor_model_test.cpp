#include "model/editor_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/error.h"
#include "support/files.h"
#include "support/shipped_values.h"

namespace quaystead {

// Readable failures: every value of the generator's input on one line each.
void PrintTo(const EditorValues& values, std::ostream* out) {
  for (ItemBuilding building : kItemBuildingOrder) {
    const ItemBuildingValues& item = values.itemBuildings[building];
    *out << "\nitem " << Index(building) << ": " << item.radiusText << (item.islandWide ? " island-wide" : "")
         << " families";
    for (ItemBuilding family : kItemBuildingOrder) *out << ' ' << item.acceptedFamilies[family];
    *out << (item.changed ? " changed" : "");
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    *out << "\nrow " << row << ": " << values.publicService[row].value
         << (values.publicService[row].changed ? " changed" : "");
  }
  *out << "\nall buildings" << (values.allBuildingsChanged ? " changed" : "");
  for (GoodsSetting setting : kGoodsSettingOrder) {
    *out << "\ngoods " << Index(setting) << ": " << values.goods[setting].text
         << (values.goods[setting].changed ? " changed" : "");
  }
}

namespace {

using enum GoodsSetting;
using test::ReadBytes;
using test::ShippedValues;
using testing::HasSubstr;

const std::filesystem::path kTemplate = test::kSourceDir / "resources/template/XMLG";
constexpr int kWaterPump = Index(PublicServiceRow::kWaterPump);

// Copies of the shipped documents in a temporary folder, for the model to load, change and save.
class EditorModelTest : public testing::Test {
 protected:
  EditorModelTest() {
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", documents_.settings);
    std::filesystem::copy_file(kTemplate / "BuildingsShortOrg.xml", documents_.original);
  }

  // Changes one attribute of a document on disk.
  static void Store(const std::filesystem::path& file,
                    const std::function<BuildingRow(BuildingsDocument&)>& row, int position,
                    const std::string& text) {
    BuildingsDocument document = LoadBuildingsDocument(file);
    SetAttributeAt(row(document), position, text);
    SaveBuildingsDocument(document, file);
  }
  static void StoreByType(const std::filesystem::path& file, std::string_view type, int position,
                          const std::string& text) {
    Store(
        file, [type](BuildingsDocument& document) { return RowByType(document, type); }, position, text);
  }
  static void StoreByPos(const std::filesystem::path& file, int pos, int position, const std::string& text) {
    Store(
        file, [pos](BuildingsDocument& document) { return RowByPos(document, pos); }, position, text);
  }
  static void RemoveRow(const std::filesystem::path& file, std::string_view type) {
    BuildingsDocument document = LoadBuildingsDocument(file);
    const BuildingRow row = RowByType(document, type);
    row.node.parent().remove_child(row.node);
    SaveBuildingsDocument(document, file);
  }

  void LoadAll() {
    model_.LoadItemBuildings(documents_);
    model_.LoadPublicService(documents_);
    model_.LoadGoods(documents_);
  }

  // The documents as the program names them; the original is called as the installed game's would be, to
  // show that the model reads whichever document it is given.
  test::TemporaryFolder folder_;
  EditorDocuments documents_{.original = folder_.path() / "BuildingsShortGame.xml",
                             .settings = folder_.path() / "BuildingsShort.xml"};
  EditorModel model_;
};

// ---- Loading both documents ----

TEST_F(EditorModelTest, LoadsBothDocumentsAndNothingDiffers) {
  EXPECT_FALSE(model_.AllLoaded());
  LoadAll();
  EXPECT_TRUE(model_.AllLoaded());
  EXPECT_EQ(model_.TakeEditorValues(), ShippedValues());

  EXPECT_EQ(model_.Radius(ItemBuilding::kHarbourOffice), 28);
  EXPECT_EQ(model_.RadiusText(ItemBuilding::kHarbourOffice), "28");
  EXPECT_EQ(model_.GameRadiusText(ItemBuilding::kHarbourOffice), "28");
  EXPECT_TRUE(model_.Families(ItemBuilding::kHarbourOffice)[ItemBuilding::kHarbourOffice]);
  EXPECT_TRUE(model_.GameFamily(ItemBuilding::kLodge, ItemBuilding::kLodge));
  EXPECT_FALSE(model_.IslandWide(ItemBuilding::kHarbourOffice));

  EXPECT_EQ(model_.RowName(5), "Schule");
  EXPECT_EQ(model_.RowIcon(kWaterPump), "icon_water");
  EXPECT_EQ(model_.RowValue(4), 40);
  EXPECT_EQ(model_.GameValue(4), 40);
  EXPECT_EQ(model_.AllBuildingsValue(), 35);
  EXPECT_FALSE(model_.AllBuildingsTicked());

  EXPECT_EQ(model_.Number(kOilStorage), 500);
  EXPECT_EQ(model_.GameText(kOilStorage), "500");
}

// The game values are those of the original document the model is given; the current values are the settings
// document's, kept within their bounds.
TEST_F(EditorModelTest, GameValuesFromTheOriginalAndCurrentValuesFromTheSettingsDocument) {
  StoreByType(documents_.original, row_type::kTownHall, kFirstValuePosition, "40");
  StoreByPos(documents_.original, 3, kFirstValuePosition, "60");
  StoreByType(documents_.original, row_type::kDepot, kFirstValuePosition, "100");
  StoreByType(documents_.settings, row_type::kTradeUnion, kFirstValuePosition, "400");
  StoreByType(documents_.settings, row_type::kTradeUnion, kIslandWidePosition, "-1");
  StoreByPos(documents_.settings, 7, kFirstValuePosition, "5");
  StoreByPos(documents_.settings, kWaterPump, kFirstValuePosition, "100");
  StoreByPos(documents_.settings, kAllBuildingsPos, kFirstValuePosition, "500");
  StoreByPos(documents_.settings, kAllBuildingsPos, kFirstValuePosition + 1, "-1");
  StoreByType(documents_.settings, row_type::kWarehouse, kFirstValuePosition, "9");
  LoadAll();

  EditorValues expected = ShippedValues();
  expected.itemBuildings[ItemBuilding::kTownHall].changed = true;  // 17 stored, 40 in the game
  expected.itemBuildings[ItemBuilding::kGuildHouse] = {.radiusText = "125",
                                                       .islandWide = true,
                                                       .acceptedFamilies = {{{true, false, false, false}}},
                                                       .changed = true};
  expected.publicService[3].changed = true;
  expected.publicService[7] = {12, true};
  expected.publicService[kWaterPump] = {250, false};  // below its range: its smallest value, the game's
  expected.goods[kDepotStorage].changed = true;
  expected.goods[kLogisticRamp] = {"6", true};
  EXPECT_EQ(model_.TakeEditorValues(), expected);
  EXPECT_EQ(model_.AllBuildingsValue(), 150);
  EXPECT_TRUE(model_.AllBuildingsTicked());
  EXPECT_FALSE(model_.TakeEditorValues().allBuildingsChanged) << "a stored tick is shown, not applied";
}

// A load that fails changes nothing: the part keeps its values and counts as not loaded (so nothing of it
// differs and nothing is saved), the other parts stay loaded, no document is written, and the error names the
// document at fault.
TEST_F(EditorModelTest, AFailingLoadChangesNothing) {
  enum class Part { kItems, kRows, kGoods };
  const struct {
    const char* fault;
    Part part;
    std::function<void(const EditorDocuments&)> breakDocuments;
    bool inOriginal;
    const char* message;
  } cases[] = {
      {"settings without the lodge", Part::kItems,
       [](const EditorDocuments& files) { RemoveRow(files.settings, row_type::kArcticLodge); }, false, "LOR"},
      {"a bad family in the original", Part::kItems,
       [](const EditorDocuments& files) {
         StoreByType(files.original, row_type::kHarbourOffice, kFirstFamilyPosition, "ja");
       },
       true, "'ja' ist kein gültiger boolescher Wert"},
      {"a bad value in a row", Part::kRows,
       [](const EditorDocuments& files) { StoreByPos(files.settings, 20, kFirstValuePosition, "fünfzig"); },
       false, "'fünfzig' ist kein gültiger Integerwert"},
      {"the original without the water pump", Part::kRows,
       [](const EditorDocuments& files) {
         BuildingsDocument document = LoadBuildingsDocument(files.original);
         const BuildingRow pump = RowByPos(document, kWaterPump);
         pump.node.parent().remove_child(pump.node);
         SaveBuildingsDocument(document, files.original);
       },
       true, "PSB"},
      {"settings without the depot", Part::kGoods,
       [](const EditorDocuments& files) { RemoveRow(files.settings, row_type::kDepot); }, false, "DEP"},
      {"no original at all", Part::kGoods,
       [](const EditorDocuments& files) { std::filesystem::remove(files.original); }, true, "original.xml"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.fault);
    test::TemporaryFolder folder;
    const EditorDocuments files{.original = folder.path() / "original.xml",
                                .settings = folder.path() / "settings.xml"};
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", files.settings);
    std::filesystem::copy_file(kTemplate / "BuildingsShortOrg.xml", files.original);
    EditorModel model;
    model.LoadItemBuildings(files);
    model.LoadPublicService(files);
    model.LoadGoods(files);
    model.EditItemBuilding(ItemBuilding::kTownHall, "40", 40, {{{false, true, false, false}}}, false);
    model.EditRow(11, 60);
    model.EditGoods(kPierLoadingSpeed, "10", 10);
    const EditorValues before = model.TakeEditorValues();

    example.breakDocuments(files);
    const bool hadOriginal = std::filesystem::exists(files.original);
    const std::string settingsBytes = ReadBytes(files.settings);
    const std::string originalBytes = hadOriginal ? ReadBytes(files.original) : std::string();
    try {
      switch (example.part) {
        case Part::kItems:
          model.LoadItemBuildings(files);
          break;
        case Part::kRows:
          model.LoadPublicService(files);
          break;
        case Part::kGoods:
          model.LoadGoods(files);
          break;
      }
      ADD_FAILURE() << "no error";
    } catch (const DocumentError& error) {
      EXPECT_THAT(error.what(), HasSubstr(example.message));
      EXPECT_EQ(error.file, example.inOriginal ? files.original : files.settings);
    }

    EXPECT_EQ(model.itemBuildingsLoaded(), example.part != Part::kItems);
    EXPECT_EQ(model.publicServiceLoaded(), example.part != Part::kRows);
    EXPECT_EQ(model.goodsLoaded(), example.part != Part::kGoods);
    EXPECT_FALSE(model.AllLoaded());
    EXPECT_EQ(model.Radius(ItemBuilding::kTownHall), 40);
    EXPECT_EQ(model.RadiusText(ItemBuilding::kTownHall), "40");
    EXPECT_EQ(model.GameRadiusText(ItemBuilding::kTownHall), "17");
    EXPECT_EQ(model.RowValue(11), 60);
    EXPECT_EQ(model.GameValue(kWaterPump), 250);
    EXPECT_EQ(model.Number(kPierLoadingSpeed), 10);
    EXPECT_EQ(model.GameText(kPierLoadingSpeed), "2");
    // Of the part that failed nothing differs; the others are as they were.
    EditorValues expected = before;
    if (example.part == Part::kItems) expected.itemBuildings[ItemBuilding::kTownHall].changed = false;
    if (example.part == Part::kRows) expected.publicService[11].changed = false;
    if (example.part == Part::kGoods) expected.goods[kPierLoadingSpeed].changed = false;
    EXPECT_EQ(model.TakeEditorValues(), expected);

    EXPECT_THROW(model.Save(files.settings), Error) << "a part that is not loaded is never saved";
    EXPECT_EQ(ReadBytes(files.settings), settingsBytes);
    if (hadOriginal) {
      EXPECT_EQ(ReadBytes(files.original), originalBytes);
    }
  }
}

// ---- The handlers' rules ----

// The goods handler's rule: the box's text against the game's text, on every edit; the number kept within
// bounds.
TEST_F(EditorModelTest, AGoodsEditDiffersByItsTextAndKeepsItsNumberWithinBounds) {
  const struct {
    GoodsSetting setting;
    const char* shown;
    int number;
    int kept;
    bool differs;
  } cases[] = {
      {kKontorStorage, "100", 100, 100, true},      {kKontorStorage, "75", 75, 75, false},
      {kKontorStorage, "075", 75, 75, true},  // typed with a leading zero: not the game's text
      {kKontorStorage, "9999", 9999, 5000, true},   {kLogisticRamp, "1", 1, 2, true},
      {kHarbourBuildingRange, "45", 45, 45, false}, {kOilStorage, "", 500, 500, true},
  };
  LoadAll();
  for (const auto& example : cases) {
    EditorModel model = model_;
    model.EditGoods(example.setting, example.shown, example.number);
    EXPECT_EQ(model.Number(example.setting), example.kept) << example.shown;
    EXPECT_EQ(model.Differs(example.setting), example.differs) << example.shown;
    EXPECT_EQ(model.TakeEditorValues().goods[example.setting],
              (GoodsValue{std::to_string(example.kept), example.differs}))
        << example.shown;
  }
}

// Each building with its own family accepted, as the game has it.
PerItemBuilding<bool> OwnFamily(ItemBuilding building) {
  PerItemBuilding<bool> families;
  families[building] = true;
  return families;
}

// The item-building handler's rule: the radius compared as text, island-wide always differs, and so does any
// family other than the game's.
TEST_F(EditorModelTest, AnItemBuildingEditDiffersByRadiusTextIslandWideOrFamilies) {
  using enum ItemBuilding;
  const struct {
    const char* edit;
    ItemBuilding building;
    const char* radius;
    int number;
    bool islandWide;
    std::optional<ItemBuilding> extraFamily;
    int kept;
    bool differs;
  } cases[] = {
      {"the game's values", kTownHall, "17", 17, false, std::nullopt, 17, false},
      {"another radius", kTownHall, "40", 40, false, std::nullopt, 40, true},
      {"a leading zero", kTownHall, "017", 17, false, std::nullopt, 17, true},
      {"island-wide", kHarbourOffice, "28", 28, true, std::nullopt, 28, true},
      {"a further family", kLodge, "15", 15, false, kTownHall, 15, true},
      {"below the bounds", kGuildHouse, "3", 3, false, std::nullopt, 15, true},
      {"above the bounds", kGuildHouse, "999", 999, false, std::nullopt, 125, true},
  };
  LoadAll();
  for (const auto& example : cases) {
    EditorModel model = model_;
    PerItemBuilding<bool> families = OwnFamily(example.building);
    if (example.extraFamily) families[*example.extraFamily] = true;
    model.EditItemBuilding(example.building, example.radius, example.number, families, example.islandWide);
    EXPECT_EQ(model.Radius(example.building), example.kept) << example.edit;
    EXPECT_EQ(model.Differs(example.building), example.differs) << example.edit;
    const ItemBuildingValues values = model.TakeEditorValues().itemBuildings[example.building];
    EXPECT_EQ(values.radiusText, example.radius) << example.edit;
    EXPECT_EQ(values.changed, example.differs) << example.edit;
  }
}

// The public-service handler's rules: a row differs when its number is not the game's; each row keeps to
// its bounds, the water pump to its own.
TEST_F(EditorModelTest, ARowDiffersByItsNumberWithinItsBounds) {
  const struct {
    int row;
    int value;
    int kept;
    bool differs;
  } cases[] = {
      {0, 35, 35, false},
      {0, 36, 36, true},
      {11, 200, 150, true},
      {5, 1, 12, true},
      {kWaterPump, 250, 250, false},
      {kWaterPump, 100, 250, false},
      {kWaterPump, 900, 750, true},
  };
  LoadAll();
  for (const auto& example : cases) {
    EditorModel model = model_;
    model.EditRow(example.row, example.value);
    EXPECT_EQ(model.RowValue(example.row), example.kept) << example.row << " " << example.value;
    EXPECT_EQ(model.RowDiffers(example.row), example.differs) << example.row << " " << example.value;
  }
}

// The all-buildings row: ticked, every row takes its value and the water pump five times it (within the
// pump's range), and the row is in force; withdrawn, every row has its game value back.
TEST_F(EditorModelTest, TheAllBuildingsValueGivesEveryRowItAndTheWaterPumpFiveTimesIt) {
  const struct {
    int value;
    bool ticked;
    int rowValue;  // of every row but the water pump; 0: the game's
    int waterPump;
    int allBuildings;
  } cases[] = {
      {60, true, 60, 300, 60},    {40, true, 40, 250, 40},  // 200 is below the pump's range
      {100, true, 100, 500, 100}, {200, true, 150, 750, 150}, {5, true, 12, 250, 12}, {60, false, 0, 250, 60},
  };
  LoadAll();
  for (const auto& example : cases) {
    SCOPED_TRACE(std::to_string(example.value) + (example.ticked ? " ticked" : " not ticked"));
    EditorModel model = model_;
    model.EditRow(3, 99);
    model.EditAllBuildings(example.value, example.ticked);
    EXPECT_EQ(model.AllBuildingsValue(), example.allBuildings);
    const std::array<int, kPublicServiceRowCount> shown = model.ApplyAllBuildings();
    EXPECT_EQ(shown, model.RowValues());
    for (int row = 0; row < kPublicServiceRowCount; ++row) {
      const int expected = row == kWaterPump       ? example.waterPump
                           : example.rowValue == 0 ? model.GameValue(row)
                                                   : example.rowValue;
      EXPECT_EQ(model.RowValue(row), expected) << row;
    }
    EXPECT_EQ(model.AllBuildingsChanged(), example.ticked);
    EXPECT_EQ(model.TakeEditorValues().allBuildingsChanged, example.ticked);
  }
  EXPECT_EQ(EditorModel::AllBuildingsRowValues(60)[kWaterPump], 300);
}

// Every reset brings back what the game has: an edit makes the value differ, its reset undoes that.
TEST_F(EditorModelTest, EveryResetBringsBackTheGamesValue) {
  const struct {
    const char* value;
    std::function<void(EditorModel&)> edit;
    std::function<void(EditorModel&, const EditorDocuments&)> reset;
    std::function<bool(const EditorModel&)> differs;
  } cases[] = {
      {"a goods value", [](EditorModel& model) { model.EditGoods(kDepotStorage, "300", 300); },
       [](EditorModel& model, const EditorDocuments& files) {
         model.ResetGoods(kDepotStorage, files.original);
       },
       [](const EditorModel& model) {
         return model.Differs(kDepotStorage) || model.Number(kDepotStorage) != 50;
       }},
      {"an item building",
       [](EditorModel& model) {
         model.EditItemBuilding(ItemBuilding::kLodge, "99", 99, {{{true, true, false, false}}}, true);
       },
       [](EditorModel& model, const EditorDocuments& files) {
         model.ResetItemBuilding(ItemBuilding::kLodge, files.original);
       },
       [](const EditorModel& model) {
         return model.Differs(ItemBuilding::kLodge) || model.RadiusText(ItemBuilding::kLodge) != "15" ||
                model.IslandWide(ItemBuilding::kLodge) ||
                model.Families(ItemBuilding::kLodge) != OwnFamily(ItemBuilding::kLodge);
       }},
      {"a row", [](EditorModel& model) { model.EditRow(kWaterPump, 700); },
       [](EditorModel& model, const EditorDocuments&) { model.ResetRow(kWaterPump); },
       [](const EditorModel& model) { return model.RowDiffers(kWaterPump); }},
      {"the all-buildings row",
       [](EditorModel& model) {
         model.EditAllBuildings(80, true);
         model.ApplyAllBuildings();
       },
       [](EditorModel& model, const EditorDocuments&) {
         model.ResetAllBuildings();
         model.ApplyAllBuildings();
       },
       [](const EditorModel& model) {
         return model.AllBuildingsChanged() || model.AllBuildingsTicked() ||
                model.AllBuildingsValue() != kDefaultAllBuildingsValue || model.RowDiffers(0);
       }},
      {"the whole public service",
       [](EditorModel& model) {
         model.EditRow(0, 99);
         model.EditAllBuildings(70, true);
         model.ApplyAllBuildings();
       },
       [](EditorModel& model, const EditorDocuments& files) { model.ResetPublicService(files.original); },
       [](const EditorModel& model) {
         bool differs = model.AllBuildingsChanged() || model.AllBuildingsTicked() ||
                        model.AllBuildingsValue() != kDefaultAllBuildingsValue ||
                        !model.publicServiceLoaded();
         for (int row = 0; row < kPublicServiceRowCount; ++row) differs = differs || model.RowDiffers(row);
         return differs;
       }},
  };
  LoadAll();
  for (const auto& example : cases) {
    SCOPED_TRACE(example.value);
    EditorModel model = model_;
    example.edit(model);
    EXPECT_TRUE(example.differs(model));
    example.reset(model, documents_);
    EXPECT_FALSE(example.differs(model));
  }
}

// The goods and item-building resets read the original document afresh; a row's reset uses the game value
// kept at the load.
TEST_F(EditorModelTest, ResetsReadTheOriginalAfreshButARowUsesTheValueKeptAtTheLoad) {
  LoadAll();
  StoreByType(documents_.original, row_type::kPier, kFirstValuePosition, "7");
  StoreByPos(documents_.original, 2, kFirstValuePosition, "77");
  model_.ResetGoods(kPierLoadingSpeed, documents_.original);
  EXPECT_EQ(model_.Number(kPierLoadingSpeed), 7);
  model_.EditRow(2, 50);
  model_.ResetRow(2);
  EXPECT_EQ(model_.RowValue(2), 25);

  std::filesystem::remove(documents_.original);
  model_.EditGoods(kOilStorage, "1000", 1000);
  model_.EditItemBuilding(ItemBuilding::kTownHall, "40", 40, OwnFamily(ItemBuilding::kTownHall), false);
  EXPECT_THROW(model_.ResetGoods(kOilStorage, documents_.original), DocumentError);
  EXPECT_THROW(model_.ResetItemBuilding(ItemBuilding::kTownHall, documents_.original), DocumentError);
  EXPECT_EQ(model_.Number(kOilStorage), 1000);
  EXPECT_EQ(model_.Radius(ItemBuilding::kTownHall), 40);
}

// ---- The save ----

// The save writes every value in one document, and nothing but the values: after a sequence of edits the
// file is the shipped one with exactly the edited attributes changed, byte for byte.
TEST_F(EditorModelTest, TheSaveWritesEveryValueAndNothingElse) {
  const std::string shipped = ReadBytes(kTemplate / "BuildingsShort.xml");
  LoadAll();
  model_.Save(documents_.settings);
  EXPECT_EQ(ReadBytes(documents_.settings), shipped) << "a save without edits keeps every byte";

  model_.EditItemBuilding(ItemBuilding::kTownHall, "040", 40, {{{false, true, false, true}}}, true);
  model_.EditRow(11, 60);
  model_.EditAllBuildings(80, true);
  model_.EditGoods(kKontorStorage, "350", 350);
  model_.Save(documents_.settings);

  std::string expected = shipped;
  const auto replace = [&expected](const std::string& from, const std::string& to) {
    const size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  replace(R"(Scope="17" GHI="0" TOI="-1" HAI="0" LOI="0" Area="0")",
          R"(Scope="40" GHI="0" TOI="-1" HAI="0" LOI="-1" Area="-1")");
  replace(R"(Distance="50" Pos="11")", R"(Distance="60" Pos="11")");
  replace(R"(Range="35" Status="0" Pos="32")", R"(Range="80" Status="-1" Pos="32")");
  replace(R"(Storage="75" Ramps="2")", R"(Storage="350" Ramps="2")");
  EXPECT_EQ(ReadBytes(documents_.settings), expected);
  // The radius shows as saved.
  EXPECT_EQ(model_.RadiusText(ItemBuilding::kTownHall), "40");
  EXPECT_EQ(ReadBytes(documents_.original), ReadBytes(kTemplate / "BuildingsShortOrg.xml"));
}

// The parts write in the window's order (item buildings, public service, goods control): a document that
// lacks rows of several parts fails at the first of them, and the save is one write, so nothing is written.
TEST_F(EditorModelTest, TheSaveWritesThePartsInOrderAndAFailedSaveWritesNothing) {
  LoadAll();
  model_.EditRow(0, 99);
  const struct {
    const char* fault;
    std::vector<std::string_view> removed;
    const char* named;
  } cases[] = {
      {"item buildings first",
       {row_type::kHarbourArea, row_type::kAllBuildings, row_type::kArcticLodge},
       "LOR"},
      {"public service before goods", {row_type::kHarbourArea, row_type::kAllBuildings}, "„32“"},
      {"goods last", {row_type::kHarbourArea}, "HAB"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.fault);
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", documents_.settings,
                               std::filesystem::copy_options::overwrite_existing);
    for (std::string_view type : example.removed) RemoveRow(documents_.settings, type);
    const std::string before = ReadBytes(documents_.settings);
    try {
      model_.Save(documents_.settings);
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(example.named));
    }
    EXPECT_EQ(ReadBytes(documents_.settings), before);
  }
}

// ---- The generator's input ----

// A sequence of edits as the player makes them, in every part: what the generator is given.
TEST_F(EditorModelTest, GeneratorInputAfterASequenceOfEdits) {
  LoadAll();
  model_.EditGoods(kKontorStorage, "3", 3);  // typing "350", one key at a time
  model_.EditGoods(kKontorStorage, "35", 35);
  model_.EditGoods(kKontorStorage, "350", 350);
  model_.EditGoods(kOilStorageDepot, "1000", 1000);
  model_.EditGoods(kOilStorageDepot, "200", 200);  // back to the game's value
  model_.EditItemBuilding(ItemBuilding::kHarbourOffice, "28", 28, OwnFamily(ItemBuilding::kHarbourOffice),
                          true);
  model_.EditItemBuilding(ItemBuilding::kTownHall, "4", 17, OwnFamily(ItemBuilding::kTownHall), false);
  model_.EditRow(11, 51);
  model_.EditAllBuildings(100, true);
  model_.EditAllBuildings(100, false);  // ticked and unticked before it was applied
  model_.EditRow(kWaterPump, 260);

  EditorValues expected = ShippedValues();
  expected.goods[kKontorStorage] = {"350", true};
  expected.itemBuildings[ItemBuilding::kHarbourOffice].islandWide = true;
  expected.itemBuildings[ItemBuilding::kHarbourOffice].changed = true;
  expected.itemBuildings[ItemBuilding::kTownHall].radiusText = "4";  // still being typed
  expected.itemBuildings[ItemBuilding::kTownHall].changed = true;
  expected.publicService[11] = {51, true};
  expected.publicService[kWaterPump] = {260, true};
  EXPECT_EQ(model_.TakeEditorValues(), expected);

  model_.EditAllBuildings(40, true);
  model_.ApplyAllBuildings();
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    expected.publicService[row] = {40, row != 4 && row != 6 && row != 15};  // those three have 40 in the game
  }
  expected.publicService[kWaterPump] = {250, false};
  expected.allBuildingsChanged = true;
  EXPECT_EQ(model_.TakeEditorValues(), expected);

  // The save changes nothing the generator sees but a radius still being typed, which is saved as its number.
  model_.Save(documents_.settings);
  expected.itemBuildings[ItemBuilding::kTownHall].radiusText = "17";
  expected.itemBuildings[ItemBuilding::kTownHall].changed = false;
  EXPECT_EQ(model_.TakeEditorValues(), expected);
}

}  // namespace
}  // namespace quaystead
