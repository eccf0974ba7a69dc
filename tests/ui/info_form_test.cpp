/*
 * Shows the help window modally and checks its text, language, layout and error report from inside
 * its event loop, then checks the bytes of the shipped help texts. Each test writes the help files
 * it needs into a temporary template folder, and ShowAnd opens the window, lets a callback read or
 * operate it and closes it. Language and program log are shared by the whole process, so a test
 * that changes them puts German and the empty log path back before it ends.
 */
#include "ui/info_form.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include "support/files.h"

#include "editor/event_log.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

const fs::path kShippedTemplate = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "template" / "XMLG";

// Shows the window modally and runs `whileShown` once it is up; a window still open afterwards is closed so
// that a fault fails the test instead of hanging it.
void ShowAnd(InfoForm& form, const std::function<void(InfoForm&)>& whileShown) {
  // exec() blocks, so the callback is queued beforehand and runs once the window's event loop
  // turns. Capturing by reference is fine because exec() returns only after the window has closed.
  QTimer::singleShot(0, &form, [&form, &whileShown] {
    whileShown(form);
    // Skipped when the callback has already closed the window, for example through the OK button.
    if (form.isVisible()) form.done(-1);
  });
  form.exec();
}

QTextEdit* InfoEdit(InfoForm& form) {
  return form.findChild<QTextEdit*>(QStringLiteral("InfoEdit"));
}

class InfoFormTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // A subfolder rather than the temporary folder itself, so that a test can place other folders
    // beside it, as the log test does. It starts without any help file.
    templateFolder_ = fs::path(folder_.path().toStdString()) / "XMLG";
    fs::create_directories(templateFolder_);
  }

  QTemporaryDir folder_;
  fs::path templateFolder_;
};

TEST_F(InfoFormTest, ShowsTheFileAsPlainTextReadAfreshAtEveryShowing) {
  // The tags must appear literally, which shows that the text is not read as HTML. The CRLF line
  // ends come back from toPlainText() as single line feeds.
  WriteBytes(templateFolder_ / "Info.txt", "Anleitung für <b>Spieler</b>\r\nZweite Zeile: Größe\r\n");
  InfoForm form(templateFolder_);
  QString firstShowing;
  ShowAnd(form, [&firstShowing](InfoForm& shown) {
    firstShowing = InfoEdit(shown)->toPlainText();
    // Typing into the box must leave no trace: the second showing has to match the first, and the
    // file is compared at the end.
    QTest::keyClicks(InfoEdit(shown), "Notiz des Spielers");
    QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
  });
  EXPECT_EQ(firstShowing, QStringLiteral("Anleitung für <b>Spieler</b>\nZweite Zeile: Größe\n"));
  EXPECT_FALSE(form.isVisible());

  QString secondShowing;
  ShowAnd(form, [&secondShowing](InfoForm& shown) { secondShowing = InfoEdit(shown)->toPlainText(); });
  EXPECT_EQ(secondShowing, firstShowing);

  // As after a full reset: the file changed between two showings.
  WriteBytes(templateFolder_ / "Info.txt", "\xEF\xBB\xBFNeue Anleitung\r\n");
  QString thirdShowing;
  ShowAnd(form, [&thirdShowing](InfoForm& shown) { thirdShowing = InfoEdit(shown)->toPlainText(); });
  // The byte order mark at the start of the file must not reach the shown text.
  EXPECT_EQ(thirdShowing, QStringLiteral("Neue Anleitung\n"));

  // Compared as raw bytes, so a window that wrote the text back with other line ends or without
  // the mark would be noticed.
  EXPECT_EQ(ReadBytes(templateFolder_ / "Info.txt"), "\xEF\xBB\xBFNeue Anleitung\r\n");
}

// The player is told where the log lies that a problem report wants, in the window's language, below the
// help.
TEST_F(InfoFormTest, NamesTheProgramsLogBelowTheHelpText) {
  WriteBytes(templateFolder_ / "Info.txt", "Anleitung\r\n");
  const fs::path log = templateFolder_.parent_path() / "state" / "quaystead.log";
  ProgramLog().Open(log);
  InfoForm form(templateFolder_);
  // One form serves both languages, so the line about the log has to be built at each showing. In
  // the German text the first line feed ends the help file and the next two separate the log line
  // from it.
  for (const auto& [language, expected] :
       {std::pair{Language::kGerman, "Anleitung\n\n\nProtokoll für Fehlerberichte: "},
        std::pair{Language::kEnglish, "\n\nLog for problem reports: "}}) {
    UseLanguage(language);
    QString shownText;
    ShowAnd(form, [&shownText](InfoForm& shown) { shownText = InfoEdit(shown)->toPlainText(); });
    EXPECT_THAT(shownText.toStdString(), testing::EndsWith(expected + log.string()));
  }
  UseLanguage(Language::kGerman);
  // Detaches the log from the temporary folder before that folder is deleted.
  ProgramLog().Open({});
}

