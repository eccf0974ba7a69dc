#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/program_services.h"
#include "environment/game_location.h"
#include "platform/platform.h"
#include "startup_fixture.h"
#include "ui/image_collection.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/picture_cache.h"
#include "ui/translation.h"
#include "ui/window_scale.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

const fs::path kShippedTemplate = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "template" / "XMLG";
const char* const kTemplateFiles[] = {
    "BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt",    "Info.en.txt", "Info.fr.txt",
    "Info.it.txt",        "Info.es.txt",           "Info.pl.txt", "Info.ru.txt", "Info.pt_BR.txt"};

QString VersionLabel(const MainForm& window) {
  return window.findChild<QLabel*>("Version")->text();
}

// A zip archive holding the folder entry "XMLG/", one good file and the entries given.
QByteArray ArchiveWith(const fs::path& scratch, const std::vector<std::string>& extraEntries) {
  const fs::path file = scratch / "built.zip";
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  zip_dir_add(archive, "XMLG", ZIP_FL_ENC_UTF_8);
  std::vector<std::string> names = {"XMLG/BuildingsShort.xml"};
  names.insert(names.end(), extraEntries.begin(), extraEntries.end());
  static const char kContent[] = "<Buildings/>";
  for (const std::string& name : names) {
    zip_source_t* source = zip_source_buffer(archive, kContent, sizeof kContent - 1, 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE), 0) << name;
  }
  EXPECT_EQ(zip_close(archive), 0);
  const std::string bytes = ReadBytes(file);
  fs::remove(file);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

using StartupTest = StartupFixture;

TEST_F(StartupTest, FirstStartInAFreshFolderUnpacksTheTemplateAndOpensTheWindow) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_THAT(services_.plainMessages, IsEmpty());
  EXPECT_EQ(window.state().templateFolder, ProgramFolder() / "XMLG" / "");
  for (const char* name : kTemplateFiles) {
    EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / name), ReadBytes(kShippedTemplate / name)) << name;
  }
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));
  EXPECT_EQ(window.state().gameLocation, root_ / "game");
  EXPECT_EQ(window.state().modsFolder, root_ / "game" / "mods");
  EXPECT_TRUE(fs::is_directory(root_ / "game" / "mods"));
  EXPECT_FALSE(window.state().unsavedChanges);

  EXPECT_EQ(VersionLabel(window), "18.7.3.4");
  EXPECT_EQ(window.size(), QSize(1510, 940));
  EXPECT_EQ(window.windowTitle(), "Quaystead");
  const auto* background = window.findChild<QLabel*>("BackImage");
  EXPECT_EQ(background->geometry(), QRect(0, 0, 1602, 1000));
  EXPECT_EQ(window.children().indexOf(background), 0) << "the background lies behind every other control";
  EXPECT_EQ(QFontInfo(window.font()).family(), "Heuristica");
  EXPECT_EQ(window.font().pointSize(), 10);
  const auto* timer = window.findChild<QTimer*>("ProzessTimer");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(window.findChild<QLabel*>("AnnoLabel")->isHidden());
  // The building names are measured in the display font, which arrives after the panels are made.
  for (const char* name : {"GuildHouseLabel1", "TownhallLabel1", "HarbourOfficeLabel1", "LodgeLabel1"}) {
    const auto* label = window.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->height(), metrics.height()) << name;
    EXPECT_NEAR(label->width(), metrics.horizontalAdvance(label->text()), 2) << name;
  }
}

TEST_F(StartupTest, TheWindowAsksOnlyForPicturesTheBuildPrepared) {
  const std::vector<QString>& outside = ImageCollection::Program().RequestsOutsideCache();
  const std::size_t before = outside.size();

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  ASSERT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_THAT(std::vector<QString>(outside.begin() + static_cast<std::ptrdiff_t>(before), outside.end()),
              IsEmpty())
      << "add them to resources/startup_pictures.txt";
}

