/*
 * Checks that a preset carries a model's values whole from one model to another and that bad input
 * changes nothing. The path under test runs from a model through PresetOfModel and PresetText to
 * text, then through ParsePreset and ApplyPreset back into a model; ReadPresetFile starts from a
 * file on disk instead. Models are loaded from copies of the shipped documents in a temporary
 * folder, so the template stays as shipped. Comparisons go through the text of every named value,
 * and messages are expected in German.
 */
#include "model/preset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "settings/buildings_document.h"
#include "settings/row_types.h"
#include "support/files.h"

namespace quaystead {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::filesystem::path kTemplate = test::kSourceDir / "resources/template/XMLG";
constexpr std::string_view kVersion = "18.7.3.4";
constexpr std::string_view kFile = "/home/player/Koop.quaystead";

// A loaded model on copies of the shipped documents; `rowNames` renames the public-service rows of its
// settings document, as another player's or another language's document names them.
class LoadedModel {
 public:
  // The renaming goes through the copied file before the model loads, so the model meets the new
  // names as it would in a foreign document. With an empty argument the copy stays as shipped.
  explicit LoadedModel(const std::string& rowNames = {}) {
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", folder_.path() / "BuildingsShort.xml");
    std::filesystem::copy_file(kTemplate / "BuildingsShortOrg.xml", folder_.path() / "BuildingsShortOrg.xml");
    if (!rowNames.empty()) {
      BuildingsDocument document = LoadBuildingsDocument(folder_.path() / "BuildingsShort.xml");
      for (int row = 0; row < kPublicServiceRowCount; ++row) {
        SetAttributeAt(RowOfTypeAt(document, row_type::kPublicService, row), kNamePosition,
                       rowNames + std::to_string(row));
      }
      SaveBuildingsDocument(document, folder_.path() / "BuildingsShort.xml");
    }
    // The loads below take no path, so the folder has to be set first.
    model.SetTemplateFolder(folder_.path());
    model.LoadItemBuildings();
    model.LoadPublicService();
    model.LoadGoods();
  }
  // Declared before the model, so the folder is created first and removed only after the model is
  // gone.
  test::TemporaryFolder folder_;
  EditorModel model;
};

// Every value's text, by name.
std::vector<std::string> Texts(const EditorModel& model) {
  // The vector follows the order of NamedValues(), so two results can be compared entry by entry,
  // and a mismatch shows the name beside the text.
  std::vector<std::string> texts;
  for (const NamedValue& value : NamedValues())
    texts.push_back(value.name + "=" + ValueText(value, CurrentValue(model, value)));
  return texts;
}

// Every value set away from the shipped one, within its bounds; the all-buildings tick as given.
void ChangeEverything(EditorModel& model, bool ticked, int shift) {
  EditedValues values = model.CurrentEditedValues();
  for (ItemBuilding building : kItemBuildingOrder) {
    EditedValues::Item& item = values.items[building];
    item.radius = EditorModel::RadiusBounds(building).minimum + shift + Index(building);
    item.radiusText = std::to_string(item.radius);
    // An odd and an even shift give opposite answers here, so going from 3 to 8 flips every
    // building.
    item.islandWide = (shift + Index(building)) % 2 == 0;
    // Shift 3 picks the families whose index divides by 3, shift 8 those whose index leaves
    // remainder 1, so the two sets share no family.
    for (ItemBuilding family : kItemBuildingOrder) item.families[family] = (Index(family) + shift) % 3 == 0;
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // The row number is added so that neighbouring rows differ and a value landing in the wrong
    // row shows up: with shift 3, row 30 gets 12 + 3 + 30 = 45 and row 31, which starts at 250,
    // gets 284.
    values.rows[static_cast<std::size_t>(row)] = EditorModel::RowBounds(row).minimum + shift + row;
  }
  values.allBuildingsValue = 60 + shift;
  values.allBuildingsTicked = ticked;
  for (GoodsSetting setting : kGoodsSettingOrder) {
    // The remainder keeps the offset at 0 to 2, because the logistic ramp has room only from 2 to
    // 6. Shift 3 gives the minimum itself and shift 8 the minimum plus 2, so the two still differ.
    values.goods[setting].number = EditorModel::GoodsBounds(setting).minimum + shift % 3;
    values.goods[setting].shownText = std::to_string(values.goods[setting].number);
  }
  model.ApplyEditedValues(values);
}

class PresetRoundTrip : public testing::TestWithParam<bool> {};

// Saved, everything changed, applied: every value by name is what was saved, the all-buildings tick too.
TEST_P(PresetRoundTrip, EveryValueComesBack) {
  LoadedModel mine;
  ChangeEverything(mine.model, GetParam(), 3);
  const std::vector<std::string> saved = Texts(mine.model);
  const std::string text = PresetText(PresetOfModel(mine.model), kVersion);

  // The opposite tick and a shift of other parity and remainder make every value differ from the
  // saved one, which the loop below insists on before the preset is applied.
  ChangeEverything(mine.model, !GetParam(), 8);
  const std::vector<std::string> changed = Texts(mine.model);
  ASSERT_EQ(changed.size(), saved.size());
  for (std::size_t name = 0; name < saved.size(); ++name) {
    ASSERT_NE(changed[name], saved[name])
        << "the change leaves a value as saved: the round trip tests nothing";
  }
  const Preset read = ParsePreset(text, kFile);
  EXPECT_EQ(read.values.size(), NamedValues().size());
  EXPECT_EQ(read.programVersion, kVersion);
  EXPECT_THAT(read.unknownNames, IsEmpty());
  ApplyPreset(mine.model, read);
  EXPECT_EQ(Texts(mine.model), saved);
  EXPECT_EQ(mine.model.AllBuildingsTicked(), GetParam());
}

// Another player's document names its rows otherwise: the values go by name, not by caption.
TEST_P(PresetRoundTrip, AppliesToADocumentWhoseRowsCarryOtherNames) {
  LoadedModel mine;
  ChangeEverything(mine.model, GetParam(), 5);
  const std::string text = PresetText(PresetOfModel(mine.model), kVersion);
  LoadedModel theirs("Service building ");
  // Proves the renaming reached the model; otherwise both documents would carry the same names and
  // the test would show nothing.
  ASSERT_EQ(theirs.model.RowName(4), "Service building 4");
  ApplyPreset(theirs.model, ParsePreset(text, kFile));
  EXPECT_EQ(Texts(theirs.model), Texts(mine.model));
  EXPECT_EQ(theirs.model.TakeEditorValues().publicService, mine.model.TakeEditorValues().publicService);
}

INSTANTIATE_TEST_SUITE_P(AllBuildingsTick, PresetRoundTrip, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Ticked") : std::string("NotTicked");
                         });