TEST_F(InfoFormTest, AMissingFileIsReportedAndSaidInTheBox) {
  QStringList reported;
  // The third argument receives the error message, so the test can collect it in a list instead of
  // having a message window open.
  InfoForm form(templateFolder_, nullptr, [&reported](const QString& message) { reported << message; });
  QString shownText;
  ShowAnd(form, [&shownText](InfoForm& shown) { shownText = InfoEdit(shown)->toPlainText(); });
  // Delivers a report that may still be queued when the window closes.
  QCoreApplication::processEvents();
  EXPECT_THAT(shownText.toStdString(), testing::HasSubstr("konnte nicht gelesen werden"));
  EXPECT_THAT(shownText.toStdString(), testing::HasSubstr("Info.txt"));
  // One showing may report the missing file just once, even though the box says it too.
  ASSERT_EQ(reported.size(), 1);
  EXPECT_THAT(reported.front().toStdString(), testing::HasSubstr("Info.txt“ konnte nicht gelesen werden."));
}

TEST_F(InfoFormTest, CentresOverTheMainWindowWithTheLayoutsClientArea) {
  WriteBytes(templateFolder_ / "Info.txt", "Text\r\n");
  QWidget mainWindow;
  mainWindow.setGeometry(100, 50, 1510, 940);
  mainWindow.show();
  InfoForm form(templateFolder_, &mainWindow);
  QRect shownAt;
  QSize background;
  ShowAnd(form, [&shownAt, &background](InfoForm& shown) {
    // Taken while the window is up, since its position on screen is what matters.
    shownAt = shown.frameGeometry();
    background = shown.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size();
  });
  EXPECT_EQ(background, QSize(1602, 1040));
  // QRect::center() rounds when a side has an even length, so the two centres may be one pixel
  // apart.
  EXPECT_LE((shownAt.center() - mainWindow.frameGeometry().center()).manhattanLength(), 1);
  EXPECT_EQ(form.size(), QSize(686, 901));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Quaystead"));
  // Every control lies within the client area.
  for (const char* name : {"AnleitungLabel", "InfoEdit", "OKBtn"}) {
    const QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    // geometry() is relative to the parent widget, so the comparison suits controls placed
    // directly on the form.
    EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(control->geometry())) << name;
  }
}

TEST_F(InfoFormTest, InEnglishShowsTheEnglishTextAndWithoutOneTheGermanText) {
  WriteBytes(templateFolder_ / "Info.txt", "Deutsche Anleitung\r\n");
  InfoForm form(templateFolder_);
  // The language changes after the window was built, so text and heading must follow it at the
  // next showing.
  UseLanguage(Language::kEnglish);
  QString withoutEnglish;
  ShowAnd(form, [&withoutEnglish](InfoForm& shown) { withoutEnglish = InfoEdit(shown)->toPlainText(); });
  EXPECT_EQ(withoutEnglish, "Deutsche Anleitung\n") << "a template folder of an earlier version";

  WriteBytes(templateFolder_ / "Info.en.txt", "English instructions\r\n");
  QString english;
  QString heading;
  ShowAnd(form, [&english, &heading](InfoForm& shown) {
    english = InfoEdit(shown)->toPlainText();
    heading = shown.findChild<QLabel*>(QStringLiteral("AnleitungLabel"))->text();
  });
  EXPECT_EQ(english, "English instructions\n");
  EXPECT_EQ(heading, "Instructions");

  UseLanguage(Language::kGerman);
  QString german;
  ShowAnd(form, [&german, &heading](InfoForm& shown) {
    german = InfoEdit(shown)->toPlainText();
    heading = shown.findChild<QLabel*>(QStringLiteral("AnleitungLabel"))->text();
  });
  EXPECT_EQ(german, "Deutsche Anleitung\n");
  EXPECT_EQ(heading, "Anleitung");
}

