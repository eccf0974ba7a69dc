// The mod as the game sees it, through the real window: "Modifikation erzeugen" with nothing changed removes
// the mod, every run says what it did, a copy in the player's own mods folder is reported, and the game's
// verdict from its loader's log shows once the game has ended.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "environment/mod_loader_log_samples.h"
#include "language_choice.h"
#include "main_form_fixture.h"
#include "modgen/mod_fingerprint.h"
#include "modgen/mod_generator.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using namespace loader_log_lines;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Expected twice by the reset test: wrapped in "\r" in the message window and bare in the result
// line.
constexpr char kRemovedMessage[] =
    "Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.";

// True once `condition` holds, false after `limit` milliseconds.
bool WaitFor(const std::function<bool()>& condition, int limit = 5000) {
  // The condition is checked before the clock, so it is evaluated at least once, and one that
  // already holds returns without waiting. QTest::qWait keeps the event loop running between
  // checks; a plain sleep would stop the window's timers and the change waited for could not
  // happen. The limit is looked at only between steps of 20 ms, so a failing wait lasts slightly
  // longer than `limit`.
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > limit) return false;
    QTest::qWait(20);
  }
  return true;
}

// The game stands in a Steam library and runs through Proton, so the game's Documents folder is known: the
// one in its Proton prefix, with the player's own mods folder below it. The game is not running.
class ModStateWindowTest : public MainFormActionsTest {
 protected:
  // SetUp calls this after the start-up fixture is ready and before the window is built, so
  // `window_` is still null. Only the helpers based on `root_` (Library, Game, Documents, Log) may
  // be used here; ModFolder, ModInfo and Cache read the window's state and would dereference null.
  void BeforeWindow() override {
    services_.gameRunning = false;
    test::WriteBytes(Game() / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    WriteRegistry(
        "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"GameLocation\">" +
        Game().string() + "</Value></Key>");
    std::filesystem::create_directories(Documents() / "Anno 1800" / "mods");
  }

  fs::path Library() const { return root_ / "SteamLibrary" / "steamapps"; }
  fs::path Game() const { return Library() / "common" / "Anno 1800"; }
  // The Proton prefix lies in the same `steamapps` folder as `common`, so the path can be derived
  // from the library that holds the game.
  fs::path Documents() const {
    return Library() / "compatdata" / "916440" / "pfx" / "drive_c" / "users" / "steamuser" / "Documents";
  }
  fs::path Log() const { return Documents() / "Anno 1800" / "log" / "mod-loader.log"; }
  fs::path ModInfo() const { return ModFolder() / "modinfo.json"; }
  // Beside the mod's folder, not inside it: removing the mod's folder does not take the cache
  // along, so the tests check the two separately.
  fs::path Cache() const { return window_->state().modsFolder / ".cache"; }
  QLabel* ResultLine() { return Control<QLabel>("ModResultLabel"); }
  QLabel* Verdict() { return Control<QLabel>("ModVerdictLabel"); }
  // isVisibleTo asks whether the label would show when its window does, so the answer does not
  // depend on the state of the top-level window itself.
  bool VerdictShown() { return Verdict()->isVisibleTo(window_.get()); }

  // One changed value, then "Modifikation erzeugen".
  void CreateWithTownHallAt18() {
    // One step up brings the radius to 18. The ASSERT lines below end only this helper when they
    // fail; the calling test records the failure and goes on.
    RaiseTownHallRadius({Qt::Key_Up});
    ClickControl("CreateModBtn");
    ASSERT_THAT(services_.standardErrors, IsEmpty());
    ASSERT_TRUE(fs::exists(ModInfo()));
  }
};

TEST_F(ModStateWindowTest, CreateSaysWhatWasWrittenAndWhereUntilTheNextAction) {
  EXPECT_TRUE(ResultLine()->isHidden());
  // With an empty list the answerer clicks nothing but still records each modal window it sees, so
  // an empty `asked` shows that a plain successful create opens no window.
  ModalAnswers answers({});
  CreateWithTownHallAt18();
  EXPECT_THAT(answers.asked, IsEmpty());
  EXPECT_TRUE(ResultLine()->isVisibleTo(window_.get()));
  // One line: the mod's folder keeps its start and its end, the tool tip names it whole; the co-op code is
  // the written mod's.
  const std::string code = ModFingerprint(ModFolder()).value_or("none");
  // The expected text is built from the folder on disk and the fingerprint of the mod just
  // written, so the code shown has to belong to these very files.
  const QString whole = "Modifikation geschrieben: ein geänderter Wert in „" +
                        QString::fromStdString(ModFolder().string()) +
                        "“. Koop-Code: " + QString::fromStdString(code);
  EXPECT_EQ(ResultLine()->toolTip(), whole);
  const QString shown = ResultLine()->text();
  // Measured with the label's own font against its inner width: the shortened text has to fit on
  // one line, since word wrap is off.
  EXPECT_LE(QFontMetrics(ResultLine()->font()).horizontalAdvance(shown),
            ResultLine()->contentsRect().width());
  EXPECT_FALSE(ResultLine()->wordWrap());
  // The fixture's folder below the temporary folder is longer than the line.
  EXPECT_THAT(shown.toStdString(),
              testing::AllOf(testing::StartsWith("Modifikation geschrieben: ein geänderter Wert in „/"),
                             testing::HasSubstr("…"),
                             testing::EndsWith("Ranges and Capacities“. Koop-Code: " + code)));
  // QLabel guesses the format by default, and a folder name that looks like markup would then be
  // rendered instead of shown letter by letter.
  EXPECT_EQ(ResultLine()->textFormat(), Qt::PlainText);

  // Saving counts as the next action: the result line is hidden again although the mod on disk is
  // still there.
  ClickControl("SaveBtn");
  EXPECT_TRUE(ResultLine()->isHidden());
}

// A value changed after the write parts the window from the mod: the line says the mod has the previous
// values, in the window's language, and the tool tip still tells what was written; the undo back to the
// written values makes the result true again, and the line shows it again.
TEST_F(ModStateWindowTest, AChangeAfterTheWriteSaysTheModHasThePreviousValuesUntilUndoneOrWrittenAgain) {
  ModalAnswers answers({});
  CreateWithTownHallAt18();
  const QString written = ResultLine()->text();
  const QString writtenTip = ResultLine()->toolTip();
  ASSERT_THAT(written.toStdString(), testing::StartsWith("Modifikation geschrieben: ein geänderter Wert"));
  const QString outdated =
      "Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.";

  RaiseTownHallRadius({Qt::Key_Up});  // still in the box: the line follows once the key is handled
  QCoreApplication::processEvents();
  EXPECT_EQ(ResultLine()->text(), outdated);
  EXPECT_EQ(ResultLine()->toolTip(), writtenTip);
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kEnglish));
  EXPECT_EQ(ResultLine()->text(),
            "Values changed since “Create modification”: the mod still has the previous ones.");
  // Back to German, because `written` and `outdated`, compared below, hold the German texts.
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));

  QTest::mouseClick(Control("BackImage"), Qt::LeftButton, {}, QPoint(470, 870));  // the box's edit ends
  // Undo takes back the second Up only. The box reads 18 again, the value the mod was written
  // with, so the first result text returns; Ctrl+Y then restores the later value and with it the
  // outdated notice.
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(TownHallRadiusText(), "18");
  EXPECT_EQ(ResultLine()->text(), written);
  QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ResultLine()->text(), outdated);

  ClickControl("CreateModBtn");
  EXPECT_THAT(ResultLine()->text().toStdString(),
              testing::StartsWith("Modifikation geschrieben: ein geänderter"));
  // Still one changed value in the same folder, so the text around the code stays the same and
  // only a new co-op code can make the tool tips differ.
  EXPECT_NE(ResultLine()->toolTip(), writtenTip) << "the new mod's code";
  window_->state().unsavedChanges = false;
}