// On a screen that scales the window down, the first start scales its pictures and keeps them in the
// program folder; the next start at that scale takes every one from there, in place.
TEST_F(StartupTest, AScaledWindowsNextStartTakesThePicturesTheFirstMade) {
  SetWindowScale(FitFactor(QSize(1366, 768), QSize(MainForm::kWidth, MainForm::kHeight),
                           QSize(MainForm::kUsedWidth, MainForm::kUsedHeight)));
  struct Unscale {
    ~Unscale() { SetWindowScale(1.0); }
  } unscale;
  const auto pictures = [](const MainForm& window) {
    std::vector<std::pair<std::string, QImage>> shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->pixmap().isNull() && !label->hasScaledContents())
        shown.emplace_back(label->objectName().toStdString(), label->pixmap().toImage());
    }
    return shown;
  };
  // Named after the layout's size at the scale.
  const fs::path kept = ScaledPictures::FileFor(ProgramFolder(), Scaled(QSize(1602, 927)));
  std::vector<std::pair<std::string, QImage>> first;
  {
    const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
    ASSERT_THAT(services_.standardErrors, IsEmpty());
    first = pictures(*opened);
  }
  ASSERT_TRUE(fs::is_regular_file(kept)) << kept;
  ASSERT_FALSE(first.empty());

  // The next start, as another process would be: the lock this one holds is in another runtime folder.
  fs::create_directories(root_ / "run-next");
  environment_.Set("XDG_RUNTIME_DIR", (root_ / "run-next").string());
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  const std::vector<std::pair<std::string, QImage>> next = pictures(window);
  ASSERT_THAT(services_.errorBoxes, IsEmpty());
  ASSERT_EQ(next.size(), first.size());
  for (std::size_t index = 0; index < next.size(); ++index) {
    const auto& [name, image] = next[index];
    EXPECT_EQ(image, first[index].second) << name;
    EXPECT_TRUE(ScaledPictures::Program().Holds(image) || PictureCache::Program().Holds(image))
        << name << " was made again";
  }
  const QSize background = window.findChild<QLabel*>("BackImage")->size();
  EXPECT_FALSE(ScaledPictures::Program()
                   .Find(PictureCache::ScaledKey(QString::fromLatin1(artwork::kMainBackground),
                                                 background.width(), background.height()),
                         background)
                   .isNull())
      << "the background is kept scaled";
}

// The background's pages are given back after each paint, on a screen the window fits on as designed (the
// embedded picture) and on one that scales it down (the picture the first start there kept in the program
// folder, painted by the next start from the file).
class BackgroundPagesTest : public StartupFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(BackgroundPagesTest, AreGivenBackAfterEachPaintAndReadBackUnchanged) {
  SetWindowScale(FitFactor(GetParam(), QSize(MainForm::kWidth, MainForm::kHeight),
                           QSize(MainForm::kUsedWidth, MainForm::kUsedHeight)));
  struct Unscale {
    ~Unscale() { SetWindowScale(1.0); }
  } unscale;
  const bool scaled = WindowScale() < 1.0;
  if (scaled) {
    { const std::unique_ptr<MainForm> first = OpenMainWindow(NewEditor(), services_); }
    ASSERT_THAT(services_.standardErrors, IsEmpty());
    // The next start, as another process would be: the lock this one holds is in another runtime folder.
    fs::create_directories(root_ / "run-next");
    environment_.Set("XDG_RUNTIME_DIR", (root_ / "run-next").string());
  }
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, IsEmpty());
  const QString name = QString::fromLatin1(artwork::kMainBackground);
  const QSize size = window.findChild<QLabel*>("BackImage")->size();
  const QImage background = scaled ? ScaledPictures::Program().Find(
                                         PictureCache::ScaledKey(name, size.width(), size.height()), size)
                                   : LoadPicture(name);
  ASSERT_TRUE(scaled ? ScaledPictures::Program().Holds(background)
                     : PictureCache::Program().Holds(background))
      << "the window paints the mapped pixels";

  // Each paint gives the pages it read back to the system; the next paint and every reader get them again:
  // the whole window, a corner of it (as when a control there changes) and the whole again.
  const QRect corner(window.width() - 40, window.height() - 40, 40, 40);
  for (const QRegion& area : {QRegion(window.rect()), QRegion(corner), QRegion(window.rect())}) {
    QImage painted(window.size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    // The region's own place: render draws its top left at the offset.
    window.render(&painted, area.boundingRect().topLeft(), area);
    // Corners where no control lies.
    for (const QPoint at : {QPoint(2, 2), QPoint(window.width() - 3, window.height() - 3)}) {
      if (area.contains(at)) {
        EXPECT_EQ(painted.pixel(at), background.pixel(at)) << area.boundingRect().width() << " " << at.x();
      }
    }
  }
  // What the first start at the scale made and kept.
  const QImage decoded = DecodePicture(name);
  const QImage expected =
      scaled ? decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : decoded;
  ASSERT_EQ(background.size(), expected.size());
  for (int y = 0; y < expected.height(); ++y) {
    ASSERT_EQ(std::memcmp(background.constScanLine(y), expected.constScanLine(y),
                          static_cast<std::size_t>(expected.width() * expected.depth() / 8)),
              0)
        << "line " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundPagesTest,
                         ::testing::Values(QSize(1920, 1080), QSize(1366, 768)));

// The window system shows the program's icon on the main window; it is handed over right after the window's
// first paint, without anything else happening.
TEST_F(StartupTest, TheMainWindowGetsTheProgramsIconRightAfterItsFirstPaint) {
  QApplication::setWindowIcon(QIcon());
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, IsEmpty());
  window.show();
  EXPECT_TRUE(window.windowIcon().isNull()) << "not before the first paint";

  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
  EXPECT_THAT(window.windowIcon().availableSizes(),
              ElementsAre(QSize(48, 48), QSize(128, 128), QSize(256, 256)));
  EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The window's face is the application's font only while the window is made: afterwards the system's font is
// back, and a menu made meanwhile that names no font of its own shows it, as the boxes and tool tips do.
TEST_F(StartupTest, OnceTheWindowIsMadeTheSystemsFontIsTheApplicationsAgain) {
  const QFont system = QGuiApplication::font();
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, IsEmpty());

  EXPECT_EQ(QGuiApplication::font(), system);
  EXPECT_EQ(WindowFontWhileMaking::SystemFont(), nullptr);
  EXPECT_EQ(QFontInfo(window.font()).family(), "Heuristica");
  const auto* presets = window.findChild<QMenu*>("PresetsMenu");
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->font(), system);
}

