// The failures the layers below the window report, shown in the window's language.

#include <gmock/gmock.h>

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

#include "core/error.h"

#include "app/template_archive.h"
#include "environment/game_location.h"
#include "gamedata/rda_archive.h"
#include "model/preset.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "settings/buildings_document.h"
#include "startup_fixture.h"
#include "support/files.h"
#include "ui/main_form.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;

// A failure made for real in `folder`; its texts name the folder as "@".
struct ErrorCase {
  const char* name;
  // Must throw an Error. Returning normally is reported as a failed case, and an exception of
  // another type leaves the test's loop, so the remaining cases do not run.
  std::function<void(const fs::path& folder)> fail;
  // Compared twice: with what() of the caught error and with ErrorMessage() once the window's
  // language is German again. Every "@" becomes the folder, so these texts cannot contain a
  // literal "@".
  std::string german;
  std::string english;
};

// Each entry runs in a new temporary folder that already holds an empty "XMLG" folder. Entries
// whose message names no path ignore the folder or leave "@" out of their texts.
const ErrorCase kErrorCases[] = {
    {"a broken settings document, with line and column",
     [](const fs::path& folder) {
       test::WriteBytes(folder / "doc.xml", "<Buildings>\r\n  <Building Type=\"Kontor\" </Buildings>\r\n");
       LoadBuildingsDocument(folder / "doc.xml");
     },
     "Die Datei „@/doc.xml“ ist kein gültiges XML-Dokument (Zeile 2, Spalte 27).",
     "The file “@/doc.xml” is not a valid XML document (line 2, column 27)."},
    {"a settings document with a character XML forbids",
     [](const fs::path& folder) {
       test::WriteBytes(folder / "doc.xml", "<Buildings>\r\n\x01</Buildings>\r\n");
       LoadBuildingsDocument(folder / "doc.xml");
     },
     "Die Datei „@/doc.xml“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile 2, Spalte 1).",
     "The file “@/doc.xml” contains a character that XML does not allow (line 2, column 1)."},
    {"a row value that is no number",
     [](const fs::path& folder) {
       test::WriteBytes(
           folder / "doc.xml",
           "<Buildings><Building Type=\"Kontor\" Name=\"K\" Icon=\"i\" A=\"viel\" B=\"1\" Pos=\"1\"/>"
           "</Buildings>");
       // The document is well formed, so loading has to succeed; the bad value "viel" is noticed
       // only when IntAt converts it.
       const BuildingsDocument document = LoadBuildingsDocument(folder / "doc.xml");
       IntAt(RowByType(document, "Kontor"), kFirstValuePosition);
     },
     "'viel' ist kein gültiger Integerwert", "'viel' is not a valid whole number"},
    {"a failed write, with the system's reason",
     [](const fs::path& folder) {
       // A regular file takes the place of a parent folder, so the system refuses the path itself.
       // The empty document is enough because its content plays no part in the expected message.
       test::WriteBytes(folder / "plain", "a file, no folder");
       SaveBuildingsDocument(BuildingsDocument{}, folder / "plain" / "doc.xml");
     },
     "Die Datei „@/plain/doc.xml“ konnte nicht gespeichert werden: Ein Teil des Pfads ist kein Ordner.",
     "The file “@/plain/doc.xml” could not be saved: Part of the path is not a folder."},
    {"a file that is not there",
     [](const fs::path& folder) { platform::ReadFileBytes(folder / "gone.quaystead", 1000); },
     "Die Datei „@/gone.quaystead“ kann nicht gelesen werden: Datei oder Ordner nicht gefunden.",
     "The file “@/gone.quaystead” cannot be read: File or folder not found."},
    {"a path through links that point at each other",
     [](const fs::path& folder) {
       // A link may be created before its target exists, so "a" can point at "b" first. Resolving
       // "a/doc.xml" then goes from "a" to "b" and back without end until the system gives up.
       fs::create_symlink(folder / "b", folder / "a");
       fs::create_symlink(folder / "a", folder / "b");
       platform::ReadFileBytes(folder / "a" / "doc.xml", 1000);
     },
     "Die Datei „@/a/doc.xml“ kann nicht gelesen werden: Der Pfad führt durch zu viele Verknüpfungen (eine "
     "Schleife?).",
     "The file “@/a/doc.xml” cannot be read: The path leads through too many links (a loop?)."},
    {"a name longer than the system takes",
     [](const fs::path& folder) { platform::ReadFileBytes(folder / std::string(300, 'x'), 1000); },
     "Die Datei „@/" + std::string(300, 'x') +
         "“ kann nicht gelesen werden: Der Name oder der Pfad ist zu lang.",
     "The file “@/" + std::string(300, 'x') + "” cannot be read: The name or the path is too long."},
    {"a damaged game archive",
     [](const fs::path& folder) {
       // A whole header whose first block would lie inside the header itself.
       std::string header(gamedata::kArchiveHeaderSize, '\0');
       // The signature is 18 characters long and replaces 18 zero bytes, so the header keeps its
       // full size and passes as the right format. The failure then comes from the block position,
       // not from the signature.
       header.replace(0, 18, "Resource File V2.2");
       header[gamedata::kArchiveHeaderSize - 8] = 1;
       test::WriteBytes(folder / "data0.rda", header);
       gamedata::RdaArchive archive(folder / "data0.rda");
     },
     "Das Spielarchiv „@/data0.rda“ ist beschädigt: Block 0 liegt außerhalb der Datei.",
     "The game archive “@/data0.rda” is damaged: block 0 lies outside the file."},
    {"a preset file that is no XML", [](const fs::path&) { ParsePreset("garbage <x>\n", "bad.quaystead"); },
     "Die Voreinstellung „bad.quaystead“ wurde nicht übernommen: Sie ist kein gültiges XML-Dokument (Zeile "
     "1, "
     "Spalte 12).",
     "The preset “bad.quaystead” was not applied: It is not a valid XML document (line 1, column 12)."},
    {"a damaged template archive, with libzip's reason in our words",
     [](const fs::path& folder) {
       test::WriteBytes(folder / "xmlg.zip", "no zip at all");
       ExtractArchive(folder / "xmlg.zip", folder / "XMLG");
     },
     "Das Archiv „@/xmlg.zip“ kann nicht geöffnet werden: Es ist kein Zip-Archiv.",
     "The archive “@/xmlg.zip” cannot be opened: It is not a zip archive."},
};

