// The editor from a player's edit to the mod in the game's folder: the built program, copied into a fresh
// program folder and pointed at a fake game folder through its registry file, runs on a virtual X display;
// the pointer and the keyboard are driven there as a player would drive them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using quaystead::test::ReadBytes;
using quaystead::test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kTimeout = 30000;

// Centres of the controls the test uses, in the window's client area (the layout's pixel positions).
constexpr int kTownHallRadiusX = 230;
constexpr int kTownHallRadiusY = 290;
constexpr int kCreateModX = 957 + 100;
constexpr int kCreateModY = 845 + 21;
constexpr int kCloseX = 1230 + 112;
constexpr int kCloseY = 845 + 21;
constexpr int kLanguageChoiceX = 25 + 100;
constexpr int kLanguageChoiceY = 834 + 8;

// The text after the first `lines` lines (CR LF ends).
std::string AfterLines(const std::string& text, int lines) {
  std::size_t at = 0;
  for (int line = 0; line < lines && at != std::string::npos; ++line) {
    at = text.find("\r\n", at);
    if (at != std::string::npos) at += 2;
  }
  return at == std::string::npos ? std::string() : text.substr(at);
}

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = QStandardPaths::findExecutable("Xvfb");
    xdotool_ = QStandardPaths::findExecutable("xdotool");
    if (xvfb_.isEmpty() || xdotool_.isEmpty()) {
      GTEST_SKIP() << "needs Xvfb and xdotool: bash tools/ensure-packages.sh --tests";
    }
    ASSERT_TRUE(temporary_.isValid());
    root_ = temporary_.path().toStdString();
    fs::create_directories(ProgramFolder());
    fs::copy_file(QUAYSTEAD_EXECUTABLE, ProgramFolder() / "quaystead");
    WriteBytes(Game() / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
    WriteBytes(root_ / "config" / "Quaystead" / "registry.xml",
               "<Registry>\n  <Key hive=\"HKEY_CURRENT_USER\" "
               "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">\n    <Value "
               "name=\"GameLocation\">" +
                   Game().string() + "</Value>\n  </Key>\n</Registry>\n");
    StartDisplay();
  }

  void TearDown() override {
    for (QProcess* process : {&program_, &windowManager_, &display_}) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
      }
    }
  }

  // The virtual screen's size.
  virtual QString ScreenSize() const { return "1920x1080"; }

  // Xvfb picks a free display number itself and writes it to the descriptor given (its standard output).
  // -noreset: by default the server starts over each time its last client leaves, and drops a client that
  // connects meanwhile before it is answered; the tests' tools (xprop, xdotool) come and go one after the
  // other, so openbox or a tool then and again could not open the display (more often the busier the
  // machine).
  void StartDisplay() {
    display_.start(xvfb_,
                   {"-displayfd", "1", "-noreset", "-screen", "0", ScreenSize() + "x24", "-nolisten", "tcp"});
    ASSERT_TRUE(display_.waitForStarted(kTimeout));
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && clock.elapsed() < kTimeout) {
      display_.waitForReadyRead(1000);
      number += display_.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    displayName_ = ":" + QString::fromLatin1(number.trimmed());
  }

  void StartProgram(const QString& grabFile = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!grabFile.isEmpty()) environment.insert("QUAYSTEAD_TEST_GRAB", grabFile);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", displayName_);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "config").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "run").string()));
    // The program's log, in the test's own folder.
    environment.insert("XDG_STATE_HOME", QString::fromStdString((root_ / "state").string()));
    environment.insert("QUAYSTEAD_TEST_BOXES", "stderr");
    // The German window, whatever the machine's locale: the language follows the system's.
    environment.insert("LC_ALL", "de_DE.UTF-8");
    environment.remove("LANGUAGE");
    environment.insert("QUAYSTEAD_TEST_REPORT_WINDOW", "1");
    program_.setProcessEnvironment(environment);
    program_.start(QString::fromStdString((ProgramFolder() / "quaystead").string()), {});
    ASSERT_TRUE(program_.waitForStarted(kTimeout));
    QElapsedTimer clock;
    clock.start();
    while (!output_.contains("window shown") && clock.elapsed() < kTimeout &&
           program_.state() == QProcess::Running) {
      program_.waitForReadyRead(1000);
      output_ += program_.readAllStandardOutput();
    }
    ASSERT_TRUE(output_.contains("window shown")) << program_.readAllStandardError().toStdString();
  }

  // Runs xdotool on the display and returns its standard output.
  QString Xdotool(const QStringList& arguments) { return Tool(xdotool_, arguments); }

  // Runs an X client tool on the display and returns its standard output.
  QString Tool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName_);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished(kTimeout)) << arguments.join(' ').toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
  }

  void Click(const QString& window, int x, int y) {
    Xdotool({"mousemove", "--sync", "--window", window, QString::number(x), QString::number(y)});
    Xdotool({"click", "1"});
  }

  // The program's windows shown on the display (the menus it opens among them: each carries its class).
  QStringList ShownWindows() {
    return Xdotool({"search", "--onlyvisible", "--class", "^Quaystead$"}).split('\n', Qt::SkipEmptyParts);
  }

  // A click on the language choice that returns once the list of languages is open: keys sent before it is
  // open reach the window instead (and are lost), which a busy machine makes likely.
  void OpenLanguageChoice(const QString& window, int x, int y) {
    const QStringList before = ShownWindows();
    Click(window, x, y);
    EXPECT_TRUE(Eventually([&] {
      return std::ranges::any_of(ShownWindows(),
                                 [&](const QString& shown) { return !before.contains(shown); });
    })) << "the list of languages did not open";
  }

  // Waits until the condition holds, letting the program work; false after the timeout.
  template <typename Condition>
  static bool Eventually(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
      if (clock.elapsed() > kTimeout) return false;
      QThread::msleep(50);
    }
    return true;
  }

  // Openbox draws a title bar and borders and sets their extents on every window it frames, as the window
  // managers of players' desktops do. Returns once it manages the display. `arguments`: openbox's own.
  void StartWindowManager(const QString& openbox, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName_);
    windowManager_.setProcessEnvironment(environment);
    const auto managed = [&] {
      return Tool(xprop_, {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
    };
    // Now and then openbox ends at once, saying it cannot open a display that is there (seen about once in
    // 200 starts beside other X servers coming and going); a window manager that has ended is started again.
    QString failure;
    for (int attempt = 0; attempt < 3; ++attempt) {
      windowManager_.start(openbox, arguments);
      ASSERT_TRUE(windowManager_.waitForStarted(kTimeout));
      if (Eventually([&] { return managed() || windowManager_.waitForFinished(0); }) && managed()) return;
      windowManager_.kill();
      windowManager_.waitForFinished(kTimeout);
      failure = QString::fromLocal8Bit(windowManager_.readAllStandardError());
    }
    FAIL() << "openbox did not take the display: " << failure.toStdString();
  }

  // A window as the window manager framed it: its client area on the screen (xwininfo) and the frame's
  // extents around it (_NET_FRAME_EXTENTS, set by the window manager).
  struct Framed {
    QRect client;
    QMargins frame;
    QRect outer() const { return client.marginsAdded(frame); }
  };
  Framed Measure(const QString& window) {
    Framed framed;
    const QString info = Tool(xwininfo_, {"-id", window});
    const auto number = [&info](const char* label) {
      const QRegularExpressionMatch match =
          QRegularExpression(QString::fromLatin1(label) + ":\\s*(-?\\d+)").match(info);
      return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    framed.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                          number("Height"));
    const QRegularExpressionMatch extents = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                                                .match(Tool(xprop_, {"-id", window, "_NET_FRAME_EXTENTS"}));
    if (extents.hasMatch()) {
      framed.frame = QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(),
                              extents.captured(2).toInt(), extents.captured(4).toInt());
    }
    return framed;
  }

  // A text of the window's report: where it is drawn in the client area, and what it says.
  struct ReportedText {
    QRect drawn;
    QString text;
    // Set from the report's "cut NAME WIDTH ROOM" line: the text is wider than its part of the control.
    QString cut;
  };
  // The texts of the window's next report (the program's test seam: "text NAME X Y WIDTH HEIGHT TEXT" lines,
  // then "texts shown"), by name; empty when none comes.
  std::map<QString, ReportedText> NextTexts() {
    QElapsedTimer clock;
    clock.start();
    const QByteArray end = "texts shown\n";
    while (!output_.contains(end) && clock.elapsed() < kTimeout && program_.state() == QProcess::Running) {
      program_.waitForReadyRead(1000);
      output_ += program_.readAllStandardOutput();
    }
    std::map<QString, ReportedText> texts;
    const qsizetype at = output_.indexOf(end);
    if (at < 0) return texts;
    for (const QByteArray& line : output_.left(at).split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() == 4 && words[0] == "cut") {
        texts[QString::fromUtf8(words[1])].cut = QString::fromUtf8(words[2] + " px in " + words[3] + " px");
        continue;
      }
      if (words.size() < 7 || words[0] != "text") continue;
      ReportedText& reported = texts[QString::fromUtf8(words[1])];
      reported.drawn = QRect(words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt());
      reported.text = QString::fromUtf8(words.mid(6).join(' '));
    }
    output_.remove(0, at + end.size());
    return texts;
  }

  fs::path ProgramFolder() const { return root_ / "program"; }
  fs::path Game() const { return root_ / "Anno 1800"; }
  fs::path ModFolder() const { return Game() / "mods" / "[ZZZ Quaystead] Ranges and Capacities"; }
  fs::path SettingsFile() const { return ProgramFolder() / "XMLG" / "BuildingsShort.xml"; }

  QString xvfb_;
  QString xdotool_;
  QString xprop_ = QStandardPaths::findExecutable("xprop");
  QString xwininfo_ = QStandardPaths::findExecutable("xwininfo");
  QTemporaryDir temporary_;
  fs::path root_;
  QProcess display_;
  QProcess windowManager_;
  QString displayName_;
  QProcess program_;
  QByteArray output_;
};