TEST_F(StartupTest, ExistingTemplateFoldersDocumentsAreUsedAsTheyAre) {
  WriteFile(ProgramFolder() / "XMLG" / "BuildingsShort.xml", "edited");
  WriteFile(ProgramFolder() / "xmlg.zip", "leftover");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / "BuildingsShort.xml"), "edited");
  // The missing original document is not unpacked again; the missing help, the program's own, is.
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG" / "BuildingsShortOrg.xml"));
  EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / "Info.txt"), ReadBytes(kShippedTemplate / "Info.txt"));
  // The archive file is the program's own scratch file: what a killed unpacking left of it goes.
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));
  // Without its original document the item-building panel cannot load: the sequence stops there.
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  EXPECT_THAT(services_.standardErrors[0].toStdString(), HasSubstr("BuildingsShortOrg.xml"));
}

// A template folder unpacked by one of the oldest versions: its German help of then and no other language.
// The help is the program's own and becomes this version's; the player's documents and files stay as they
// are.
TEST_F(StartupTest, AnOlderTemplateFoldersHelpBecomesThisProgramsAndThePlayersFilesStay) {
  const fs::path templateFolder = ProgramFolder() / "XMLG";
  WriteFile(templateFolder / "BuildingsShort.xml", "the player's values");
  WriteFile(templateFolder / "BuildingsShortOrg.xml", "the game's values");
  WriteFile(templateFolder / "Info.txt", "Alte Anleitung\r\n");
  WriteFile(templateFolder / "Notizen.txt", "the player's own");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  for (const char* name : kTemplateFiles) {
    if (std::string_view(name).starts_with("Info")) {
      EXPECT_EQ(ReadBytes(templateFolder / name), ReadBytes(kShippedTemplate / name)) << name;
    }
  }
  EXPECT_EQ(ReadBytes(templateFolder / "BuildingsShort.xml"), "the player's values");
  EXPECT_EQ(ReadBytes(templateFolder / "BuildingsShortOrg.xml"), "the game's values");
  EXPECT_EQ(ReadBytes(templateFolder / "Notizen.txt"), "the player's own");
  EXPECT_THAT(services_.errorBoxes, IsEmpty());

  UseLanguage(Language::kEnglish);
  InfoForm help(templateFolder);
  help.show();
  EXPECT_THAT(help.findChild<QTextEdit*>("InfoEdit")->toPlainText().toStdString(),
              testing::StartsWith(QString::fromStdString(ReadBytes(kShippedTemplate / "Info.en.txt"))
                                      .replace("\r\n", "\n")
                                      .toStdString()));
  UseLanguage(Language::kGerman);
}

