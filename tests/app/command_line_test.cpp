// The real program's command line: arguments in, exit code, standard output and the files written out, with
// no display at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game_assets_sample.h"
#include "game_running_note.h"
#include "gamedata/game_values.h"
#include "gamedata/rda_archive.h"
#include "rda_writer.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using quaystead::test::ReadBytes;
using quaystead::test::WithoutGameNote;
using quaystead::test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// In milliseconds, and for a single wait: a program that hangs fails its test after 30 seconds
// instead of blocking the whole run. A test that walks a table starts the program once or more per
// row, and each of those waits has the full time to itself.
constexpr int kTimeout = 30000;

// The text with every run of spaces made one: the table's columns are as wide as their longest cell.
std::string Squeezed(const std::string& text) {
  // Only spaces are folded. Line breaks stay, so an expected text that begins or ends with "\n" is
  // still tied to the start or end of a line after squeezing: "Radius    15   15\n" becomes
  // "Radius 15 15\n".
  std::string squeezed;
  for (char c : text) {
    // The test for an empty result has to come before back(), which is undefined on an empty
    // string. A space at the very start is therefore kept.
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  }
  return squeezed;
}

// What one run of the program left behind. Run fills it by a brace list in this order, so the
// fields cannot be reordered without changing Run as well.
struct Outcome {
  // -1 stands for a program that crashed instead of ending. The tests expect 0, 1 or 2, so a crash
  // matches none of them.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The built program copied into a fresh program folder, a stand-in game folder named by the record, and no
// display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset.
class CommandLineTest : public ::testing::Test {
 protected:
  // GoogleTest calls this before every test, so each test starts from a folder of its own. A
  // failed ASSERT here also keeps the test's body from running, and no test works with an empty
  // root_.
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    root_ = temporary_.path().toStdString();
    PrepareSandbox();
  }

  // The program, its record and a stand-in game folder below root_.
  void PrepareSandbox() {
    // The parents are made too, so root_ itself need not exist yet; the co-op code test relies on
    // that for its second player. Call this once for each root_, because copy_file below throws
    // when its target is already there.
    fs::create_directories(root_ / "program");
    // A copy is run, not the built program in its own place, because the program unpacks its XMLG
    // folder beside itself. Run from the build folder, one test's settings would reach the next.
    fs::copy_file(QUAYSTEAD_EXECUTABLE, Executable());
    // No line here makes the folders above the executable, so this counts on WriteBytes making
    // them. The same holds for the record's folder below.
    WriteBytes(Game() / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    fs::create_directories(root_ / "run");
    // The runtime folder must belong to its user alone (mode 0700). Qt prints a warning on
    // standard error otherwise, and many tests here expect that stream to be empty.
    fs::permissions(root_ / "run", fs::perms::owner_all);
    // The record lies where XDG_CONFIG_HOME in Environment leads the program. The game's path goes
    // into the XML as it is, so root_ must not contain characters that XML reserves, such as "&"
    // or "<".
    WriteBytes(root_ / "config" / "Quaystead" / "registry.xml",
               "<Registry>\n  <Key hive=\"HKEY_CURRENT_USER\" "
               "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">\n    <Value "
               "name=\"GameLocation\">" +
                   Game().string() + "</Value>\n  </Key>\n</Registry>\n");
  }

  // These paths are worked out from root_ at every call. A test that points root_ to another
  // folder and calls PrepareSandbox again has moved all of them, and Run with them.
  fs::path Executable() const { return root_ / "program" / "quaystead"; }
  fs::path Game() const { return root_ / "Anno 1800"; }
  // This document is not part of the sandbox: the first ordinary command unpacks it. A test that
  // reads or overwrites it therefore runs "values" first.
  fs::path Settings() const { return root_ / "program" / "XMLG" / "BuildingsShort.xml"; }
  fs::path ModFolder() const { return Game() / "mods" / "[ZZZ Quaystead] Ranges and Capacities"; }

  // Built anew for each process from the machine's own environment, so PATH and library paths
  // stay. What would let the player's real desktop, folders or language in is then removed or
  // replaced.
  QProcessEnvironment Environment(const char* locale) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Not all of these concern the display. XDG_DATA_HOME has to go so that the data folder falls
    // back to .local/share below HOME, where the menu entry test looks. LANGUAGE has to go because
    // it can outrank LC_ALL when the language is chosen. The window tests put QT_QPA_PLATFORM and
    // QUAYSTEAD_TEST_BOXES back after this call.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "STEAM_DIR",
                                "LANGUAGE", "QUAYSTEAD_TEST_BOXES"}) {
      environment.remove(display);
    }
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "config").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "run").string()));
    environment.insert("HOME", QString::fromStdString((root_ / "home").string()));
    // LC_ALL overrides LANG and the other LC_ variables, so the language of a run depends on this
    // argument alone, unless the command line has --language.
    environment.insert("LC_ALL", locale);
    return environment;
  }

  // Starts the program, waits for its end and collects all it printed. Each call is a new process,
  // so only files carry anything from one command to the next. The locale is German by default: a
  // test that names none has to expect German text.
  Outcome Run(const QStringList& arguments, const char* locale = "de_DE.UTF-8") const {
    QProcess process;
    process.setProcessEnvironment(Environment(locale));
    // This is the temporary folder itself, not root_. The two are the same until the co-op code
    // test moves root_ to a folder inside it.
    process.setWorkingDirectory(temporary_.path());
    process.start(QString::fromStdString(Executable().string()), arguments);
    // EXPECT and not ASSERT, since ASSERT returns without a value and so works only in void
    // functions. After a timeout the outcome is still returned, but the test has failed already;
    // the QProcess destructor ends the child.
    EXPECT_TRUE(process.waitForFinished(kTimeout)) << arguments.join(' ').toStdString();
    // The exit code means something only after a normal exit, hence the -1 for a crash. Both
    // streams are passed on as raw bytes, so the typographic quotes and umlauts in the expected
    // texts are compared as UTF-8.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
  }

  // Removed with all its contents when the test's fixture object goes, including sandboxes made
  // later inside it.
  QTemporaryDir temporary_;
  // The current player's folder. It can be moved within temporary_ during a test; temporary_ stays
  // the owner.
  fs::path root_;
};

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
  // The rows cover three rules besides the texts: --language beats the locale ("--language en"
  // under de_DE prints English), "demo" with a help or version option prints and ends instead of
  // opening a window, and the short forms -h, -? and -v work like the long ones.
  const struct {
    QStringList arguments;
    const char* locale;
    const char* printed;
  } cases[] = {
      {{"--help"}, "de_DE.UTF-8", "Befehle:\n  values [--json]\n"},
      {{"-h"}, "de_DE.UTF-8", "  set NAME=WERT...\n      Setzt Werte und speichert sie."},
      {{"-h"}, "de_DE.UTF-8", "Aufruf: quaystead [Optionen] BEFEHL\n"},
      {{"-h"}, "de_DE.UTF-8", "|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|"},
      {{"-h"}, "en_GB.UTF-8", "  set NAME=VALUE...\n      Sets values and saves them."},
      {{"-h"}, "en_GB.UTF-8", "Usage: quaystead [options] COMMAND\n"},
      {{"-h"}, "de_DE.UTF-8", "\n  -h, --help         Zeigt diese Hilfe an.\n  -v, --version      "},
      {{"-?"}, "en_GB.UTF-8", "\n  -h, --help         Shows this help.\n  -v, --version      "},
      {{"--help"}, "en_GB.UTF-8", "Commands:\n  values [--json]\n"},
      {{"--language", "en", "--help"}, "de_DE.UTF-8", "  reset NAME...|--all\n"},
      {{"--language", "de", "--help"}, "en_GB.UTF-8", "Exit-Status: 0 Erfolg"},
      {{"--language", "fr", "--help"}, "de_DE.UTF-8", "Commandes :\n  values [--json]\n"},
      {{"--help"}, "pl_PL.UTF-8", "Polecenia:\n"},
      {{"demo", "--help"}, "de_DE.UTF-8", "Befehle:\n  values [--json]\n"},
      {{"demo", "-h"}, "en_GB.UTF-8", "Commands:\n  values [--json]\n"},
      {{"demo", "--version"}, "de_DE.UTF-8", "Quaystead 18.7.3.4\n"},
      {{"--version"}, "de_DE.UTF-8", "Quaystead 18.7.3.4\n"},
      {{"-v"}, "en_GB.UTF-8", "Quaystead 18.7.3.4\n"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.arguments.join(' ').toStdString() + " in " + example.locale);
    const Outcome outcome = Run(example.arguments, example.locale);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, HasSubstr(example.printed));
    // The stream is compared without WithoutGameNote, so help and version must stay silent here
    // whatever else is running.
    EXPECT_THAT(outcome.err, IsEmpty());
  }
  // Checked once after the loop, as every case shares one sandbox: a single case that unpacked the
  // templates would be noticed here.
  EXPECT_FALSE(fs::exists(root_ / "program" / "XMLG")) << "help and version write nothing";
}