// The mod's folder is either a real one, made by a create, or a symbolic link to a folder
// elsewhere whose contents have to survive the removal.
struct ResetCase {
  const char* name;
  bool modFolderIsALink;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in
// failures instead of the struct's raw bytes.
void PrintTo(const ResetCase& resetCase, std::ostream* out) {
  *out << resetCase.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class ResetThenCreate : public ModStateWindowTest, public ::testing::WithParamInterface<ResetCase> {};

// Puts a mod and a cache in place, resets all settings and then creates: with no changed value
// left, the create turns into a removal.
TEST_P(ResetThenCreate, RemovesTheModAndTheCacheKeepsTheGamesValuesAndSaysSo) {
  const fs::path elsewhere = root_ / "elsewhere";
  if (GetParam().modFolderIsALink) {
    WriteFile(elsewhere / "modinfo.json", "somebody else's");
    fs::create_directory_symlink(elsewhere, ModFolder());
  } else {
    CreateWithTownHallAt18();
  }
  WriteFile(Cache() / "assets.bin", "cached");
  {
    // The block ends this answerer and its 5 ms polling before the next one starts, so only one of
    // them sees the window opened by the create.
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
    ASSERT_THAT(answers.asked, ElementsAre("Alle Einstellungen zurücksetzen"));
  }
  // Precondition for the rest: a marker still showing would mean a changed value, and the create
  // would write a mod instead of removing it.
  ASSERT_THAT(VisibleMarkers(), IsEmpty());

  ModalAnswers answers({"OKBtn"});
  ClickControl("CreateModBtn");

  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_THAT(answers.asked, ElementsAre("Modifikation erzeugen"));
  EXPECT_EQ(messageForm_->message(), QString("\r") + kRemovedMessage + "\r");
  EXPECT_EQ(ResultLine()->text(), kRemovedMessage);
  // symlink_status looks at the link itself. A plain exists follows it and would report a link
  // left behind with its target deleted as gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(ModFolder())));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Cache())));
  // Compared row by row through the attribute values, so a difference in the file's whitespace
  // does not matter.
  EXPECT_EQ(Rows(SettingsFile()), Rows(kShippedSettings));
  EXPECT_FALSE(window_->state().unsavedChanges);
  if (GetParam().modFolderIsALink) {
    // Only the link may go: a removal that followed it would have deleted this file in the other
    // folder.
    EXPECT_EQ(ReadBytes(elsewhere / "modinfo.json"), "somebody else's");
  }
}

INSTANTIATE_TEST_SUITE_P(ModFolders, ResetThenCreate,
                         ::testing::Values(ResetCase{"folder", false}, ResetCase{"link", true}),
                         [](const ::testing::TestParamInfo<ResetCase>& case_info) {
                           // Becomes the suffix of the test's name, so the names must be unique
                           // and consist of letters, digits and underscores.
                           return case_info.param.name;
                         });

TEST_F(ModStateWindowTest, ACopyInThePlayersModsFolderIsReportedOncePerCreateAndLeftAlone) {
  const fs::path copy = Documents() / "Anno 1800" / "mods" / "Quaystead von früher";
  // The folder's name differs from that of ModFolder(), and the version is 99.0; the copy is
  // expected to be reported all the same.
  WriteFile(copy / "modinfo.json", "{\"ModID\": \"Quaystead Ranges and Capacities\", \"Version\": \"99.0\"}");

  // Each run raises the radius once more, so each create has a changed value to write. The
  // answerer is made anew because its list of buttons is used up after one click. The count of 1
  // in the second run shows that the notice does not pile up from run to run.
  for (int run = 0; run < 2; ++run) {
    ModalAnswers answers({"OKBtn"});
    RaiseTownHallRadius({Qt::Key_Up});
    ClickControl("CreateModBtn");
    EXPECT_THAT(answers.asked, ElementsAre("Modifikation erzeugen")) << run;
    const QString message = messageForm_->message();
    EXPECT_EQ(message.count("Eine ältere Kopie der Modifikation liegt in"), 1) << run;
    EXPECT_THAT(message.toStdString(), HasSubstr("„" + copy.string() + "“")) << run;
    EXPECT_THAT(message.toStdString(), HasSubstr("Modifikation geschrieben")) << run;
  }
  // The copy is reported but neither changed nor deleted, and the mod is still written to its own
  // folder.
  EXPECT_EQ(ReadBytes(copy / "modinfo.json"),
            "{\"ModID\": \"Quaystead Ranges and Capacities\", \"Version\": \"99.0\"}");
  EXPECT_TRUE(fs::exists(ModInfo()));
}

std::string RandomBytes(std::size_t count) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated. The bytes may
  // include zeros and line breaks, which is why they travel as a std::string with its length.
  std::mt19937 random(1800);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

struct VerdictCase {
  const char* name;
  std::function<void(const fs::path& log)> write;  // nothing: no log
  // Added to the modification time of modinfo.json to date the log: 60 makes the log a minute
  // newer than the mod, -60 a minute older, which leaves it without a verdict.
  int secondsAfterTheMod;
  const char* shown;       // nothing: ModVerdictLabel stays hidden
  const char* clickShows;  // a part of the message window's text after a click
};

// The cases cover the wording (no warning, one, several), logs that give no verdict, and damaged
// or very large logs. `clickShows` is null wherever `shown` is, since the test returns before the
// click.
const VerdictCase kVerdictCases[] = {
    {"loaded_without_warning",
     [](const fs::path& log) { WriteFile(log, std::string(kLoadOther) + kLoadOurs); }, 60,
     "Vom Spiel geladen", "Load [Quaystead] Values (18.7.3.4"},
    {"loaded_with_two_no_matching_node_warnings",
     [](const fs::path& log) {
       WriteFile(log, std::string(kLoadOther) + kLoadOurs + kOurWarning + kOurWarning);
     },
     60, "Vom Spiel geladen, 2 Warnungen", "No matching node for Path"},
    {"other_mods_only", [](const fs::path& log) { WriteFile(log, std::string(kLoadOther) + kLoadOther); }, 60,
     "Nicht geladen", "nennt diese Modifikation nicht"},
    {"log_older_than_the_mod",
     [](const fs::path& log) { WriteFile(log, std::string(kLoadOurs) + kOurWarning); }, -60, nullptr,
     nullptr},
    {"no_log", nullptr, 0, nullptr, nullptr},
    {"truncated_in_our_load_line",
     [](const fs::path& log) {
       // The other mod's line is whole and ours is cut to its first 100 characters, as in a log
       // that breaks off; that much still has to count as loaded.
       WriteFile(log, std::string(kLoadOther) + std::string(kLoadOurs).substr(0, 100));
     },
     60, "Vom Spiel geladen", "Quaystead Ranges and Capacities"},
    {"binary_bytes_around_our_lines",
     [](const fs::path& log) {
       // 262,144 random bytes stand before and after, 4,096 between our two lines. The "\n" before
       // each known line ends the random one, so that ours starts at the beginning of a line.
       WriteFile(log, RandomBytes(256 << 10) + "\n" + kLoadOurs + RandomBytes(4096) + "\n" + kOurWarning +
                          RandomBytes(256 << 10));
     },
     60, "Vom Spiel geladen, 1 Warnung", "No matching node for Path"},
    {"binary_bytes_only", [](const fs::path& log) { WriteFile(log, RandomBytes(1 << 20)); }, 60, nullptr,
     nullptr},
    {"huge_log_of_100_MB",
     [](const fs::path& log) {
       // The verdict needs both pieces, the load line for "geladen" and the warning for the count,
       // with a size of 100u << 20 = 104,857,600 given between them.
       WriteSparseFile(log, kLoadOurs, 100u << 20, std::string("\n") + kOurWarning);
     },
     60, "Vom Spiel geladen, 1 Warnung", "No matching node for Path"},
};

void PrintTo(const VerdictCase& verdictCase, std::ostream* out) {
  *out << verdictCase.name;
}

class GameVerdict : public ModStateWindowTest, public ::testing::WithParamInterface<VerdictCase> {};

// Walks through a whole game session. The mod is created first because the log is dated relative
// to its modinfo.json.
TEST_P(GameVerdict, ShowsOnceTheGameHasEnded) {
  CreateWithTownHallAt18();
  EXPECT_FALSE(VerdictShown());

  // The game starts with the new mod, writes its log, and ends.
  services_.gameRunning = true;
  // The label shows that the window has noticed the running game. Without this wait the start and
  // the end could both fall between two of its checks and go unseen.
  ASSERT_TRUE(WaitFor([this] { return Control<QLabel>("AnnoLabel")->isVisibleTo(window_.get()); }));
  if (GetParam().write) {
    GetParam().write(Log());
    // Set explicitly, so that which file is newer does not depend on how fast the test runs or how
    // finely the file system keeps time.
    fs::last_write_time(Log(),
                        fs::last_write_time(ModInfo()) + std::chrono::seconds(GetParam().secondsAfterTheMod));
  }
  QTest::qWait(1200);  // a tick while the game runs: nothing is read yet
  EXPECT_FALSE(VerdictShown());
  services_.gameRunning = false;
  ASSERT_TRUE(WaitFor([this] { return Control<QLabel>("AnnoLabel")->isHidden(); }));

  if (GetParam().shown == nullptr) {
    // An absence cannot be waited for, so the window gets another 100 ms after noticing the game's
    // end in which a wrong verdict could still appear.
    QTest::qWait(100);
    EXPECT_FALSE(VerdictShown());
    return;
  }
  ASSERT_TRUE(WaitFor([this] { return VerdictShown(); }));
  EXPECT_EQ(Verdict()->text(), GetParam().shown);
  // The verdict and the warning about the running game share one place in the window, so they must
  // not show together; the last step checks the change back.
  EXPECT_EQ(Verdict()->geometry(), Control<QLabel>("AnnoLabel")->geometry());

  ModalAnswers answers({"OKBtn"});
  QTest::mouseClick(Verdict(), Qt::LeftButton);
  EXPECT_THAT(answers.asked, ElementsAre("Meldungen des Spiels"));
  EXPECT_THAT(messageForm_->message().toStdString(), HasSubstr(GetParam().clickShows));
  EXPECT_THAT(messageForm_->message().toStdString(), HasSubstr(Log().string()));

  // The game starts again: the warning takes the place, the verdict waits.
  services_.gameRunning = true;
  ASSERT_TRUE(WaitFor([this] { return !VerdictShown(); }));
}

INSTANTIATE_TEST_SUITE_P(Logs, GameVerdict, ::testing::ValuesIn(kVerdictCases),
                         [](const ::testing::TestParamInfo<VerdictCase>& case_info) {
                           return case_info.param.name;
                         });

// The log of the game's last start is read at start-up too; a new create makes it old news.
class VerdictAtStartUp : public ModStateWindowTest {
 protected:
  void BeforeWindow() override {
    ModStateWindowTest::BeforeWindow();
    // Spelled out from Game() because ModFolder() needs the window, which does not exist yet.
    const fs::path modInfo = Game() / "mods" / "[ZZZ Quaystead] Ranges and Capacities" / "modinfo.json";
    WriteFile(modInfo, "{}");
    WriteFile(Log(), std::string(kLoadOurs) + kOurWarning + kOurWarning + kOurWarning);
    const auto now = fs::file_time_type::clock::now();
    // The log is one minute newer than the mod, so it speaks about this mod. Both times lie in the
    // past, so a create during the test dates the mod after the log and the verdict no longer
    // applies.
    fs::last_write_time(modInfo, now - std::chrono::minutes(2));
    fs::last_write_time(Log(), now - std::chrono::minutes(1));
  }
};

TEST_F(VerdictAtStartUp, ShowsAtOnceSpeaksTheChosenLanguageAndGoesWithTheNextCreate) {
  // Read without a wait: the verdict has to be there as soon as SetUp has finished.
  EXPECT_EQ(Verdict()->text(), "Vom Spiel geladen, 3 Warnungen");
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kEnglish));
  EXPECT_EQ(Verdict()->text(), "Loaded by the game, 3 warnings");
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
  EXPECT_EQ(Verdict()->text(), "Vom Spiel geladen, 3 Warnungen");

