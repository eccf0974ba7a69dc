// The editor's flows without a window, on real files in temporary folders: load, save, the mod, the
// template folder and the loader's verdict, and their failures as messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/error.h"
#include "core/text.h"
#include "editor/editor.h"
#include "editor/event_log.h"
#include "editor/template_unpacking.h"
#include "environment/mod_loader_log_samples.h"
#include "settings/buildings_document.h"
#include "support/files.h"
#include "support/shipped_values.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::HasSubstr;

// The tests only read this folder; they change the copy that SetUp makes in the temporary folder.
const fs::path kShippedTemplate = test::kSourceDir / "resources/template/XMLG";
// The same bytes go to the editor's CreateMod and to GenerateMod, so that banner.png can be
// compared between the two mods.
constexpr char kBanner[] = "\x89PNG stand-in";

// A fixed login name and moment, so that two runs write the same bytes.
ModGenerationSeams FixedSeams() {
  ModGenerationSeams seams;
  seams.currentUserName = [] { return std::string("spieler"); };
  seams.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1797740880)); };
  // The moment is ignored and the text is fixed, because a real conversion would depend on the
  // time zone of the machine.
  seams.localDateTimeText = [](std::chrono::system_clock::time_point) {
    return std::string("20.12.2026 04:28:00");
  };
  return seams;
}

// Lists folders as well as files, one relative path per line with "/" on every platform. A missing
// folder gives the same empty text as an empty one, so a check against "" does not tell the two
// apart.
std::string Files(const fs::path& folder) {
  std::string listing;
  if (!fs::exists(folder)) return listing;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).generic_string());
  // The directory iterator promises no order; without sorting, two equal folders could give
  // different listings.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

// A program folder with the shipped template unpacked in it, a game folder with its mods folder, and the
// player's Documents folder.
class EditorTest : public ::testing::Test {
 protected:
  // The folders have to exist before the copy, since copy_file creates none. The editor comes last
  // and loads nothing yet, so a test can still damage the template before it calls Load.
  void SetUp() override {
    fs::create_directories(TemplateFolder());
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt"})
      fs::copy_file(kShippedTemplate / name, TemplateFolder() / name);
    fs::create_directories(ModsFolder());
    NewEditor();
  }

  // What a fresh start of the program finds.
  void NewEditor() {
    // Replacing the editor drops everything held in memory, so a later Load shows only what
    // reached the disk. The paths are set by hand here instead of being searched for;
    // LocateGameTest covers the search.
    editor_ = std::make_unique<Editor>(ProgramFolder());
    editor_->state().gameLocation = root_.path() / "game";
    editor_->state().modsFolder = ModsFolder();
    editor_->state().documentsFolder = root_.path() / "Documents";
  }

  // The empty last part leaves a trailing separator. Paths compare part by part, so "XMLG" and
  // "XMLG/" are not equal, which matters where a test compares the editor's own folder paths.
  fs::path ProgramFolder() const { return root_.path() / "prog" / ""; }
  fs::path TemplateFolder() const { return root_.path() / "prog" / "XMLG"; }
  fs::path SettingsFile() const { return TemplateFolder() / "BuildingsShort.xml"; }
  fs::path ModsFolder() const { return root_.path() / "game" / "mods"; }
  // Asks the program for the mod's folder, so the tests follow if its name changes.
  fs::path ModFolder() const { return ModFolderPath(ModsFolder()); }

  // Passes the fixed seams each time, which keeps the mod's bytes the same from run to run. The
  // result is optional, so a test checks that it is there before reading its members.
  std::optional<ModGenerationResult> CreateMod(const WriteDespiteMissingTargets& writeAnyway = {}) {
    return editor_->CreateMod(kBanner, writeAnyway, FixedSeams());
  }

  // Declared before editor_ and therefore destroyed after it: the folder outlives the editor that
  // works in it.
  test::TemporaryFolder root_;
  std::unique_ptr<Editor> editor_;
};

TEST_F(EditorTest, LoadsTheShippedTemplateWithNothingChanged) {
  EXPECT_EQ(editor_->state().templateFolder, ProgramFolder() / "XMLG" / "");
  ASSERT_TRUE(editor_->Load());
  for (EditorPart part : kEditorParts) {
    EXPECT_TRUE(editor_->loadState(part).loaded);
    EXPECT_TRUE(editor_->loadState(part).failure.empty());
  }
  // Loading alone must not mark or alter any value, or a mod could be written without an edit.
  EXPECT_EQ(editor_->model().TakeEditorValues(), test::ShippedValues());
}