TEST(Preset, TheFileNamesFormatProgramAndEveryValue) {
  LoadedModel loaded;
  const std::string text = PresetText(PresetOfModel(loaded.model), kVersion);
  EXPECT_THAT(text, HasSubstr("<QuaysteadPreset format=\"1\" program=\"18.7.3.4\">"));
  EXPECT_THAT(text, HasSubstr("<Value name=\"TownHall.Radius\">17</Value>"));
  EXPECT_THAT(text, HasSubstr("<Value name=\"TownHall.Items\">TownHall</Value>"));
  EXPECT_THAT(text, HasSubstr("<Value name=\"AllBuildings.Use\">no</Value>"));
  EXPECT_THAT(text, HasSubstr("<Value name=\"Goods.OilStorage\">500</Value>"));
}

// Applying stores the tick and the value without their rule, and is one step of the history.
TEST(Preset, AppliesTheTickWithoutItsRuleAsOneStep) {
  LoadedModel loaded;
  const std::string text =
      "<QuaysteadPreset format=\"1\" program=\"18.7.3.4\"><Value name=\"AllBuildings.Use\">yes</Value>"
      "<Value name=\"AllBuildings.Value\">90</Value><Value "
      "name=\"PublicService.4\">55</Value></QuaysteadPreset>";
  const std::vector<std::string> before = Texts(loaded.model);
  // Row 5 is not in the preset. The tick's rule would have spread 90 over the rows, so an
  // unchanged value here shows that the tick was only stored.
  const int school = loaded.model.RowValue(5);
  ApplyPreset(loaded.model, ParsePreset(text, kFile));
  EXPECT_TRUE(loaded.model.AllBuildingsTicked());
  EXPECT_EQ(loaded.model.AllBuildingsValue(), 90);
  EXPECT_EQ(loaded.model.RowValue(4), 55);
  EXPECT_EQ(loaded.model.RowValue(5), school) << "a row the preset does not name keeps its value";
  // One undo has to take back the tick, the value and row 4 together, and nothing may be left to
  // undo after it.
  ASSERT_TRUE(loaded.model.Undo());
  EXPECT_EQ(Texts(loaded.model), before);
  EXPECT_FALSE(loaded.model.CanUndo());
}