// What stands at xmlg.zip in the program folder when the template is unpacked: a leftover file, a folder of
// that name (with something in it), and what a player or another program may have put there: a link or a
// hard link to a file of theirs, which stays as it was, a pipe, which is never waited for.
class LeftoverArchiveTest : public StartupFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeftoverArchiveTest, IsReplacedAndDeleted) {
  const fs::path leftover = ProgramFolder() / "xmlg.zip";
  const fs::path players = root_ / "players" / "backup.zip";
  WriteFile(players, "the player's own");
  const std::string kind = GetParam();
  if (kind == "file") {
    WriteFile(leftover, "not an archive");
  } else if (kind == "folder") {
    WriteFile(leftover / "XMLG" / "BuildingsShort.xml", "unpacked by hand");
  } else {
    fs::create_directories(ProgramFolder());
#ifndef _WIN32
    if (kind == "link") fs::create_symlink(players, leftover);
    if (kind == "hard link") fs::create_hard_link(players, leftover);
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(leftover.c_str(), 0600), 0);
    }
#endif
  }

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  for (const char* name : kTemplateFiles) {
    EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / name), ReadBytes(kShippedTemplate / name)) << name;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(leftover)));
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_EQ(ReadBytes(players), "the player's own");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverArchiveTest,
                         ::testing::Values("file", "folder", "link", "hard link", "pipe"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           std::string name = row.param;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

TEST_F(StartupTest, ProgramFolderThatCannotBeWrittenShowsTheAbortBoxAndStartUpGoesOn) {
  // Below a plain file nothing can be created, not even by root.
  WriteFile(root_ / "blocker", "");
  services_.programFolder = root_ / "blocker" / "prog" / "";

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  // Writing the archive fails, and so does opening it.
  ASSERT_EQ(services_.errorBoxes.size(), 2u);
  EXPECT_THAT(services_.errorBoxes, Each(Field(&std::pair<QString, QString>::first, "Programmabbruch")));
  EXPECT_TRUE(services_.errorBoxes[0].second.startsWith("ErrorDie Datei „"))
      << services_.errorBoxes[0].second.toStdString();
  EXPECT_THAT(services_.errorBoxes[0].second.toStdString(), HasSubstr("xmlg.zip"));
  // Start-up goes on to the panels, which find no documents.
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  EXPECT_THAT(services_.standardErrors[0].toStdString(), HasSubstr("BuildingsShortOrg.xml"));
}

class TamperedArchiveTest : public StartupFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TamperedArchiveTest, EntryOutsideTheProgramFolderRefusesTheWholeArchive) {
  std::string entry = GetParam();
  if (entry == "{absolute}") entry = (root_ / "absolute.txt").string();
  services_.archive = ArchiveWith(root_, {entry});

  EXPECT_FALSE(services_.UnpackTemplate(ProgramFolder()));

  ASSERT_EQ(services_.errorBoxes.size(), 1u);
  EXPECT_EQ(services_.errorBoxes[0].first, "Programmabbruch");
  EXPECT_THAT(services_.errorBoxes[0].second.toStdString(), HasSubstr(entry));
  // Nothing written anywhere: not the good entry, not the bad one, and the archive file is gone again.
  std::vector<std::string> written;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(root_)) {
    if (file.is_regular_file()) written.push_back(fs::relative(file.path(), root_).string());
  }
  EXPECT_THAT(written,
              testing::UnorderedElementsAre("game/Bin/Win64/Anno1800.exe", "config/Quaystead/registry.xml"));
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
}

INSTANTIATE_TEST_SUITE_P(Entries, TamperedArchiveTest,
                         ::testing::Values("../outside.txt", "XMLG/../../outside.txt",
                                           "XMLG\\..\\..\\outside.txt", "{absolute}", "\\outside.txt",
                                           "C:outside.txt", "XMLG/C:/outside.txt"));

TEST_F(StartupTest, SafeArchiveEntriesLandBelowTheProgramFolder) {
  services_.archive = ArchiveWith(root_, {"XMLG/./Info.txt", "XMLG\\Sub\\Note.txt"});

  EXPECT_TRUE(services_.UnpackTemplate(ProgramFolder()));

  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / "Info.txt"), "<Buildings/>");
  EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / "Sub" / "Note.txt"), "<Buildings/>");
  EXPECT_FALSE(fs::exists(ProgramFolder() / "xmlg.zip"));
}

// The template is unpacked beside XMLG and renamed into place; a half XMLG left by a killed start sits in the
// staging folder, never where a later start would take it for the template, and is removed.
TEST_F(StartupTest, HalfUnpackedTemplateOfAKilledStartIsRemovedAndNeverUsed) {
  const fs::path staging = TemplateStagingFolder(ProgramFolder());
  WriteFile(staging / "XMLG" / "BuildingsShort.xml", "<Buildings>");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  EXPECT_FALSE(fs::exists(staging));
  for (const char* name : kTemplateFiles) {
    EXPECT_EQ(ReadBytes(ProgramFolder() / "XMLG" / name), ReadBytes(kShippedTemplate / name)) << name;
  }
}