// Two edits of different kinds, a goods setting and a row, go to disk, and a second editor has to
// read both back.
TEST_F(EditorTest, SavedValuesAreWhatTheNextStartLoads) {
  ASSERT_TRUE(editor_->Load());
  editor_->model().EditGoods(GoodsSetting::kKontorStorage, "350", 350);
  editor_->model().EditRow(5, 50);
  int shown = 0;
  // The callback is set after Load and counted, so exactly one call must come from the single
  // Save.
  editor_->SetAfterSave([&shown] { ++shown; });
  editor_->Save();
  EXPECT_EQ(shown, 1) << "the front end shows the values as saved";

  NewEditor();
  ASSERT_TRUE(editor_->Load());
  // Starts from the shipped values and changes just the two edited entries, so an edit that spills
  // into another value fails the comparison as well.
  EditorValues expected = test::ShippedValues();
  expected.goods[GoodsSetting::kKontorStorage] = {"350", true};
  expected.publicService[5] = {50, true};
  EXPECT_EQ(editor_->model().TakeEditorValues(), expected);
}

// A part that does not load is reported with the document it failed on; the save and the mod refuse and
// write nothing.
struct BrokenTemplate {
  // Becomes part of the test's name through the generator at the end of the suite, so it has to be
  // unique and made of letters and digits.
  const char* name;
  // Gets the temporary template folder and runs before Load, after SetUp has filled it.
  std::function<void(const fs::path& templateFolder)> breakIt;
  // The parts that must fail; each part not listed here must still load.
  std::vector<EditorPart> notLoaded;
  const char* failure;   // in the message's first line
  const char* document;  // named in a line of its own
};

// Keeps EditorTest's SetUp, so each parameter starts with a whole template of its own.
class BrokenTemplateTest : public EditorTest, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplateTest, RefusesToSaveOrWriteAndSaysWhy) {
  GetParam().breakIt(TemplateFolder());
  // Read after the damage, so the comparison at the end sees only what Save or CreateMod would
  // write. A missing file counts as empty text.
  const std::string settingsBefore = fs::exists(SettingsFile()) ? ReadBytes(SettingsFile()) : "";

  EXPECT_FALSE(editor_->Load());
  for (EditorPart part : kEditorParts) {
    // The part is expected to load exactly when find reaches the end of the list.
    const bool expectedLoaded = std::find(GetParam().notLoaded.begin(), GetParam().notLoaded.end(), part) ==
                                GetParam().notLoaded.end();
    EXPECT_EQ(editor_->loadState(part).loaded, expectedLoaded) << static_cast<int>(part);
    // Failed parts count as attempted too, which sets them apart from parts that no Load has
    // reached yet.
    EXPECT_TRUE(editor_->loadState(part).attempted);
  }
  // Fetched before Save is tried: the error thrown by Save must carry this same text, word for
  // word.
  const std::string message = GermanText(editor_->NotLoadedMessage(NotLoadedAction::kSave));
  EXPECT_THAT(message, HasSubstr(GetParam().failure));
  // The full path is expected, so a message that blames the right kind of fault in the wrong
  // document fails.
  EXPECT_THAT(message, HasSubstr(std::string("Fehlerhaftes Dokument: „") +
                                 (TemplateFolder() / GetParam().document).string() + "“"));
  EXPECT_THAT(message, HasSubstr("\nEs wurde nichts gespeichert.\n„Alles zurücksetzen“ stellt"));

  // A try block instead of EXPECT_THROW, because the text of the error is checked as well.
  // ADD_FAILURE catches the case where nothing is thrown.
  try {
    editor_->Save();
    ADD_FAILURE() << "saved";
  } catch (const Error& error) {
    EXPECT_EQ(error.what(), message);
  }
  try {
    CreateMod();
    ADD_FAILURE() << "created";
  } catch (const Error& error) {
    // CreateMod refuses in its own words, since it would have both saved and written a mod.
    EXPECT_THAT(error.what(), HasSubstr("Es wurde nichts gespeichert und keine Modifikation erzeugt."));
  }
  EXPECT_EQ(fs::exists(SettingsFile()) ? ReadBytes(SettingsFile()) : "", settingsBefore);
  // The listing covers the whole mods folder, so a half-written mod under any name would show.
  EXPECT_EQ(Files(ModsFolder()), "");
}

