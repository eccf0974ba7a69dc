#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using quaystead::test::ReadBytes;
using quaystead::test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

constexpr int kStartTimeout = 30000;

// The built program, copied into a fresh program folder, pointed at a fake game folder through the registry
// file, with its own lock folder. The boxes write to the standard error output instead of waiting for a
// click.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    root_ = temporary_.path().toStdString();
    fs::create_directories(ProgramFolder());
    fs::copy_file(QUAYSTEAD_EXECUTABLE, Executable());
    WriteBytes(Game() / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
    // As a player running the game through Proton would set it.
    WriteBytes(RegistryFile(),
               "<Registry>\n  <Key hive=\"HKEY_CURRENT_USER\" "
               "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">\n    <Value "
               "name=\"GameLocation\">" +
                   Game().string() + "</Value>\n  </Key>\n</Registry>\n");
  }

  void TearDown() override {
    for (auto& process : processes_) {
      process->kill();
      process->waitForFinished();
    }
  }

  fs::path ProgramFolder() const { return root_ / "program"; }
  fs::path Executable() const { return ProgramFolder() / "quaystead"; }
  fs::path Game() const { return root_ / "Anno 1800"; }
  fs::path RegistryFile() const { return root_ / "config" / "Quaystead" / "registry.xml"; }
  fs::path Home() const { return root_ / "home"; }

  QProcess& Start(const QString& locale = "de_DE.UTF-8",
                  const std::vector<std::pair<QString, QString>>& extra = {},
                  const QStringList& arguments = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : extra) environment.insert(name, value);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "config").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "run").string()));
    // The program's log, in the test's own folder.
    environment.insert("XDG_STATE_HOME", QString::fromStdString((root_ / "state").string()));
    // A home of the test's own: the stores' records of the machine's user must not answer.
    environment.insert("HOME", QString::fromStdString(Home().string()));
    environment.remove("XDG_DATA_HOME");
    environment.remove("STEAM_DIR");
    environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
    // The German window, whatever the machine's locale: the language follows the system's.
    environment.insert("LC_ALL", locale);
    environment.remove("LANGUAGE");
    environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(temporary_.path());
    process->start(QString::fromStdString(Executable().string()), arguments);
    EXPECT_TRUE(process->waitForStarted(kStartTimeout));
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  // Waits for the line the program writes once its window is shown.
  static std::string WindowLine(QProcess& process) {
    while (!process.canReadLine()) {
      if (!process.waitForReadyRead(kStartTimeout))
        return "(no window): " + process.readAllStandardError().toStdString();
    }
    return process.readLine().trimmed().toStdString();
  }

  // The boxes the program showed: the lines of its error output that start with a caption in brackets (a
  // box's text may hold carriage returns, never a line feed).
  static std::vector<std::string> BoxLines(QProcess& process) {
    std::vector<std::string> lines;
    for (const QByteArray& line : process.readAllStandardError().split('\n')) {
      if (line.startsWith('[')) lines.push_back(line.toStdString());
    }
    return lines;
  }

  // The program's log, each line without its time ("2026-12-20 21:04:05 ").
  std::vector<std::string> LogLines() const {
    const fs::path log = root_ / "state" / "Quaystead" / "quaystead.log";
    std::vector<std::string> lines;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);)
      lines.push_back(line.size() > 20 ? line.substr(20) : line);
    return lines;
  }

  std::vector<std::pair<std::string, std::string>> RecordValues() const {
    pugi::xml_document document;
    document.load_file(RegistryFile().c_str());
    std::vector<std::pair<std::string, std::string>> values;
    for (pugi::xml_node key : document.child("Registry").children("Key")) {
      for (pugi::xml_node value : key.children("Value")) {
        values.emplace_back(value.attribute("name").value(), value.text().get());
      }
    }
    return values;
  }

  QTemporaryDir temporary_;
  fs::path root_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(ProgramTest, TheWindowSpeaksTheSystemsLanguageUnlessTheRecordHoldsTheChoice) {
  struct Case {
    const char* locale;
    const char* recorded;  // the record's Language, none when empty
    const char* createMod;
  };
  for (const Case& test :
       {Case{"de_AT.UTF-8", "", "Modifikation erzeugen"}, Case{"de_CH.UTF-8", "", "Modifikation erzeugen"},
        Case{"en_US.UTF-8", "", "Create modification"}, Case{"fr_FR.UTF-8", "", "Créer la modification"},
        Case{"it_IT.UTF-8", "", "Crea la mod"}, Case{"es_MX.UTF-8", "", "Crear mod"},
        Case{"pl_PL.UTF-8", "", "Utwórz modyfikację"}, Case{"ru_RU.UTF-8", "", "Создать модификацию"},
        Case{"pt_BR.UTF-8", "", "Criar modificação"}, Case{"nl_NL.UTF-8", "", "Create modification"},
        Case{"de_DE.UTF-8", "en", "Create modification"}, Case{"en_GB.UTF-8", "de", "Modifikation erzeugen"},
        Case{"de_DE.UTF-8", "pt_BR", "Criar modificação"},
        Case{"ru_RU.UTF-8", "fr", "Créer la modification"}}) {
    std::string record =
        "<Registry><Key hive=\"HKEY_CURRENT_USER\" "
        "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"GameLocation\">" +
        Game().string() + "</Value>";
    if (*test.recorded != '\0')
      record += "<Value name=\"Language\">" + std::string(test.recorded) + "</Value>";
    WriteBytes(RegistryFile(), record + "</Key></Registry>\n");
    QProcess& program = Start(test.locale);
    EXPECT_EQ(WindowLine(program),
              "window shown, Version=18.7.3.4, CreateModBtn=" + std::string(test.createMod))
        << test.locale << " " << test.recorded;
    program.kill();
    program.waitForFinished();
  }
}