std::string TownHallScope(const fs::path& settingsFile) {
  pugi::xml_document document;
  if (!document.load_file(settingsFile.c_str())) return "(unreadable)";
  for (pugi::xml_node row : document.document_element().children("Building")) {
    if (std::string(row.first_attribute().value()) == "TOR") {
      pugi::xml_attribute scope = row.first_attribute().next_attribute().next_attribute().next_attribute();
      return scope.value();
    }
  }
  return "(no TOR row)";
}

TEST_F(EndToEndTest, TownHallRadiusRaisedTo40ByKeysThenCreateModWritesTheOneChange) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  Xdotool({"windowfocus", "--sync", window});

  // 17 + 10 + 10 + 1 + 1 + 1.
  Click(window, kTownHallRadiusX, kTownHallRadiusY);
  Xdotool({"key", "--delay", "30", "Page_Up", "Page_Up", "Up", "Up", "Up"});
  Click(window, kCreateModX, kCreateModY);

  const fs::path assets = ModFolder() / "data" / "config" / "export" / "main" / "asset" / "assets.xml";
  // The manifest is renamed into place before the asset folder is.
  ASSERT_TRUE(Eventually([&] { return fs::exists(ModFolder() / "modinfo.json") && fs::exists(assets); }))
      << program_.readAllStandardError().toStdString();
  EXPECT_EQ(TownHallScope(SettingsFile()), "40");

  // Everything below the header (date, user, version) is the town hall's one operation.
  const std::string written = ReadBytes(assets);
  const std::string golden =
      ReadBytes(fs::path(QUAYSTEAD_SOURCE_DIR) / "tests" / "modgen" / "golden" / "townhall_40.xml");
  EXPECT_THAT(written, HasSubstr("<!-- * Quaystead Modifikation"));
  EXPECT_EQ(AfterLines(written, 6), AfterLines(golden, 6));
  EXPECT_THAT(ReadBytes(ModFolder() / "modinfo.json"), HasSubstr("\"ModID\""));

  // Saved with the mod: "Beenden" ends the program without a question.
  Click(window, kCloseX, kCloseY);
  ASSERT_TRUE(program_.waitForFinished(kTimeout));
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_THAT(program_.readAllStandardError().toStdString(), IsEmpty());
}