// The first two cases stop all three parts. The third leaves a well-formed document without one
// row and stops only the goods control, which shows that the parts load independently of each
// other.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenTemplateTest,
    ::testing::Values(
        BrokenTemplate{"OriginalMissing",
                       [](const fs::path& folder) { fs::remove(folder / "BuildingsShortOrg.xml"); },
                       {EditorPart::kItemBuildings, EditorPart::kPublicService, EditorPart::kGoodsControl},
                       "wurde nicht gefunden",
                       "BuildingsShortOrg.xml"},
        BrokenTemplate{"SettingsNotXml",
                       [](const fs::path& folder) { WriteBytes(folder / "BuildingsShort.xml", "edited"); },
                       {EditorPart::kItemBuildings, EditorPart::kPublicService, EditorPart::kGoodsControl},
                       "ist kein gültiges XML-Dokument",
                       "BuildingsShort.xml"},
        BrokenTemplate{"DepotRowMissing",
                       [](const fs::path& folder) {
                         const BuildingsDocument document =
                             LoadBuildingsDocument(folder / "BuildingsShort.xml");
                         const BuildingRow row = RowByType(document, "DEP");
                         // The node refers into the loaded document, so removing it from its
                         // parent changes what is saved next, although the document is const.
                         row.node.parent().remove_child(row.node);
                         SaveBuildingsDocument(document, folder / "BuildingsShort.xml");
                       },
                       {EditorPart::kGoodsControl},
                       "DEP",
                       "BuildingsShort.xml"}),
    [](const ::testing::TestParamInfo<BrokenTemplate>& example) { return std::string(example.param.name); });

// No Load has run, so there is no document to blame: the message lists all three parts as not
// loaded.
TEST_F(EditorTest, AnActionBeforeAnyLoadSaysTheStartEndedFirst) {
  const std::string message = GermanText(editor_->NotLoadedMessage(NotLoadedAction::kStartup));
  EXPECT_EQ(message,
            "Der Start wurde vor dem Laden abgebrochen.\n"
            "Nicht geladen: Itemgebäude, Gebäude Einflussbereiche, Warensteuerung.\n"
            "Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.\n"
            "„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.");
}

TEST_F(EditorTest, CreateModSavesFirstAndWritesWhatTheGeneratorWritesForTheSavedValues) {
  ASSERT_TRUE(editor_->Load());
  editor_->model().EditGoods(GoodsSetting::kKontorStorage, "350", 350);
  // Set by hand so that the check further down shows CreateMod clearing it through its save.
  editor_->state().unsavedChanges = true;

  const std::optional<ModGenerationResult> result = CreateMod();

  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome, ModGenerationResult::Outcome::Written);
  EXPECT_EQ(result->changedValues, 1);
  EXPECT_EQ(result->modFolder, ModFolder());
  EXPECT_FALSE(editor_->state().unsavedChanges);
  EXPECT_TRUE(editor_->ModPresent());
  // The same mod as the generator writes from the values saved, byte for byte.
  NewEditor();
  // The values for the second mod come from a new editor, that is from the settings file. Equal
  // mods then prove that CreateMod saved the same values it wrote.
  ASSERT_TRUE(editor_->Load());
  const test::TemporaryFolder other;
  fs::create_directories(other.path() / "mods");
  ModGenerationInput input;
  input.modsFolder = other.path() / "mods";
  input.templateFolder = TemplateFolder();
  input.allImagePng = kBanner;
  // Without the same user name and moment the two mods could differ in bytes for reasons that have
  // nothing to do with the values.
  input.seams = FixedSeams();
  GenerateMod(editor_->model().TakeEditorValues(), input);
  // Comparing the listings first catches an extra or missing file, which the loop over three known
  // names would not notice.
  EXPECT_EQ(Files(ModFolder()), Files(ModFolderPath(other.path() / "mods")));
  for (const char* file : {"modinfo.json", "banner.png", "data/config/export/main/asset/assets.xml"}) {
    EXPECT_EQ(ReadBytes(ModFolder() / file), ReadBytes(ModFolderPath(other.path() / "mods") / file)) << file;
  }
  // Both mods come from the same generator and could share a mistake; the stored golden file pins
  // the content itself.
  EXPECT_EQ(ReadBytes(ModFolder() / "data/config/export/main/asset/assets.xml"),
            ReadBytes(test::kSourceDir / "tests/modgen/golden/kontor_storage_350.xml"));
}

TEST_F(EditorTest, CreateModWithNothingChangedRemovesTheModAndTheLoadersCache) {
  ASSERT_TRUE(editor_->Load());
  // A mod has to exist before its removal can be tested, hence one edit and a first CreateMod.
  editor_->model().EditRow(3, 60);
  ASSERT_EQ(CreateMod()->outcome, ModGenerationResult::Outcome::Written);
  EXPECT_EQ(editor_->ModLoaderCacheFolder(), ModsFolder() / ".cache");
  WriteBytes(ModsFolder() / ".cache" / "assets.bin", "cached");

  // Back at the game's value nothing differs any more, and CreateMod removes the mod instead of
  // writing an empty one.
  editor_->model().ResetRow(3);
  const std::optional<ModGenerationResult> result = CreateMod();

  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome, ModGenerationResult::Outcome::Removed);
  EXPECT_FALSE(result->cacheLeft);
  EXPECT_FALSE(editor_->ModPresent());
  // Empty means that the mod and the cache folder are both gone.
  EXPECT_EQ(Files(ModsFolder()), "");
  // The same call again finds nothing to remove and reports that as an outcome of its own, not as
  // a second removal.
  EXPECT_EQ(CreateMod()->outcome, ModGenerationResult::Outcome::NothingThere);
}