TEST_F(StartupTest, StagingFolderLeftBesideACompleteTemplateIsRemovedAtTheNextStart) {
  const fs::path staging = TemplateStagingFolder(ProgramFolder());
  fs::create_directories(ProgramFolder() / "XMLG");
  fs::copy(kShippedTemplate, ProgramFolder() / "XMLG", fs::copy_options::recursive);
  WriteFile(staging / "XMLG" / "Info.txt", "half");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  EXPECT_FALSE(fs::exists(staging));
  EXPECT_EQ(VersionLabel(window), VersionString());
}

// 612 KB of zip that unpack to 629 MB were once accepted: the whole archive may unpack to 8 MiB at most, also
// when each entry alone stays below that.
TEST_F(StartupTest, ArchiveThatUnpacksBeyondTheCapIsRefusedAsAWhole) {
  const fs::path file = root_ / "big.zip";
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const std::string zeros(5u << 20, '\0');
  for (const char* name : {"XMLG/BuildingsShort.xml", "XMLG/Info.txt"}) {
    zip_source_t* source = zip_source_buffer(archive, zeros.data(), zeros.size(), 0);
    ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  const std::string bytes = ReadBytes(file);
  services_.archive = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));

  EXPECT_FALSE(services_.UnpackTemplate(ProgramFolder()));

  ASSERT_EQ(services_.errorBoxes.size(), 1u);
  EXPECT_THAT(services_.errorBoxes[0].second.toStdString(), HasSubstr("ist zu groß"));
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
  EXPECT_FALSE(fs::exists(TemplateStagingFolder(ProgramFolder())));
}

// Without a runtime folder the lock lives in the program's own config folder, where no other user can plant
// it; a link planted in its place is an error box and the start ends, the link's target untouched.
TEST_F(StartupTest, WithoutARuntimeFolderTheLockLivesInTheConfigFolder) {
  environment_.Unset("XDG_RUNTIME_DIR");
  ASSERT_TRUE(platform::TakeSingleInstanceLock("Quaystead"));  // the first instance

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  EXPECT_THAT(services_.errorBoxes,
              ElementsAre(Pair("Programmstartfehler", "Das Programm <Quaystead> läuft bereits!")));
  EXPECT_TRUE(fs::is_regular_file(root_ / "config" / "Quaystead" / "Quaystead.lock"));
}

TEST_F(StartupTest, LinkPlantedAsTheLockFileIsAnErrorBoxAndEndsTheStart) {
  WriteFile(root_ / "elsewhere.txt", "someone else's");
  fs::create_symlink(root_ / "elsewhere.txt", root_ / "run" / "Quaystead.lock");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  ASSERT_EQ(services_.errorBoxes.size(), 1u);
  EXPECT_EQ(services_.errorBoxes[0].first, "Programmstartfehler");
  EXPECT_THAT(services_.errorBoxes[0].second.toStdString(), HasSubstr("Quaystead.lock"));
  EXPECT_EQ(services_.endProcessCalls, 1);
  EXPECT_EQ(ReadBytes(root_ / "elsewhere.txt"), "someone else's");
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
}

TEST_F(StartupTest, NoGameFolderShowsTheErrorBoxAndEndsWithoutARecord) {
  WriteRegistry("");
  services_.pickedFolder = std::nullopt;

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  EXPECT_EQ(services_.pickerCalls, 1);
  ASSERT_EQ(services_.errorBoxes.size(), 1u);
  EXPECT_EQ(services_.errorBoxes[0].first, "Programmstartfehler");
  EXPECT_EQ(services_.endProcessCalls, 1);
  // The sequence went no further.
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
  EXPECT_EQ(VersionLabel(window), "Version");
  EXPECT_FALSE(platform::RegistryKeyExists(platform::RegistryHive::CurrentUser,
                                           "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead"));
}

// A Steam copy on Linux: the game and its Proton prefix in a library in HOME, no record, no keys.
TEST_F(StartupTest, GameInASteamLibraryGivesTheWindowItsFoldersAndTheProtonDocumentsFolder) {
  WriteRegistry("");
  const fs::path library = root_ / "home" / ".local" / "share" / "Steam";
  const fs::path game = library / "steamapps" / "common" / "Anno 1800";
  const fs::path documents = library / "steamapps/compatdata/916440/pfx/drive_c/users/steamuser/Documents";
  WriteFile(library / "steamapps" / "appmanifest_916440.acf",
            "\"AppState\" { \"installdir\" \"Anno 1800\" }");
  WriteFile(game / "Bin" / "Win64" / "Anno1800.exe", "MZ");
  fs::create_directories(documents);

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  EXPECT_EQ(services_.pickerCalls, 0);
  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  EXPECT_EQ(window.state().gameLocation, game);
  EXPECT_EQ(window.state().modsFolder, game / "mods");
  EXPECT_EQ(window.state().documentsFolder, documents);
}

