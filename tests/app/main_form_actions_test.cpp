// The main window's actions driven through its real controls: save, create the mod, reset everything, help,
// and closing with and without unsaved changes. Each test starts the window on a fresh program folder with
// the embedded template unpacked into it and a fake game folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "editor/template_unpacking.h"
#include "main_form_fixture.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/message_form.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Clicks and types into the main window's real controls, then compares what the boxes show, what
// the settings document on disk holds and what the window's unsavedChanges flag says, since each
// of these can be wrong while the others are right. Questions are answered by a ModalAnswers
// object that must be alive when the control is clicked, and error messages pile up in services_,
// so a later check counts the earlier ones too. The first tests use a healthy window; later groups
// take away room on the disk, damage the template before the start, or make the full reset itself
// fail. Shipped files from the source tree serve as the reference for what a reset must bring
// back.
const fs::path kShippedHelp = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/Info.txt";

// Gives the fourth cell of the first row whose first cell is TOR. A missing row yields a readable
// text instead of an exception, so the failing comparison prints the reason; a TOR row with fewer
// than four cells makes at() throw.
std::string TownHallScope(const fs::path& file) {
  for (const auto& row : Rows(file)) {
    if (!row.empty() && row[0] == "TOR") return row.at(3);
  }
  return "(no TOR row)";
}