// The edit makes sure that there is something to write, so the refusal can only come from the
// missing folder.
TEST_F(EditorTest, CreateModWithoutAModsFolderRefusesAndWritesNothing) {
  ASSERT_TRUE(editor_->Load());
  editor_->model().EditRow(3, 60);
  editor_->state().modsFolder.clear();
  const std::string before = ReadBytes(SettingsFile());
  try {
    CreateMod();
    ADD_FAILURE() << "created";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Der Mods-Ordner des Spiels ist nicht bekannt"));
  }
  // CreateMod normally saves first; here the folder is checked before that save, so the settings
  // keep their old bytes.
  EXPECT_EQ(ReadBytes(SettingsFile()), before);
}

TEST_F(EditorTest, TheVerdictIsUnknownUntilTheGameHasStartedSinceTheModWasWritten) {
  ASSERT_TRUE(editor_->Load());
  // There is neither a mod nor a log at this point.
  EXPECT_EQ(editor_->ReadVerdict().state, environment::ModLoaderVerdict::State::Unknown);
  editor_->model().EditRow(3, 60);
  ASSERT_TRUE(CreateMod());
  const fs::path log = root_.path() / "Documents" / "Anno 1800" / "log" / "mod-loader.log";
  EXPECT_EQ(editor_->ModLoaderLogFile(), log);
  // The log names another mod before ours and gives ours one warning, so the verdict has to pick
  // out our lines and count the warning.
  WriteBytes(log, std::string(loader_log_lines::kLoadOther) + loader_log_lines::kLoadOurs +
                      loader_log_lines::kOurWarning);
  // The game writes its log after it read the mod.
  fs::last_write_time(log, fs::last_write_time(ModFolder() / "modinfo.json") + std::chrono::seconds(10));

  const environment::ModLoaderVerdict verdict = editor_->ReadVerdict();
  EXPECT_EQ(verdict.state, environment::ModLoaderVerdict::State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);

  // The log still lies on disk, but without a Documents folder the editor has no path to it and
  // falls back to Unknown.
  editor_->state().documentsFolder.clear();
  EXPECT_EQ(editor_->ReadVerdict().state, environment::ModLoaderVerdict::State::Unknown);
  EXPECT_EQ(editor_->ModLoaderLogFile(), fs::path());
}

// ---- The template folder ----

// An archive that "unpacks" to the files given below its destination.
TemplateArchive ArchiveOf(std::vector<std::pair<std::string, std::string>> files) {
  TemplateArchive archive;
  archive.bytes = [] { return std::string("PK stand-in"); };
  // Captures the list by copy, since the function is called long after ArchiveOf has returned.
  archive.extract = [files](const fs::path& file, const fs::path& destination) {
    // Extraction works on a file, not on the bytes in memory; the check proves that the editor
    // wrote the archive to disk before calling this.
    if (!fs::exists(file) || ReadBytes(file) != "PK stand-in")
      throw Error(std::string("not the archive written"));
    for (const auto& [name, content] : files) WriteBytes(destination / name, content);
  };
  return archive;
}

TEST_F(EditorTest, PreparingUnpacksAMissingTemplateFolderAndKeepsAnExistingOne) {
  // The folder from SetUp exists, so preparing must leave it alone, whatever its files hold.
  WriteBytes(SettingsFile(), "the player's own");
  const TemplateArchive archive =
      ArchiveOf({{"XMLG/BuildingsShort.xml", "shipped"}, {"XMLG/Info.txt", "help"}});
  EXPECT_TRUE(editor_->PrepareTemplateFolder(archive).succeeded());
  EXPECT_EQ(ReadBytes(SettingsFile()), "the player's own");

  fs::remove_all(TemplateFolder());
  EXPECT_TRUE(editor_->PrepareTemplateFolder(archive).succeeded());
  EXPECT_EQ(Files(ProgramFolder()), "XMLG\nXMLG/BuildingsShort.xml\nXMLG/Info.txt\n")
      << "the archive file and the staging folder are gone";
}