  RaiseTownHallRadius({Qt::Key_Up});
  ClickControl("CreateModBtn");
  EXPECT_FALSE(VerdictShown());
  // The result line is translated after the fact too, while the co-op code at its end stays that
  // of the mod on disk.
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kEnglish));
  EXPECT_THAT(ResultLine()->text().toStdString(), ::testing::StartsWith("Mod written: one changed value in"));
  EXPECT_THAT(ResultLine()->text().toStdString(),
              ::testing::EndsWith("Co-op code: " + ModFingerprint(ModFolder()).value_or("none")));
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
}

// The verdict's texts in both languages, read at start-up from a log of the public loader.
struct VerdictText {
  const char* name;
  std::string log;
  bool switchedOff;  // the mod's folder stands there as "-[ZZZ Quaystead] Ranges and Capacities"
  const char* german;
  const char* english;
  const char* clickShows;
};

void PrintTo(const VerdictText& verdictText, std::ostream* out) {
  *out << verdictText.name;
}

// Beside the wording, the cases fix what counts. An error after our loading line turns the verdict
// into "Nicht geladen"; errors outrank warnings, so two errors and a warning give "2 Fehler" with
// no word of the warning. Another mod's error that merely quotes our folder leaves ours loaded,
// without a warning.
const VerdictText kVerdictTexts[] = {
    {"one_error", std::string(kLoadingOurs) + kOurOpenFailure, false, "Nicht geladen: 1 Fehler",
     "Not loaded: 1 error", "Failed to open"},
    {"two_errors_and_a_warning",
     std::string(kLoadingOurs) + kOurFolderWarning + kOurNoModOpsRoot + kOurParseFailure, false,
     "Nicht geladen: 2 Fehler", "Not loaded: 2 errors", "Failed to parse"},
    {"switched_off_by_the_player", std::string(kLoadingOther) + kDisabledOurs, true,
     "Vom Spieler abgeschaltet", "Switched off by the player",
     "Disabled mod -[ZZZ Quaystead] Ranges and Capacities"},
    {"no_mods_found", kNoModsFound, false, "Nicht geladen", "Not loaded", "No mods found in"},
    {"another_mods_error_quoting_our_folder", std::string(kLoadingOurs) + kOtherErrorNamingOurs, false,
     "Vom Spiel geladen", "Loaded by the game", "Loading mod [ZZZ Quaystead] Ranges and Capacities"},
    {"a_warning_about_our_folder", std::string(kLoadingOurs) + kOurFolderWarning, false,
     "Vom Spiel geladen, 1 Warnung", "Loaded by the game, 1 warning", "No matching node for Path"},
};