TEST_F(MainFormActionsTest, SaveWithoutEditsRewritesTheSameValuesAndStaysClean) {
  const auto before = Rows(SettingsFile());
  // The document is dated a day back so that a rewrite shows in its time even where the file
  // system keeps coarse timestamps. Equal contents alone could not tell a rewrite from a save that
  // did nothing.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(SettingsFile(), longAgo);

  ClickControl("SaveBtn");

  EXPECT_GT(fs::last_write_time(SettingsFile()), longAgo);
  EXPECT_EQ(Rows(SettingsFile()), before);
  EXPECT_FALSE(window_->state().unsavedChanges);
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

// Both answers are tried on the same window: the first close must leave everything as it was, or
// the second would have no unsaved edit left to ask about.
TEST_F(MainFormActionsTest, CloseWithAnEditAsksAndAbbrechenKeepsTheWindowAndTheEdit) {
  RaiseTownHallRadius({Qt::Key_Up});
  ASSERT_EQ(TownHallRadiusText(), "18");
  ASSERT_TRUE(window_->state().unsavedChanges);

  {
    // Each ModalAnswers lives in its own block, so the list of asked titles starts empty for the
    // second close and ElementsAre can demand exactly one question.
    ModalAnswers answers({"AbortBtn"});
    ClickControl("CloseBtn");
    EXPECT_THAT(answers.asked, ElementsAre("Einstellungen nicht gespeichert"));
  }
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(TownHallRadiusText(), "18");
  EXPECT_TRUE(window_->state().unsavedChanges);
  // The text is compared whole, including the carriage returns that break its lines, so a change
  // of wording or layout in the form has to be repeated here.
  EXPECT_EQ(messageForm_->message(),
            "\rEs wurden gegenüber der letzten Speicherung Änderungen vorgenommen.\r\rBeenden verwirft die "
            "gemachten "
            "Änderungen und beendet das Programm.\r");

  {
    ModalAnswers answers({"OKBtn"});
    ClickControl("CloseBtn");
    EXPECT_THAT(answers.asked, ElementsAre("Einstellungen nicht gespeichert"));
  }
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(TownHallScope(SettingsFile()), "17");  // ended without saving
}

TEST_F(MainFormActionsTest, SavedEditsCloseWithoutAQuestion) {
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  EXPECT_FALSE(window_->state().unsavedChanges);
  EXPECT_EQ(TownHallScope(SettingsFile()), "18");

  // No answer is prepared because no question is expected; one that did appear would be listed in
  // asked and fail the check.
  ModalAnswers answers({});
  ClickControl("CloseBtn");
  EXPECT_THAT(answers.asked, IsEmpty());
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(MainFormActionsTest, CreateModSavesFirstSoDocumentAndModAgreeAndCloseAsksNothing) {
  // Page Up moves the box by ten and Up by one, so from 17 the keys lead to 37 and then to 40.
  RaiseTownHallRadius({Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
  ASSERT_EQ(TownHallRadiusText(), "40");

  ClickControl("CreateModBtn");

  EXPECT_THAT(services_.standardErrors, IsEmpty());
  // The edit was never saved by hand, so a 40 in the settings document proves that creating the
  // mod saved it. The same 40 must stand in the mod's assets, or the two would disagree.
  EXPECT_EQ(TownHallScope(SettingsFile()), "40");
  EXPECT_TRUE(fs::exists(ModFolder() / "modinfo.json"));
  EXPECT_THAT(ReadBytes(AssetsFile()), HasSubstr("<SocketScopeRadius>40</SocketScopeRadius>"));
  EXPECT_FALSE(window_->state().unsavedChanges);

  ModalAnswers answers({});
  // Closes through the window itself, not through the CloseBtn control, so the unsaved-changes
  // question is checked on this path as well.
  window_->close();
  EXPECT_THAT(answers.asked, IsEmpty());
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(MainFormActionsTest, FullResetAnsweredAbbrechenChangesNothing) {
  // The first edit is saved and the second is not: the document holds 18 while the box shows 19.
  // With the two apart, neither an accidental save nor an accidental reset can go unnoticed.
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  RaiseTownHallRadius({Qt::Key_Up});
  const std::string settingsBefore = ReadBytes(SettingsFile());
  // The time is kept beside the bytes because a rewrite with the same contents would leave the
  // bytes equal.
  const auto writtenBefore = fs::last_write_time(SettingsFile());

  ModalAnswers answers({"AbortBtn"});
  ClickControl("FullResetImg");

  EXPECT_THAT(answers.asked, ElementsAre("Alle Einstellungen zurücksetzen"));
  EXPECT_EQ(messageForm_->message(),
            "\rDiese Aktion setzt alle Einstellungen auf die \rStandardwerte des Spiels zurück.\r\rDie "
            "Modifikation im Spiel bleibt, wie sie geschrieben ist, \rbis Sie „Modifikation erzeugen“ "
            "wählen.\r");
  // The language is switched while the window is open, so the second question shows that title and
  // message are taken in the current language each time it is asked.
  UseLanguage(Language::kEnglish);
  {
    ModalAnswers english({"AbortBtn"});
    ClickControl("FullResetImg");
    EXPECT_THAT(english.asked, ElementsAre("Reset all settings"));
  }
  EXPECT_EQ(
      messageForm_->message(),
      "\rThis action resets all settings to the \rgame's default values.\r\rThe mod in the game stays as "
      "it was written \runtil you choose “Create modification”.\r");
  UseLanguage(Language::kGerman);
  EXPECT_EQ(ReadBytes(SettingsFile()), settingsBefore);
  EXPECT_EQ(fs::last_write_time(SettingsFile()), writtenBefore);
  // The box must still show the unsaved 19, not the 18 in the document and not the game's 17.
  EXPECT_EQ(TownHallRadiusText(), "19");
  EXPECT_TRUE(window_->state().unsavedChanges);
}

TEST_F(MainFormActionsTest, ConfirmedFullResetBringsBackTheGamesValuesAndLeavesTheModAlone) {
  // Ten steps up from 17 give 27, a value that differs from the game's, so the mod written below
  // can be told from one made with default values.
  RaiseTownHallRadius({Qt::Key_PageUp});
  auto* useForAll = Control<QCheckBox>("PSBUseForAll");
  auto* useForAllValue = Control<QAbstractSpinBox>("PSBUseForAllValue");
  // The value is changed before the check box is ticked, so that the reset has both a number and a
  // tick to take back.
  QTest::mouseClick(useForAllValue, Qt::LeftButton);
  QTest::keyClick(useForAllValue, Qt::Key_Up);
  QTest::mouseClick(useForAll, Qt::LeftButton);
  ASSERT_TRUE(useForAll->isChecked());
  ClickControl("CreateModBtn");
  ASSERT_THAT(services_.standardErrors, IsEmpty());
  // The mod's files are kept byte for byte, to show after the reset that it did not write them
  // again.
  const std::string modInfo = ReadBytes(ModFolder() / "modinfo.json");
  const std::string assets = ReadBytes(AssetsFile());
  ASSERT_THAT(assets, HasSubstr("<SocketScopeRadius>27</SocketScopeRadius>"));
  // The help text is changed on disk to show that the reset unpacks the whole template anew, not
  // just the settings document.
  WriteFile(TemplateFolder() / "Info.txt", "vom Spieler geändert\r\n");
  // One more step, to 28, leaves an unsaved edit, so the reset has to discard a pending change as
  // well as saved ones.
  RaiseTownHallRadius({Qt::Key_Up});

  // The first OK confirms the reset, the second closes the help window opened at the end. After
  // the reset the list must hold one title, so an unexpected second dialog would be noticed there.
  ModalAnswers answers({"OKBtn", "OKBtn"});
  ClickControl("FullResetImg");
  EXPECT_THAT(answers.asked, ElementsAre("Alle Einstellungen zurücksetzen"));

  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_EQ(TownHallRadiusText(), "17");
  EXPECT_THAT(VisibleMarkers(), IsEmpty());
  EXPECT_EQ(useForAllValue->text(), "35");
  EXPECT_FALSE(useForAll->isChecked());
  EXPECT_EQ(Rows(SettingsFile()), Rows(kShippedSettings));
  EXPECT_EQ(ReadBytes(TemplateFolder() / "Info.txt"), ReadBytes(kShippedHelp));
  EXPECT_FALSE(window_->state().unsavedChanges);
  EXPECT_EQ(ReadBytes(ModFolder() / "modinfo.json"), modInfo);
  EXPECT_EQ(ReadBytes(AssetsFile()), assets);
  // The archive the template is unpacked from must not be left lying in the program folder.
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));

  // The help window shows the shipped text again.
  ClickControl("HelpImg");
  EXPECT_THAT(answers.asked, ElementsAre("Alle Einstellungen zurücksetzen", "InfoForm"));
  // The text edit returns its lines separated by a bare line feed, so the CRLF ends of the shipped
  // file are converted before the comparison.
  EXPECT_EQ(infoForm_->findChild<QTextEdit*>("InfoEdit")->toPlainText().toStdString(),
            QString::fromStdString(ReadBytes(kShippedHelp)).replace("\r\n", "\n").toStdString());
}

TEST_F(MainFormActionsTest, FullResetOfATemplateFolderThatIsALinkRemovesOnlyTheLink) {
  const fs::path elsewhere = root_ / "elsewhere";
  // TemplateFolder() ends in a delimiter, so parent_path() strips just that and names the template
  // folder itself, not the folder above it. The real folder moves away and a link takes its place.
  fs::rename(TemplateFolder().parent_path(), elsewhere);
  fs::create_directory_symlink(elsewhere, TemplateFolder().parent_path());
  // A file that is not part of the template: if the reset deleted through the link, this one would
  // be lost and no unpacking would bring it back.
  WriteFile(elsewhere / "Notizen.txt", "vom Spieler\r\n");

  ModalAnswers answers({"OKBtn"});
  ClickControl("FullResetImg");

  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_EQ(ReadBytes(elsewhere / "Notizen.txt"), "vom Spieler\r\n");
  EXPECT_TRUE(fs::exists(elsewhere / "BuildingsShort.xml"));
  // The link has given way to something that is no link, and the settings read through the same
  // path are the shipped ones, so the template was unpacked beside the player's folder and not
  // into it.
  EXPECT_FALSE(fs::is_symlink(TemplateFolder().parent_path()));
  EXPECT_EQ(Rows(SettingsFile()), Rows(kShippedSettings));
}

TEST_F(MainFormActionsTest, AClickOnTheBackgroundEndsTheEditOfANumberBox) {
  auto* box = Control<QAbstractSpinBox>("TownHallRadius");
  QTest::mouseClick(box, Qt::LeftButton);
  // Ctrl+A selects the old number so that the typed digits replace it instead of being added to
  // it.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "999");
  ASSERT_EQ(TownHallRadiusText(), "999") << "the box keeps what is typed while it is edited";

  // An empty spot of the background, and then a building's name: both end the edit.
  QTest::mouseClick(Control("BackImage"), Qt::LeftButton, {}, QPoint(470, 870));
  // Ending the edit brings the number into range: 999 becomes 125. The focus is checked too, since
  // a box that kept it would go on taking keys.
  EXPECT_EQ(TownHallRadiusText(), "125");
  EXPECT_FALSE(box->hasFocus());

  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "3");
  QTest::mouseClick(Control("TownhallLabel1"), Qt::LeftButton);
  // The low side: 3 becomes 17, neither staying as typed nor falling back to the 125 shown before.
  EXPECT_EQ(TownHallRadiusText(), "17");
}

TEST_F(MainFormActionsTest, EnterRightAfterTheWindowAppearsPressesBeenden) {
  QWidget* focused = window_->focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), "CloseBtn");
  ModalAnswers answers({});
  // The key goes to whichever widget has the focus, as it would for a user who presses Enter at
  // once. Nothing was edited, so the window closes without a question.
  QTest::keyClick(focused, Qt::Key_Return);
  EXPECT_THAT(answers.asked, IsEmpty());
  EXPECT_FALSE(window_->isVisible());
}