// While the game runs, create-mod writes the mod and says, as the window does, that the game takes it at its
// next start.
TEST_F(CommandLineTest, CreateModWhileTheGameRunsSaysItTakesEffectAtTheNextStart) {
  // A copy of sleep under the game's file name gives a running process called Anno1800.exe. It
  // lies outside Game(), so the program has to notice it although it was not started from the
  // recorded folder.
  const fs::path game = root_ / "elsewhere" / "Anno1800.exe";
  fs::create_directories(game.parent_path());
  fs::copy_file("/bin/sleep", game);
  // Both values differ from the game's 15, so create-mod has a change to write in each case. With
  // no differing value it would remove the mod instead.
  const struct {
    const char* value;
    const char* locale;
    const char* said;
  } cases[] = {
      {"Lodge.Radius=20", "de_DE.UTF-8", "Das Spiel ist aktiv. Änderungen an den Modifikationen"},
      {"Lodge.Radius=21", "en_GB.UTF-8", "The game is running."},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.locale);
    ASSERT_EQ(Run({"set", example.value}).exitCode, 0);
    QProcess running;
    // The 30 seconds only need to outlast one create-mod; the process is killed as soon as that
    // has returned.
    running.start(QString::fromStdString(game.string()), {"30"});
    ASSERT_TRUE(running.waitForStarted());
    const Outcome outcome = Run({"create-mod"}, example.locale);
    // Ended and waited for before the checks, so that no copy of the "game" from this case is
    // still running when the next one begins.
    running.kill();
    running.waitForFinished();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(fs::exists(ModFolder() / "modinfo.json"));
    // The note comes on standard error although the command succeeded. That is why the tables
    // further down pass standard error through WithoutGameNote before they expect it to be empty.
    EXPECT_THAT(outcome.err, HasSubstr(example.said));
  }
}

// Without a display the window and the demo say so in the player's language and end with status 1, instead
// of the toolkit's abort; nothing is written.
TEST_F(CommandLineTest, WithoutADisplayTheWindowSaysWhy) {
  // No arguments at all means the window, and "demo" the window on a sample folder. Both must find
  // out that there is no display before Qt tries to load a platform plugin, since Qt ends the
  // process when it cannot.
  const struct {
    QStringList arguments;
    const char* locale;
    const char* said;
  } cases[] = {
      {{}, "de_DE.UTF-8", "Das Fenster braucht eine grafische Sitzung"},
      {{"demo"}, "de_DE.UTF-8", "„quaystead --help“ zeigt alle Befehle."},
      {{}, "en_GB.UTF-8", "The window needs a graphical session"},
      {{"demo"}, "en_GB.UTF-8", "“quaystead --help” shows every command."},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.arguments.join(' ').toStdString() + " in " + example.locale);
    const Outcome outcome = Run(example.arguments, example.locale);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr(example.said));
    // These words belong to Qt's own message for a missing display. Finding them would mean the
    // program had got as far as Qt's abort.
    EXPECT_THAT(outcome.err, Not(HasSubstr("Qt platform plugin")));
    EXPECT_THAT(outcome.out, IsEmpty());
  }
  EXPECT_FALSE(fs::exists(root_ / "program" / "XMLG")) << "a window that cannot be shown writes nothing";
}