TEST_F(EditorTest, EveryFailedStepOfTheUnpackingIsOneMessage) {
  fs::remove_all(TemplateFolder());
  TemplateArchive missing = ArchiveOf({});
  // Empty bytes count as a missing archive. The extraction is still tried and fails for its own
  // reason, which makes two failures.
  missing.bytes = [] { return std::string(); };
  const TemplateUnpacking unpacking = editor_->PrepareTemplateFolder(missing);
  // ASSERT rather than EXPECT, because the lines below index into the list.
  ASSERT_EQ(unpacking.failures.size(), 2u);
  EXPECT_EQ(GermanText(unpacking.failures[0]), "ErrorDas Vorlagenarchiv fehlt im Programm.");
  EXPECT_EQ(GermanText(unpacking.failures[1]), "Errornot the archive written");

  // Here the extraction itself succeeds, but the archive holds no XMLG folder, so one failure
  // remains.
  const TemplateUnpacking withoutFolder = editor_->PrepareTemplateFolder(ArchiveOf({{"other/file", ""}}));
  ASSERT_EQ(withoutFolder.failures.size(), 1u);
  EXPECT_EQ(GermanText(withoutFolder.failures[0]), "ErrorDas Vorlagenarchiv enthält keinen Ordner XMLG.");
  EXPECT_FALSE(editor_->TemplateFolderExists());
  // The unpacked "other/file" must not stay behind in the program folder either.
  EXPECT_EQ(Files(ProgramFolder()), "");
}

// ---- The full reset ----

TemplateArchive ShippedArchive() {
  // Holds the same three files that SetUp copies, so a full reset should end with the listing of a
  // fresh template folder.
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt"})
    files.emplace_back(std::string("XMLG/") + name, ReadBytes(kShippedTemplate / name));
  return ArchiveOf(files);
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Stricter than Files: the bytes count as well, and folders get a marker so that empty ones are
  // noticed. The folder has to exist, as the iterator throws on a missing one.
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    contents[fs::relative(entry.path(), folder).generic_string()] =
        entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("(folder)");
  }
  return contents;
}

class FullResetTest : public EditorTest {
 protected:
  // Leaves a template that differs from the shipped one in two ways: saved edits and a file that
  // belongs to the player. The snapshot is taken last, so it holds both.
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_TRUE(editor_->Load());
    editor_->model().EditRow(3, 60);
    editor_->model().EditGoods(GoodsSetting::kKontorStorage, "350", 350);
    editor_->Save();
    WriteBytes(TemplateFolder() / "Notizen.txt", "vom Spieler\r\n");
    // Set after the first Load, so reloads_ counts only what the resets cause.
    editor_->SetAfterReload([this] { ++reloads_; });
    before_ = Contents(TemplateFolder());
  }

  // Returns the text of the error so that a test can compare it whole. A reset that succeeds is
  // recorded as a failure and gives an empty text.
  std::string FullResetFailure(const TemplateArchive& archive) {
    try {
      editor_->FullReset(archive);
    } catch (const Error& error) {
      return error.what();
    }
    ADD_FAILURE() << "the full reset went through";
    return {};
  }

  int reloads_ = 0;
  std::map<std::string, std::string> before_;
};

TEST_F(FullResetTest, BringsBackTheShippedTemplateWithTheGamesValuesAndSavesThem) {
  editor_->state().unsavedChanges = true;
  // Gives the history a step to lose; otherwise the check of CanUndo would prove nothing.
  editor_->model().CommitStep();
  editor_->FullReset(ShippedArchive());

  EXPECT_EQ(reloads_, 1);
  EXPECT_FALSE(editor_->state().unsavedChanges);
  EXPECT_FALSE(editor_->model().CanUndo()) << "a new history";
  EXPECT_EQ(editor_->model().TakeEditorValues(), test::ShippedValues());
  // The player's Notizen.txt is gone too: the reset replaces the folder and does not merge into
  // it.
  EXPECT_EQ(Files(ProgramFolder()),
            "XMLG\nXMLG/BuildingsShort.xml\nXMLG/BuildingsShortOrg.xml\nXMLG/Info.txt\n");
  EXPECT_EQ(ReadBytes(TemplateFolder() / "BuildingsShortOrg.xml"),
            ReadBytes(kShippedTemplate / "BuildingsShortOrg.xml"));
  // A new editor reads the files again, so the game's values are on disk and not only in the
  // model.
  NewEditor();
  ASSERT_TRUE(editor_->Load());
  EXPECT_EQ(editor_->model().TakeEditorValues(), test::ShippedValues());
}