TEST(Preset, ChangesListEachValueThatDiffersBeforeAndAfter) {
  LoadedModel loaded;
  // Three values are given but only two differ: the guild house radius is already 15. The lodge
  // items are written in another order than they are printed, so the change reads
  // GuildHouse,Lodge.
  const std::string text =
      "<QuaysteadPreset format=\"1\" program=\"18.7.3.4\"><Value name=\"TownHall.Radius\">40</Value>"
      "<Value name=\"GuildHouse.Radius\">15</Value><Value name=\"Lodge.Items\">Lodge,GuildHouse</Value>"
      "</QuaysteadPreset>";
  const std::vector<PresetChange> changes = PresetChanges(loaded.model, ParsePreset(text, kFile));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].value->name, "TownHall.Radius");
  EXPECT_EQ(changes[0].before, "17");
  EXPECT_EQ(changes[0].after, "40");
  EXPECT_EQ(changes[1].value->name, "Lodge.Items");
  EXPECT_EQ(changes[1].before, "Lodge");
  EXPECT_EQ(changes[1].after, "GuildHouse,Lodge");
}

// A newer program's preset: the names this one knows apply, the others are left out and named.
TEST(Preset, UnknownNamesAreSkippedAndTold) {
  LoadedModel loaded;
  const std::string text =
      "<QuaysteadPreset format=\"2\" program=\"19.0.0.1\"><Value name=\"Goods.WaterTower\">7</Value>"
      "<Value name=\"PublicService.5\">60</Value><Value name=\"Zoo.Radius\">30</Value></QuaysteadPreset>";
  const Preset preset = ParsePreset(text, kFile);
  EXPECT_THAT(preset.unknownNames, testing::ElementsAre("Goods.WaterTower", "Zoo.Radius"));
  ApplyPreset(loaded.model, preset);
  EXPECT_EQ(loaded.model.RowValue(5), 60);
  const std::optional<Message> note = PresetNote(preset, kVersion);
  ASSERT_TRUE(note.has_value());
  EXPECT_THAT(GermanText(*note), HasSubstr("neueren Version 19.0.0.1"));
  EXPECT_THAT(GermanText(*note), HasSubstr("Goods.WaterTower, Zoo.Radius"));
  EXPECT_EQ(PresetNote(ParsePreset("<QuaysteadPreset format=\"1\"/>", kFile), kVersion), std::nullopt);

  // A file full of names is told by its first few.
  std::string many = "<QuaysteadPreset format=\"1\" program=\"18.7.3.4\">";
  for (int name = 0; name < 5000; ++name) many += "<Value name=\"Zoo" + std::to_string(name) + "\">1</Value>";
  many += "<Value name=\"" + std::string(10000, 'x') + "\">1</Value></QuaysteadPreset>";
  const std::string told = GermanText(*PresetNote(ParsePreset(many, kFile), kVersion));
  EXPECT_THAT(told, HasSubstr("Zoo0, Zoo1, "));
  // Ten names, Zoo0 to Zoo9, are told before the ellipsis; the 10000-character name must not slip
  // in either, which the length check covers.
  EXPECT_THAT(told, HasSubstr("Zoo9, …"));
  EXPECT_LT(told.size(), 400u);
}

// One refused input. The name also becomes the test's suffix, so it has to be unique and made of
// letters and digits.
struct HostileCase {
  const char* name;
  std::string text;
  std::vector<std::string> told;  // what the message must name besides the file
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of a text
// that can exceed a megabyte.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
  *out << hostile.name;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

std::string Wrapped(const std::string& values) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuaysteadPreset format=\"1\" program=\"18.7.3.4\">\n" +
         values + "\n</QuaysteadPreset>\n";
}