TEST_F(StartupTest, SecondInstanceShowsOnlyTheErrorBoxAndTouchesNothing) {
  ASSERT_TRUE(platform::TakeSingleInstanceLock("Quaystead"));  // the first instance
  const std::string registry = ReadBytes(RegistryFile());

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);

  EXPECT_THAT(services_.errorBoxes,
              ElementsAre(Pair("Programmstartfehler", "Das Programm <Quaystead> läuft bereits!")));
  EXPECT_EQ(services_.endProcessCalls, 1);
  EXPECT_EQ(services_.pickerCalls, 0);
  EXPECT_EQ(ReadBytes(RegistryFile()), registry);
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
  EXPECT_FALSE(fs::exists(root_ / "game" / "mods"));
}

TEST_F(StartupTest, RefusedFontShowsTheMessageAndFallsBack) {
  services_.font = QByteArray("not a font");

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  EXPECT_THAT(services_.plainMessages, ElementsAre("Die Anzeigeschriftart wurde geändert."));
  EXPECT_EQ(window.font().family(), "MS Sans Serif");
  EXPECT_EQ(window.font().pointSize(), 10);
  EXPECT_EQ(VersionLabel(window), "18.7.3.4");
}

TEST_F(StartupTest, ErrorInTheSequenceGoesToTheStandardErrorBoxAndTheProgramKeepsRunning) {
  // The registry file's folder cannot be made below a plain file: writing the record fails.
  WriteFile(root_ / "blocker", "");
  environment_.Set("XDG_CONFIG_HOME", (root_ / "blocker" / "config").string());
  services_.pickedFolder = (root_ / "game").string();

  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;

  ASSERT_EQ(services_.standardErrors.size(), 1u);
  EXPECT_THAT(services_.standardErrors[0].toStdString(), HasSubstr("konnte nicht angelegt werden"));
  EXPECT_EQ(services_.endProcessCalls, 0);
  EXPECT_FALSE(fs::exists(ProgramFolder() / "XMLG"));
  EXPECT_EQ(VersionLabel(window), "Version");
}

// The desktop matches a window with its menu entry by the class part of WM_CLASS (on X11 the application's
// name) or by the app id (on Wayland the desktop file's name): both name the shipped menu entry, and every
// window carries the menu entry's icon, the same pictures at the same sizes.
TEST(DesktopIdentityTest, WindowsNameTheShippedMenuEntryAndCarryItsIcon) {
  PresentToDesktop();
  SetProgramIcon();
  const fs::path linuxResources = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "linux";
  const std::string entry = ReadBytes(linuxResources / (std::string(kDesktopFileName) + ".desktop"));
  EXPECT_THAT(entry,
              HasSubstr("\nStartupWMClass=" + QCoreApplication::applicationName().toStdString() + "\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=" + std::string(kDesktopFileName) + "\n"));
  EXPECT_EQ(QGuiApplication::desktopFileName(), kDesktopFileName);

  const QIcon icon = QApplication::windowIcon();
  EXPECT_THAT(icon.availableSizes(), ElementsAre(QSize(48, 48), QSize(128, 128), QSize(256, 256)));
  for (const int size : {48, 128, 256}) {
    const QImage shipped(QString::fromStdString(
        (linuxResources / "icons" / ("quaystead_" + std::to_string(size) + ".png")).string()));
    ASSERT_FALSE(shipped.isNull());
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << size;
  }
}

// The real boxes, as the program shows them without the test seam.
class RealBoxes : public ProgramServices {
 public:
  using ProgramServices::PickFolder;
  using ProgramServices::ShowErrorBox;
  using ProgramServices::ShowPlainMessage;
};

// Answers the next modal window of type Window once it is open; fails the test when none opens.
template <typename Window>
void AnswerNextModal(std::function<void(Window&)> answer) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, answer] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(*window);
    } else if (++*tries > 250) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no modal window opened";
    }
  });
  poll->start(20);
}

class RealBoxesTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    environment_.Unset("QUAYSTEAD_TEST_BOXES");
    // As the program block does before its first window; a box shown before the main window's first paint
    // finds no icon set yet.
    PresentToDesktop();
    QApplication::setWindowIcon(QIcon());
  }
  RealBoxes boxes_;
};