// Each language shows its own text; where the folder lacks it (a folder unpacked by an earlier version), the
// English one, and without that the German one.
TEST_F(InfoFormTest, EachLanguageShowsItsOwnTextElseTheEnglishElseTheGerman) {
  WriteBytes(templateFolder_ / "Info.txt", "Deutsch\r\n");
  InfoForm form(templateFolder_);
  // Switches the language first and then opens the same window again, so a file added between two
  // calls has to be noticed.
  const auto shown = [&form](Language language) {
    UseLanguage(language);
    QString text;
    ShowAnd(form, [&text](InfoForm& window) { text = InfoEdit(window)->toPlainText(); });
    return text;
  };
  // Polish falls back through the whole chain as files appear: first Info.txt, then Info.en.txt,
  // and finally its own Info.pl.txt.
  EXPECT_EQ(shown(Language::kPolish), "Deutsch\n");
  WriteBytes(templateFolder_ / "Info.en.txt", "English\r\n");
  EXPECT_EQ(shown(Language::kPolish), "English\n");
  WriteBytes(templateFolder_ / "Info.pl.txt", "Polski\r\n");
  WriteBytes(templateFolder_ / "Info.pt_BR.txt", "Português\r\n");
  EXPECT_EQ(shown(Language::kPolish), "Polski\n");
  EXPECT_EQ(shown(Language::kBrazilianPortuguese), "Português\n");
  // No Info.ru.txt was written, so Russian gets the English text. German takes Info.txt directly,
  // even though an English file is there. Asking for German last also restores the language for
  // later tests.
  EXPECT_EQ(shown(Language::kRussian), "English\n");
  EXPECT_EQ(shown(Language::kGerman), "Deutsch\n");
}

TEST_F(InfoFormTest, TheTextsContextMenuSpeaksTheWindowsLanguage) {
  InfoForm form(templateFolder_);
  const auto menuTexts = [&form] {
    // The caller owns the menu that Qt creates here. Building a new one per call is what lets it
    // pick up the language set just before.
    std::unique_ptr<QMenu> menu(InfoEdit(form)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      // Qt appends the shortcut to the label after a tab. Cutting there keeps the comparison
      // independent of the platform's key names.
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
  };
  UseLanguage(Language::kGerman);
  // The menu holds further entries, so only these two are required. The ampersand marks the access
  // key and is part of the translated text.
  EXPECT_THAT(menuTexts(), testing::IsSupersetOf({"&Kopieren", "Alles auswählen"}));
  UseLanguage(Language::kEnglish);
  EXPECT_THAT(menuTexts(), testing::IsSupersetOf({"&Copy", "Select All"}));
  UseLanguage(Language::kGerman);
}

// Runs once per file name, so a failure names the language concerned. A new help text has to be
// added to the list below to be checked.
class ShippedHelpTextTest : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedHelpTextTest,
                         testing::Values("Info.txt", "Info.en.txt", "Info.fr.txt", "Info.it.txt",
                                         "Info.es.txt", "Info.pl.txt", "Info.ru.txt", "Info.pt_BR.txt"));

TEST_P(ShippedHelpTextTest, IsUtf8WithoutByteOrderMarkWithCrLfLineEndsAndCarriesTheCredits) {
  const std::string bytes = ReadBytes(kShippedTemplate / GetParam());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  // Two passes are needed, because a line feed without a carriage return and a carriage return
  // without a line feed are separate faults. Testing at > 0 first keeps the index from running
  // below the start of the text.
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "bare line feed at byte " << at;
  }
  for (std::size_t at = bytes.find('\r'); at != std::string::npos; at = bytes.find('\r', at + 1)) {
    ASSERT_TRUE(at + 1 < bytes.size() && bytes[at + 1] == '\n') << "bare carriage return at byte " << at;
  }
  const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Invalid sequences decode to the replacement character, which encodes to other bytes than those
  // read, so the round trip exposes them.
  EXPECT_EQ(text.toUtf8().toStdString(), bytes) << "not valid UTF-8";
  // The icons' licence asks for the credit where the player can read it.
  EXPECT_THAT(bytes, testing::HasSubstr("game-icons.net"));
  EXPECT_THAT(bytes, testing::HasSubstr("CC BY 3.0"));
}

}  // namespace
}  // namespace quaystead