// A sequence of commands on one program folder: each step's exit code, what it prints, and whether the
// settings document changed.
TEST_F(CommandLineTest, CommandsInGermanAndEnglish) {
  // What a step does to the settings document's bytes. kUnchanged is also right for a step that
  // writes other files, such as create-mod, which makes or removes only the mod.
  enum class Document { kUnchanged, kChanged };
  // The order of the rows matters, because each works on what the earlier ones left. One row sets
  // PublicService.3=20, AllBuildings.Value=50 and AllBuildings.Use=yes; the next therefore shows
  // PublicService.3 at 20 and PublicService.4, which was not named, at 50, and the later "reset
  // --all" prints "50 → 40" for it. A row put in between can change what all later rows have to
  // expect.
  const struct {
    QStringList arguments;
    const char* locale;
    // 0 is success, 1 a command that was understood but refused or failed, 2 a command line that
    // is wrong in form. "GuildHouse.Radius=14" gives 1, as 14 lies below the minimum of 15;
    // "GuildHouse.Radius" without a "=" gives 2.
    int exitCode;
    // An empty text here checks nothing, since every string contains the empty one. An empty err
    // below is stricter: it demands that nothing was printed there.
    const char* out;  // a part of the standard output, or nothing
    const char* err;  // a part of the standard error output, or nothing
    Document settings;
  } steps[] = {
      // A first command unpacks the template, as the window's first start does.
      {{"values"},
       "de_DE.UTF-8",
       0,
       "\nGuildHouse.Radius 15 15 15-125\nGuildHouse.IslandWide no no -\nGuildHouse.Items GuildHouse "
       "GuildHouse -\n",
       "",
       Document::kUnchanged},
      {{"frobnicate"},
       "de_DE.UTF-8",
       2,
       "",
       "Einen Befehl „frobnicate“ gibt es nicht.",
       Document::kUnchanged},
      {{"frobnicate"}, "en_GB.UTF-8", 2, "", "There is no command “frobnicate”.", Document::kUnchanged},
      {{"--json"}, "de_DE.UTF-8", 2, "", "Es fehlt der Befehl.", Document::kUnchanged},
      {{"values", "--all"},
       "de_DE.UTF-8",
       2,
       "",
       "Der Befehl „values“ kennt die Option --all nicht.",
       Document::kUnchanged},
      {{"--language", "xx", "values"},
       "de_DE.UTF-8",
       2,
       "",
       "Die Sprache „xx“ gibt es nicht; möglich sind: de, en, fr, it, es, pl, ru, pt_BR.",
       Document::kUnchanged},
      {{"--bogus", "values"}, "en_GB.UTF-8", 2, "", "There is no option “--bogus”.", Document::kUnchanged},
      {{"--help-all"}, "en_GB.UTF-8", 2, "", "There is no option “--help-all”.", Document::kUnchanged},
      {{"values", "-x"}, "de_DE.UTF-8", 2, "", "Eine Option „-x“ gibt es nicht.", Document::kUnchanged},
      {{"set"}, "de_DE.UTF-8", 2, "", "„set“ braucht mindestens ein NAME=WERT.", Document::kUnchanged},
      {{"set", "GuildHouse.Radius"},
       "en_GB.UTF-8",
       2,
       "",
       "“GuildHouse.Radius” is not of the form NAME=VALUE.",
       Document::kUnchanged},
      {{"reset"}, "de_DE.UTF-8", 2, "", "„reset“ braucht Namen oder --all.\n", Document::kUnchanged},
      {{"reset", "--all", "Lodge.Radius"},
       "en_GB.UTF-8",
       2,
       "",
       "“reset” needs names or --all, not both.",
       Document::kUnchanged},
      {{"set", "GuildHouse.Radius=14"},
       "de_DE.UTF-8",
       1,
       "",
       "GuildHouse.Radius muss zwischen 15 und 125 liegen, nicht 14.\nEs wurde nichts geschrieben.",
       Document::kUnchanged},
      {{"set", "GuildHouse.Radius=20", "Lodge.Radius=16", "guildhouse.RADIUS=30"},
       "de_DE.UTF-8",
       1,
       "",
       "Der Wert GuildHouse.Radius ist zweimal angegeben.\nEs wurde nichts geschrieben.",
       Document::kUnchanged},
      {{"set", "Lodge.IslandWide=yes", "Lodge.IslandWide=no"},
       "en_GB.UTF-8",
       1,
       "",
       "The value Lodge.IslandWide is given twice.\nNothing was written.",
       Document::kUnchanged},
      {{"set", "Goods.LogisticRamp=3", "Nope.Value=4", "Lodge.IslandWide=maybe"},
       "en_GB.UTF-8",
       1,
       "",
       "There is no value “Nope.Value”.\nLodge.IslandWide is “yes” or “no”, not “maybe”.\nNothing was "
       "written.",
       Document::kUnchanged},
      {{"reset", "PublicService.32"},
       "de_DE.UTF-8",
       1,
       "",
       "Einen Wert „PublicService.32“ gibt es nicht.",
       Document::kUnchanged},
      {{"set", "PublicService.3=20", "AllBuildings.Value=50", "AllBuildings.Use=yes", "GuildHouse.Radius=20",
        "TownHall.Items=TownHall,Lodge"},
       "de_DE.UTF-8",
       0,
       "GuildHouse.Radius: 15 → 20\nTownHall.Items: TownHall → TownHall,Lodge\n",
       "",
       Document::kChanged},
      {{"values"},
       "de_DE.UTF-8",
       0,
       "PublicService.3 20 30 12-150 ja\nPublicService.4 50 40 12-150 ja\n",
       "",
       Document::kUnchanged},
      {{"values"},
       "en_GB.UTF-8",
       0,
       "Name Value Game value Range Differs\nGuildHouse.Radius 20 15 15-125 yes\n",
       "",
       Document::kUnchanged},
      {{"values", "--json"},
       "en_GB.UTF-8",
       0,
       "  \"GuildHouse.Radius\": {\"value\": 20, \"game\": 15, \"min\": 15, \"max\": 125, \"differs\": "
       "true},\n",
       "",
       Document::kUnchanged},
      {{"--language", "en", "values", "--json"},
       "de_DE.UTF-8",
       0,
       "  \"TownHall.Items\": {\"value\": [\"TownHall\", \"Lodge\"], \"game\": [\"TownHall\"], \"min\": "
       "null, "
       "\"max\": null, \"differs\": true},\n  \"HarbourOffice.Radius\"",
       "",
       Document::kUnchanged},
      {{"create-mod"}, "de_DE.UTF-8", 0, "Modifikation geschrieben: ", "", Document::kUnchanged},
      {{"create-mod"}, "de_DE.UTF-8", 0, "Ranges and Capacities“.\nKoop-Code: ", "", Document::kUnchanged},
      {{"status"}, "en_GB.UTF-8", 0, "(from the program's record)\nMods folder: ", "", Document::kUnchanged},
      {{"status"}, "de_DE.UTF-8", 0, "Ranges and Capacities“\nKoop-Code: ", "", Document::kUnchanged},
      {{"check"},
       "de_DE.UTF-8",
       0,
       "ok: Warensteuerung: geladen\nok: Jede Änderung findet ihr Ziel im Spiel\n",
       "",
       Document::kUnchanged},
      {{"reset", "GuildHouse.Radius"},
       "en_GB.UTF-8",
       0,
       "GuildHouse.Radius: 20 → 15\nSaved.\n",
       "",
       Document::kChanged},
      {{"reset", "--all"}, "de_DE.UTF-8", 0, "PublicService.4: 50 → 40\n", "", Document::kChanged},
      {{"create-mod"}, "en_GB.UTF-8", 0, "No changes: the mod was removed.", "", Document::kUnchanged},
      {{"values", "--json"},
       "de_DE.UTF-8",
       0,
       "\"AllBuildings.Use\": {\"value\": false, \"game\": false",
       "",
       Document::kUnchanged},
      {{"set", "TownHall.Items="},
       "de_DE.UTF-8",
       0,
       "TownHall.Items: TownHall → -\n",
       "",
       Document::kChanged},
      {{"reset", "TownHall.Items"},
       "en_GB.UTF-8",
       0,
       "TownHall.Items: - → TownHall\n",
       "",
       Document::kChanged},
      {{"set", "Lodge.Radius=20"}, "en_GB.UTF-8", 0, "Lodge.Radius: 15 → 20\n", "", Document::kChanged},
      {{"create-mod"}, "en_GB.UTF-8", 0, "Mod written: one changed value in “", "", Document::kUnchanged},
      {{"create-mod"}, "en_GB.UTF-8", 0, "Ranges and Capacities”.\nCo-op code: ", "", Document::kUnchanged},
      {{"reset", "--all"}, "de_DE.UTF-8", 0, "Lodge.Radius: 20 → 15\n", "", Document::kChanged},
      {{"create-mod"},
       "de_DE.UTF-8",
       0,
       "Keine Änderungen: die Modifikation wurde entfernt.",
       "",
       Document::kUnchanged},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.arguments.join(' ').toStdString() + " in " + step.locale);
    // Read before the command runs. Only the first step can find no document, and the empty string
    // then marks that there is nothing to compare with.
    const std::string before = fs::exists(Settings()) ? ReadBytes(Settings()) : std::string();
    const Outcome outcome = Run(step.arguments, step.locale);
    EXPECT_EQ(outcome.exitCode, step.exitCode) << outcome.err;
    // Both sides are squeezed, so the rows can be written with single spaces and do not depend on
    // the widths the table's columns happen to get.
    EXPECT_THAT(Squeezed(outcome.out), HasSubstr(Squeezed(step.out)));
    if (*step.err == '\0') {
      EXPECT_THAT(WithoutGameNote(outcome.err), IsEmpty());
    } else {
      EXPECT_THAT(outcome.err, HasSubstr(step.err));
      // Wrong use always has to point to the help, whatever the message itself says; the rows need
      // not repeat that.
      if (step.exitCode == 2) {
        EXPECT_THAT(outcome.err, HasSubstr("--help"));
      }
    }
    // Holds after the very first step and must stay true, also after refusals. ASSERT, because the
    // comparisons below read the document.
    ASSERT_TRUE(fs::exists(Settings()));
    // The first step is let through although it creates the document: it is marked kUnchanged, but
    // there was nothing before it.
    if (step.settings == Document::kUnchanged && !before.empty()) {
      EXPECT_EQ(ReadBytes(Settings()), before);
    }
    // Only the fact of a change is checked, not the new contents, which a following "values" or
    // "reset" row shows. A step that sets a value it already has would fail here if the bytes stay
    // the same.
    if (step.settings == Document::kChanged) {
      EXPECT_NE(ReadBytes(Settings()), before);
    }
  }
  // " ja" is the last column's entry for a value that differs from the game's. The check depends
  // on Run's German default: in English the column says "yes", and it would pass without testing
  // anything.
  EXPECT_THAT(Run({"values"}).out, Not(HasSubstr(" ja\n"))) << "nothing differs after reset --all";
  EXPECT_FALSE(fs::exists(ModFolder())) << "create-mod removed the mod when nothing differed";
}