// `--language CODE`, alone or beside `demo`, gives the window that language for this start; the record's
// choice stays. A language the window does not speak is wrong usage, as on the command line.
TEST_F(ProgramTest, TheLanguageOptionGivesTheWindowItsLanguageForThisStart) {
  WriteBytes(RegistryFile(),
             "<Registry><Key hive=\"HKEY_CURRENT_USER\" "
             "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
             "<Value name=\"GameLocation\">" +
                 Game().string() + "</Value><Value name=\"Language\">en</Value></Key></Registry>\n");
  struct Case {
    QStringList arguments;
    const char* createMod;
  };
  for (const Case& test :
       {Case{{"--language", "fr"}, "Créer la modification"}, Case{{"--language=de"}, "Modifikation erzeugen"},
        Case{{"demo", "--language", "pl"}, "Utwórz modyfikację"},
        Case{{"--language", "de", "demo"}, "Modifikation erzeugen"}}) {
    // The demo's folder in the test's own, which goes with it: a killed demo leaves its folder.
    fs::create_directories(root_ / "tmp");
    QProcess& program =
        Start("de_DE.UTF-8", {{"TMPDIR", QString::fromStdString((root_ / "tmp").string())}}, test.arguments);
    EXPECT_THAT(WindowLine(program), testing::StartsWith("window shown, Version=18.7.3.4, CreateModBtn=" +
                                                         std::string(test.createMod)))
        << test.arguments.join(' ').toStdString();
    program.kill();
    program.waitForFinished();
  }
  EXPECT_THAT(RecordValues(), testing::Contains(Pair("Language", "en")));

  QProcess& wrong = Start("de_DE.UTF-8", {}, {"--language", "xx"});
  ASSERT_TRUE(wrong.waitForFinished(kStartTimeout));
  EXPECT_EQ(wrong.exitCode(), 2);
  EXPECT_THAT(wrong.readAllStandardError().toStdString(), HasSubstr("There is no language “xx”"));
  EXPECT_THAT(wrong.readAllStandardOutput().toStdString(), Not(HasSubstr("window shown")));
}