TEST_F(RealBoxesTest, ErrorBoxShowsItsTextAsItStandsWithTheErrorIcon) {
  bool answered = false;
  AnswerNextModal<QMessageBox>([&answered](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "Programmstartfehler");
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), "Das Programm <Quaystead> läuft bereits!");
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_THAT(box.windowIcon().availableSizes(),
                ElementsAre(QSize(48, 48), QSize(128, 128), QSize(256, 256)));
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    answered = true;
  });

  boxes_.ShowErrorBox("Das Programm <Quaystead> läuft bereits!", "Programmstartfehler");

  EXPECT_TRUE(answered);
}

TEST_F(RealBoxesTest, PlainMessageShowsItsTextWithoutTheBoxIconAndWithTheProgramsIcon) {
  bool answered = false;
  AnswerNextModal<QMessageBox>([&answered](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "Quaystead");
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.text(), "Die Anzeigeschriftart wurde geändert.");
    EXPECT_THAT(box.windowIcon().availableSizes(),
                ElementsAre(QSize(48, 48), QSize(128, 128), QSize(256, 256)));
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    answered = true;
  });

  boxes_.ShowPlainMessage("Die Anzeigeschriftart wurde geändert.");

  EXPECT_TRUE(answered);
}

// While the main window's controls are made the window's face is lent as the application's font; a box shown
// meanwhile (a start that cannot find the game, say) is shown in the system's font all the same.
TEST_F(RealBoxesTest, ABoxShownWhileTheWindowIsMadeShowsTheSystemsFont) {
  const QFont system = QGuiApplication::font();
  const WindowFontWhileMaking lent(QStringLiteral("Heuristica"));
  ASSERT_EQ(QGuiApplication::font().family(), "Heuristica");
  ASSERT_NE(system.family(), "Heuristica");
  bool answered = false;
  AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
    EXPECT_EQ(box.font().family(), system.family());
    for (const QLabel* label : box.findChildren<QLabel*>())
      EXPECT_EQ(label->font().family(), system.family()) << label->text().toStdString();
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    answered = true;
  });

  boxes_.ShowErrorBox("Das Spiel wurde nicht gefunden.", "Programmstartfehler");

  EXPECT_TRUE(answered);
  EXPECT_EQ(QGuiApplication::font().family(), "Heuristica") << "lent again once the box is closed";
}

TEST_F(RealBoxesTest, FolderPickerShowsTheInstructionAndGivesTheChosenFolder) {
  const QString game = QString::fromStdString((root_ / "game").string());
  const QString parent = QString::fromStdString(root_.string());
  AnswerNextModal<QFileDialog>([&game, &parent](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.testOption(QFileDialog::ReadOnly)) << "no button for making a new folder";
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(
        texts.contains("Das Spiel Anno 1800 kann nicht gefunden werden\nWählen Sie aus der Liste das "
                       "Hauptverzeichnis des Spiels Anno 1800 aus."))
        << texts.join(" | ").toStdString();
    // As a player does: the folder is clicked in the dialog's list once the list shows it; before the list
    // has loaded the folder there is nothing to choose.
    dialog.setDirectory(parent);
    const auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_TRUE(model != nullptr && list != nullptr);
    QModelIndex chosen;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      const QModelIndex folder = model->index(parent);
      for (int row = 0; row < model->rowCount(folder) && !chosen.isValid(); ++row) {
        if (model->filePath(model->index(row, 0, folder)) == game) chosen = model->index(row, 0, folder);
      }
      return chosen.isValid();
    })) << "the dialog never listed the game's folder";
    list->setCurrentIndex(chosen);
    static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
  });

  EXPECT_EQ(boxes_.PickFolder(QString::fromUtf8(environment::kPickerInstruction)), game.toStdString());

  AnswerNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(boxes_.PickFolder(QString::fromUtf8(environment::kPickerInstruction)), std::nullopt);
}

