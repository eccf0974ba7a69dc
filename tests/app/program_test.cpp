#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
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

  QProcess& Start(const QString& locale = "de_DE.UTF-8") {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "config").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "run").string()));
    environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
    // The German window, whatever the machine's locale: the language follows the system's.
    environment.insert("LC_ALL", locale);
    environment.remove("LANGUAGE");
    environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(temporary_.path());
    process->start(QString::fromStdString(Executable().string()), {});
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
        Case{"en_US.UTF-8", "", "Create modification"}, Case{"fr_FR.UTF-8", "", "Create modification"},
        Case{"de_DE.UTF-8", "en", "Create modification"},
        Case{"en_GB.UTF-8", "de", "Modifikation erzeugen"}}) {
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
}

}  // namespace