// The language choice on the real program: a click opens the list of languages at the one shown (German),
// the keys pick Polish five lines further down; the choice is kept in the record and the next start opens in
// it.
TEST_F(EndToEndTest, ThePolishChoiceSurvivesARestart) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_THAT(output_.toStdString(), HasSubstr("CreateModBtn=Modifikation erzeugen"));
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_NO_FATAL_FAILURE(OpenLanguageChoice(window, kLanguageChoiceX, kLanguageChoiceY));
  Xdotool({"key", "--delay", "100", "Down", "Down", "Down", "Down", "Down", "Return"});
  const fs::path record = root_ / "config" / "Quaystead" / "registry.xml";
  ASSERT_TRUE(Eventually([&] { return ReadBytes(record).find("\"Language\">pl<") != std::string::npos; }))
      << ReadBytes(record);
  Click(window, kCloseX, kCloseY);
  ASSERT_TRUE(program_.waitForFinished(kTimeout));

  output_.clear();
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_THAT(output_.toStdString(), HasSubstr("CreateModBtn=Utwórz modyfikację"));
}

// The outer size and the centring count the frame the window manager draws, which it tells only once it has
// framed the window: the main window with its frame is 1510 by 940, centred on the screen, and the help
// window with its frame is centred over the main window's frame.
TEST_F(EndToEndTest, UnderAFramingWindowManagerTheWindowsAreSizedAndCentredByTheirRealFrames) {
  const QString openbox = QStandardPaths::findExecutable("openbox");
  if (openbox.isEmpty() || xprop_.isEmpty() || xwininfo_.isEmpty()) {
    GTEST_SKIP() << "needs openbox, xprop and xwininfo: bash tools/ensure-packages.sh --tests";
  }
  ASSERT_NO_FATAL_FAILURE(StartWindowManager(openbox));
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());

  // 1920 by 1080 without panels: the frame's top-left corner at 205, 70.
  const QRect centred(205, 70, 1510, 940);
  Framed main;
  EXPECT_TRUE(Eventually([&] {
    main = Measure(window);
    return !main.frame.isNull() && main.outer() == centred;
  })) << "client "
      << main.client.x() << "," << main.client.y() << " " << main.client.width() << "x"
      << main.client.height() << ", frame " << main.frame.left() << " " << main.frame.top() << " "
      << main.frame.right() << " " << main.frame.bottom();
  EXPECT_GT(main.frame.top(), main.frame.bottom()) << "openbox draws a title bar";

  // The help window (its client area keeps the layout's size).
  Click(window, 1162 + 31, 845 + 20);
  QString help;
  ASSERT_TRUE(Eventually([&] {
    for (const QString& found : Xdotool({"search", "--onlyvisible", "--name", "^Quaystead$"}).split('\n')) {
      if (found != window && !found.isEmpty()) help = found;
    }
    return !help.isEmpty();
  }));
  Framed shown;
  EXPECT_TRUE(Eventually([&] {
    shown = Measure(help);
    return !shown.frame.isNull() && shown.client.size() == QSize(686, 901) &&
           (shown.outer().center() - centred.center()).manhattanLength() <= 1;
  })) << "help window's frame at "
      << shown.outer().x() << "," << shown.outer().y() << " " << shown.outer().width() << "x"
      << shown.outer().height();

  Click(help, 496 + 92, 860 + 16);  // "OK"
  ASSERT_TRUE(Eventually([&] {
    return !Xdotool({"search", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').contains(help);
  }));
  Click(window, kCloseX, kCloseY);
  ASSERT_TRUE(program_.waitForFinished(kTimeout));
  EXPECT_EQ(program_.exitCode(), 0);
}

// The desktop shows the program's own icon on its windows (_NET_WM_ICON, at the menu entry's sizes) and finds
// their menu entry by the class part of WM_CLASS, the entry's StartupWMClass.
TEST_F(EndToEndTest, TheMainAndTheHelpWindowCarryTheProgramsIconAndTheMenuEntrysWindowClass) {
  if (xprop_.isEmpty()) GTEST_SKIP() << "needs xprop: bash tools/ensure-packages.sh --tests";
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  Click(window, 1162 + 31, 845 + 20);  // the help window
  QString help;
  ASSERT_TRUE(Eventually([&] {
    for (const QString& found : Xdotool({"search", "--onlyvisible", "--name", "^Quaystead$"}).split('\n')) {
      if (found != window && !found.isEmpty()) help = found;
    }
    return !help.isEmpty();
  }));
  for (const QString& shown : {window, help}) {
    EXPECT_EQ(Tool(xprop_, {"-id", shown, "WM_CLASS"}), "WM_CLASS(STRING) = \"quaystead\", \"Quaystead\"");
    // The main window's is set right after its first paint.
    std::string icons;
    EXPECT_TRUE(Eventually([&] {
      icons = Tool(xprop_, {"-id", shown, "-len", "2000000", "-notype", "_NET_WM_ICON"}).toStdString();
      return icons.find("Icon (256 x 256)") != std::string::npos;
    }));
    for (const char* size : {"Icon (48 x 48)", "Icon (128 x 128)", "Icon (256 x 256)"}) {
      EXPECT_THAT(icons, HasSubstr(size));
    }
  }
}

// The window's place on the screen, as xdotool reports it.
QRect WindowGeometry(const QString& report) {
  const QRegularExpressionMatch position = QRegularExpression("Position: (-?\\d+),(-?\\d+)").match(report);
  const QRegularExpressionMatch size = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(report);
  if (!position.hasMatch() || !size.hasMatch()) return {};
  return {position.captured(1).toInt(), position.captured(2).toInt(), size.captured(1).toInt(),
          size.captured(2).toInt()};
}

// The real program on screens smaller than the window plus its frame: it is drawn scaled down to fit, and a
// click where a control is drawn reaches it.
class ScreenFitTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
 protected:
  QString ScreenSize() const override { return QString::fromLatin1(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(LaptopsAndSteamDeck, ScreenFitTest,
                         ::testing::Values("1280x800", "1366x768", "1536x864"));

TEST_P(ScreenFitTest, TheWholeWindowLiesOnTheScreenAndTheScaledCreateModButtonWritesTheMod) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  const QRect placed = WindowGeometry(Xdotool({"getwindowgeometry", window}));
  const QStringList screen = ScreenSize().split('x');
  const QRect screenArea(0, 0, screen[0].toInt(), screen[1].toInt());
  EXPECT_TRUE(screenArea.contains(placed))
      << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
  EXPECT_LT(placed.width(), 1510);
  // Scaled alike across and down.
  const double scale = placed.width() / 1510.0;
  EXPECT_NEAR(placed.height(), 940 * scale, 2);

  // The mouse and the keys as on a large screen: the town hall's radius one up, then the mod.
  Xdotool({"windowfocus", "--sync", window});
  Click(window, static_cast<int>(kTownHallRadiusX * scale), static_cast<int>(kTownHallRadiusY * scale));
  Xdotool({"key", "--delay", "30", "Up"});
  Click(window, static_cast<int>(kCreateModX * scale), static_cast<int>(kCreateModY * scale));
  EXPECT_TRUE(Eventually([&] { return fs::exists(ModFolder() / "modinfo.json"); }))
      << program_.readAllStandardError().toStdString();
  EXPECT_EQ(TownHallScope(SettingsFile()), "18");
}

// A screen large enough shows the window as designed, pixel for pixel: what the display shows is the window's
// own rendering at its design size.
TEST_F(EndToEndTest, OnALargeScreenTheWindowIsDrawnAsDesigned) {
  const QString rendered = temporary_.filePath("rendered.png");
  ASSERT_NO_FATAL_FAILURE(StartProgram(rendered));
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  const QRect placed = WindowGeometry(Xdotool({"getwindowgeometry", window}));
  ASSERT_EQ(placed.size(), QSize(1510, 940));
  const QString shown = temporary_.filePath("shown.png");
  // The screen is read once the window has painted what it rendered.
  QImage screen;
  const QImage own = QImage(rendered).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(own.isNull());
  const bool equal = Eventually([&] {
    QProcess grab;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName_);
    grab.setProcessEnvironment(environment);
    grab.start(QUAYSTEAD_SCREEN_GRAB, {shown, QString::number(placed.x()), QString::number(placed.y()),
                                       QString::number(placed.width()), QString::number(placed.height())});
    if (!grab.waitForFinished(kTimeout) || grab.exitCode() != 0) return false;
    screen = QImage(shown).convertToFormat(QImage::Format_RGB32);
    return screen == own;
  });
  EXPECT_TRUE(equal) << "the screen shows " << screen.width() << "x" << screen.height()
                     << ", the window renders " << own.width() << "x" << own.height();
}

// The window draws every text in its own face: when it shows, no font file of the system has been read (the
// toolkit lays out each new line edit's empty text in the application's font, and the system's font would
// bring in the system's fallback face, which the window never shows).
TEST_F(EndToEndTest, TheWindowShowsWithoutReadingAFontFileOfTheSystem) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const std::string maps = ReadBytes(fs::path("/proc") / std::to_string(program_.processId()) / "maps");
  ASSERT_THAT(maps, HasSubstr("quaystead"));
  std::vector<std::string> fonts;
  std::istringstream lines(maps);
  for (std::string line; std::getline(lines, line);) {
    const std::string lower = QString::fromStdString(line).toLower().toStdString();
    for (const char* ending : {".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz", ".woff"}) {
      if (lower.ends_with(ending)) fonts.push_back(line);
    }
  }
  EXPECT_THAT(fonts, IsEmpty());
}