// Puts the case's real folder in place of each "@". The text is taken by value, so the table entry
// stays unchanged for later use.
std::string WithFolder(std::string text, const fs::path& folder) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, folder.string());
    // Continues behind the inserted path. With the folder "/tmp/x", "@/a" becomes "/tmp/x/a" and
    // the search resumes at index 6. Without this step a folder name containing "@" would be
    // replaced again and again, and the loop would not end.
    at += folder.string().size();
  }
  return text;
}

class ErrorLanguageTest : public StartupFixture {
 protected:
  // The language is not tied to a test's objects, so it would carry over into the next test.
  // Resetting it here also covers a test that an ASSERT ended early while English was set.
  void TearDown() override { UseLanguage(Language::kGerman); }
};

TEST_F(ErrorLanguageTest, EveryLayersFailureIsShownInTheWindowsLanguage) {
  for (const ErrorCase& example : kErrorCases) {
    SCOPED_TRACE(example.name);
    const test::TemporaryFolder folder;
    fs::create_directories(folder.path() / "XMLG");
    try {
      example.fail(folder.path());
      // Does not stop the test, so one case that fails to throw leaves the others to be checked.
      ADD_FAILURE() << "no error";
      continue;
    } catch (const Error& error) {
      const std::string german = WithFolder(example.german, folder.path());
      // The error was thrown while German was set. The expected side is a std::string, so this
      // compares characters, not pointers.
      EXPECT_EQ(error.what(), german) << "the German text stays the message";
      UseLanguage(Language::kEnglish);
      // The same error object is shown in another language after it was thrown, so its message has
      // to be worked out at this call and not fixed at the throw.
      EXPECT_EQ(ErrorMessage(error).toStdString(), WithFolder(example.english, folder.path()));
      // Also returns the loop to German, which the next case needs for its what() check.
      UseLanguage(Language::kGerman);
      EXPECT_EQ(ErrorMessage(error).toStdString(), german);
    }
  }
}

TEST_F(ErrorLanguageTest, TheEnglishWindowReportsAMissingDocumentInEnglish) {
  WriteFile(ProgramFolder() / "XMLG" / "BuildingsShort.xml", "edited");
  UseLanguage(Language::kEnglish);
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  // Has to stop the test on failure, because the first entry is read next.
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  // The panels' failures first, then the window's own lines.
  const QStringList lines = services_.standardErrors[0].split(QLatin1Char('\n'));
  // Only the first two lines are compared; further lines may follow.
  ASSERT_GE(lines.size(), 2);
  const std::string xmlg = (ProgramFolder() / "XMLG").string();
  EXPECT_EQ(lines[0].toStdString(), "The file “" + xmlg + "/BuildingsShortOrg.xml” was not found.");
  EXPECT_EQ(lines[1].toStdString(),
            "The file “" + xmlg + "/BuildingsShort.xml” is not a valid XML document (line 1, column 7).");
}

TEST_F(ErrorLanguageTest, TheEnglishWindowSaysInEnglishThatTheGameWasNotFound) {
  WriteRegistry("");
  services_.pickedFolder = std::nullopt;
  UseLanguage(Language::kEnglish);
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  // Requires exactly one error box, with this title and text, including the bare carriage returns
  // used as line breaks.
  EXPECT_THAT(services_.errorBoxes,
              testing::ElementsAre(
                  testing::Pair("Start-up error",
                                "The folder given is not the game's folder.\r\rStart the program again and "
                                "choose\ranother path")));
}

// A failure the window keeps showing (the game values label's tool tip) changes with the language.
TEST_F(ErrorLanguageTest, TheGameValuesFailureInTheToolTipFollowsTheLanguage) {
  const fs::path archive = root_ / "game" / "maindata" / "data0.rda";
  // A thousand bytes without the format's signature: the file exists and can be read, but is
  // refused for its format.
  test::WriteBytes(archive, std::string(1000, 'x'));
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  window.show();
  auto* label = window.findChild<QLabel*>("GameValuesLabel");
  ASSERT_NE(label, nullptr);
  // The tool tip is filled some time after the window opens, so this keeps processing events until
  // a text appears, for at most 30 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(!label->toolTip().isEmpty(), 30000);
  const std::string german =
      "Die Datei „" + archive.string() + "“ ist kein Spielarchiv im Format „Resource File V2.2“.";
  EXPECT_EQ(label->toolTip().toStdString(), german);
  // No window is reopened and no events are awaited: the existing label must already carry the new
  // text when UseLanguage returns.
  UseLanguage(Language::kEnglish);
  EXPECT_EQ(label->toolTip().toStdString(),
            "The file “" + archive.string() + "” is not a game archive in the format “Resource File V2.2”.");
  UseLanguage(Language::kGerman);
  EXPECT_EQ(label->toolTip().toStdString(), german);
  window.state().unsavedChanges = false;
}

}  // namespace
}  // namespace quaystead
