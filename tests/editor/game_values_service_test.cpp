// The installed game's values through the editor without a window: read on a worker, applied or kept for
// the next save, cached for the next start, failures as messages, and the check before the mod is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game_assets_sample.h"
#include "gamedata/game_values.h"
#include "rda_writer.h"
#include "settings/buildings_document.h"
#include "support/files.h"
#include "support/shipped_values.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using Change = GameValuesService::Change;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test works on copies of these files, so nothing it writes reaches the source tree.
const fs::path kShippedTemplate = test::kSourceDir / "resources/template/XMLG";

// A worker that keeps the job, and news kept until the test hands them on, so that the test plays the
// editor's thread.
struct DeferredThreads {
  std::vector<std::function<void()>> jobs;
  std::vector<std::function<void()>> news;
  // The returned function holds a pointer to this object, so a DeferredThreads has to outlive the
  // reading it was passed to and must not be moved meanwhile.
  GameValuesService::Worker Worker() {
    return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
  }
  GameValuesService::Deliver Deliver() {
    return [this](std::function<void()> piece) { news.push_back(std::move(piece)); };
  }
  void RunJobs() {
    // The loop runs over the live vector, so a job must not queue another job. What it delivers
    // goes into `news` and waits there for HandOnNews.
    for (const auto& job : jobs) job();
    jobs.clear();
  }
  void HandOnNews() {
    // The pieces are taken out before any of them runs, so a piece that delivers further news does
    // not change the list being walked. Such news waits for the next call.
    std::vector<std::function<void()>> pieces = std::move(news);
    news.clear();
    for (const auto& piece : pieces) piece();
  }
};

class GameValuesServiceTest : public ::testing::Test {
 protected:
  // The template and the archive have to be on disk before the editor is built over them.
  // BuildingsShortGame.xml and GameValues.xml are not put there, so a test that finds either knows
  // that the reading wrote it.
  void SetUp() override {
    fs::create_directories(TemplateFolder());
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"})
      fs::copy_file(kShippedTemplate / name, TemplateFolder() / name);
    fs::create_directories(root_.path() / "game" / "mods");
    WriteArchive(gamedata::test_writer::kSampleAssets);
    NewEditor();
  }

  void WriteArchive(const std::string& assets) {
    using namespace gamedata::test_writer;
    // The full qualification is needed: inside the class the plain name finds this method before
    // the archive builder of the same name, even with the using directive.
    test::WriteBytes(
        root_.path() / "game" / "maindata" / "data0.rda",
        gamedata::test_writer::WriteArchive({{gamedata::kBlockCompressed, {{gamedata::kAssetsPath, assets}}}})
            .bytes);
  }

  // Stands for a fresh start of the program: the editor's memory is new while the folders on disk
  // stay, so whatever a second editor knows without reading has come from files. The recorded
  // changes are emptied too, so they belong to the new editor alone.
  void NewEditor() {
    // Appending the empty path gives the program folder a trailing separator.
    editor_ = std::make_unique<Editor>(root_.path() / "prog" / "");
    editor_->state().gameLocation = root_.path() / "game";
    editor_->state().modsFolder = root_.path() / "game" / "mods";
    changes_.clear();
    editor_->gameValues().SetListener([this](Change change) { changes_.push_back(change); });
  }

  // As a start that reads on the editor's own thread (a command line) does it.
  void PrepareAndRead() {
    // Both functions run their argument at once, so the job and its news are finished when
    // StartReading returns, and a test can check the outcome on the next line.
    editor_->gameValues().Prepare();
    editor_->gameValues().StartReading([](std::function<void()> job) { job(); },
                                       [](std::function<void()> news) { news(); });
  }

  fs::path TemplateFolder() const { return root_.path() / "prog" / "XMLG"; }
  // Takes the value from the file on disk, not from the model, so it shows what was really
  // written. It needs BuildingsShortGame.xml to exist.
  std::string KontorGameText() const {
    return AttributeAt(
        RowOfTypeAt(LoadBuildingsDocument(TemplateFolder() / "BuildingsShortGame.xml"), "KON", 0),
        kFirstValuePosition);
  }

  // Declared before the editor and therefore destroyed after it, so the folder outlasts the editor
  // working in it.
  test::TemporaryFolder root_;
  std::unique_ptr<Editor> editor_;
  std::vector<Change> changes_;
};

