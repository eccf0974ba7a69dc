/*
 * Drives an EditorModel through edits, resets and presets and checks that undo and redo restore
 * both the values and the change markers. Actions are plain data: a case lists them, and the
 * parameterised tests run each one and close it with CommitStep, which makes it a step. The
 * fixture gives each test its own copies of the two documents and a model loaded from them, so the
 * loaded state is where undoing ends. Further tests use the same fixture without a parameter for
 * rules on saving, clearing, bounds and depth.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/editor_model.h"
#include "model/preset.h"
#include "support/files.h"

namespace quaystead {
namespace {

using enum GoodsSetting;
using enum ItemBuilding;

const std::filesystem::path kTemplate = test::kSourceDir / "resources/template/XMLG";
constexpr int kWaterPump = Index(PublicServiceRow::kWaterPump);

// What the player sees after a step: the values and every marker.
struct Shown {
  EditedValues edited;
  EditorValues markers;
  bool operator==(const Shown&) const = default;
};

// One of the player's actions, as the window reports it to the model; the window records it as a step.
struct Action {
  std::string what;
  // The documents are passed along because the item-building and goods resets read the original
  // again; a row's reset uses the value the model kept at the load.
  std::function<void(EditorModel&, const EditorDocuments&)> run;
};

struct HistoryCase {
  std::string name;
  std::vector<Action> actions;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const HistoryCase& historyCase, std::ostream* out) {
  *out << historyCase.name;
}

PerItemBuilding<bool> Families(bool guildHouse, bool townHall, bool harbour, bool lodge) {
  return {{{guildHouse, townHall, harbour, lodge}}};
}

// EditAllBuildings only stores the value and the tick; the rows change when ApplyAllBuildings
// runs. Both calls come before the commit, so together they are one step.
void TickAllBuildings(EditorModel& model, int value, bool ticked) {
  model.EditAllBuildings(value, ticked);
  model.ApplyAllBuildings();
}

// The number is the game's own 17, so only the text and the marker change; a history that kept
// numbers alone would miss this step.
const Action kTypeTownHallRadius{"town hall radius typed as 017", [](EditorModel& model, auto&) {
                                   model.EditItemBuilding(kTownHall, "017", 17, model.Families(kTownHall),
                                                          false);
                                 }};
const Action kTownHallFamiliesAndIslandWide{
    "town hall takes every family, island-wide", [](EditorModel& model, auto&) {
      model.EditItemBuilding(kTownHall, "40", 40, Families(true, true, true, true), true);
    }};
const Action kRowEdit{"row 4 to 60", [](EditorModel& model, auto&) { model.EditRow(4, 60); }};
const Action kWaterPumpEdit{"water pump to 700",
                            [](EditorModel& model, auto&) { model.EditRow(kWaterPump, 700); }};
const Action kGoodsTyped{"kontor storage typed as 0350",
                         [](EditorModel& model, auto&) { model.EditGoods(kKontorStorage, "0350", 350); }};
const Action kOilStorageEdit{"oil storage 900",
                             [](EditorModel& model, auto&) { model.EditGoods(kOilStorage, "900", 900); }};
const Action kTownHallReset{"town hall reset", [](EditorModel& model, const EditorDocuments& documents) {
                              model.ResetItemBuilding(kTownHall, documents.original);
                            }};
const Action kRowReset{"row 4 reset", [](EditorModel& model, auto&) { model.ResetRow(4); }};
const Action kGoodsReset{"kontor storage reset", [](EditorModel& model, const EditorDocuments& documents) {
                           model.ResetGoods(kKontorStorage, documents.original);
                         }};
// Rows go to 40. The water pump would get 5 * 40 = 200, below its range, and is kept at 250.
const Action kAllBuildingsOn{"all buildings 40, ticked",
                             [](EditorModel& model, auto&) { TickAllBuildings(model, 40, true); }};
const Action kAllBuildingsValue{"all buildings value 90 while ticked",
                                [](EditorModel& model, auto&) { TickAllBuildings(model, 90, true); }};
// Unticking gives the rows their game values, not those from before the tick: row 4, edited to 60
// earlier in the sequence, goes to 40.
const Action kAllBuildingsOff{"all buildings unticked",
                              [](EditorModel& model, auto&) { TickAllBuildings(model, 90, false); }};
const Action kAllBuildingsReset{"all buildings reset", [](EditorModel& model, auto&) {
                                  model.ResetAllBuildings();
                                  model.ApplyAllBuildings();
                                }};
// A preset's values: every part changed at once, the tick stored without its rule (rows 4 and 5 stay apart).
const Action kPreset{"preset applied", [](EditorModel& model, auto&) {
                       EditedValues values = model.CurrentEditedValues();
                       values.items[kLodge] = {.radiusText = "60",
                                               .radius = 60,
                                               .families = Families(false, false, false, true),
                                               .islandWide = false};
                       values.rows.fill(50);
                       // The single rows must follow the fill, which would overwrite them.
                       values.rows[5] = 70;
                       values.rows[kWaterPump] = 250;
                       values.allBuildingsValue = 50;
                       values.allBuildingsTicked = true;
                       values.goods[kDepotStorage] = {.shownText = "800", .number = 800};
                       model.ApplyEditedValues(values);
                     }};

// A preset as a player's file holds it, read and applied as the window and the command line apply it.
const Action kPresetFile{"preset file applied", [](EditorModel& model, auto&) {
                           ApplyPreset(model,
                                       ParsePreset("<QuaysteadPreset format=\"1\" program=\"18.7.3.4\">"
                                                   "<Value name=\"TownHall.Radius\">40</Value>"
                                                   "<Value name=\"Lodge.Items\">Lodge,GuildHouse</Value>"
                                                   "<Value name=\"PublicService.4\">55</Value>"
                                                   "<Value name=\"AllBuildings.Use\">no</Value>"
                                                   "<Value name=\"Goods.KontorStorage\">500</Value>"
                                                   "</QuaysteadPreset>",
                                                   "Koop.quaystead"));
                         }};
const Action kGameValuesPreset{"built-in preset of the game's values applied",
                               [](EditorModel& model, auto&) { ApplyPreset(model, GamePreset(model)); }};

// The order within a case matters, since each action has to change something visible. The row
// reset after the preset does so because the preset left row 4 at 50 and the game has 40. The
// names become part of the test names, so they must be unique and free of spaces and punctuation.
const HistoryCase kCases[] = {
    {"EditsOfEveryKind",
     {kTypeTownHallRadius, kTownHallFamiliesAndIslandWide, kRowEdit, kWaterPumpEdit, kGoodsTyped}},
    {"EditsAndTheirResets",
     {kTownHallFamiliesAndIslandWide, kRowEdit, kGoodsTyped, kTownHallReset, kRowReset, kGoodsReset}},
    {"AllBuildingsOnARowEditAndOff",
     {kRowEdit, kAllBuildingsOn, kWaterPumpEdit, kAllBuildingsValue, kAllBuildingsOff}},
    {"AllBuildingsAndItsReset", {kAllBuildingsOn, kRowEdit, kAllBuildingsReset}},
    {"PresetBetweenEdits", {kGoodsTyped, kAllBuildingsOn, kPreset, kOilStorageEdit, kRowReset}},
    {"PresetFilesBetweenEditsAndResets",
     {kGoodsTyped, kAllBuildingsOn, kPresetFile, kRowEdit, kGameValuesPreset, kWaterPumpEdit, kPresetFile,
      kTownHallReset}},
};

class EditHistoryTest : public testing::TestWithParam<HistoryCase> {
 protected:
  // The template is copied so that a test that saves does not write to the source tree. All three
  // parts are loaded, because a save fails while one is missing.
  EditHistoryTest() {
    std::filesystem::copy_file(kTemplate / "BuildingsShort.xml", documents_.settings);
    std::filesystem::copy_file(kTemplate / "BuildingsShortOrg.xml", documents_.original);
    model_.LoadItemBuildings(documents_);
    model_.LoadPublicService(documents_);
    model_.LoadGoods(documents_);
  }
  Shown Now() const { return {model_.CurrentEditedValues(), model_.TakeEditorValues()}; }

  // Declared before documents_, whose initialiser calls folder_.path(): members are initialised in
  // declaration order.
  test::TemporaryFolder folder_;
  EditorDocuments documents_{.original = folder_.path() / "BuildingsShortOrg.xml",
                             .settings = folder_.path() / "BuildingsShort.xml"};
  EditorModel model_;
};

// Every action is one step: undone one by one, each brings back exactly the values and markers from before
// it; redone one by one, each brings back what it did.
TEST_P(EditHistoryTest, UndoneAndRedoneStepByStep) {
  // after[n] is the state once n actions have run, with after[0] the loaded one.
  std::vector<Shown> after{Now()};
  EXPECT_FALSE(model_.CanUndo()) << "the load is no step";
  for (const Action& action : GetParam().actions) {
    action.run(model_, documents_);
    model_.CommitStep();
    // CommitStep records nothing when nothing changed, so an action without effect would leave
    // fewer steps than actions and shift the comparisons below.
    ASSERT_NE(Now(), after.back()) << action.what << " changes nothing: the case shows no step";
    after.push_back(Now());
  }
  for (std::size_t step = GetParam().actions.size(); step > 0; --step) {
    ASSERT_TRUE(model_.Undo()) << GetParam().actions[step - 1].what;
    EXPECT_EQ(Now(), after[step - 1]) << "undo of " << GetParam().actions[step - 1].what;
  }
  EXPECT_FALSE(model_.CanUndo());
  EXPECT_FALSE(model_.Undo());
  EXPECT_EQ(Now(), after.front());
  for (std::size_t step = 1; step <= GetParam().actions.size(); ++step) {
    ASSERT_TRUE(model_.Redo()) << GetParam().actions[step - 1].what;
    EXPECT_EQ(Now(), after[step]) << "redo of " << GetParam().actions[step - 1].what;
  }
  EXPECT_FALSE(model_.CanRedo());
  EXPECT_FALSE(model_.Redo());
}

// Half undone, a new action takes the place of what was undone: there is nothing to redo after it.
TEST_P(EditHistoryTest, AnActionAfterAnUndoEndsTheRedo) {
  for (const Action& action : GetParam().actions) {
    action.run(model_, documents_);
    model_.CommitStep();
  }
  ASSERT_TRUE(model_.Undo());
  const Shown undone = Now();
  EXPECT_TRUE(model_.CanRedo());
  // No CommitStep follows, so the edit is still pending when Undo is called. Undo has to record it
  // first and then take it back; going back one recorded step further would fail the comparison
  // with the undone state.
  model_.EditGoods(kPierLoadingSpeed, "77", 77);
  EXPECT_TRUE(model_.CanUndo()) << "an edit not yet recorded can be undone";
  ASSERT_TRUE(model_.Undo()) << "the pending edit is recorded and undone";
  EXPECT_EQ(Now(), undone);
  ASSERT_TRUE(model_.Redo());
  EXPECT_EQ(model_.Number(kPierLoadingSpeed), 77);
  EXPECT_FALSE(model_.CanRedo()) << "what was undone before the new edit is gone";
}

INSTANTIATE_TEST_SUITE_P(Sequences, EditHistoryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HistoryCase>& param) { return param.param.name; });

// A suite of its own for TEST_F: it reuses the loaded model but has no parameter, so tests here
// must not call GetParam().
class EditHistoryRulesTest : public EditHistoryTest {};

// A commit compares states rather than counting edits: setting row 4 to its own value, or to 60
// and back to 40, leaves nothing to record.
TEST_F(EditHistoryRulesTest, ACommitThatChangesNothingIsNoStep) {
  model_.EditRow(4, model_.RowValue(4));
  model_.CommitStep();
  EXPECT_FALSE(model_.CanUndo());
  model_.EditRow(4, 60);
  model_.EditRow(4, 40);  // back to where it started before anything was recorded
  model_.CommitStep();
  EXPECT_FALSE(model_.CanUndo());
}

// The save writes the values and is no step: an undo after it brings back the values from before, to be saved
// again; the radius typed as "017" is "17" once saved, and the undo of a later edit brings back "17".
TEST_F(EditHistoryRulesTest, TheSaveIsNoStep) {
  const Shown loaded = Now();
  kTypeTownHallRadius.run(model_, documents_);
  // Follows the first radius edit without a commit, so one undo takes both back. The text stays
  // "040" until the save, which writes the number and then shows "40".
  model_.EditItemBuilding(kTownHall, "040", 40, model_.Families(kTownHall), false);
  model_.Save(documents_.settings);
  EXPECT_EQ(model_.RadiusText(kTownHall), "40");
  const Shown saved = Now();
  kRowEdit.run(model_, documents_);
  model_.CommitStep();
  ASSERT_TRUE(model_.Undo());
  EXPECT_EQ(Now(), saved);
  // The second undo already reaches the loaded state: one was for the row, this one is for the
  // radius. A step for the save would need a third.
  ASSERT_TRUE(model_.Undo());
  EXPECT_EQ(Now(), loaded);
  EXPECT_FALSE(model_.CanUndo());
}

TEST_F(EditHistoryRulesTest, TheFullResetClearsTheHistory) {
  kRowEdit.run(model_, documents_);
  model_.CommitStep();
  // The undo leaves a step to redo, so the checks below cover that side of the history as well.
  ASSERT_TRUE(model_.Undo());
  model_.ResetPublicService(documents_.original);
  model_.ClearHistory();
  EXPECT_FALSE(model_.CanUndo());
  EXPECT_FALSE(model_.CanRedo());
}

// The preset's all-buildings tick and value are stored as given; the rows keep the values given, as a load
// of the settings document keeps them.
TEST_F(EditHistoryRulesTest, AppliedValuesTakeNoAllBuildingsRule) {
  kPreset.run(model_, documents_);
  EXPECT_TRUE(model_.AllBuildingsTicked());
  EXPECT_EQ(model_.AllBuildingsValue(), 50);
  // Row 5 shows that the rule did not run, as it would have made this 50. The water pump can't
  // show it: 5 * 50 is 250 either way.
  EXPECT_EQ(model_.RowValue(5), 70);
  EXPECT_EQ(model_.RowValue(kWaterPump), 250);
  EXPECT_FALSE(model_.AllBuildingsChanged()) << "the tick is stored, not put in force";
  EXPECT_TRUE(model_.CanUndo()) << "the application is a step of its own";
}

// Values out of bounds are kept within them, as an edit keeps them.
TEST_F(EditHistoryRulesTest, AppliedValuesAreKeptWithinBounds) {
  EditedValues values = model_.CurrentEditedValues();
  // 1000 comes down to the row maximum of 150, the ramp's 1 goes up to 2 and the all-buildings 0
  // up to 12.
  values.rows[3] = 1000;
  values.goods[kLogisticRamp].number = 1;
  values.allBuildingsValue = 0;
  model_.ApplyEditedValues(values);
  EXPECT_EQ(model_.RowValue(3), kPublicServiceBounds.maximum);
  EXPECT_EQ(model_.Number(kLogisticRamp), kGoodsRules[kLogisticRamp].minimum);
  EXPECT_EQ(model_.AllBuildingsValue(), kPublicServiceBounds.minimum);
}

TEST_F(EditHistoryRulesTest, TheHistoryKeepsItsDepth) {
  for (std::size_t step = 0; step < EditorModel::kHistoryDepth + 5; ++step) {
    // Values run from 20 to 119 and start over, so neighbours differ and none is clamped to the
    // row's range of 12 to 150. Two equal values in succession would make no step and could spoil
    // the count. The first, 20, differs from the loaded 40.
    model_.EditRow(4, 20 + static_cast<int>(step % 100));
    model_.CommitStep();
  }
  std::size_t undone = 0;
  while (model_.Undo()) ++undone;
  // Five more steps were made than the history holds, so the oldest five can no longer be undone.
  EXPECT_EQ(undone, EditorModel::kHistoryDepth);
}

}  // namespace
}  // namespace quaystead
