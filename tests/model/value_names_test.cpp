/*
 * Pins the table of named values and what can be done with its entries. The first tests take the
 * table by itself: its names and order, its bounds, the README's copy of it, lookup, and the way
 * from text to value and back. The fixture then takes values into a model with ApplySettings,
 * reads them with CurrentValue and holds them against the game values, which ResetValues restores.
 * Expected lists are in table order, so moving an entry breaks tests here.
 */
#include "model/value_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "support/files.h"

namespace quaystead {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTemplate = test::kSourceDir / "resources/template/XMLG";

// The names are written out instead of being taken from the table, so a renamed, missing or moved
// entry fails here and in the README test. There are 4 buildings with 3 parts, 32 rows and 9
// further names, 53 in all.
std::vector<std::string> ExpectedNames() {
  std::vector<std::string> names;
  for (const char* building : {"GuildHouse", "TownHall", "HarbourOffice", "Lodge"}) {
    for (const char* part : {".Radius", ".IslandWide", ".Items"})
      names.push_back(std::string(building) + part);
  }
  for (int pos = 0; pos < 32; ++pos) names.push_back("PublicService." + std::to_string(pos));
  names.insert(names.end(), {"AllBuildings.Value", "AllBuildings.Use", "Goods.KontorStorage",
                             "Goods.LogisticRamp", "Goods.PierLoadingSpeed", "Goods.DepotStorage",
                             "Goods.OilStorageDepot", "Goods.OilStorage", "Goods.HarbourBuildingRange"});
  return names;
}

TEST(ValueNamesTest, EveryValueInItsOrder) {
  std::vector<std::string> names;
  for (const NamedValue& value : NamedValues()) names.push_back(value.name);
  EXPECT_EQ(names, ExpectedNames());
}

TEST(ValueNamesTest, BoundsAreTheWindowBoxes) {
  // Row 31 has a range of its own, 250 to 750; rows 0 and 30 stand for the ones before it, with 12
  // to 150.
  const struct {
    const char* name;
    int minimum;
    int maximum;
  } cases[] = {
      {"GuildHouse.Radius", 15, 125},         {"TownHall.Radius", 17, 125},
      {"HarbourOffice.Radius", 28, 125},      {"Lodge.Radius", 15, 125},
      {"PublicService.0", 12, 150},           {"PublicService.30", 12, 150},
      {"PublicService.31", 250, 750},         {"AllBuildings.Value", 12, 150},
      {"Goods.KontorStorage", 75, 5000},      {"Goods.LogisticRamp", 2, 6},
      {"Goods.PierLoadingSpeed", 2, 100},     {"Goods.DepotStorage", 50, 1000},
      {"Goods.OilStorageDepot", 200, 5000},   {"Goods.OilStorage", 500, 5000},
      {"Goods.HarbourBuildingRange", 45, 90},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.name);
    const NamedValue& value = NamedValueOf(example.name);
    EXPECT_EQ(value.form, ValueForm::kNumber);
    EXPECT_EQ(value.bounds.minimum, example.minimum);
    EXPECT_EQ(value.bounds.maximum, example.maximum);
  }
}

// The README's table of the names: every name in the table's order, each number with the bounds of its box.
TEST(ValueNamesTest, TheReadmeListsEveryNameWithItsBounds) {
  const std::string readme = test::ReadBytes(test::kSourceDir / "README.md");
  std::vector<std::string> listed;
  std::size_t at = 0;
  // A table row is recognised by a line starting with a bar, a space and a backquote. With the
  // line break before it the pattern is 4 characters long, so the name begins at + 4 and the line
  // itself at + 1.
  while ((at = readme.find("\n| `", at)) != std::string::npos) {
    const std::size_t nameEnd = readme.find('`', at + 4);
    const std::size_t lineEnd = readme.find('\n', at + 1);
    const std::string name = readme.substr(at + 4, nameEnd - at - 4);
    const std::string line = readme.substr(at + 1, lineEnd - at - 1);
    // Stops on the line break instead of after it, since that break starts the pattern for the
    // next row; one step further would skip every second row of a table.
    at = lineEnd;
    const NamedValue* value = FindNamedValue(name);
    // Rows of other tables are passed over. A misspelt name is passed over too, but is then
    // missing from the list compared at the end.
    if (value == nullptr) continue;
    listed.push_back(name);
    SCOPED_TRACE(line);
    if (value->form == ValueForm::kNumber) {
      EXPECT_THAT(line, testing::EndsWith("| " + std::to_string(value->bounds.minimum) + " to " +
                                          std::to_string(value->bounds.maximum) + " |"));
    }
  }
  EXPECT_EQ(listed, ExpectedNames());
}