TEST_F(FullResetTest, ATemplateThatCannotBeUnpackedBringsTheFolderBackAndSaysSoLineByLine) {
  // Only the extraction is replaced; the archive's bytes are fine, so the failure falls in the
  // step after the archive is written.
  TemplateArchive broken = ShippedArchive();
  broken.extract = [](const fs::path&, const fs::path&) { throw Error(std::string("kaputt")); };
  EXPECT_EQ(
      FullResetFailure(broken),
      "Errorkaputt\n"
      "Die Vorlage konnte nicht entpackt werden.\n"
      "Der bisherige Vorlagenordner wurde wiederhergestellt. Die Einstellungen wurden nicht zurückgesetzt.");
  // Compares every byte, so the saved edits and the player's file must both have come back.
  EXPECT_EQ(Contents(TemplateFolder()), before_);
  // An empty listing passes both for a removed staging folder and for an empty one.
  EXPECT_EQ(Files(ProgramFolder() / ".quaystead-XMLG.partial"), "");
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));
  // The model was never reloaded, so the front end has nothing new to show.
  EXPECT_EQ(reloads_, 0);
  // The editor stays usable after the failure: a further edit is saved on top of the old one, and
  // a new start reads 60 and 70.
  editor_->model().EditRow(4, 70);
  editor_->Save();
  NewEditor();
  ASSERT_TRUE(editor_->Load());
  EXPECT_EQ(editor_->model().RowValue(3), 60);
  EXPECT_EQ(editor_->model().RowValue(4), 70);
}

// The old folder is moved aside whole, not read: a file in it that cannot be deleted stays aside, out of the
// template's way, until a later start can delete it.
TEST_F(FullResetTest, AFileThatCannotBeDeletedStaysAsideUntilALaterStart) {
  // Where the reset puts the old folder; its XMLG folder keeps its name inside.
  const fs::path removed = RemovedTemplateFolder(ProgramFolder());
  {
    const test::UndeletableFile undeletable(TemplateFolder() / "Notizen.txt");
    // Where deletion cannot be prevented the old folder would simply vanish, and the checks below
    // would fail without any fault in the reset.
    if (!undeletable.held()) GTEST_SKIP() << "no file can be kept from deletion here";
    editor_->FullReset(ShippedArchive());
    EXPECT_EQ(reloads_, 1);
    // The reset also saves the game's values, and that save must leave the shipped file unchanged
    // to the byte.
    EXPECT_EQ(ReadBytes(SettingsFile()), ReadBytes(kShippedTemplate / "BuildingsShort.xml"));
    EXPECT_FALSE(fs::exists(TemplateFolder() / "Notizen.txt"));
    EXPECT_EQ(ReadBytes(removed / "XMLG" / "Notizen.txt"), "vom Spieler\r\n");
    // Held by its new path, so that it is let go there (it is let go before the first one).
    const test::UndeletableFile moved(removed / "XMLG" / "Notizen.txt");
  }
  // Runs after the block, when both holders have let the file go; before that the deletion would
  // fail again.
  RemoveTemplateLeftovers(ProgramFolder());
  EXPECT_EQ(Files(ProgramFolder()),
            "XMLG\nXMLG/BuildingsShort.xml\nXMLG/BuildingsShortOrg.xml\nXMLG/Info.txt\n");
}

// A second reset while the first one's old folder still holds that file: the old folder cannot go aside
// then, once the new template is in. The reset is done all the same, and the old folder waits beside the
// template for a later start as the first one does.
TEST_F(FullResetTest, ASecondResetWhileTheFirstOnesOldFolderCannotBeDeletedIsDone) {
  const fs::path removed = RemovedTemplateFolder(ProgramFolder());
  {
    const test::UndeletableFile undeletable(TemplateFolder() / "Notizen.txt");
    if (!undeletable.held()) GTEST_SKIP() << "no file can be kept from deletion here";
    editor_->FullReset(ShippedArchive());
    // Takes hold of the file at its new place before the second reset, so that reset meets an old
    // folder it cannot clear.
    const test::UndeletableFile moved(removed / "XMLG" / "Notizen.txt");
    // Marks the template of the first reset, so the check further down can tell that the second
    // one really replaced it.
    WriteBytes(TemplateFolder() / "Eigenes.txt", "auch vom Spieler\r\n");
    EXPECT_NO_THROW(editor_->FullReset(ShippedArchive()));
    EXPECT_EQ(reloads_, 2);
    EXPECT_TRUE(editor_->AllLoaded());
    EXPECT_EQ(ReadBytes(SettingsFile()), ReadBytes(kShippedTemplate / "BuildingsShort.xml"));
    EXPECT_FALSE(fs::exists(TemplateFolder() / "Eigenes.txt"));
    // The file from the first reset must survive the second one, neither overwritten nor lost.
    EXPECT_EQ(ReadBytes(removed / "XMLG" / "Notizen.txt"), "vom Spieler\r\n");
  }
  // One call clears what both resets left behind.
  RemoveTemplateLeftovers(ProgramFolder());
  EXPECT_EQ(Files(ProgramFolder()),
            "XMLG\nXMLG/BuildingsShort.xml\nXMLG/BuildingsShortOrg.xml\nXMLG/Info.txt\n");
}