// A settings document that cannot be written: the disk takes no more than a few bytes per file (as root, a
// read-only folder would not stop the write).
class UnwritableSettings {
 public:
  // Both obstacles last as long as the object. The size limit holds for the whole process, not
  // just for this folder, so keep the object's block down to the click under test.
  UnwritableSettings(const fs::path& folder) : folder_(folder) {
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the program can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous_;
    // Just the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again and the destructor could not restore the old state.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~UnwritableSettings() {
    // The limit goes back before the signal handler does; the other way round, a large write in
    // between could end the test program.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, oldHandler_);
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  }

 private:
  fs::path folder_;
  rlimit previous_{};
  void (*oldHandler_)(int) = nullptr;
};

// The parameter is the object name of the button to click, as saving and creating the mod both
// write the settings document and must fail in the same way.
class UnwritableSettingsTest : public MainFormActionsTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritableSettingsTest, ShowsTheErrorKeepsTheEditAndTheDocumentAndTheWindowStaysUsable) {
  RaiseTownHallRadius({Qt::Key_Up});
  const std::string before = ReadBytes(SettingsFile());
  {
    UnwritableSettings unwritable(TemplateFolder());
    ClickControl(GetParam());
  }
  // An assertion that stops the test, because front() on an empty list would be undefined.
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  EXPECT_FALSE(services_.standardErrors.front().isEmpty());
  EXPECT_TRUE(window_->state().unsavedChanges);
  // Equal bytes mean that the failed write did not shorten or half overwrite the existing
  // document.
  EXPECT_EQ(ReadBytes(SettingsFile()), before);
  EXPECT_FALSE(fs::exists(ModFolder()));