// A broken settings document: what reads it says which document and why, and nothing is written.
TEST_F(CommandLineTest, ABrokenDocumentIsReportedAndNothingIsWritten) {
  // Unpacks the templates first, so that the broken text below replaces an existing document and
  // is not itself taken for a first start.
  ASSERT_EQ(Run({"values"}).exitCode, 0);
  // The text ends in the middle of a tag, so no XML parser can accept it.
  WriteBytes(Settings(), "<Buildings><Building Type=\"GHR\"");
  // "check" differs from the others: the broken document is one of its findings, so it goes to
  // standard output with the report, while the other commands put it on standard error. All of
  // them end with 1.
  const struct {
    QStringList arguments;
    const char* out;
    const char* err;
  } cases[] = {
      {{"values"}, "", "BuildingsShort.xml"},
      {{"set", "GuildHouse.Radius=20"}, "", "Es wurde nichts gespeichert."},
      {{"create-mod"}, "", "Es wurde nichts gespeichert und keine Modifikation erzeugt."},
      {{"check"}, "FEHLER: Itemgebäude: ", ""},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.arguments.join(' ').toStdString());
    const Outcome outcome = Run(example.arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, HasSubstr(example.out));
    EXPECT_THAT(outcome.err, HasSubstr(example.err));
    // Compared after every case, so that a command that repaired or replaced the document cannot
    // make the later cases pass on a good one.
    EXPECT_EQ(ReadBytes(Settings()), "<Buildings><Building Type=\"GHR\"");
    EXPECT_FALSE(fs::exists(ModFolder()));
  }
}