#ifndef _WIN32
TEST_F(FullResetTest, APipeInTheFolderGoesWithItUnopened) {
  // Opening a pipe for reading blocks until someone writes to it. A reset that read or copied the
  // old files would hang here, whereas moving and deleting do not open them.
  ASSERT_EQ(::mkfifo((TemplateFolder() / "Rohr").c_str(), 0600), 0);
  editor_->FullReset(ShippedArchive());
  EXPECT_EQ(Files(ProgramFolder()),
            "XMLG\nXMLG/BuildingsShort.xml\nXMLG/BuildingsShortOrg.xml\nXMLG/Info.txt\n");
}
#endif

TEST_F(FullResetTest, ANewTemplateThatDoesNotLoadIsReportedAndNothingIsSaved) {
  // Unpacks without trouble but lacks the original values, so the failure comes only when the new
  // template is loaded.
  const TemplateArchive withoutOriginal =
      ArchiveOf({{"XMLG/BuildingsShort.xml", ReadBytes(kShippedTemplate / "BuildingsShort.xml")}});
  const std::string message = FullResetFailure(withoutOriginal);
  EXPECT_THAT(message, HasSubstr("BuildingsShortOrg.xml"));
  EXPECT_THAT(message,
              ::testing::EndsWith("\nDie Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich "
                                  "laden; es wurde nichts gespeichert."));
  // Unlike after a failed unpacking, the new template stays in place and the model is reloaded
  // from it, as far as it can be read.
  EXPECT_EQ(reloads_, 1) << "the front end shows what the model holds";
  EXPECT_FALSE(editor_->AllLoaded());
  // The bytes are those from the archive: a save after the incomplete load could have replaced
  // them.
  EXPECT_EQ(ReadBytes(SettingsFile()), ReadBytes(kShippedTemplate / "BuildingsShort.xml"));
}

// ---- Finding the game without asking ----

#ifndef _WIN32
// The record in a registry file of the test's own (XDG_CONFIG_HOME), and no store of the machine's own user.
class LocateGameTest : public EditorTest {
 protected:
  // Points every place that is searched into the temporary folder or unsets it, so a game
  // installed on the machine cannot change the result.
  void SetUp() override {
    EditorTest::SetUp();
    environment_.Set("XDG_CONFIG_HOME", (root_.path() / "config").string());
    environment_.Set("HOME", (root_.path() / "home").string());
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("STEAM_DIR");
    // Gives the folder the program file that a game folder is expected to have.
    WriteBytes(root_.path() / "game" / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    // Replaces the editor from the base class, whose paths NewEditor has already filled in. This
    // one starts with none, so any path found later comes from the search.
    editor_ = std::make_unique<Editor>(ProgramFolder());
  }

  // Writes the whole file anew, with the game's folder as its only value.
  void WriteRecord(const fs::path& gameLocation) {
    WriteBytes(
        root_.path() / "config" / "Quaystead" / "registry.xml",
        "<Registry><Key hive=\"HKEY_CURRENT_USER\" "
        "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\"><Value name=\"GameLocation\">" +
            gameLocation.string() + "</Value></Key></Registry>\n");
  }

  test::ScopedEnvironment environment_;
};

TEST_F(LocateGameTest, TheRecordNamesTheGameAndItsModsFolderIsMade) {
  // SetUp has created the folder; it is removed so that its return can only be the work of the
  // search.
  fs::remove_all(ModsFolder());
  WriteRecord(root_.path() / "game");
  // No message means that the game was found. The text passed in is written to the record, which
  // the last check reads back.
  EXPECT_EQ(editor_->LocateGameWithoutAsking("18.7.3.4"), std::nullopt);
  EXPECT_EQ(editor_->state().gameLocation, root_.path() / "game");
  EXPECT_EQ(editor_->state().modsFolder, ModsFolder());
  EXPECT_TRUE(fs::is_directory(ModsFolder()));
  EXPECT_THAT(ReadBytes(root_.path() / "config" / "Quaystead" / "registry.xml"), HasSubstr(">18.7.3.4<"));
}

TEST_F(LocateGameTest, WithoutAnyPlaceNamingTheGameItSaysSoAndAsksNobody) {
  // The record names a folder that does not exist, so it has to be passed over like a missing
  // record.
  WriteRecord(root_.path() / "nowhere");
  const std::optional<Message> notFound = editor_->LocateGameWithoutAsking("18.7.3.4");
  ASSERT_TRUE(notFound);
  EXPECT_THAT(GermanText(*notFound), ::testing::StartsWith("Das Spiel Anno 1800 wurde nicht gefunden"));
  // The location from the record must not be kept when no game is there.
  EXPECT_EQ(editor_->state().gameLocation, fs::path());
  EXPECT_EQ(editor_->state().modsFolder, fs::path());
}
#endif

}  // namespace
}  // namespace quaystead

