#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/program_services.h"
#include "ui/main_form.h"
#include "ui/translation.h"

// The program block. It takes no command line.
//
// Test seam: with the environment variable QUAYSTEAD_TEST_REPORT_WINDOW=1 the program writes one line to the
// standard output once the main window is shown ("window shown, Version=<the Version label>,
// CreateModBtn=<the button's text>"), so that a test that starts the real program knows that start-up is
// over, what the window shows and in which language.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  quaystead::UseLanguage(quaystead::StartupLanguage());
  quaystead::ProgramServices services;
  quaystead::MainForm window(services);
  // The message and help windows are made by the main window when it first needs them: the player waits for
  // neither before the main window can be used.
  window.show();
  if (qEnvironmentVariable("QUAYSTEAD_TEST_REPORT_WINDOW") == "1") {
    QTimer::singleShot(0, &window, [&window] {
      const auto* version = window.findChild<QLabel*>("Version");
      const auto* createMod = window.findChild<QPushButton*>("CreateModBtn");
      std::printf("window shown, Version=%s, CreateModBtn=%s\n",
                  version != nullptr ? version->text().toUtf8().constData() : "",
                  createMod != nullptr ? createMod->text().toUtf8().constData() : "");
      std::fflush(stdout);
    });
  }
  return application.exec();
}