TEST_F(ProgramTest, OpensItsWindowWithTheVersionAndWritesTheRecord) {
  QProcess& program = Start();

  EXPECT_EQ(WindowLine(program), "window shown, Version=18.7.3.4, CreateModBtn=Modifikation erzeugen");
  EXPECT_EQ(program.state(), QProcess::Running);
  const std::vector<std::pair<std::string, std::string>> values = RecordValues();
  ASSERT_EQ(values.size(), 6u);
  EXPECT_THAT(
      std::vector(values.begin(), values.begin() + 5),
      ElementsAre(Pair("GameLocation", Game().string()), Pair("PRGPath", ProgramFolder().string() + "/"),
                  Pair("MODPath", (Game() / "mods").string()), Pair("DPVer", "18.7.3.4"),
                  Pair("Company", "Larchwick")));
  EXPECT_EQ(values[5].first, "TimeStamp");
  EXPECT_FALSE(values[5].second.empty());
  EXPECT_TRUE(fs::is_directory(Game() / "mods"));
  EXPECT_TRUE(fs::is_regular_file(ProgramFolder() / "XMLG" / "BuildingsShort.xml"));
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));
  // Qt may write its own warnings there, but no box was shown.
  EXPECT_THAT(BoxLines(program), testing::IsEmpty());
  // The start in the log: the version and the system, the game and how it was found, the template's load.
  const std::vector<std::string> log = LogLines();
  ASSERT_GE(log.size(), 3u) << testing::PrintToString(log);
  EXPECT_THAT(log[0], testing::StartsWith("start: Quaystead 18.7.3.4 on Linux "));
  EXPECT_EQ(log[1], "game: " + Game().string() + " (from the record)");
  EXPECT_THAT(log,
              testing::Contains("load: all parts loaded from " + (ProgramFolder() / "XMLG").string() + "/"));
}

// The list of the window's controls the start-up benchmark's yardstick is made from: written once the window
// is shown, whole, naming each visible control with the toolkit class it is made of and what it shows.
TEST_F(ProgramTest, ListsTheShownControlsWithTheirTextsOnceTheWindowIsShown) {
  const fs::path list = root_ / "lists" / "controls.txt";
  fs::create_directories(list.parent_path());
  QProcess& program =
      Start("de_DE.UTF-8", {{"QUAYSTEAD_TEST_DUMP_CONTROLS", QString::fromStdString(list.string())}});
  ASSERT_EQ(WindowLine(program), "window shown, Version=18.7.3.4, CreateModBtn=Modifikation erzeugen");

  // Each line's fields by key; the control's name keys the lines.
  std::map<std::string, std::string> window;
  std::map<std::string, std::map<std::string, std::string>> controls;
  std::istringstream lines(ReadBytes(list));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind;
    std::getline(fields, kind, '\t');
    std::map<std::string, std::string> values;
    for (std::string field; std::getline(fields, field, '\t');)
      values[field.substr(0, field.find('='))] = field.substr(field.find('=') + 1);
    if (kind == "window") window = values;
    if (kind == "control") controls[values["name"]] = values;
  }
  EXPECT_EQ(window["title"], "Quaystead");
  EXPECT_GE(controls.size(), 200u);
  EXPECT_THAT(controls["CreateModBtn"],
              testing::IsSupersetOf({Pair("qtClass", "QPushButton"), Pair("text", "Modifikation erzeugen"),
                                     Pair("font.family", "Heuristica")}));
  EXPECT_THAT(controls["Version"],
              testing::IsSupersetOf({Pair("qtClass", "QLabel"), Pair("text", "18.7.3.4")}));
  const std::map<std::string, std::string>& box = controls["GuildHouseRadius"];
  EXPECT_THAT(
      box, testing::IsSupersetOf({Pair("class", "quaystead::NumberBox"), Pair("qtClass", "QAbstractSpinBox"),
                                  Pair("font.family", "Heuristica")}));
  for (const char* field : {"x", "y", "width", "height", "value", "minimum", "maximum"})
    ASSERT_TRUE(box.count(field)) << field << " " << testing::PrintToString(box);
  // In the window's client coordinates (the test's screen draws the window scaled down).
  EXPECT_GT(std::stoi(box.at("width")), 0);
  EXPECT_LE(std::stoi(box.at("x")) + std::stoi(box.at("width")), std::stoi(window["width"]));
  EXPECT_LE(std::stoi(box.at("y")) + std::stoi(box.at("height")), std::stoi(window["height"]));
  EXPECT_EQ(box.at("text"), box.at("value"));
  EXPECT_LE(std::stoi(box.at("minimum")), std::stoi(box.at("value")));
  EXPECT_LE(std::stoi(box.at("value")), std::stoi(box.at("maximum")));
  // Hidden while the game does not run: not shown, so not listed.
  EXPECT_EQ(controls.count("AnnoLabel"), 0u);
  // Nothing beside the list but the list.
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(list.parent_path()))
    written.push_back(entry.path().filename().string());
  EXPECT_THAT(written, ElementsAre("controls.txt"));
}

