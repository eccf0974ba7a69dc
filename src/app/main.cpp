#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/command_line.h"
#include "app/demo.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "platform/platform.h"
#include "ui/control_list.h"
#include "ui/main_form.h"
#include "ui/picture_cache.h"
#include "ui/translation.h"
#include "ui/window_placement.h"
#include "ui/window_scale.h"

// The program block: the window, or with arguments the command line (app/command_line.h), which needs no
// display and so never makes the window's application object.
//
// Test seam: with the environment variable QUAYSTEAD_TEST_REPORT_WINDOW=1 the program writes one line to the
// standard output once the main window is shown and painted ("window shown, Version=<the Version label>,
// CreateModBtn=<the button's text>"), so that a test that starts the real program knows that start-up is
// over, what the window shows and in which language; when the window's title says more than the program's
// name (the demo), ", Title=<the title>" follows. On a first start at a scale the line comes once the
// pictures that start keeps are written. With QUAYSTEAD_TEST_GRAB=<file> as well it first saves the
// window's own rendering there (PNG), and with QUAYSTEAD_TEST_DUMP_CONTROLS=<file> the list of every control
// the window shows (ui/control_list.h), written whole or not at all, for the start-up benchmark's yardstick
// that makes the same controls with the toolkit alone.
namespace {

// Writes the test seam's line once the main window's first paint is done: only then is the window what the
// player sees (and the memory for its pixels taken), so a test or benchmark that waits for the line waits
// for the whole start. After it, and again at the first paint after each click or key, one line per text
// the window shows, "text NAME X Y WIDTH HEIGHT TEXT" (where it is drawn in the client area, and the text
// on one line), after it "cut NAME WIDTH ROOM" where the text is wider than the part of its control meant for
// it (ShownText's width and room), then "texts shown".
class FirstPaintReport : public QObject {
 public:
  explicit FirstPaintReport(quaystead::MainForm& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A press as well as a release: a key's or a menu's press may change the window, and its paint may come
    // before the release is read.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        inputSeen_ = true;
        break;
      default:
        break;
    }
    if ((!reported_ || inputSeen_) && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      const bool first = !reported_;
      reported_ = true;
      inputSeen_ = false;
      // After the whole paint and its flush to the screen.
      QTimer::singleShot(0, &window_, [this, first] { ReportOnceWritten(first); });
    }
    return false;
  }

 private:
  // The first line waits for the pictures a first start at a scale writes while the window shows: a test
  // that ends the program at that line finds them written (or not at all), never a write still under way.
  void ReportOnceWritten(bool first) {
    if (first && quaystead::ScaledPictures::Program().Writing()) {
      QTimer::singleShot(20, &window_, [this] { ReportOnceWritten(true); });
      return;
    }
    if (first) Report();
    ReportTexts();
  }

  void ReportTexts() {
    for (const quaystead::ShownText& shown : quaystead::ShownTexts(window_)) {
      QString text = shown.text;
      text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
      std::printf("text %s %d %d %d %d %s\n", shown.name.toUtf8().constData(), shown.drawn.x(),
                  shown.drawn.y(), shown.drawn.width(), shown.drawn.height(), text.toUtf8().constData());
      if (shown.width > shown.room)
        std::printf("cut %s %.2f %.2f\n", shown.name.toUtf8().constData(), shown.width, shown.room);
    }
    std::printf("texts shown\n");
    std::fflush(stdout);
  }

  void Report() {
    // The window's own rendering, for a test that compares it with what the screen shows.
    if (const QString grab = qEnvironmentVariable("QUAYSTEAD_TEST_GRAB"); !grab.isEmpty())
      window_.grab().save(grab);
    if (const QString list = qEnvironmentVariable("QUAYSTEAD_TEST_DUMP_CONTROLS"); !list.isEmpty()) {
      try {
        quaystead::platform::WriteFileBytes(std::filesystem::path(list.toStdU16String()),
                                            quaystead::ShownControlsList(window_).toStdString());
      } catch (const std::exception& failure) {
        std::fprintf(stderr, "controls not written: %s\n", failure.what());
      }
    }
    const auto* version = window_.findChild<QLabel*>("Version");
    const auto* createMod = window_.findChild<QPushButton*>("CreateModBtn");
    const QString title = window_.windowTitle() == QLatin1String("Quaystead")
                              ? QString()
                              : QStringLiteral(", Title=") + window_.windowTitle();
    std::printf("window shown, Version=%s, CreateModBtn=%s%s\n",
                version != nullptr ? version->text().toUtf8().constData() : "",
                createMod != nullptr ? createMod->text().toUtf8().constData() : "",
                title.toUtf8().constData());
    std::fflush(stdout);
  }