  // Still usable: the next try, with room on the disk, saves.
  ClickControl(GetParam());
  // The list still holds the first failure, so a count of one means that the second try added no
  // error.
  EXPECT_EQ(services_.standardErrors.size(), 1u);
  EXPECT_EQ(TownHallScope(SettingsFile()), "18");
  EXPECT_FALSE(window_->state().unsavedChanges);
}

INSTANTIATE_TEST_SUITE_P(SaveAndCreate, UnwritableSettingsTest, ::testing::Values("SaveBtn", "CreateModBtn"));

// ---- A window whose start-up left something unloaded ----

// One way the start-up can fail: what is done to the template folder (a copy of the shipped one in the
// program folder) and the environment before the window starts, and what the window then shows.
struct StartupFailure {
  const char* name;
  std::function<void(const fs::path& root, const fs::path& templateFolder, RecordingServices& services,
                     test::ScopedEnvironment& environment)>
      prepare;
  std::vector<const char*> disabled;  // one control of each panel that must not load
  std::vector<const char*> enabled;   // and of each that must
  // Null when the failure is not about a document; the checks for the name in the messages are
  // then skipped.
  const char* document;               // the broken document's file name, named in the messages
  bool gameFound = true;              // false: the start-up ended before the game's folder was known
};

// GoogleTest finds this function by the argument's type and prints the case's name with it,
// instead of a dump of the struct's bytes.
void PrintTo(const StartupFailure& failure, std::ostream* out) {
  *out << failure.name;
}

// Each file of the folder by name, with its content; empty when there is no folder.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  std::error_code missing;
  // With the error code passed in, a missing folder gives an iterator that is already at its end
  // instead of an exception, so the map stays empty.
  for (const auto& entry : fs::directory_iterator(folder, missing))
    contents[entry.path().filename().string()] = ReadBytes(entry.path());
  return contents;
}

// Replaces the first occurrence and fails if there is none, since a shipped document that no
// longer contains the text would leave the case undamaged. The assertion leaves just this
// function; SetUp checks for it and stops the test.
void ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = ReadBytes(file);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  WriteFile(file, text.replace(at, from.size(), to));
}