// The first start killed right before each of its file-system steps in turn (the platform's step seam):
// XMLG is missing or complete, never half, and the next start ends with the whole template and nothing of
// the killed start left over.
TEST_F(ProgramTest, FirstStartKilledAtEachStepLeavesNoHalfTemplate) {
  const fs::path shipped = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "template" / "XMLG";
  const std::string registry = ReadBytes(RegistryFile());
  const auto reset = [&] {
    for (const fs::directory_entry& entry : fs::directory_iterator(ProgramFolder())) {
      if (entry.path() != Executable()) fs::remove_all(entry.path());
    }
    fs::remove_all(Game() / "mods");
    fs::remove_all(RegistryFile().parent_path());
    // The log's folder too: every start is a first one, with the same steps.
    fs::remove_all(root_ / "state");
    WriteBytes(RegistryFile(), registry);
  };
  const auto templateState = [&]() -> std::string {
    if (!fs::exists(ProgramFolder() / "XMLG")) return "missing";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
      const fs::path file = ProgramFolder() / "XMLG" / entry.path().filename();
      if (!fs::exists(file) || ReadBytes(file) != ReadBytes(entry.path())) return "half: " + file.string();
    }
    return "complete";
  };
  const auto leftovers = [&] {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".") || name == "xmlg.zip")
        names.push_back(fs::relative(entry.path(), root_).string());
    }
    return names;
  };

  QProcess& counted = Start("de_DE.UTF-8", {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}});
  ASSERT_THAT(WindowLine(counted), HasSubstr("window shown"));
  const std::string log = counted.readAllStandardError().toStdString();
  int steps = 0;
  for (size_t at = log.find("step "); at != std::string::npos; at = log.find("step ", at + 1)) ++steps;
  counted.kill();
  counted.waitForFinished();
  ASSERT_GT(steps, 10) << log;
  ASSERT_EQ(templateState(), "complete");

  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps));
    reset();
    QProcess& killed = Start("de_DE.UTF-8", {{"QUAYSTEAD_TEST_KILL_AT_STEP", QString::number(step)}});
    ASSERT_TRUE(killed.waitForFinished(kStartTimeout));
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit);
    const std::string state = templateState();
    EXPECT_TRUE(state == "missing" || state == "complete") << state;

    QProcess& again = Start();
    ASSERT_THAT(WindowLine(again), HasSubstr("window shown"));
    EXPECT_THAT(BoxLines(again), IsEmpty());
    EXPECT_EQ(templateState(), "complete");
    EXPECT_THAT(leftovers(), IsEmpty());
    again.kill();
    again.waitForFinished();
  }
}