// Every text the window shows lies wholly inside the client area the real frame leaves, and inside the part
// of its control meant for it as this display's font engine measures it (at a scaled, fractional font size
// its advances are not the design's scaled): openbox with title
// bars of two heights, on a large screen and on two that scale the window down, in German and in English,
// and with the line that names the mod's folder below a game folder with a long path.
class FramedTextTest : public EndToEndTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  QString ScreenSize() const override { return QString::fromLatin1(std::get<0>(GetParam())); }
  int TitleBarHeight() const { return std::get<1>(GetParam()); }

  // The texts that leave the client area, one line each; empty when every text lies inside it.
  static std::string OutsideTheClientArea(const std::map<QString, ReportedText>& texts, const QSize& client) {
    std::string outside;
    for (const auto& [name, reported] : texts) {
      const QRect& drawn = reported.drawn;
      if (QRect(QPoint(0, 0), client).contains(drawn)) continue;
      outside += name.toStdString() + " at " + std::to_string(drawn.x()) + "," + std::to_string(drawn.y()) +
                 " " + std::to_string(drawn.width()) + "x" + std::to_string(drawn.height()) + "; ";
    }
    return outside;
  }

  // The texts wider than the part of their control meant for them, as the program measured them in the font
  // each is drawn with on this display; empty when every one fits.
  static std::string CutTexts(const std::map<QString, ReportedText>& texts) {
    std::string cut;
    for (const auto& [name, reported] : texts) {
      if (!reported.cut.isEmpty())
        cut += name.toStdString() + " (" + reported.text.toStdString() + "): " + reported.cut.toStdString() +
               "; ";
    }
    return cut;
  }
};