TEST(ValueNamesTest, LookupIgnoresLetterCaseAndNamesTheUnknown) {
  EXPECT_EQ(FindNamedValue("guildhouse.RADIUS"), &NamedValueOf("GuildHouse.Radius"));
  // These miss by little: a building without its part, the row after the last one, a shortened
  // name, nothing at all, and a trailing space, which is not trimmed from names.
  for (const char* unknown : {"GuildHouse", "PublicService.32", "Goods.Kontor", "", "AllBuildings.Value "}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(FindNamedValue(unknown), nullptr);
    try {
      NamedValueOf(unknown);
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string("„") + unknown + "“"));
    }
  }
}

// Text in, the value's text out, or the refusal's German text naming the value.
TEST(ValueNamesTest, ParsesAndPrintsOrRefusesNamingTheValue) {
  // Values are trimmed and read as decimal, so 017 is 17 and not the octal 15. A number too big
  // for a 32-bit int is still refused by its bounds, while a minus sign or a fraction makes it no
  // whole number at all. Items come back in the table's building order, whatever the order given;
  // an empty list is valid, an empty name between commas is not.
  const struct {
    const char* name;
    const char* text;
    const char* printed;  // nullptr: refused
    const char* refusal;
  } cases[] = {
      {"GuildHouse.Radius", "15", "15", ""},
      {"GuildHouse.Radius", " 017 ", "17", ""},
      {"GuildHouse.Radius", "125", "125", ""},
      {"GuildHouse.Radius", "14", nullptr, "GuildHouse.Radius muss zwischen 15 und 125 liegen, nicht 14."},
      {"TownHall.Radius", "126", nullptr, "TownHall.Radius muss zwischen 17 und 125 liegen, nicht 126."},
      {"PublicService.31", "249", nullptr, "PublicService.31 muss zwischen 250 und 750 liegen, nicht 249."},
      {"Goods.KontorStorage", "99999999999", nullptr, "muss zwischen 75 und 5000 liegen"},
      {"Goods.KontorStorage", "-80", nullptr, "„-80“ ist für Goods.KontorStorage keine ganze Zahl."},
      {"Goods.LogisticRamp", "3.5", nullptr, "„3.5“ ist für Goods.LogisticRamp keine ganze Zahl."},
      {"AllBuildings.Value", "", nullptr, "„“ ist für AllBuildings.Value keine ganze Zahl."},
      {"AllBuildings.Use", "yes", "yes", ""},
      {"Lodge.IslandWide", "No", "no", ""},
      {"Lodge.IslandWide", "ja", nullptr, "Lodge.IslandWide ist „yes“ oder „no“, nicht „ja“."},
      {"TownHall.Items", "", "", ""},
      {"TownHall.Items", "Lodge, guildhouse", "GuildHouse,Lodge", ""},
      {"TownHall.Items", "HarbourOffice,TownHall,Lodge,GuildHouse", "GuildHouse,TownHall,HarbourOffice,Lodge",
       ""},
      {"TownHall.Items", "Lodge,Castle", nullptr,
       "„Castle“ in TownHall.Items ist keines der Itemgebäude GuildHouse, TownHall, HarbourOffice, Lodge."},
      {"TownHall.Items", "Lodge,,TownHall", nullptr, "„“ in TownHall.Items"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(std::string(example.name) + "=" + example.text);
    const NamedValue& value = NamedValueOf(example.name);
    if (example.printed != nullptr) {
      EXPECT_EQ(ValueText(value, ParseValue(value, example.text)), example.printed);
      continue;
    }
    try {
      ParseValue(value, example.text);
      ADD_FAILURE() << "accepted";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(example.refusal));
    }
  }
}