// Each case damages one thing. The first three show that a bad value shuts off the panel it
// belongs to while the others load; the next two, that without a readable pair of documents no
// panel loads.
const StartupFailure kStartupFailures[] = {
    {"BadItemFlag",
     [](const fs::path&, const fs::path& xmlg, RecordingServices&, test::ScopedEnvironment&) {
       ReplaceInFile(xmlg / "BuildingsShort.xml", "Scope=\"15\" GHI=\"-1\"", "Scope=\"15\" GHI=\"ja\"");
     },
     {"GuildHouseRadius", "TownhallUseLodgeItems"},
     {"PSBUseForAllValue", "KontorStorageValue"},
     "BuildingsShort.xml"},
    {"BadKontorStorage",
     [](const fs::path&, const fs::path& xmlg, RecordingServices&, test::ScopedEnvironment&) {
       // A number followed by a letter must be refused as a whole, not read as 75.
       ReplaceInFile(xmlg / "BuildingsShort.xml", "Storage=\"75\"", "Storage=\"75t\"");
     },
     {"KontorStorageValue", "LogisticRampResetImg"},
     {"TownHallRadius", "PSBValue0"},
     "BuildingsShort.xml"},
    // The public-service rows are never made.
    {"BadPublicServiceValue",
     [](const fs::path&, const fs::path& xmlg, RecordingServices&, test::ScopedEnvironment&) {
       ReplaceInFile(xmlg / "BuildingsShort.xml", "Distance=\"35\" Pos=\"5\"", "Distance=\"fünf\" Pos=\"5\"");
     },
     {"PSBUseForAllValue", "PSBAllResetImg"},
     {"TownHallRadius", "KontorStorageValue"},
     "BuildingsShort.xml"},
    {"OriginalMissing",
     [](const fs::path&, const fs::path& xmlg, RecordingServices&, test::ScopedEnvironment&) {
       // BuildingsShort.xml is intact here, yet the panels must stay off: the original document is
       // needed as well.
       fs::remove(xmlg / "BuildingsShortOrg.xml");
     },
     {"TownHallRadius", "PSBUseForAll", "KontorStorageValue"},
     {},
     "BuildingsShortOrg.xml"},
    {"SettingsNotXml",
     [](const fs::path&, const fs::path& xmlg, RecordingServices&, test::ScopedEnvironment&) {
       WriteFile(xmlg / "BuildingsShort.xml", "<Buildings><Building");
     },
     {"TownHallRadius", "PSBUseForAll", "KontorStorageValue"},
     {},
     "BuildingsShort.xml"},
    // The record cannot be written: the sequence ends before the template and the panels.
    {"StartupEndedBeforeThePanels",
     [](const fs::path& root, const fs::path& xmlg, RecordingServices& services,
        test::ScopedEnvironment& environment) {
       fs::remove_all(xmlg);
       // An ordinary file stands where a folder is needed, so no config folder can be made below
       // it, whatever rights the user has.
       WriteFile(root / "blocker", "");
       environment.Set("XDG_CONFIG_HOME", (root / "blocker" / "config").string());
       services.pickedFolder = (root / "game").string();
     },
     {"TownHallRadius", "PSBUseForAll", "KontorStorageValue"},
     {},
     nullptr,
     false},
};

class FailedStartupTest : public MainFormActionsTest, public ::testing::WithParamInterface<StartupFailure> {
 protected:
  void SetUp() override {
    // Calls the base fixture's SetUp directly, past the one of MainFormActionsTest, because the
    // template folder has to be filled and damaged before a window opens.
    StartupFixture::SetUp();
    const fs::path xmlg = ProgramFolder() / "XMLG";
    fs::create_directories(xmlg);
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt"}) {
      fs::copy_file(kShippedSettings.parent_path() / name, xmlg / name);
    }
    // Without this check a failed replacement would end just the helper, and the window would
    // start on an undamaged template.
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(root_, xmlg, services_, environment_));
    window_ = OpenMainWindow(NewEditor(), services_);
    messageForm_ = new MessageForm(window_.get());
    infoForm_ = new InfoForm(window_->state().templateFolder, window_.get());
    window_->setAuxiliaryWindows(messageForm_, infoForm_);
    window_->show();
    // Keys and focus need an active window, so the test waits for it before it sends input.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // The error boxes since the last call.
  std::vector<std::string> NewErrors() {
    // Returns what was added since the last call and moves the mark to the end. After one start-up
    // error the mark is 1; a refused save makes the list two long, and the next call returns that
    // second entry alone. A repeated call returns nothing, so callers keep the result in a
    // variable.
    std::vector<std::string> errors;
    for (std::size_t index = seenErrors_; index < services_.standardErrors.size(); ++index)
      errors.push_back(services_.standardErrors[index].toStdString());
    seenErrors_ = services_.standardErrors.size();
    return errors;
  }

  // Index of the first entry in standardErrors that NewErrors has not yet returned.
  std::size_t seenErrors_ = 0;
};