// The command line takes the window's lock: while the window runs, a write is refused and nothing is written;
// a command that only reads still answers.
TEST_F(CommandLineTest, AWriteWhileTheWindowRunsIsRefused) {
  ASSERT_EQ(Run({"values"}).exitCode, 0);
  // Taken while nothing else runs; at the end it is the proof that no refused command wrote,
  // whatever its exit code said.
  const std::string settings = ReadBytes(Settings());
  // Started by hand because Run waits for the program's end. If an ASSERT leaves the test early,
  // the QProcess destructor kills the window, so it does not outlive the test.
  QProcess window;
  QProcessEnvironment environment = Environment("de_DE.UTF-8");
  // Qt's offscreen platform draws into memory, so the window can open without a display. It has to
  // be set after Environment, which removes this variable and the next.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
  environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
  window.setProcessEnvironment(environment);
  window.start(QString::fromStdString(Executable().string()), {});
  ASSERT_TRUE(window.waitForStarted(kTimeout));
  while (!window.canReadLine()) ASSERT_TRUE(window.waitForReadyRead(kTimeout)) << "the window did not show";
  // The line tells that the window is up. Commands sent right after the start could run before the
  // window holds its lock and would then succeed, so the test must wait for this.
  ASSERT_THAT(window.readLine().toStdString(), HasSubstr("window shown"));

  for (const char* locale : {"de_DE.UTF-8", "en_GB.UTF-8"}) {
    SCOPED_TRACE(locale);
    // One of each command that writes, in both languages. They are refused with 1, not 2, because
    // the command line itself is right.
    for (const QStringList& write : {QStringList{"set", "GuildHouse.Radius=20"},
                                     QStringList{"reset", "--all"}, QStringList{"create-mod"}}) {
      SCOPED_TRACE(write.join(' ').toStdString());
      const Outcome refused = Run(write, locale);
      EXPECT_EQ(refused.exitCode, 1);
      EXPECT_THAT(refused.err,
                  HasSubstr(std::string(locale).starts_with("de")
                                ? "Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es "
                                  "wurde nichts geschrieben."
                                : "Quaystead is running (the window or another command); nothing was "
                                  "written."));
      EXPECT_THAT(refused.out, IsEmpty());
    }
    // Run while the window is still open: reading needs no lock.
    EXPECT_EQ(Run({"values"}, locale).exitCode, 0);
  }
  EXPECT_EQ(ReadBytes(Settings()), settings);
  EXPECT_FALSE(fs::exists(ModFolder()));
  // kill ends the process at once, with no chance to give its lock back. The last command below
  // thus also shows that a lock whose holder has died does not block the next writer.
  window.kill();
  window.waitForFinished(kTimeout);
  EXPECT_EQ(Run({"set", "GuildHouse.Radius=20"}).exitCode, 0) << "once the window has ended";
}

// `quaystead demo`: the window on a stand-in game folder in a temporary folder of its own, its title saying
// so; the player's record, program folder and mods stay as they were.
TEST_F(CommandLineTest, TheDemoLeavesThePlayersFilesAlone) {
  // This is not a valid mod description, so any rewriting of the file by the demo shows as other
  // bytes.
  WriteBytes(ModFolder() / "modinfo.json", "the player's own mod");
  const fs::path record = root_ / "config" / "Quaystead" / "registry.xml";
  const std::string recordBefore = ReadBytes(record);
  // The demo makes its sandbox below TMPDIR, so the folder must exist beforehand. Placing it under
  // root_ lets the test find the sandbox and has it removed with the rest, even though the demo is
  // killed and cannot clean up.
  fs::create_directories(root_ / "tmp");
  QProcess demo;
  QProcessEnvironment environment = Environment("en_GB.UTF-8");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
  environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
  environment.insert("TMPDIR", QString::fromStdString((root_ / "tmp").string()));
  demo.setProcessEnvironment(environment);
  demo.start(QString::fromStdString(Executable().string()), {"demo"});
  ASSERT_TRUE(demo.waitForStarted(kTimeout));
  while (!demo.canReadLine()) ASSERT_TRUE(demo.waitForReadyRead(kTimeout)) << "the demo did not show";
  // The whole line is compared, not a part, so the version, the button's text and the title are
  // all fixed, in the English of the locale given above.
  EXPECT_EQ(
      demo.readLine().toStdString(),
      "window shown, Version=18.7.3.4, CreateModBtn=Create modification, Title=Quaystead – demo on a sample "
      "game folder (your game stays untouched)\n");

  std::vector<fs::path> sandboxes;
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "tmp")) {
    if (entry.path().filename().string().starts_with("quaystead-demo-")) sandboxes.push_back(entry.path());
  }
  // Exactly one folder must be there; ASSERT, because front() on an empty vector is undefined.
  ASSERT_EQ(sandboxes.size(), 1u);
  const fs::path sandbox = sandboxes.front();
  // The demo's sandbox has the same layout as PrepareSandbox makes: a game folder, a program
  // folder with its unpacked settings, and a record that names this game folder and not the
  // player's.
  EXPECT_TRUE(fs::exists(sandbox / "Anno 1800" / "Bin" / "Win64" / "Anno1800.exe"));
  EXPECT_TRUE(fs::is_directory(sandbox / "Anno 1800" / "mods"));
  EXPECT_TRUE(fs::exists(sandbox / "program" / "XMLG" / "BuildingsShort.xml"));
  EXPECT_THAT(ReadBytes(sandbox / "config" / "Quaystead" / "registry.xml"),
              HasSubstr("<Value name=\"GameLocation\">" + (sandbox / "Anno 1800").string() + "</Value>"));
  EXPECT_EQ(ReadBytes(record), recordBefore);
  // Has to stand before the "set" below, which is run in the player's own program folder and
  // unpacks XMLG there.
  EXPECT_FALSE(fs::exists(root_ / "program" / "XMLG"));
  EXPECT_EQ(ReadBytes(ModFolder() / "modinfo.json"), "the player's own mod");
  // The demo is still running at this point. The same command is refused while the ordinary window
  // runs, so success here means the two do not share a lock.
  EXPECT_EQ(Run({"set", "GuildHouse.Radius=20"}).exitCode, 0) << "the demo holds a lock of its own";
  demo.kill();
  demo.waitForFinished(kTimeout);
}

// Every file below the program folder and the folder shared between players, by its path below root_, with
// its bytes; the program itself left out.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  // Only these two folders are walked. The home folder has to stay out, because every run writes
  // its log there and each step would then show a changed file.
  for (const char* top : {"program", "shared"}) {
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / top, missing)) {
      // Folders are passed over, so an empty folder that is made or removed does not show in the
      // comparison. The program is left out by its exact file name, which saves reading it twice
      // for every step.
      if (!entry.is_regular_file() || entry.path().filename() == "quaystead") continue;
      // Keys are relative and use forward slashes, for example "program/presets/Koop.quaystead",
      // the form in which the steps name their files.
      files.emplace(entry.path().lexically_relative(root).generic_string(), ReadBytes(entry.path()));
    }
  }
  return files;
}

// The paths written, made or removed between the two.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  // Compares contents, not times: a file written again with the same bytes does not count. A
  // second export of the same preset prints "Replaced" and still expects an empty list.
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : after) {
    const auto earlier = before.find(path);
    if (earlier == before.end() || earlier->second != bytes) changed.push_back(path);
  }
  // The first loop cannot see files that are gone, as it walks only the later state.
  for (const auto& [path, bytes] : before) {
    if (!after.contains(path)) changed.push_back(path);
  }
  // Removed paths were added after all others, so the list is sorted to be comparable with a
  // written one. From {a, b} to {b with other bytes, c} the loops give b, c, a, and the result is
  // a, b, c.
  std::ranges::sort(changed);
  return changed;
}