const HostileCase kHostile[] = {
    {"TooLarge", Wrapped(std::string(kLargestPresetFile, ' ')), {"1048576 Bytes"}},
    {"NotUtf8", Wrapped("<Value name=\"PublicService.4\">4\xC3\x28</Value>"), {"UTF-8", "Zeile 3"}},
    {"ForbiddenCharacter",
     Wrapped("<Value name=\"PublicService.4\">4\x01</Value>"),
     {"nicht erlaubt", "Zeile 3"}},
    {"ForbiddenCharacterReference",
     Wrapped("<Value name=\"PublicService.4\">&#27;</Value>"),
     {"nicht erlaubt", "Zeile 3"}},
    {"DeepNesting",
     Wrapped("<Value name=\"PublicService.4\">" + Repeated("<a>", 50000) + Repeated("</a>", 50000) +
             "</Value>"),
     {"verschachtelt", "Zeile 3"}},
    {"NestedElements",
     Wrapped("<Value name=\"PublicService.4\"><a><b>4</b></a></Value>"),
     {"verschachtelt", "Zeile 3"}},
    {"NotWellFormed", Wrapped("<Value name=\"PublicService.4\">40</Valu>"), {"kein gültiges XML", "Zeile 3"}},
    {"OtherRoot", "<Buildings><Building/></Buildings>", {"QuaysteadPreset"}},
    {"FormatNoNumber", "<QuaysteadPreset format=\"eins\"/>", {"eins", "Zeile 1"}},
    {"FormatMissing", "<QuaysteadPreset program=\"18.7.3.4\"/>", {"Zeile 1"}},
    {"OtherElement", Wrapped("<Script>run</Script>"), {"Script", "Zeile 3"}},
    {"TextBesideValues", Wrapped("stray text"), {"Zeile 2"}},
    {"ValueWithoutName", Wrapped("<Value>40</Value>"), {"ohne Namen", "Zeile 3"}},
    {"ValueTwice",
     Wrapped("<Value name=\"PublicService.4\">40</Value>\n<Value name=\"publicservice.4\">50</Value>"),
     {"PublicService.4", "zweimal", "Zeile 4"}},
    {"NoNumber",
     Wrapped("\n<Value name=\"TownHall.Radius\">4O</Value>"),
     {"TownHall.Radius", "4O", "Zeile 4"}},
    {"BelowBounds",
     Wrapped("<Value name=\"Goods.LogisticRamp\">1</Value>"),
     {"Goods.LogisticRamp", "2", "6", "Zeile 3"}},
    {"AboveBounds",
     Wrapped("<Value name=\"PublicService.31\">9999</Value>"),
     {"PublicService.31", "750", "Zeile 3"}},
    {"HugeNumber",
     Wrapped("<Value name=\"PublicService.3\">99999999999999999999</Value>"),
     {"PublicService.3", "Zeile 3"}},
    {"NegativeNumber",
     Wrapped("<Value name=\"PublicService.3\">-40</Value>"),
     {"PublicService.3", "Zeile 3"}},
    {"NotYesOrNo",
     Wrapped("<Value name=\"AllBuildings.Use\">vielleicht</Value>"),
     {"AllBuildings.Use", "vielleicht", "Zeile 3"}},
    {"UnknownFamily",
     Wrapped("<Value name=\"Lodge.Items\">Lodge,Castle</Value>"),
     {"Lodge.Items", "Castle", "Zeile 3"}},
};

class HostilePreset : public testing::TestWithParam<HostileCase> {};

// Each refusal names the file, the line and the value where there is one, and changes nothing.
TEST_P(HostilePreset, IsRefusedNamingFileLineAndNameAndChangesNothing) {
  LoadedModel loaded;
  // One committed edit gives the history a known top: row 4 goes from the shipped 40 to 60.
  loaded.model.EditRow(4, 60);
  loaded.model.CommitStep();
  const EditedValues before = loaded.model.CurrentEditedValues();
  try {
    ApplyPreset(loaded.model, ParsePreset(GetParam().text, kFile));
    ADD_FAILURE() << "not refused";
  } catch (const Error& refused) {
    EXPECT_THAT(refused.what(), HasSubstr(kFile));
    for (const std::string& told : GetParam().told) EXPECT_THAT(refused.what(), HasSubstr(told));
  }
  EXPECT_EQ(loaded.model.CurrentEditedValues(), before);
  // A step left by the refused preset would be undone first and leave row 4 at 60 instead of 40.
  ASSERT_TRUE(loaded.model.Undo()) << "the history holds the edit before, no refused step";
  EXPECT_EQ(loaded.model.RowValue(4), 40);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostilePreset, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileCase>& param) { return param.param.name; });

TEST(Preset, AFileIsReadWithinItsLimit) {
  test::TemporaryFolder folder;
  LoadedModel loaded;
  const std::filesystem::path file = folder.path() / "Koop.quaystead";
  test::WriteBytes(file, PresetText(PresetOfModel(loaded.model), kVersion));
  EXPECT_EQ(ReadPresetFile(file).values.size(), NamedValues().size());
  // One byte past the limit; the write replaces the preset stored just before.
  test::WriteBytes(file, std::string(kLargestPresetFile + 1, ' '));
  EXPECT_THROW(ReadPresetFile(file), Error);
  EXPECT_THROW(ReadPresetFile(folder.path()), Error) << "a folder is no preset";
}

}  // namespace
}  // namespace quaystead