TEST_P(FailedStartupTest, SaveAndCreateRefuseWritingNothingAndTheFullResetBringsBackAWorkingWindow) {
  const StartupFailure& failure = GetParam();
  const auto atStart = NewErrors();
  // Exactly one message at the start, however many panels failed to load.
  ASSERT_EQ(atStart.size(), 1u);
  if (failure.document != nullptr) {
    EXPECT_THAT(atStart[0], HasSubstr(failure.document));
  }
  for (const char* name : failure.disabled) EXPECT_FALSE(Control(name)->isEnabled()) << name;
  for (const char* name : failure.enabled) EXPECT_TRUE(Control(name)->isEnabled()) << name;
  EXPECT_THAT(VisibleMarkers(), IsEmpty());
  // Taken after the start and before the clicks, so a difference later comes from a refused
  // action. In the case without a template folder this map is empty.
  const auto before = FolderContents(ProgramFolder() / "XMLG");

  for (const char* action : {"SaveBtn", "CreateModBtn"}) {
    ClickControl(action);
    const auto refused = NewErrors();
    ASSERT_EQ(refused.size(), 1u) << action;
    // The refusal has to name the way out, which is the very button clicked further down.
    EXPECT_THAT(refused[0], HasSubstr("„Alles zurücksetzen“ stellt die Werte des Spiels wieder her."))
        << action;
    if (failure.document != nullptr) {
      EXPECT_THAT(refused[0], HasSubstr(failure.document)) << action;
    }
  }
  EXPECT_EQ(FolderContents(ProgramFolder() / "XMLG"), before) << "nothing written";
  EXPECT_FALSE(fs::exists(ModFolder()));

  {
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
    EXPECT_THAT(answers.asked, ElementsAre("Alle Einstellungen zurücksetzen"));
  }
  EXPECT_THAT(NewErrors(), IsEmpty());
  EXPECT_EQ(Rows(SettingsFile()), Rows(kShippedSettings));
  // The names cover every panel, and the public-service rows at both ends, 0 and 31. Rows that
  // were never made at the start must exist now.
  for (const char* name : {"TownHallRadius", "GuildHouseUseLodgeItems", "PSBUseForAll", "PSBValue0",
                           "PSBReset31", "KontorStorageValue", "HarbourBuildingRangeResetImg"}) {
    EXPECT_TRUE(Control(name)->isEnabled()) << name;
  }
  EXPECT_EQ(TownHallRadiusText(), "17");
  // Row 5 and the storage value are the ones that two of the cases damaged; they must show the
  // shipped 35 and 75 again.
  EXPECT_EQ(Control<QAbstractSpinBox>("PSBValue5")->text(), "35");
  EXPECT_EQ(Control<QAbstractSpinBox>("PSBValue31")->text(), "250");
  EXPECT_EQ(Control<QAbstractSpinBox>("KontorStorageValue")->text(), "75");
  EXPECT_THAT(VisibleMarkers(), IsEmpty());
  EXPECT_FALSE(window_->state().unsavedChanges);
  EXPECT_EQ(Control<QLabel>("Version")->text(), "18.7.3.4") << "the window is complete";
  EXPECT_EQ(QFontInfo(window_->font()).family(), "Heuristica");

  // Working again: an edit is saved, and the mod is written when the game's folder is known.
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  EXPECT_THAT(NewErrors(), IsEmpty());
  EXPECT_EQ(TownHallScope(SettingsFile()), "18");
  ClickControl("CreateModBtn");
  const auto created = NewErrors();
  // The reset repairs the template but does not find the game. Without its folder, saving still
  // works, while creating the mod reports one error about the Mods folder.
  if (failure.gameFound) {
    EXPECT_THAT(created, IsEmpty());
    EXPECT_THAT(ReadBytes(AssetsFile()), HasSubstr("<SocketScopeRadius>18</SocketScopeRadius>"));
  } else {
    ASSERT_EQ(created.size(), 1u);
    EXPECT_THAT(created[0], HasSubstr("Mods-Ordner"));
  }
}