// The presets on the command line, in German and English: each step's exit code, what it prints, and every
// file it writes, makes or removes; a refusal writes nothing.
TEST_F(CommandLineTest, PresetCommandsInGermanAndEnglish) {
  // Without this the unpacked templates would count as files changed by the first step, which
  // expects none.
  ASSERT_EQ(Run({"values"}).exitCode, 0) << "the template folder unpacked before the first step";
  const fs::path shared = root_ / "shared" / "Koop.quaystead";
  const fs::path hostile = root_ / "shared" / "Kaputt.quaystead";
  // A preset of a later format is not refused: PublicService.5 still goes from 35 to 70 with exit
  // code 0, and a note on standard error names the newer version.
  const fs::path newer = root_ / "shared" / "Neuer.quaystead";
  WriteBytes(
      hostile,
      "<QuaysteadPreset format=\"1\">\n<Value name=\"PublicService.4\">9999</Value></QuaysteadPreset>");
  WriteBytes(
      newer,
      "<QuaysteadPreset format=\"2\" program=\"99.0.0.1\">\n<Value name=\"PublicService.5\">70</Value>\n"
      "<Value name=\"Zoo.Radius\">30</Value></QuaysteadPreset>");
  const auto path = [](const fs::path& file) { return QString::fromStdString(file.string()); };
  const std::string settings = "program/XMLG/BuildingsShort.xml";
  const std::string koop = "program/presets/Koop.quaystead";
  // The steps build on each other. "Koop" is saved with TownHall.Radius 40, replaced with 41, then
  // put back to 40, so that applying it after "reset --all" prints "17 → 40". Saving as "koop"
  // finds the same preset whatever the case and changes no byte. Importing it while "Koop" exists
  // gives "Koop 2" and leaves the first alone.
  const struct {
    QStringList arguments;
    const char* locale;
    int exitCode;
    const char* out;
    const char* err;
    // The complete list of files a step may touch, in sorted order. An empty one means that
    // nothing below the two folders changed, which each refusal and each dry run has to meet.
    std::vector<std::string> changed;
  } steps[] = {
      {{"preset", "list"}, "de_DE.UTF-8", 0, "Spielwerte\n", "", {}},
      {{"set", "PublicService.4=60", "TownHall.Radius=40"}, "de_DE.UTF-8", 0, "", "", {settings}},
      {{"preset", "save", "Koop"}, "de_DE.UTF-8", 0, "Voreinstellung „Koop“ gespeichert.", "", {koop}},
      {{"set", "TownHall.Radius=41"}, "de_DE.UTF-8", 0, "", "", {settings}},
      {{"preset", "save", "Koop"},
       "en_GB.UTF-8",
       0,
       "Preset “Koop” replaced with the current values.",
       "",
       {koop}},
      {{"set", "TownHall.Radius=40"}, "de_DE.UTF-8", 0, "", "", {settings}},
      {{"preset", "save", "Koop"},
       "de_DE.UTF-8",
       0,
       "Voreinstellung „Koop“ durch die aktuellen Werte ersetzt.",
       "",
       {koop}},
      {{"preset", "save", "koop"},
       "de_DE.UTF-8",
       0,
       "Voreinstellung „Koop“ durch die aktuellen Werte ersetzt.",
       "",
       {}},
      {{"preset", "save", "Spielwerte"}, "en_GB.UTF-8", 1, "", "is built in", {}},
      {{"preset", "save", "../Koop"}, "de_DE.UTF-8", 1, "", "„../Koop“ kann nicht der Name", {}},
      {{"preset", "save", "CON"},
       "en_GB.UTF-8",
       1,
       "",
       "“CON” cannot be the name of a preset: Windows keeps it",
       {}},
      {{"preset", "save", "lpt1.x"}, "de_DE.UTF-8", 1, "", "sein: Windows hält ihn für ein Gerät frei", {}},
      {{"preset", "save"}, "de_DE.UTF-8", 2, "", "„preset save“ braucht ein Argument.", {}},
      {{"preset", "export", "Koop"}, "en_GB.UTF-8", 2, "", "“preset export” takes 2 arguments.", {}},
      {{"preset", "list"}, "en_GB.UTF-8", 0, "Spielwerte\nKoop\n", "", {}},
      {{"reset", "--all"}, "de_DE.UTF-8", 0, "", "", {settings}},
      {{"preset", "apply", "Koop", "--dry-run"},
       "de_DE.UTF-8",
       0,
       "TownHall.Radius: 17 → 40\nPublicService.4: 40 → 60\nProbelauf: es wurde nichts geschrieben.",
       "",
       {}},
      {{"preset", "apply", "Koop", "--dry-run"}, "en_GB.UTF-8", 0, "Dry run: nothing was written.", "", {}},
      {{"preset", "apply", "KOOP", "--dry-run"}, "en_GB.UTF-8", 0, "PublicService.4: 40 → 60", "", {}},
      {{"preset", "apply", "Koop"}, "en_GB.UTF-8", 0, "PublicService.4: 40 → 60\nSaved.", "", {settings}},
      {{"preset", "apply", "Koop"}, "de_DE.UTF-8", 0, "Kein Wert hat sich geändert; gespeichert.", "", {}},
      {{"preset", "export", "Koop", path(shared)},
       "de_DE.UTF-8",
       0,
       "Geschrieben: ",
       "",
       {"shared/Koop.quaystead"}},
      {{"preset", "export", "Spielwerte", path(root_ / "shared" / "Spielwerte.quaystead")},
       "en_GB.UTF-8",
       0,
       "shared/Spielwerte.quaystead\n",
       "",
       {"shared/Spielwerte.quaystead"}},
      {{"preset", "export", "Koop", path(shared)}, "de_DE.UTF-8", 0, "Ersetzt: ", "", {}},
      {{"preset", "export", "Koop", path(shared)}, "en_GB.UTF-8", 0, "Replaced: ", "", {}},
      {{"preset", "export", "Koop", path(root_ / "shared")},
       "de_DE.UTF-8",
       1,
       "",
       "shared“ konnte nicht geschrieben werden: Dort steht ein Ordner.",
       {}},
      {{"preset", "export", "Koop", path(root_ / "shared")},
       "en_GB.UTF-8",
       1,
       "",
       "shared” could not be written: There is a folder in its place.",
       {}},
      {{"preset", "export", "Nirgends", path(root_ / "shared" / "Nirgends.quaystead")},
       "en_GB.UTF-8",
       1,
       "",
       "There is no preset “Nirgends”.",
       {}},
      {{"preset", "delete", "Spielwerte"}, "de_DE.UTF-8", 1, "", "eingebaut", {}},
      {{"preset", "delete", "Spielwerte"}, "en_GB.UTF-8", 1, "", "built in", {}},
      {{"preset", "delete", "Koop"}, "de_DE.UTF-8", 0, "Entfernt: ", "", {koop}},
      {{"preset", "delete", "Koop"}, "en_GB.UTF-8", 1, "", "There is no preset “Koop”.", {}},
      {{"preset", "apply", "Koop"}, "de_DE.UTF-8", 1, "", "Eine Voreinstellung „Koop“ gibt es nicht.", {}},
      {{"preset", "import", path(shared)},
       "de_DE.UTF-8",
       0,
       "Voreinstellung „Koop“ gespeichert.",
       "",
       {koop}},
      {{"preset", "import", path(shared)},
       "en_GB.UTF-8",
       0,
       "Preset “Koop 2” saved.",
       "",
       {"program/presets/Koop 2.quaystead"}},
      {{"preset", "import", path(root_ / "shared" / "Spielwerte.quaystead")},
       "de_DE.UTF-8",
       0,
       "Voreinstellung „Spielwerte 2“ gespeichert.",
       "",
       {"program/presets/Spielwerte 2.quaystead"}},
      {{"preset", "import", path(hostile)}, "de_DE.UTF-8", 1, "", "Zeile 2: PublicService.4", {}},
      {{"preset", "import", path(root_ / "shared" / "Fehlt.quaystead")}, "en_GB.UTF-8", 1, "", "Fehlt", {}},
      {{"reset", "--all"}, "de_DE.UTF-8", 0, "", "", {settings}},
      {{"preset", "apply", path(shared)}, "de_DE.UTF-8", 0, "TownHall.Radius: 17 → 40", "", {settings}},
      {{"preset", "apply", "Spielwerte"}, "en_GB.UTF-8", 0, "TownHall.Radius: 40 → 17", "", {settings}},
      {{"preset", "apply", path(hostile)}, "de_DE.UTF-8", 1, "", "Zeile 2", {}},
      {{"preset", "apply", path(hostile)}, "en_GB.UTF-8", 1, "", "Line 2", {}},
      {{"preset", "apply", path(hostile), "--dry-run"}, "de_DE.UTF-8", 1, "", "wurde nicht übernommen", {}},
      {{"preset", "apply", path(root_ / "shared" / "Fehlt.quaystead")},
       "de_DE.UTF-8",
       1,
       "",
       "kann nicht gelesen werden",
       {}},
      {{"preset", "apply", "Fehlt.quaystead"}, "en_GB.UTF-8", 1, "", "cannot be read", {}},
      {{"preset", "apply", path(newer), "--dry-run"},
       "de_DE.UTF-8",
       0,
       "PublicService.5: 35 → 70\nProbelauf",
       "neueren Version 99.0.0.1",
       {}},
      {{"preset", "apply", path(newer)},
       "en_GB.UTF-8",
       0,
       "Saved.",
       "the newer version 99.0.0.1",
       {settings}},
      {{"preset", "frobnicate"}, "de_DE.UTF-8", 2, "", "list", {}},
      {{"preset", "apply"}, "de_DE.UTF-8", 2, "", "preset apply", {}},
      {{"preset", "save", "Koop", "Noch"}, "en_GB.UTF-8", 2, "", "preset save", {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.arguments.join(' ').toStdString() + " in " + step.locale);
    // Taken anew for each step, so a step answers only for its own changes and not for those of
    // earlier ones.
    const std::map<std::string, std::string> before = FilesBelow(root_);
    const Outcome outcome = Run(step.arguments, step.locale);
    EXPECT_EQ(outcome.exitCode, step.exitCode) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(step.out));
    if (*step.err == '\0') {
      EXPECT_THAT(WithoutGameNote(outcome.err), IsEmpty());
    } else {
      EXPECT_THAT(outcome.err, HasSubstr(step.err));
    }
    // Compared for equality, so one file too many fails as surely as one that is missing.
    EXPECT_EQ(Changed(before, FilesBelow(root_)), step.changed);
  }
  // By now the first "Koop" has been deleted and this one imported from the shared file, so equal
  // bytes cover the way out and the way back in.
  EXPECT_EQ(ReadBytes(shared), ReadBytes(root_ / koop)) << "exported and imported as it was";
  // The copy has another name but the same bytes, so the contents do not depend on the name the
  // preset goes by.
  EXPECT_EQ(ReadBytes(root_ / "program/presets/Koop 2.quaystead"), ReadBytes(shared));
  EXPECT_THAT(Run({"preset", "apply", QString::fromStdString(hostile.string())}).err,
              HasSubstr(hostile.string() + "“ wurde nicht übernommen: Zeile 2: PublicService.4"));
}