// The first start with the program folder on a tmpfs of its own (a user and mount namespace, so no root is
// needed; each tmpfs is mounted at its size, which an ordinary user may not change afterwards) that has room
// for 0 to 10 more pages or 0 to 5 more entries: XMLG is missing or complete, never half, and a start with
// room enough afterwards leaves the whole template and nothing of the first one.
TEST_F(ProgramTest, FirstStartOnAFullDiskAtEachStepLeavesNoHalfTemplate) {
  QProcess probe;
  probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
  if (!probe.waitForFinished(kStartTimeout) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0) {
    GTEST_SKIP() << "needs user and mount namespaces (unshare --user --map-root-user --mount)";
  }
  const fs::path shipped = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "template" / "XMLG";
  const auto templateState = [&](const fs::path& folder) -> std::string {
    if (!fs::exists(folder)) return "missing";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
      const fs::path file = folder / entry.path().filename();
      if (!fs::exists(file) || ReadBytes(file) != ReadBytes(entry.path())) return "half: " + file.string();
    }
    return "complete";
  };
  // Starts the program, waits for its window and ends it; then copies what it left to AFTER/NAME.
  const std::string startAndKeep =
      "start_and_keep() {"
      "  \"$PROG/quaystead\" > \"$AFTER/$1.out\" 2> \"$AFTER/$1.err\" & pid=$!;"
      "  i=0; while [ $i -lt 600 ] && ! grep -q 'window shown' \"$AFTER/$1.out\"; do sleep 0.05; i=$((i+1)); "
      "done;"
      "  kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true;"
      "  mkdir \"$AFTER/$1\"; for entry in \"$PROG\"/* \"$PROG\"/.[!.]*; do"
      "    [ -e \"$entry\" ] && [ \"$entry\" != \"$PROG/quaystead\" ] && cp -a \"$entry\" \"$AFTER/$1/\"; "
      "done; true; };";
  const std::string script =
      startAndKeep +
      "set -e; mount -t tmpfs tmpfs \"$PROG\"; cp \"$EXE\" \"$PROG/quaystead\";"
      "set -- $(stat -f -c '%b %f %c %d' \"$PROG\"); used=$(( $1 - $2 )); entries=$(( $3 - $4 ));"
      "umount \"$PROG\";"
      "mount -t tmpfs -o size=$(( (used + PAGES) * 4096 )),nr_inodes=$(( entries + INODES )) tmpfs \"$PROG\";"
      "cp \"$EXE\" \"$PROG/quaystead\";"
      "set +e; start_and_keep first;"
      "mkdir \"$AFTER/moved\"; cp -a \"$PROG\"/. \"$AFTER/moved\"/; umount \"$PROG\";"
      "mount -t tmpfs -o size=$(( (used + 1000) * 4096 )),nr_inodes=$(( entries + 1000 )) tmpfs \"$PROG\";"
      "cp -a \"$AFTER/moved\"/. \"$PROG\"/; start_and_keep second";
  struct Room {
    int pages;
    int inodes;
  };
  std::vector<Room> rooms;
  for (int pages = 0; pages <= 10; ++pages) rooms.push_back({pages, 1000});
  for (int inodes = 0; inodes <= 5; ++inodes) rooms.push_back({1000, inodes});
  bool anyMissing = false;
  for (const Room& room : rooms) {
    SCOPED_TRACE("room for " + std::to_string(room.pages) + " pages and " + std::to_string(room.inodes) +
                 " entries");
    const fs::path after =
        root_ / ("after-" + std::to_string(room.pages) + "-" + std::to_string(room.inodes));
    fs::create_directories(after);
    fs::remove_all(Game() / "mods");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "config").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "run").string()));
    // The program's log, in the test's own folder.
    environment.insert("XDG_STATE_HOME", QString::fromStdString((root_ / "state").string()));
    environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
    environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
    environment.insert("PROG", QString::fromStdString(ProgramFolder().string()));
    environment.insert("EXE", QUAYSTEAD_EXECUTABLE);
    environment.insert("AFTER", QString::fromStdString(after.string()));
    environment.insert("PAGES", QString::number(room.pages));
    environment.insert("INODES", QString::number(room.inodes));
    run.setProcessEnvironment(environment);
    run.start("unshare",
              {"--user", "--map-root-user", "--mount", "sh", "-c", QString::fromStdString(script)});
    ASSERT_TRUE(run.waitForFinished(4 * kStartTimeout));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    ASSERT_NE(ReadBytes(after / "first.out").find("window shown"), std::string::npos)
        << ReadBytes(after / "first.err");
    const std::string first = templateState(after / "first" / "XMLG");
    anyMissing = anyMissing || first == "missing";
    EXPECT_TRUE(first == "missing" || first == "complete") << first << "\n" << ReadBytes(after / "first.err");
    EXPECT_EQ(templateState(after / "second" / "XMLG"), "complete") << ReadBytes(after / "second.err");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(after / "second")) {
      const std::string name = entry.path().filename().string();
      // The pictures the window keeps on a screen that scales it down (the offscreen screen is 800x600),
      // the program's own file, written whole or not at all.
      if (name != "XMLG" && !(name.starts_with("ScaledPictures-") && name.ends_with(".bin")))
        left.push_back(name);
    }
    EXPECT_THAT(left, IsEmpty());
  }
  EXPECT_TRUE(anyMissing) << "no room was small enough to stop the unpacking";
}