  quaystead::MainForm& window_;
  bool reported_ = false;
  bool inputSeen_ = false;
};

// True when the window has nowhere to be shown: on Linux without an X display or a Wayland compositor named,
// where the toolkit would abort with its own words and a core dump. A platform chosen by QT_QPA_PLATFORM (the
// tests' offscreen one) is the toolkit's to judge.
bool NoDisplay() {
  return !quaystead::platform::HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef QUAYSTEAD_CONSOLE_PROGRAM
  const bool commandLine = true;
#else
  const bool commandLine = quaystead::cli::WantsCommandLine(argc, argv);
#endif
  if (commandLine) {
    const QCoreApplication application(argc, argv);
    return quaystead::cli::RunCommandLine(QCoreApplication::arguments());
  }
  if (NoDisplay()) {
    const QCoreApplication application(argc, argv);
    if (!quaystead::cli::UseWindowLanguage(argc, argv)) return quaystead::cli::kWrongUsage;
    const QByteArray text =
        quaystead::Translated(
            quaystead::TranslatableText(
                "CommandLine",
                "Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist "
                "nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle."))
            .toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
    return 1;
  }
  // Read while the toolkit loads its display plugin and connects to the display; the window's fonts wait for
  // it (OpenMainWindow).
  quaystead::platform::StartReadingFontConfiguration();
  QApplication application(argc, argv);
  // The style keeps a picture of each control it draws, for a repaint of that control in the same state,
  // keyed by the control's own colours: every number box has colours of its own, so the first paint alone
  // left some sixty pictures (0.6 MB) that only a repaint of that very box could use. Each paint draws them
  // again instead, as the style does on a miss (the group boxes read the toolkit's small frame picture each
  // time).
  QPixmapCache::setCacheLimit(0);
  quaystead::PresentToDesktop();
  quaystead::OpenProgramLogAndRecordTheStart();
  if (!quaystead::cli::UseWindowLanguage(argc, argv)) return quaystead::cli::kWrongUsage;
  // Before the first window: on a screen too small for the window it is drawn scaled down to fit.
  quaystead::FitToPrimaryScreen(QSize(quaystead::MainForm::kWidth, quaystead::MainForm::kHeight),
                                QSize(quaystead::MainForm::kUsedWidth, quaystead::MainForm::kUsedHeight));
  // `quaystead demo`: the window on a stand-in game folder of its own (app/demo.h).
  std::unique_ptr<quaystead::Demo> demo;
  std::unique_ptr<quaystead::ProgramServices> services;
  if (quaystead::cli::ReadWindowArguments(argc, argv).demo) {
    try {
      demo = std::make_unique<quaystead::Demo>();
    } catch (const std::exception& failure) {
      quaystead::ProgramServices().ShowError(quaystead::ErrorMessage(failure));
      return 1;
    }
    services = std::make_unique<quaystead::DemoServices>(*demo);
  } else {
    services = std::make_unique<quaystead::ProgramServices>();
  }
  // Every action over files is the editor's; the window shows its model. The editor outlives the window.
  quaystead::Editor editor;
  const std::unique_ptr<quaystead::MainForm> window = quaystead::OpenMainWindow(editor, *services);
  if (demo) quaystead::SetTranslatedText(window.get(), quaystead::kDemoTitle);
  // The message and help windows are made by the main window when it first needs them: the player waits for
  // neither before the main window can be used.
  FirstPaintReport report(*window);
  if (qEnvironmentVariable("QUAYSTEAD_TEST_REPORT_WINDOW") == "1") application.installEventFilter(&report);
  window->show();
  return application.exec();
}