// Two players, one the preset's maker in German, the other with rows of other names in English: the same
// co-op code for the same values; one value apart, another code.
TEST_F(CommandLineTest, TheSamePresetGivesTheSameCoOpCodeInTwoSandboxes) {
  // Kept as a full path before root_ moves below, so the second player can still read the first
  // one's file.
  const fs::path shared = root_ / "Koop.quaystead";
  const QString sharedText = QString::fromStdString(shared.string());
  ASSERT_EQ(
      Run({"set", "PublicService.4=60", "Lodge.Items=Lodge,GuildHouse", "Goods.KontorStorage=350"}).exitCode,
      0);
  ASSERT_EQ(Run({"preset", "save", "Koop"}).exitCode, 0);
  ASSERT_EQ(Run({"preset", "export", "Koop", sharedText}).exitCode, 0);
  ASSERT_EQ(Run({"create-mod"}).exitCode, 0);
  const std::string mine = Run({"status"}).out;
  const std::size_t at = mine.find("Koop-Code: ");
  ASSERT_NE(at, std::string::npos) << mine;
  // "Koop-Code: " is 11 characters long, so the code begins 11 after the place found, and 9
  // characters are taken. Only the code is kept because the English status has other words in
  // front of it.
  const std::string code = mine.substr(at + 11, 9);

  // From here on every path helper and Run belong to the second player. The folder lies inside the
  // temporary one and is removed with it, and the space in its name tries such paths as well.
  root_ = fs::path(temporary_.path().toStdString()) / "other player";
  PrepareSandbox();
  // Unpacks the second player's settings document, so that there are rows to rename.
  ASSERT_EQ(Run({"values"}, "en_GB.UTF-8").exitCode, 0);
  std::string settings = ReadBytes(Settings());
  for (const char* name : {"Kirche", "Schule", "Wirtshaus", "Palast"}) {
    // The quotes are part of what is searched for, so the name has to be a whole attribute value
    // and not a piece of a longer one.
    const std::string quoted = std::string("\"") + name + "\"";
    const std::size_t place = settings.find(quoted);
    // Needed before replace, which throws when the position is npos.
    ASSERT_NE(place, std::string::npos) << name;
    settings.replace(place, quoted.size(), std::string("\"My ") + name + "\"");
  }
  WriteBytes(Settings(), settings);
  ASSERT_EQ(Run({"preset", "apply", sharedText}, "en_GB.UTF-8").exitCode, 0);
  ASSERT_EQ(Run({"create-mod"}, "en_GB.UTF-8").exitCode, 0);
  // Shows that the renamed rows really reached the mod. Only with this does the equal code below
  // mean that names do not enter it.
  EXPECT_THAT(ReadBytes(ModFolder() / "data/config/export/main/asset/assets.xml"), HasSubstr("My Kirche"))
      << "the row's own name stands in the mod's comment";
  EXPECT_THAT(Run({"status"}, "en_GB.UTF-8").out, HasSubstr("Co-op code: " + code));

  // One step away from the shared 60, the smallest difference a whole number can have.
  ASSERT_EQ(Run({"set", "PublicService.4=61"}, "en_GB.UTF-8").exitCode, 0);
  ASSERT_EQ(Run({"create-mod"}, "en_GB.UTF-8").exitCode, 0);
  const std::string other = Run({"status"}, "en_GB.UTF-8").out;
  EXPECT_THAT(other, HasSubstr("Co-op code: "));
  // The line before makes sure that a code was printed at all; otherwise its absence would prove
  // nothing.
  EXPECT_THAT(other, Not(HasSubstr(code)));
}