class VerdictTexts : public ModStateWindowTest, public ::testing::WithParamInterface<VerdictText> {
 protected:
  void BeforeWindow() override {
    ModStateWindowTest::BeforeWindow();
    // A switched-off mod exists only under the name with the leading "-"; no folder with the plain
    // name is made in that case.
    const std::string folder = std::string(GetParam().switchedOff ? "-" : "") + std::string(kModFolderName);
    const fs::path modInfo = Game() / "mods" / folder / "modinfo.json";
    WriteFile(modInfo, "{\"ModID\": \"Quaystead Ranges and Capacities\"}");
    WriteFile(Log(), GetParam().log);
    const auto now = fs::file_time_type::clock::now();
    // A minute older than the log, as the log has to be newer than the mod to give a verdict.
    fs::last_write_time(modInfo, now - std::chrono::minutes(2));
    fs::last_write_time(Log(), now - std::chrono::minutes(1));
  }
};

// Each text is checked in German, in English and in German again, so a switch has to translate the
// verdict without losing its counts. The click afterwards has to show the loader's own line behind
// it.
TEST_P(VerdictTexts, SayWhatTheLoaderDidInTheChosenLanguage) {
  ASSERT_TRUE(VerdictShown());
  EXPECT_EQ(Verdict()->text(), GetParam().german);
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kEnglish));
  EXPECT_EQ(Verdict()->text(), GetParam().english);
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
  EXPECT_EQ(Verdict()->text(), GetParam().german);

  ModalAnswers answers({"OKBtn"});
  QTest::mouseClick(Verdict(), Qt::LeftButton);
  EXPECT_THAT(answers.asked, ElementsAre("Meldungen des Spiels"));
  EXPECT_THAT(messageForm_->message().toStdString(), HasSubstr(GetParam().clickShows));
}

INSTANTIATE_TEST_SUITE_P(Logs, VerdictTexts, ::testing::ValuesIn(kVerdictTexts),
                         [](const ::testing::TestParamInfo<VerdictText>& case_info) {
                           return case_info.param.name;
                         });

}  // namespace
}  // namespace quaystead