// Qt's file dialog keeps the folder it showed last in a settings file of the toolkit's own. It lies beside
// the registry file, in the program's own config folder: nothing is written among the user's other settings.
TEST_F(RealBoxesTest, FolderPickerKeepsTheToolkitsStateInTheProgramsConfigFolderAndShowsTheProgramsIcon) {
  const QString game = QString::fromStdString((root_ / "game").string());
  AnswerNextModal<QFileDialog>([&game](QFileDialog& dialog) {
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_EQ(dialog.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    dialog.setDirectory(game);
    static_cast<QDialog&>(dialog).accept();
  });

  ASSERT_EQ(boxes_.PickFolder("Anno 1800"), game.toStdString());

  const fs::path toolkitSettings = root_ / "config" / "Quaystead" / "QtProject.conf";
  ASSERT_TRUE(fs::is_regular_file(toolkitSettings));
  EXPECT_THAT(ReadBytes(toolkitSettings), HasSubstr("[FileDialog]"));
  std::vector<std::string> written;
  for (const fs::path& base : {root_ / "config", root_ / "home"}) {
    if (!fs::exists(base)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base)) {
      if (entry.is_regular_file()) written.push_back(fs::relative(entry.path(), root_).string());
    }
  }
  EXPECT_THAT(written, ::testing::UnorderedElementsAre("config/Quaystead/registry.xml",
                                                       "config/Quaystead/QtProject.conf"));
}

#ifndef _WIN32
// What a player or another program may have put where Qt's file dialog keeps its state (a link or a hard link
// to a file of theirs, a pipe, a folder, a sparse file of 3 GB; a pipe at its lock file): the picker still
// opens at once and gives the folder, the player's file stays as it was, and the state is kept in a regular
// file of the program's own, also when it was planted after the start.
TEST_F(RealBoxesTest, FolderPickerMeetsOnlyAPlainStateFileWhateverWasPlantedThere) {
  const fs::path folder = root_ / "config" / "Quaystead";
  const fs::path state = folder / "QtProject.conf";
  const fs::path players = root_ / "players" / "notes.ini";
  struct Plant {
    std::string name;
    std::function<void()> put;
  };
  const std::vector<Plant> plants = {
      {"link", [&] { fs::create_symlink(players, state); }},
      {"hard link", [&] { fs::create_hard_link(players, state); }},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(state.c_str(), 0600), 0); }},
      {"pipe at the lock file",
       [&] { ASSERT_EQ(::mkfifo((folder / "QtProject.conf.lock").c_str(), 0600), 0); }},
      {"folder", [&] { WriteFile(state / "inside.txt", "x"); }},
      {"sparse file of 3 GB",
       [&] {
         WriteFile(state, "");
         fs::resize_file(state, std::uintmax_t{3} << 30);
       }},
  };
  const QString game = QString::fromStdString((root_ / "game").string());
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(players, "[FileDialog]\nlastVisited=file:///home/player/secret\n");
    plant.put();
    // A dialog that waits for a pipe's writer never comes back: the test process ends after a minute.
    std::atomic<bool> answered = false;
    std::thread watchdog([&answered] {
      for (int tenth = 0; tenth < 600 && !answered; ++tenth)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!answered) {
        std::fprintf(stderr,
                     "the folder picker did not come back within a minute: it waits, probably for a pipe\n");
        std::_Exit(1);
      }
    });
    // Planted after the start's own look (SetUp): the picker looks again.
    AnswerNextModal<QFileDialog>([&game](QFileDialog& dialog) {
      dialog.setDirectory(game);
      static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<std::string> chosen = boxes_.PickFolder("Anno 1800");
    answered = true;
    watchdog.join();
    EXPECT_EQ(chosen, game.toStdString());
    EXPECT_EQ(ReadBytes(players), "[FileDialog]\nlastVisited=file:///home/player/secret\n");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(state)));
    EXPECT_EQ(fs::hard_link_count(state), 1u);
    EXPECT_LT(fs::file_size(state), 1u << 20);
    EXPECT_THAT(ReadBytes(state), HasSubstr("[FileDialog]"));
  }
}
#endif

// The picker's own texts (Qt's) in the window's language.
TEST_F(RealBoxesTest, FolderPickerSpeaksTheWindowsLanguage) {
  struct Case {
    Language language;
    QStringList expected;
  };
  for (const Case& test : {Case{Language::kGerman, {"Suchen in:", "Abbrechen", "Verzeichnis:"}},
                           Case{Language::kEnglish, {"Look in:", "Cancel", "Directory:"}}}) {
    UseLanguage(test.language);
    QStringList texts;
    AnswerNextModal<QFileDialog>([&texts](QFileDialog& dialog) {
      for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
      for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
      dialog.reject();
    });
    boxes_.PickFolder("Anno 1800");
    for (const QString& text : test.expected) {
      EXPECT_TRUE(texts.contains(text))
          << text.toStdString() << " not in " << texts.join(" | ").toStdString();
    }
  }
  UseLanguage(Language::kGerman);
}
}  // namespace
}  // namespace quaystead