// With the game's archives installed, create-mod checks the changes against the installed game as the
// window's "Modifikation erzeugen" does: a change the game would not find is listed and nothing is written,
// unless --write-anyway is given.
TEST_F(CommandLineTest, CreateModChecksTheChangesAgainstTheInstalledGame) {
  using namespace quaystead::gamedata;
  // The other tests have no archive in the game folder. This one holds a single compressed block
  // with the sample assets under the path the program looks for, and so gives create-mod something
  // to check against.
  WriteBytes(
      Game() / "maindata" / "data0.rda",
      test_writer::WriteArchive({{kBlockCompressed, {{kAssetsPath, test_writer::kSampleAssets}}}}).bytes);
  ASSERT_EQ(Run({"set", "Goods.HarbourBuildingRange=46"}).exitCode, 0);

  const Outcome refused = Run({"create-mod"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("Diese Änderungen findet das Spiel nicht: \n  GUID 2001241: "
                                     "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius\n"));
  EXPECT_THAT(refused.err, HasSubstr("--write-anyway schreibt sie trotzdem."));
  // Values left as the game has them are not checked, so a target missing for one of those does
  // not stop the player's own change.
  EXPECT_THAT(refused.err, Not(HasSubstr("1010517"))) << "only the changed value's ModOp is checked";
  EXPECT_FALSE(fs::exists(ModFolder()));
  // "check" comes to the same result on its own, and tells it by the exit code.
  EXPECT_EQ(Run({"check"}).exitCode, 1);

  // The settings and the archive are the same as for the refused run, so the option alone makes
  // the difference.
  const Outcome written = Run({"create-mod", "--write-anyway"});
  EXPECT_EQ(written.exitCode, 0) << written.err;
  EXPECT_THAT(ReadBytes(ModFolder() / "data/config/export/main/asset/assets.xml"),
              HasSubstr("<HarbourConstructionAreaRadius>46</HarbourConstructionAreaRadius>"));
}

}  // namespace

namespace {

// The portable program's menu entry from the command line, as a Steam Deck player adds it in desktop mode,
// and the log that every run of the command line writes, which "status" names.
TEST_F(CommandLineTest, TheMenuEntryComesAndGoesAndStatusNamesTheLog) {
  // The data folder follows from HOME, since Environment takes XDG_DATA_HOME away.
  const fs::path data = root_ / "home" / ".local" / "share";
  const fs::path entry = data / "applications" / "net.larchwick.Quaystead.desktop";
  const Outcome installed = Run({"install-desktop-entry"});
  EXPECT_EQ(installed.exitCode, 0) << installed.err;
  EXPECT_THAT(installed.out, HasSubstr("Geschrieben: " + entry.string() + "\n"));
  // The entry starts the program from where it lies now, in quotes because a path may contain
  // spaces. The line breaks on both sides make sure this is the complete line.
  EXPECT_THAT(ReadBytes(entry), HasSubstr("\nExec=\"" + Executable().string() + "\"\n"));
  EXPECT_TRUE(fs::is_regular_file(data / "icons/hicolor/256x256/apps/net.larchwick.Quaystead.png"));

  const fs::path log = root_ / "home" / ".local" / "state" / "Quaystead" / "quaystead.log";
  const Outcome status = Run({"status"});
  EXPECT_EQ(status.exitCode, 0) << status.err;
  EXPECT_THAT(status.out, HasSubstr("Protokoll: " + log.string() + "\n"));
  // Read only after "status" has ended, so that it holds the lines of both runs: the log is added
  // to, not begun anew by each command. The leading space in the texts leaves open what precedes
  // them on the line.
  const std::string lines = ReadBytes(log);
  EXPECT_THAT(lines, HasSubstr(" command: install-desktop-entry\n"));
  EXPECT_THAT(lines, HasSubstr(" desktop entry: installed for " + Executable().string() + "\n"));
  EXPECT_THAT(lines, HasSubstr(" command: status\n"));
  EXPECT_THAT(lines, HasSubstr(" game: " + Game().string() + " (from the record)\n"));

  const Outcome removed = Run({"remove-desktop-entry"}, "en_GB.UTF-8");
  EXPECT_EQ(removed.exitCode, 0) << removed.err;
  EXPECT_THAT(removed.out, HasSubstr("Removed: " + entry.string() + "\n"));
  EXPECT_FALSE(fs::exists(entry));
  // Removing an entry that is not there is told in words, and nothing else is expected of it here.
  EXPECT_THAT(Run({"remove-desktop-entry"}, "en_GB.UTF-8").out,
              HasSubstr("There is no menu entry of Quaystead."));
}

}  // namespace