namespace quaystead {
namespace {

// The log's lines without their time ("2026-12-20 21:04:05 "), which the first check sees on every line.
std::vector<std::string> LogLines(const fs::path& log) {
  std::vector<std::string> lines;
  const std::string text = fs::exists(log) ? ReadBytes(log) : std::string();
  std::size_t start = 0;
  // Takes only lines that end in a line break; text after the last one is left out.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    // The length is tested first, which keeps the index accesses in range. The time and its blank
    // take 20 characters, so "2026-12-20 21:04:05 save: x" gives "save: x".
    EXPECT_TRUE(line.size() > 20 && line[4] == '-' && line[7] == '-' && line[10] == ' ' && line[13] == ':' &&
                line[16] == ':' && line[19] == ' ')
        << line;
    lines.push_back(line.size() > 20 ? line.substr(20) : line);
  }
  return lines;
}

// Every action leaves its outcome in the program's log, one line each, the failures with their reason.
TEST_F(EditorTest, EveryActionLeavesItsOutcomeInTheLog) {
  const fs::path log = root_.path() / "state" / "Quaystead" / "quaystead.log";
  // The log belongs to the whole process and not to the editor, so it has to be opened here and
  // closed at the end of the test.
  ProgramLog().Open(log);
  const std::string templateFolder = PathToUtf8(editor_->state().templateFolder);
  struct Case {
    const char* action;
    std::function<void()> run;
    // Compared as the start of the log line, so a case can leave out details that follow, such as
    // the rest of a reason.
    std::string line;
  };
  // The cases build on each other and must keep their order. Row 3 stays changed when row 4 is
  // edited, which makes two changed values; the resets then bring the count to none. The failure
  // clears the mods folder, so it has to follow every case that creates a mod.
  const Case cases[] = {
      {"start-up load", [&] { editor_->Load(); }, "load: all parts loaded from " + templateFolder},
      {"save", [&] { editor_->Save(); }, "save: " + PathToUtf8(SettingsFile())},
      {"create",
       [&] {
         editor_->model().EditRow(3, 60);
         CreateMod();
       },
       "create mod: written with 1 changed value: " + PathToUtf8(ModFolder())},
      {"create with two changed",
       [&] {
         editor_->model().EditRow(4, 57);
         CreateMod();
       },
       "create mod: written with 2 changed values: " + PathToUtf8(ModFolder())},
      {"create with nothing changed",
       [&] {
         editor_->model().ResetRow(3);
         editor_->model().ResetRow(4);
         CreateMod();
       },
       "create mod: nothing differs from the game: removed " + PathToUtf8(ModFolder())},
      {"failure",
       [&] {
         editor_->state().modsFolder.clear();
         EXPECT_THROW(CreateMod(), Error);
       },
       "create mod: failed: Der Mods-Ordner des Spiels ist nicht bekannt"},
      {"full reset", [&] { editor_->ReloadAfterReset(); },
       "full reset: all parts loaded from " + templateFolder},
  };
  std::size_t before = 0;
  // A successful creation leaves two lines, its save and then its own, so only the last line is
  // matched. The save action and three successful creations make the four save lines counted
  // below; the refused creation adds none.
  for (const Case& test : cases) {
    test.run();
    const std::vector<std::string> lines = LogLines(log);
    ASSERT_GT(lines.size(), before) << test.action << " left no line";
    before = lines.size();
    EXPECT_THAT(lines.back(), ::testing::StartsWith(test.line)) << test.action;
  }
  // The mod's creation saves first: its save stands before it.
  EXPECT_THAT(LogLines(log), ::testing::Contains("save: " + PathToUtf8(SettingsFile())).Times(4));
  // An empty path closes the log, so later tests do not write into a folder that is gone by then.
  ProgramLog().Open({});
}

// The log lives where the platform says; where it cannot be written the actions go on as without it.
TEST_F(EditorTest, ALogThatCannotBeWrittenStopsNoAction) {
  // A plain file under the name "state" keeps the log's folder from being created, on any platform
  // and for any user.
  WriteBytes(root_.path() / "state", "a file where the log's folder would be");
  ProgramLog().Open(root_.path() / "state" / "Quaystead" / "quaystead.log");
  ASSERT_TRUE(editor_->Load());
  editor_->model().EditRow(3, 60);
  ASSERT_EQ(CreateMod()->outcome, ModGenerationResult::Outcome::Written);
  EXPECT_TRUE(editor_->ReloadAfterReset());
  // The file must still be there as a file: the log may not clear its way by replacing it.
  EXPECT_FALSE(fs::is_directory(root_.path() / "state"));
  ProgramLog().Open({});
}

}  // namespace
}  // namespace quaystead