INSTANTIATE_TEST_SUITE_P(ScreensAndTitleBars, FramedTextTest,
                         ::testing::Combine(::testing::Values("1920x1080", "1366x768", "1280x800"),
                                            ::testing::Values(20, 36)));

TEST_P(FramedTextTest, EveryTextLiesInsideTheClientAreaTheFrameLeaves) {
  const QString openbox = QStandardPaths::findExecutable("openbox");
  const QFile theme("/etc/xdg/openbox/rc.xml");
  if (openbox.isEmpty() || xprop_.isEmpty() || xwininfo_.isEmpty() || !theme.exists()) {
    GTEST_SKIP() << "needs openbox, xprop and xwininfo: bash tools/ensure-packages.sh --tests";
  }
  // The title bar's height follows the size of its font: 8 points give 20 pixels, 18 give 36.
  std::string configuration = ReadBytes("/etc/xdg/openbox/rc.xml");
  const std::string fontSize = TitleBarHeight() >= 36 ? "18" : "8";
  for (std::size_t at = 0; (at = configuration.find("<size>8</size>", at)) != std::string::npos;
       at += fontSize.size()) {
    configuration.replace(at, 14, "<size>" + fontSize + "</size>");
  }
  const fs::path configurationFile = root_ / "openbox" / "rc.xml";
  WriteBytes(configurationFile, configuration);
  ASSERT_NO_FATAL_FAILURE(
      StartWindowManager(openbox, {"--config-file", QString::fromStdString(configurationFile.string())}));

  // A game in a second Steam library whose folder names are long.
  const fs::path game = root_ / "Zweite Steam-Bibliothek auf dem großen Laufwerk" / "steamapps" / "common" /
                        "Anno 1800 Complete Edition";
  WriteBytes(game / "Bin" / "Win64" / "Anno1800.exe", "MZ");
  WriteBytes(root_ / "config" / "Quaystead" / "registry.xml",
             "<Registry>\n  <Key hive=\"HKEY_CURRENT_USER\" "
             "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">\n    <Value "
             "name=\"GameLocation\">" +
                 game.string() + "</Value>\n  </Key>\n</Registry>\n");
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  const QString window =
      Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quaystead$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty());
  Framed framed;
  ASSERT_TRUE(Eventually([&] {
    framed = Measure(window);
    return !framed.frame.isNull();
  }));
  // The frame the window manager really drew; the window is placed by it once it is known.
  EXPECT_GE(framed.frame.top(), TitleBarHeight());
  const QStringList screen = ScreenSize().split('x');
  // The scale is read off the placed window: a slow start may measure it while the window still has the size
  // it was shown at, before it was placed by its frame. Placed, its outer size keeps the design's proportions
  // (its height the design's, or the frame and the used part of the client area where that is more: the
  // frame the window manager tells, so that a window not yet fitted to it, its client area still the whole
  // outer size, does not pass) and stands still from one look to the next.
  double scale = 1.0;
  QSize client;
  QRect previous;
  const bool placed = Eventually([&] {
    framed = Measure(window);
    client = framed.client.size();
    const QRect outer = framed.outer();
    const bool steady = outer == previous;
    previous = outer;
    scale = std::min(1.0, outer.width() / 1510.0);
    // Within a pixel: the scale read back from a whole number of pixels is the program's to half a pixel.
    const long height = std::max(std::lround(940 * scale),
                                 framed.frame.top() + framed.frame.bottom() + std::lround(887 * scale));
    return steady && outer.width() == static_cast<int>(std::lround(1510 * scale)) &&
           std::abs(outer.height() - height) <= 1;
  });
  EXPECT_TRUE(placed) << previous.width() << "x" << previous.height();
  EXPECT_TRUE(QRect(0, 0, screen[0].toInt(), screen[1].toInt()).contains(framed.outer()))
      << framed.outer().x() << "," << framed.outer().y() << " " << framed.outer().width() << "x"
      << framed.outer().height();

  const auto scaled = [scale](int design) { return static_cast<int>(design * scale); };
  std::map<QString, ReportedText> texts = NextTexts();
  // The presets control among them, held to the same area.
  ASSERT_TRUE(texts.count("GameValuesLabel") == 1 && texts.count("CreateModBtn") == 1 &&
              texts.count("PresetsBtn") == 1);
  EXPECT_EQ(OutsideTheClientArea(texts, client), "")
      << "German, client area " << client.width() << "x" << client.height();
  EXPECT_EQ(CutTexts(texts), "") << "German, client area " << client.width() << "x" << client.height();

  // English: one down from German in the list of languages.
  OpenLanguageChoice(window, scaled(kLanguageChoiceX), scaled(kLanguageChoiceY));
  Xdotool({"key", "--delay", "100", "Down", "Return"});
  ASSERT_TRUE(Eventually([&] {
    const std::map<QString, ReportedText> next = NextTexts();
    if (next.empty()) return true;
    texts = next;
    return texts["CreateModBtn"].text == "Create modification";
  }));
  EXPECT_EQ(texts["CreateModBtn"].text, "Create modification");
  EXPECT_EQ(OutsideTheClientArea(texts, client), "") << "English";
  EXPECT_EQ(CutTexts(texts), "") << "English";

  // One value changed, then the mod: the line that names the mod's folder.
  Xdotool({"windowfocus", "--sync", window});
  Click(window, scaled(kTownHallRadiusX), scaled(kTownHallRadiusY));
  Xdotool({"key", "Up"});
  Click(window, scaled(kCreateModX), scaled(kCreateModY));
  ASSERT_TRUE(Eventually([&] {
    const std::map<QString, ReportedText> next = NextTexts();
    if (next.empty()) return true;
    texts = next;
    return texts.count("ModResultLabel") == 1;
  }));
  ASSERT_EQ(texts.count("ModResultLabel"), 1U) << program_.readAllStandardError().toStdString();
  EXPECT_EQ(OutsideTheClientArea(texts, client), "") << "English, after the mod was written";
  EXPECT_EQ(CutTexts(texts), "") << "English, after the mod was written";
  OpenLanguageChoice(window, scaled(kLanguageChoiceX), scaled(kLanguageChoiceY));
  Xdotool({"key", "--delay", "100", "Up", "Return"});
  ASSERT_TRUE(Eventually([&] {
    const std::map<QString, ReportedText> next = NextTexts();
    if (next.empty()) return true;
    texts = next;
    return texts["CreateModBtn"].text == "Modifikation erzeugen";
  }));
  ASSERT_EQ(texts.count("ModResultLabel"), 1U);
  EXPECT_THAT(texts["ModResultLabel"].text.toStdString(), HasSubstr("Modifikation geschrieben"));
  EXPECT_EQ(OutsideTheClientArea(texts, client), "") << "German, after the mod was written";
  EXPECT_EQ(CutTexts(texts), "") << "German, after the mod was written";
}

}  // namespace