TEST_F(GameValuesServiceTest, ValuesReadOnAWorkerAreAppliedAndTheNextStartTakesThemFromTheCache) {
  GameValuesService& values = editor_->gameValues();
  values.Prepare();
  ASSERT_TRUE(values.ReadingWanted()) << "no cache yet";
  EXPECT_FALSE(values.Values());

  DeferredThreads threads;
  ASSERT_TRUE(values.StartReading(threads.Worker(), threads.Deliver()));
  EXPECT_FALSE(values.StartReading(threads.Worker(), threads.Deliver())) << "one reading at a time";
  EXPECT_TRUE(values.Reading());
  threads.RunJobs();
  EXPECT_TRUE(values.Reading()) << "nothing changes before the news reach the editor's thread";
  threads.HandOnNews();

  EXPECT_FALSE(values.Reading());
  ASSERT_TRUE(values.Values());
  EXPECT_EQ(values.Values()->source, "data0");
  EXPECT_TRUE(values.failure().empty());
  ASSERT_FALSE(changes_.empty());
  EXPECT_EQ(changes_.front(), Change::kProgress);
  EXPECT_EQ(changes_.back(), Change::kApplied);
  EXPECT_EQ(KontorGameText(), "120");
  // An untouched value follows the game: the model compares with the installed document.
  ASSERT_TRUE(editor_->Load());
  // Starts from the shipped values and changes just the two that the sample archive sets
  // differently. Comparing the whole structure also catches any other value that moved by mistake.
  EditorValues expected = test::ShippedValues();
  expected.goods[GoodsSetting::kKontorStorage].text = "120";
  expected.itemBuildings[ItemBuilding::kTownHall].radiusText = "20";
  EXPECT_EQ(editor_->model().TakeEditorValues(), expected);
  ASSERT_EQ(values.Ranges().size(), 1u);
  EXPECT_EQ(values.Ranges()[0].type, "MAG");
  EXPECT_EQ(values.Ranges()[0].lowest, 3);
  EXPECT_EQ(values.Ranges()[0].highest, 5);

  // No reading is started on this second editor, so its values can only come from what the first
  // one left on disk.
  NewEditor();
  editor_->gameValues().Prepare();
  EXPECT_FALSE(editor_->gameValues().ReadingWanted());
  ASSERT_TRUE(editor_->gameValues().Values());
  EXPECT_EQ(editor_->gameValues().Values()->source, "data0");
}

// A cache written before the values carried the buildings' names stands at the start, and the archives are
// read again once, after which the names are there and the next start reads nothing.
TEST_F(GameValuesServiceTest, ACacheWithoutTheBuildingsNamesStandsAndIsReadAgainOnce) {
  PrepareAndRead();
  const fs::path cache = TemplateFolder() / "GameValues.xml";
  std::string text = test::ReadBytes(cache);
  const std::string marker = " namesRead=\"1\"";
  // Without the marker, find would return npos and the erase below would throw, so the test stops
  // here with a clear failure instead.
  ASSERT_NE(text.find(marker), std::string::npos);
  text.erase(text.find(marker), marker.size());
  test::WriteBytes(cache, text);

  NewEditor();
  GameValuesService& values = editor_->gameValues();
  values.Prepare();
  ASSERT_TRUE(values.Values()) << "the cached values are in force meanwhile";
  EXPECT_EQ(KontorGameText(), "120");
  EXPECT_TRUE(values.ReadingWanted());
  ASSERT_TRUE(values.StartReading([](std::function<void()> job) { job(); },
                                  [](std::function<void()> news) { news(); }));
  ASSERT_TRUE(values.Values());
  EXPECT_TRUE(values.Values()->names.read);

  // A third start shows that the second reading renewed the cache with the names. Otherwise every
  // start would read the archives again.
  NewEditor();
  editor_->gameValues().Prepare();
  EXPECT_FALSE(editor_->gameValues().ReadingWanted());
}

TEST_F(GameValuesServiceTest, ValuesReadWhileThereAreUnsavedChangesWaitForTheNextSave) {
  // The flag has to be set before the reading, because it decides whether the arriving values are
  // applied or kept as pending.
  editor_->state().unsavedChanges = true;
  PrepareAndRead();
  GameValuesService& values = editor_->gameValues();
  EXPECT_EQ(changes_.back(), Change::kPending);
  EXPECT_FALSE(values.Values());
  ASSERT_TRUE(values.Pending());
  EXPECT_FALSE(fs::exists(TemplateFolder() / "BuildingsShortGame.xml")) << "the model is not reloaded away";

  // The pending values are used up by the first call, which returns true. The second call below
  // finds none and returns false.
  EXPECT_TRUE(values.ApplyPendingValues());
  EXPECT_EQ(changes_.back(), Change::kApplied);
  EXPECT_FALSE(values.Pending());
  EXPECT_EQ(KontorGameText(), "120");
  EXPECT_FALSE(values.ApplyPendingValues());
}