// The shipped documents in a temporary folder, loaded into a model.
class NamedModelValuesTest : public testing::Test {
 protected:
  NamedModelValuesTest() {
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", documents_.settings);
    std::filesystem::copy_file(kTemplate / "BuildingsShortOrg.xml", documents_.original);
    Load(model_);
  }
  void Load(EditorModel& model) const {
    model.LoadItemBuildings(documents_);
    model.LoadPublicService(documents_);
    model.LoadGoods(documents_);
  }
  // All texts are parsed before any is applied, so a refused one throws with the model untouched.
  // The settings go to ApplySettings as one batch in the order given, which the all-buildings test
  // relies on.
  void Set(const std::vector<std::pair<const char*, const char*>>& settings) {
    std::vector<NamedSetting> parsed;
    for (const auto& [name, text] : settings) {
      const NamedValue& value = NamedValueOf(name);
      parsed.emplace_back(&value, ParseValue(value, text));
    }
    ApplySettings(model_, parsed);
  }
  std::string Current(const char* name) const {
    return ValueText(NamedValueOf(name), CurrentValue(model_, NamedValueOf(name)));
  }
  bool Differs(const char* name) const { return ValueDiffers(model_, NamedValueOf(name)); }
  std::vector<std::string> Differing() const {
    std::vector<std::string> names;
    for (const NamedValue& value : NamedValues()) {
      if (ValueDiffers(model_, value)) names.push_back(value.name);
    }
    return names;
  }

  // The order of these members matters: the paths are built from the folder, and the constructor
  // body copies the files and loads the model once all three exist.
  test::TemporaryFolder folder_;
  EditorDocuments documents_{.original = folder_.path() / "BuildingsShortOrg.xml",
                             .settings = folder_.path() / "BuildingsShort.xml"};
  EditorModel model_;
};

TEST_F(NamedModelValuesTest, ShippedValuesAreTheGameValues) {
  EXPECT_EQ(Differing(), std::vector<std::string>{});
  for (const NamedValue& value : NamedValues()) {
    SCOPED_TRACE(value.name);
    EXPECT_EQ(ValueText(value, CurrentValue(model_, value)), ValueText(value, GameValueOf(model_, value)));
  }
  EXPECT_EQ(Current("HarbourOffice.Radius"), "28");
  EXPECT_EQ(Current("HarbourOffice.Items"), "HarbourOffice");
  EXPECT_EQ(Current("PublicService.3"), "30");
  EXPECT_EQ(Current("PublicService.31"), "250");
  EXPECT_EQ(Current("AllBuildings.Value"), "35");
  EXPECT_EQ(Current("Goods.OilStorage"), "500");
}

// Every number value, given past its bound behind the parser's back, is kept by the model at exactly the
// bound the table names: the table and the model's editing read the same bounds.
TEST_F(NamedModelValuesTest, TheModelKeepsEveryNumberWithinTheTableBounds) {
  for (const NamedValue& value : NamedValues()) {
    if (value.form != ValueForm::kNumber || value.address.part == ValueAddress::Part::kAllBuildingsValue)
      continue;
    SCOPED_TRACE(value.name);
    // An int put straight into the setting skips ParseValue, which would refuse it. For the
    // logistic ramp, 7 has to be kept as 6, and then 1 as 2.
    ApplySettings(model_, {{&value, value.bounds.maximum + 1}});
    EXPECT_EQ(std::get<int>(CurrentValue(model_, value)), value.bounds.maximum);
    ApplySettings(model_, {{&value, value.bounds.minimum - 1}});
    EXPECT_EQ(std::get<int>(CurrentValue(model_, value)), value.bounds.minimum);
  }
  const NamedValue& allBuildings = NamedValueOf("AllBuildings.Value");
  ApplySettings(model_, {{&allBuildings, 999}});
  EXPECT_EQ(model_.AllBuildingsValue(), allBuildings.bounds.maximum);
}

TEST_F(NamedModelValuesTest, SetValuesAreSavedAndDiffer) {
  Set({{"TownHall.Radius", "40"},
       {"TownHall.IslandWide", "yes"},
       {"Lodge.Items", "GuildHouse,Lodge"},
       {"PublicService.5", "77"},
       {"Goods.DepotStorage", "300"}});
  const std::vector<std::string> changed = {"TownHall.Radius", "TownHall.IslandWide", "Lodge.Items",
                                            "PublicService.5", "Goods.DepotStorage"};
  EXPECT_EQ(Differing(), changed);
  model_.Save(documents_.settings);

  // A second model reads what was written, so the comparison cannot pass on values held only in
  // memory. Two names that were not set, TownHall.Items and Lodge.Radius, are checked along with
  // the five that were.
  EditorModel reloaded;
  Load(reloaded);
  for (const char* name : {"TownHall.Radius", "TownHall.IslandWide", "Lodge.Items", "PublicService.5",
                           "Goods.DepotStorage", "TownHall.Items", "Lodge.Radius"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ValueText(NamedValueOf(name), CurrentValue(reloaded, NamedValueOf(name))), Current(name));
  }
  EXPECT_EQ(Current("TownHall.Items"), "TownHall") << "the building's other parts are kept";
  EXPECT_TRUE(model_.TakeEditorValues().itemBuildings[ItemBuilding::kTownHall].changed);
}