TEST_F(ProgramTest, SecondInstanceShowsOnlyTheErrorBoxAndEndsWithStatusZero) {
  QProcess& first = Start();
  ASSERT_EQ(WindowLine(first), "window shown, Version=18.7.3.4, CreateModBtn=Modifikation erzeugen");
  const std::string record = ReadBytes(RegistryFile());

  QProcess& second = Start();
  ASSERT_TRUE(second.waitForFinished(kStartTimeout));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_THAT(BoxLines(second), ElementsAre("[Programmstartfehler] Das Programm <Quaystead> läuft bereits!"));
  EXPECT_THAT(second.readAllStandardOutput().toStdString(), Not(HasSubstr("window shown")));
  EXPECT_EQ(ReadBytes(RegistryFile()), record);

  // A killed instance leaves no lock behind.
  first.kill();
  ASSERT_TRUE(first.waitForFinished(kStartTimeout));
  QProcess& third = Start();
  EXPECT_EQ(WindowLine(third), "window shown, Version=18.7.3.4, CreateModBtn=Modifikation erzeugen");
}

TEST_F(ProgramTest, NoGameFolderShowsTheErrorBoxAndEndsWithStatusZero) {
  WriteBytes(RegistryFile(), "<Registry/>");

  QProcess& program = Start();

  ASSERT_TRUE(program.waitForFinished(kStartTimeout));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  // The folder picker answers as cancelled, then the error box.
  const std::vector<std::string> boxes = BoxLines(program);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_THAT(boxes[0],
              testing::StartsWith("[Ordnerauswahl] Das Spiel Anno 1800 kann nicht gefunden werden"));
  EXPECT_THAT(boxes[1], testing::StartsWith("[Programmstartfehler] Das angegebene Verzeichnis ist nicht das "
                                            "Spieleverzeichnis."));
  EXPECT_THAT(RecordValues(), testing::IsEmpty());
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
  // The failed start in the log: the start, then each box the player saw, with its text.
  const std::vector<std::string> log = LogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log.front(), testing::StartsWith("start: Quaystead 18.7.3.4 on Linux "));
  EXPECT_THAT(log,
              testing::Contains(testing::StartsWith(
                  "box: Programmstartfehler: Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.")));
}

// A Steam player on Linux: no record, no keys, the game in a second Steam library with its Proton prefix.
TEST_F(ProgramTest, FindsTheGameInASteamLibraryWithoutAskingAndRecordsItsDocumentsFolder) {
  WriteBytes(RegistryFile(), "<Registry/>");
  const fs::path steam = Home() / ".local" / "share" / "Steam";
  const fs::path library = root_ / "Spiele" / "SteamLibrary";
  WriteBytes(steam / "steamapps" / "libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
                 "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.string() +
                 "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"916440\"\t\t\"64000000000\"\n\t\t}\n\t}\n}\n");
  WriteBytes(library / "steamapps" / "appmanifest_916440.acf",
             "\"AppState\"\n{\n\t\"appid\"\t\t\"916440\"\n\t\"installdir\"\t\t\"Anno 1800\"\n}\n");
  const fs::path game = library / "steamapps" / "common" / "Anno 1800";
  WriteBytes(game / "Bin" / "Win64" / "Anno1800.exe", "MZ");
  const fs::path documents = library / "steamapps" / "compatdata" / "916440" / "pfx" / "drive_c" / "users" /
                             "steamuser" / "Documents";
  fs::create_directories(documents);

  QProcess& program = Start();

  EXPECT_THAT(WindowLine(program), testing::StartsWith("window shown, Version=18.7.3.4"));
  const std::vector<std::pair<std::string, std::string>> values = RecordValues();
  ASSERT_EQ(values.size(), 7u);
  EXPECT_EQ(values[0], std::make_pair(std::string("GameLocation"), game.string()));
  EXPECT_EQ(values[2], std::make_pair(std::string("MODPath"), (game / "mods").string()));
  EXPECT_EQ(values[5].first, "TimeStamp");
  EXPECT_EQ(values[6], std::make_pair(std::string("DocumentsFolder"), documents.string()));
  EXPECT_TRUE(fs::is_directory(game / "mods"));
  // No folder picker, no box.
  EXPECT_THAT(BoxLines(program), testing::IsEmpty());
}

}  // namespace