TEST_F(GameValuesServiceTest, ADamagedArchiveLeavesTheShippedValuesAndSaysWhy) {
  // The file stays in place with unreadable content, so a reading does begin and fails. With the
  // folder missing altogether, no reading begins and no failure is reported.
  test::WriteBytes(root_.path() / "game" / "maindata" / "data0.rda", "kein Archiv");
  PrepareAndRead();
  const GameValuesService& values = editor_->gameValues();
  EXPECT_EQ(changes_.back(), Change::kFailed);
  EXPECT_FALSE(values.Values());
  EXPECT_FALSE(values.Reading());
  EXPECT_FALSE(values.failure().empty());
  EXPECT_THAT(GermanText(values.failure()), ::testing::HasSubstr("data0.rda"));
  ASSERT_TRUE(editor_->Load());
  EXPECT_EQ(editor_->model().TakeEditorValues(), test::ShippedValues());
}

TEST_F(GameValuesServiceTest, WithoutArchivesTheShippedValuesCountAndNothingIsRead) {
  fs::remove_all(root_.path() / "game" / "maindata");
  PrepareAndRead();
  // No listener call at all, not even kFailed: a game without archives is an ordinary case, not an
  // error.
  EXPECT_THAT(changes_, IsEmpty());
  EXPECT_FALSE(editor_->gameValues().Values());
  EXPECT_TRUE(editor_->gameValues().failure().empty());
}

TEST_F(GameValuesServiceTest, NewsOfAReadingWhoseEditorIsGoneAreDropped) {
  DeferredThreads threads;
  editor_->gameValues().Prepare();
  ASSERT_TRUE(editor_->gameValues().StartReading(threads.Worker(), threads.Deliver()));
  // The editor goes after the job is queued but before it runs. Both the job and any news it
  // delivers then run without their service, so neither may rely on it still existing.
  editor_.reset();
  threads.RunJobs();
  threads.HandOnNews();
  EXPECT_FALSE(fs::exists(TemplateFolder() / "GameValues.xml")) << "the job stops at its first step";
  EXPECT_FALSE(fs::exists(TemplateFolder() / "BuildingsShortGame.xml"));
}

TEST_F(GameValuesServiceTest, CreateModAsksAboutChangesTheGameWouldNotFindAndWritesOnlyWhenTold) {
  PrepareAndRead();
  ASSERT_TRUE(editor_->Load());
  // The sample archive has no entry for this value, so the edit gives the check something to
  // report: 46 ends up in the HAB row, while the game's path for it is missing.
  editor_->model().EditGoods(GoodsSetting::kHarbourBuildingRange, "46", 46);
  std::vector<std::string> asked;
  // Builds the callback for CreateMod. `write` is copied because the parameter is gone once this
  // function returns, while `asked` is captured by reference so that the test sees the list.
  const auto answer = [&asked](bool write) {
    return [&asked, write](const std::vector<std::string>& missing) {
      asked = missing;
      return write;
    };
  };
  const fs::path mod = ModFolderPath(editor_->state().modsFolder);

  // A refusal returns no result and creates no mod folder, yet the edited document has already
  // been saved, as the 46 read back below shows.
  EXPECT_FALSE(editor_->CreateMod("png", answer(false)));
  EXPECT_THAT(asked, ElementsAre("GUID 2001241: /Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
  EXPECT_FALSE(fs::exists(mod));
  EXPECT_EQ(AttributeAt(RowOfTypeAt(LoadBuildingsDocument(TemplateFolder() / "BuildingsShort.xml"), "HAB", 0),
                        kFirstValuePosition),
            "46")
      << "saved before the check";

  // Emptied so that the check below proves the question was put a second time and does not see the
  // first answer's list.
  asked.clear();
  const std::optional<ModGenerationResult> written = editor_->CreateMod("png", answer(true));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->outcome, ModGenerationResult::Outcome::Written);
  EXPECT_FALSE(asked.empty());
  EXPECT_TRUE(editor_->ModPresent());
}

}  // namespace
}  // namespace quaystead