// GoogleTest accepts just letters, digits and underscores in these names and needs them distinct,
// which limits what a new case may be called.
INSTANTIATE_TEST_SUITE_P(Failures, FailedStartupTest, ::testing::ValuesIn(kStartupFailures),
                         [](const auto& failure) { return std::string(failure.param.name); });

// A file of the old template folder that cannot be deleted does not stop the reset: the old folder is moved
// aside whole, and the next start deletes what is left of it.
TEST_F(MainFormActionsTest, FullResetWithAFileThatCannotBeDeletedGoesThroughAndTheNextStartCleansUp) {
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  ASSERT_EQ(TownHallScope(SettingsFile()), "18");
  const fs::path locked = TemplateFolder() / "Notizen.txt";
  WriteFile(locked, "vom Spieler\r\n");
  // The template folder is named with a trailing delimiter.
  const fs::path programFolder = TemplateFolder().parent_path().parent_path();
  {
    const test::UndeletableFile undeletable(locked);
    // Whether a file can be held depends on the system and the user's rights; where it cannot, the
    // test is skipped because it would prove nothing.
    if (!undeletable.held()) GTEST_SKIP() << "no file can be kept from deletion here";
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
    EXPECT_THAT(services_.standardErrors, IsEmpty());
    EXPECT_EQ(Rows(SettingsFile()), Rows(kShippedSettings));
    EXPECT_NE(TownHallRadiusText(), "18");
    // The folder was moved as a whole, so the held file lies under its old folder name inside the
    // folder for removed templates.
    const fs::path moved = RemovedTemplateFolder(programFolder) / "XMLG" / "Notizen.txt";
    EXPECT_EQ(ReadBytes(moved), "vom Spieler\r\n");
    // Held by its new path, so that it is let go there (it is let go before the first one).
    const test::UndeletableFile heldThere(moved);
  }

  // The next start (a process of its own: a lock of its own) removes what was moved aside.
  window_.reset();
  fs::create_directories(root_ / "run-next");
  environment_.Set("XDG_RUNTIME_DIR", (root_ / "run-next").string());
  // Both holds ended with the block above, so this start is able to delete the remains.
  const std::unique_ptr<MainForm> next = OpenMainWindow(NewEditor(), services_);
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_FALSE(fs::exists(RemovedTemplateFolder(programFolder)));
}

TEST_F(MainFormActionsTest, FullResetWhoseTemplateCannotBeUnpackedBringsBackTheFolderAndSaysSo) {
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  // Taken after the save, so the folder that comes back must contain the player's 18 and not the
  // shipped 17.
  const auto before = FolderContents(TemplateFolder());
  // These bytes are no archive, so the reset fails at unpacking, after the question has been
  // confirmed.
  services_.archive = QByteArray("kein Archiv");

  {
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
  }

  // The unpacking's own failure is a line of the one message.
  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  const std::string message = services_.standardErrors[0].toStdString();
  // The four parts tell the cause, the failed step, that the old folder is back, and that the
  // settings were not reset.
  EXPECT_THAT(message, HasSubstr("kann nicht geöffnet werden"));
  EXPECT_THAT(message, HasSubstr("Die Vorlage konnte nicht entpackt werden."));
  EXPECT_THAT(message, HasSubstr("Der bisherige Vorlagenordner wurde wiederhergestellt."));
  EXPECT_THAT(message, HasSubstr("Die Einstellungen wurden nicht zurückgesetzt."));
  EXPECT_EQ(FolderContents(TemplateFolder()), before);
  EXPECT_EQ(TownHallRadiusText(), "18");

  // Still usable: an edit is saved into the document that came back.
  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("SaveBtn");
  EXPECT_EQ(services_.standardErrors.size(), 1u);
  // The document that came back held 18, and one more step makes 19.
  EXPECT_EQ(TownHallScope(SettingsFile()), "19");
}

}  // namespace
}  // namespace quaystead