// The all-buildings names go first, whatever the order given; unticking gives the rows their game values
// back, a new value while unticked only keeps it.
TEST_F(NamedModelValuesTest, AllBuildingsFirstAsTheWindowTicks) {
  // With the tick applied first every row takes its share of 50 and then row 3 its own 20; in the
  // order given, row 3 would end at 50. Row 31 does not take the number itself: 50 gives it 250,
  // and 100 gives it 500 further down.
  Set({{"PublicService.3", "20"}, {"AllBuildings.Value", "50"}, {"AllBuildings.Use", "yes"}});
  EXPECT_EQ(Current("PublicService.3"), "20");
  EXPECT_EQ(Current("PublicService.4"), "50");
  EXPECT_EQ(Current("PublicService.31"), "250");
  EXPECT_TRUE(model_.TakeEditorValues().allBuildingsChanged);

  Set({{"AllBuildings.Value", "100"}});
  EXPECT_EQ(Current("PublicService.3"), "100") << "a new value while ticked reaches every row";
  EXPECT_EQ(Current("PublicService.31"), "500");

  // Unticking returns the rows, row 3 included, but keeps the value of 100, which is why that name
  // alone still differs from the game's 35.
  Set({{"AllBuildings.Use", "no"}});
  EXPECT_EQ(Differing(), std::vector<std::string>{"AllBuildings.Value"});
  EXPECT_FALSE(model_.TakeEditorValues().allBuildingsChanged);

  // The tick is already off, so the "no" in this batch has nothing to give back and the 60 is
  // merely stored.
  Set({{"PublicService.7", "90"}, {"AllBuildings.Value", "60"}, {"AllBuildings.Use", "no"}});
  EXPECT_EQ(Current("PublicService.7"), "90") << "no tick taken away, no row given back";
  EXPECT_EQ(Differing(), (std::vector<std::string>{"PublicService.7", "AllBuildings.Value"}));
}

TEST_F(NamedModelValuesTest, ResetGivesTheGameValuesBackOneNameAtATime) {
  Set({{"GuildHouse.Radius", "60"},
       {"GuildHouse.Items", ""},
       {"GuildHouse.IslandWide", "yes"},
       {"PublicService.12", "99"},
       {"Goods.PierLoadingSpeed", "50"},
       {"AllBuildings.Value", "40"}});
  // Only the two named values go back. The guild house keeps its other changed parts, and row 12
  // its 99, which the 40 never reached because the tick is off.
  ResetValues(model_, {&NamedValueOf("GuildHouse.Radius"), &NamedValueOf("Goods.PierLoadingSpeed")},
              documents_.original);
  EXPECT_EQ(Differing(), (std::vector<std::string>{"GuildHouse.IslandWide", "GuildHouse.Items",
                                                   "PublicService.12", "AllBuildings.Value"}));
  EXPECT_EQ(Current("GuildHouse.Radius"), "15");

  std::vector<const NamedValue*> all;
  for (const NamedValue& value : NamedValues()) all.push_back(&value);
  ResetValues(model_, all, documents_.original);
  EXPECT_EQ(Differing(), std::vector<std::string>{});
}

TEST_F(NamedModelValuesTest, ResettingTheTickGivesTheRowsBack) {
  Set({{"AllBuildings.Use", "yes"}, {"AllBuildings.Value", "80"}});
  ASSERT_EQ(Current("PublicService.0"), "80");
  // Resetting the tick acts like unticking: the rows return to their game values, row 31 to 250,
  // while the 80 stays as the only difference.
  ResetValues(model_, {&NamedValueOf("AllBuildings.Use")}, documents_.original);
  EXPECT_EQ(Differing(), std::vector<std::string>{"AllBuildings.Value"});
  EXPECT_EQ(Current("PublicService.31"), "250");
}

}  // namespace
}  // namespace quaystead
